// A small burst effect: Emit(count) throws copies of one sprite out from the node in random
// directions; they fall, spin, shrink and fade out. Particles live in the node's own space, so
// a burst on a sliding panel moves with it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/InstanceList.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class ParticleBurst : public Node {
 public:
  // One flying copy of the sprite.
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 0;
    float rotation = 0, spin = 0;
  };

  // At most capacity particles fly at once; a new one beyond that replaces the oldest.
  explicit ParticleBurst(int capacity = 24);
  ~ParticleBurst() override;

  int spriteId = -1;
  int sortingOrder = 0;
  Color color;
  // Launch speed range, local units per second.
  float minSpeed = 2, maxSpeed = 5;
  // Seconds a particle lives (each gets 70-100 % of it).
  float lifetime = 0.7f;
  // Downward pull, local units per second squared.
  float gravity = 6;
  // Side of a particle in local units at birth and at death.
  float startSize = 0.5f, endSize = 0.1f;
  // Largest turning speed, degrees per second.
  float maxSpin = 360;

  // Throws count particles out from the node's origin.
  void Emit(int count);
  // Moves the particles on by dt seconds (the frame's animation step).
  void Advance(float dt);
  // The particles in flight.
  const std::vector<Particle>& particles() const { return particles_; }
  // How far through its life a particle is, 0..1.
  static float Progress(const Particle& p) { return p.life > 0 ? p.age / p.life : 1; }

  static const std::vector<ParticleBurst*>& All() { return InstanceList<ParticleBurst>::All(); }
  InstanceList<ParticleBurst>::Entry& instanceEntry() { return entry_; }
  std::uint64_t serial() const { return entry_.serial; }

 private:
  // Uniform in [0, 1); a generator of its own keeps bursts independent of the game's random.
  float Random();

  std::vector<Particle> particles_;
  std::size_t capacity_;
  std::uint32_t state_;
  InstanceList<ParticleBurst>::Entry entry_;
};

// Advances every active burst of the scene by dt.
void AdvanceParticles(const Scene& scene, float dt);

}  // namespace eng
