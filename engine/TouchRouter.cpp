// Giving each finger one layer and one receiver, and calling the world's fingers off.
#include "engine/TouchRouter.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ScrollArea.h"

namespace eng {
namespace {

bool InterfaceUnder(const Scene& scene, Vec2 world) {
  if (TopmostButton(scene, world)) return true;
  for (const ScrollArea* a : ScrollArea::All()) {
    if (a->scene() == &scene && a->activeInHierarchy() && a->Contains(world)) return true;
  }
  return false;
}

}  // namespace

TouchRouter::Finger* TouchRouter::Find(int finger) {
  for (Finger& f : fingers_) {
    if (f.id == finger) return &f;
  }
  return nullptr;
}

const TouchRouter::Finger* TouchRouter::Find(int finger) const { return const_cast<TouchRouter*>(this)->Find(finger); }

void TouchRouter::Route(const Input& input, const Camera& camera, const Scene& scene) {
  std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    Finger* f = Find(t.fingerId);
    if (t.phase == TouchPhase::Began || !f) {
      // A finger id used again, or one that was down before the router heard of it.
      if (!f) {
        fingers_.push_back({t.fingerId, TouchLayer::None, nullptr, false});
        f = &fingers_.back();
      }
      const Vec2 world = camera.ScreenToWorldPoint(t.position).xy();
      const TouchLayer under = InterfaceUnder(scene, world) ? TouchLayer::Interface : TouchLayer::World;
      f->layer = t.phase == TouchPhase::Began ? under : TouchLayer::None;
      f->owner = nullptr;
    }
    f->lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  }
  // Fingers the snapshot no longer holds.
  std::erase_if(fingers_, [&](const Finger& f) {
    for (int i = 0; i < input.touchCount(); ++i) {
      if (input.GetTouch(i).fingerId == f.id) return false;
    }
    return true;
  });
}

TouchLayer TouchRouter::LayerOf(int finger) const {
  const Finger* f = Find(finger);
  return f ? f->layer : TouchLayer::None;
}

bool TouchRouter::Claim(int finger, const void* receiver) {
  Finger* f = Find(finger);
  if (!f || f->layer != TouchLayer::World || (f->owner && f->owner != receiver)) return false;
  f->owner = receiver;
  return true;
}

bool TouchRouter::Owns(int finger, const void* receiver) const {
  const Finger* f = Find(finger);
  return f && f->layer == TouchLayer::World && f->owner == receiver;
}

void TouchRouter::CancelWorld() {
  for (Finger& f : fingers_) {
    if (f.layer != TouchLayer::World) continue;
    f.layer = TouchLayer::None;
    f.owner = nullptr;
  }
  // Listeners hear of it even when no finger was down: a receiver may hold state of a finger
  // whose lift it has not seen yet.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    if (listeners_[i].second) listeners_[i].second();
  }
}

int TouchRouter::AddCancelListener(std::function<void()> listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void TouchRouter::RemoveCancelListener(int id) {
  for (auto& [lid, listener] : listeners_) {
    if (lid == id) listener = nullptr;
  }
}

}  // namespace eng
