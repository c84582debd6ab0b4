// Who each finger belongs to, from the frame it goes down until it lifts. The layer is chosen
// once, when the finger goes down: the interface when a button that takes touches or a scroll
// area lies under it (buttons and panels swallow what they take), the world below otherwise.
// Within the world one receiver claims a finger for itself, so a touch never has two.
//
//   if (router.LayerOf(t.fingerId) == eng::TouchLayer::World && router.Claim(t.fingerId, this)) ...
//
// Calling off the world's fingers (a pause, the back key, losing focus, a level that changes)
// tells their receivers at once; those fingers then go to nobody until they lift.
#pragma once

#include <functional>
#include <vector>

namespace eng {

class Camera;
class Input;
class Scene;

enum class TouchLayer { None, Interface, World };

class TouchRouter {
 public:
  // Frame step 2, after the input snapshot: fingers that went down get their layer, fingers
  // that lifted in an earlier frame are forgotten.
  void Route(const Input& input, const Camera& camera, const Scene& scene);

  // The finger's layer; None for a finger that was called off or is not down.
  TouchLayer LayerOf(int finger) const;
  // A world receiver takes a finger of the world; false when the finger is not the world's or
  // another receiver has it already.
  bool Claim(int finger, const void* receiver);
  bool Owns(int finger, const void* receiver) const;

  // Calls off every finger of the world: their listeners hear of it now.
  void CancelWorld();
  int AddCancelListener(std::function<void()> listener);
  void RemoveCancelListener(int id);

 private:
  struct Finger {
    int id;
    TouchLayer layer;
    const void* owner;
    bool lifted;
  };
  Finger* Find(int finger);
  const Finger* Find(int finger) const;

  std::vector<Finger> fingers_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

}  // namespace eng
