// Particle motion: straight launch, constant pull downwards, linear shrink and fade.
#include "engine/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

ParticleBurst::ParticleBurst(int capacity) : capacity_(static_cast<std::size_t>(std::max(1, capacity))) {
  InstanceList<ParticleBurst>::Add(this, entry_);
  particles_.reserve(capacity_);
  // Each burst seeds from its own serial. The low bit is forced on because xorshift never leaves a
  // zero state.
  state_ = static_cast<std::uint32_t>(entry_.serial * 2654435761u) | 1u;
}

ParticleBurst::~ParticleBurst() { InstanceList<ParticleBurst>::Remove(entry_); }

float ParticleBurst::Random() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is never
  // returned.
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleBurst::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    Particle p;
    const float angle = Random() * 2 * std::numbers::pi_v<float>;
    const float speed = minSpeed + (maxSpeed - minSpeed) * Random();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = lifetime * (0.7f + 0.3f * Random());
    p.spin = (Random() * 2 - 1) * maxSpin;
    // When full, the particle with the greatest share of its life spent is overwritten, not the
    // one with the greatest age: 0.4 s of 0.5 (0.8) goes before 0.45 s of 0.7 (0.64).
    if (particles_.size() < capacity_) {
      particles_.push_back(p);
    } else {
      // Full: the oldest makes room.
      *std::max_element(particles_.begin(), particles_.end(),
                        [](const Particle& a, const Particle& b) { return Progress(a) < Progress(b); }) = p;
    }
  }
}

void ParticleBurst::Advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the pull already counts in this step: from rest,
    // gravity 6 and dt 0.1 give -0.6, then a move of -0.06.
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void AdvanceParticles(const Scene& scene, float dt) {
  for (ParticleBurst* b : ParticleBurst::All()) {
    if (b->scene() == &scene && b->activeInHierarchy()) b->Advance(dt);
  }
}

}  // namespace eng
