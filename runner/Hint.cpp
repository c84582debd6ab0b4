// The bonus-hint pickup's appearance, pulse and disappearance.
#include "runner/Hint.h"

#include "engine/Engine.h"

namespace {

const eng::Time& Clock() { return eng::Engine::Current().time; }

}  // namespace

void Hint::InitAndStart() {
  localScale = {0, 0, 0};
  color = {1, 1, 1, 1};
  StartRoutine(BounceThisHint(), "BounceThisHint");
}

eng::Routine Hint::BounceThisHint() {
  // Cleared for the length of the pop-up, since FirstShowOfHint and Bounce both write localScale;
  // the pulse starts only once the pop-up has finished.
  bouncing = false;
  co_await StartRoutine(FirstShowOfHint(), "FirstShowOfHint");
  bouncing = true;
  StartRoutine(Bounce(), "Bounce");
}

// Growing 0.8 at 2 per second takes about 0.4 s, settling back by 0.2 at half that speed another
// 0.2 s.
eng::Routine Hint::FirstShowOfHint() {
  constexpr float kSpeed = 2;
  while (localScale.x < 0.8f) {
    const float grow = kSpeed * Clock().deltaTime;
    localScale = localScale + eng::Vec3{grow, grow, 0};
    co_await eng::NextFrame{};
  }
  while (localScale.x > 0.6f) {
    const float shrink = 0.5f * kSpeed * Clock().deltaTime;
    localScale = localScale - eng::Vec3{shrink, shrink, 0};
    co_await eng::NextFrame{};
  }
  // Drops the last frame's overshoot, which varies with the frame time.
  localScale = {0.6f, 0.6f, 0};
  co_await eng::NextFrame{};
}

eng::Routine Hint::Bounce() {
  constexpr float kSpeed = 0.25f;
  while (bouncing) {
    while (localScale.x > 0.65f) {
      const float change = kSpeed * Clock().deltaTime;
      localScale = localScale - eng::Vec3{change, change, 0};
      co_await eng::NextFrame{};
    }
    // The inner loops don't test the flag, so a cleared flag takes effect only when a half swing
    // ends.
    if (!bouncing) break;
    while (localScale.x < 0.85f) {
      const float change = kSpeed * Clock().deltaTime;
      localScale = localScale + eng::Vec3{change, change, 0};
      co_await eng::NextFrame{};
    }
  }
}

void Hint::DestroyThisGameObject() {
  bouncing = false;
  StartRoutine(DestroyAnimation(), "DestroyAnimation");
}

eng::Routine Hint::DestroyAnimation() {
  float t = 0;
  for (;;) {
    if (t >= 0.5f) {
      SetActive(false);
      co_return;
    }
    const float dt = Clock().deltaTime;
    localRotation += 300 * dt;
    eng::Vec3 at = position();
    at.y += 0.5f * dt;
    SetPosition(at);
    // Alpha falls from 1 to 0 in 0.5 s, just as the time limit above is reached.
    color.a -= 2 * dt;
    t += dt;
    co_await eng::EndOfFrame{};
  }
}
