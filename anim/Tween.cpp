// The tween routines. Position and scale variants share one body each, told apart by the
// property they write (a member pointer) and, for the plain ones, the clock they count.
#include "anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace {

using eng::EndOfFrame;
using eng::Node;
using eng::Routine;
using eng::Vec3;

using Property = Vec3 Node::*;

// Each animation here is a coroutine that writes one property of a node and then waits for the end
// of the frame, so it advances one step per frame. The public functions pick the property, clock
// or axis and return the Routine of a shared body; the rotation has its own. The node is held as a
// bare pointer between steps, so it must outlive the routine. Routines know nothing of each other:
// two running on the same property overwrite each other's values.
enum class Clock { Unscaled, FixedStep };

float FrameStep(Clock clock) {
  const eng::Time& time = eng::Engine::Current().time;
  return clock == Clock::Unscaled ? time.unscaledDeltaTime : time.fixedDeltaTime;
}

// Sine in double precision, rounded once to float.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }

float Distance(Vec3 a, Vec3 b) { return (b - a).Length(); }

// Moves current towards target by at most maxDelta, landing exactly on target when near.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 d = target - current;
  const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
  // The sign is tested because squaring hides it: a maxDelta of -2 must not count as a reach of 2.
  // The zero test keeps the division below from being 0 / 0.
  if (squared == 0 || (maxDelta >= 0 && squared <= maxDelta * maxDelta)) return target;
  const float distance = std::sqrt(squared);
  // From (0, 0, 0) to (3, 4, 0) with maxDelta 1, distance is 5 and the result is (0.6, 0.8, 0).
  return {current.x + d.x / distance * maxDelta, current.y + d.y / distance * maxDelta,
          current.z + d.z / distance * maxDelta};
}

// A unit vector, or zero for a vector of length 0.00001 or less.
Vec3 Normalized(Vec3 v) {
  const float length = v.Length();
  return length > 0.00001f ? Vec3{v.x / length, v.y / length, v.z / length} : Vec3{};
}

Routine InterpolateTo(Node* tr, Property property, Vec3 target, float duration, Clock clock) {
  if (!tr) co_return;
  float elapsedTime = 0;
  for (;;) {
    // Tested before the division below, so a duration of 0 is never divided by.
    if (elapsedTime >= duration) {
      tr->*property = target;
      co_return;
    }
    // From wherever the object is now, so the motion slows towards the end.
    const float p = std::clamp(elapsedTime / duration, 0.0f, 1.0f);
    const Vec3 current = tr->*property;
    // With duration 1 and steps of 0.25, p runs 0, 0.25, 0.5, 0.75, and the gap left is 1, 0.75,
    // 0.375, then about 0.094 of the original before the jump onto target.
    tr->*property = current + (target - current) * p;
    elapsedTime += FrameStep(clock);
    co_await EndOfFrame{};
  }
}

Routine Overshoot(Node* tr, Property property, Vec3 target, float speed, float size) {
  if (!tr) co_return;
  // Taken before the approach, while there is still a gap to measure. A node already at the target
  // gets a zero direction, and so no swing.
  const Vec3 direction = Normalized(target - tr->*property);
  const float step = speed * eng::Time::fixedDeltaTime;
  float time = 0;
  while (Distance(tr->*property, target) > 0.1f) {
    tr->*property = MoveTowards(tr->*property, target, step);
    co_await EndOfFrame{};
  }
  tr->*property = target;
  while (time < step * 0.25f) {
    tr->*property = target + direction * (size * Sin(time * step * 4 * Tween::kPi));
    time += eng::Engine::Current().time.deltaTime;
    co_await EndOfFrame{};
  }
  // The last frame of the swing may leave an offset, so the target is written again.
  tr->*property = target;
}

Routine Bounce(Node* tr, Property property, Vec3 axis, float amount, float speed) {
  if (!tr) co_return;
  const Vec3 start = tr->*property;
  float time = 0;
  for (;;) {
    if (!tr->activeInHierarchy()) co_return;
    // Computed from start, not added to the current value, so rounding does not build up. A full
    // cycle takes 2 / speed counted seconds: 0.5 for a speed of 4.
    tr->*property = start + axis * amount * Sin(time * speed * Tween::kPi);
    time += eng::Time::fixedDeltaTime;
    co_await EndOfFrame{};
  }
}

}  // namespace

Routine Tween::MoveToLocalPosition(Node* tr, Vec3 newPosition, float time) {
  return InterpolateTo(tr, &Node::localPosition, newPosition, time, Clock::Unscaled);
}

Routine Tween::ScaleToLocalScale(Node* tr, Vec3 newScale, float time) {
  return InterpolateTo(tr, &Node::localScale, newScale, time, Clock::FixedStep);
}

Routine Tween::MoveToLocalPositionWithOvershoot(Node* tr, Vec3 newPosition, float speed, float sizeOfOvershoot) {
  return Overshoot(tr, &Node::localPosition, newPosition, speed, sizeOfOvershoot);
}

Routine Tween::ScaleToLocalScaleWithOvershoot(Node* tr, Vec3 newScale, float speed, float sizeOfOverShoot) {
  return Overshoot(tr, &Node::localScale, newScale, speed, sizeOfOverShoot);
}

Routine Tween::BouncePositionUpwards(Node* tr, float distance, float speed) {
  return Bounce(tr, &Node::localPosition, {0, 1, 0}, distance, speed);
}

Routine Tween::BounceLocalScale(Node* tr, float maxChange, float speed) {
  // The change is added to each component, not multiplied: a scale of (1, 2, 1) with maxChange 0.1
  // peaks at (1.1, 2.1, 1.1).
  return Bounce(tr, &Node::localScale, {1, 1, 1}, maxChange, speed);
}

Routine Tween::ConstatRotation2D(Node* tr, float speedAndDirection) {
  if (!tr) co_return;
  for (;;) {
    if (!tr->activeInHierarchy()) co_return;
    tr->Rotate(speedAndDirection * eng::Engine::Current().time.deltaTime);
    co_await EndOfFrame{};
  }
}

// Draws twice from the engine's shared generator, first the size and then the sign, so each call
// moves a seeded sequence on by both. AbsRange(2, 5) gives a value in 2 to 5 or in -5 to -2.
float Tween::AbsRange(float min, float max) {
  eng::Random& random = eng::Engine::Current().random;
  const float v = random.Range(min, max);
  return random.Value() < 0.5f ? v : -v;
}
