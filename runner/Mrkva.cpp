// The carrot's appearance, bob and eaten animation.
#include "runner/Mrkva.h"

#include "anim/Tween.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace {

// Where the carrot stands above its tile's middle, where its shadow lies.
constexpr eng::Vec3 kCarrotPlace{-0.07f, 0.7f, 0};

const eng::Time& Clock() { return eng::Engine::Current().time; }

}  // namespace

void Mrkva::InitAndStart() {
  if (!mrkva || !mrkvaShadow) return;
  mrkva->localPosition = kCarrotPlace;
  mrkva->localScale = {0, 0, 0};
  mrkvaShadow->localScale = {0, 0, 0};
  mrkva->color = {1, 1, 1, 1};
  mrkvaShadow->color = {1, 1, 1, 1};
  StartRoutine(BounceThisStar(), "BounceThisStar");
}

eng::Routine Mrkva::BounceThisStar() {
  co_await StartRoutine(FirstShowOfStar(), "FirstShowOfStar");
  StartRoutine(Tween::BouncePositionUpwards(mrkva, 0.2f, 1), "BounceCarrot");
  StartRoutine(Tween::BounceLocalScale(mrkvaShadow, 0.15f, -1), "BounceShadow");
}

eng::Routine Mrkva::FirstShowOfStar() {
  constexpr float kSpeed = 2;
  while (mrkva->localScale.x < 1) {
    const float grow = kSpeed * Clock().deltaTime;
    mrkva->localScale = mrkva->localScale + eng::Vec3{grow, grow, 0};
    // The shadow's height grows at nine tenths of the rate of its width.
    mrkvaShadow->localScale = mrkvaShadow->localScale + eng::Vec3{grow, 0.9f * grow, 0};
    co_await eng::NextFrame{};
  }
  mrkva->localScale = {1, 1, 1};
  mrkvaShadow->localScale = {0.9f, 0.9f, 0.9f};
  co_await eng::NextFrame{};
}

void Mrkva::DestroyThisGameObject() { StartRoutine(DestroyAnimation(), "DestroyAnimation"); }

eng::Routine Mrkva::DestroyAnimation() {
  const float d = eng::Time::fixedDeltaTime;
  float t = 0;
  for (;;) {
    if (t >= 0.2f) {
      SetActive(false);  // ends this routine and the carrot's others
      co_return;
    }
    eng::Vec3 at = mrkva->position();
    at.y += 0.2f * d;
    mrkva->SetPosition(at);
    mrkva->color.a -= 5 * d;
    mrkvaShadow->color.a -= 5 * d;
    t += d;
    co_await eng::EndOfFrame{};
  }
}
