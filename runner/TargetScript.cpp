// The goal marker's rise, bob and sink.
#include "runner/TargetScript.h"

#include "anim/Tween.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace {

// Rested below the tile while hidden, a little above it while shown.
constexpr eng::Vec3 kSunk{0, -0.35f, 0};
constexpr eng::Vec3 kRisen{0, 0.15f, 0};
// Per fixed step the marker grows by 3 and rises by half of that; the shadow grows at nine
// tenths of the marker's rate.
constexpr float kRate = 3;
constexpr float kShadowShare = 9.0f / 10.0f;

}  // namespace

void TargetScript::OnEnable() {
  // Every level starts with the marker sunk, also after one that ended before it sank.
  if (!mainSprite || !shadow) return;
  mainSprite->localScale = {0, 0, 0};
  mainSprite->localPosition = kSunk;
  shadow->localScale = {0, 0, 0};
}

eng::Routine TargetScript::ShowTarget(bool hintOrNot) {
  mainSprite->spriteId = hintOrNot ? kBonusHintLook : kPlainLook;
  SetTag(hintOrNot ? "hint" : "Untagged");
  bouncePos = Tween::BouncePositionUpwards(mainSprite, 0.2f, 1);
  bounceSca = Tween::BounceLocalScale(shadow, 0.15f, -1);

  const float d = eng::Time::fixedDeltaTime;
  while (mainSprite->localScale.x < 1) {
    const float grow = kRate * d;
    mainSprite->localScale = mainSprite->localScale + eng::Vec3{grow, grow, grow};
    shadow->localScale = shadow->localScale + eng::Vec3{grow, grow, grow} * kShadowShare;
    mainSprite->localPosition.y += grow * 0.5f;
    co_await eng::EndOfFrame{};
  }
  mainSprite->localScale = {1, 1, 1};
  mainSprite->localPosition = kRisen;
  shadow->localScale = {0.9f, 0.9f, 0.9f};
  co_await eng::NextFrame{};

  // A marker taken down meanwhile has risen, but does not bob.
  if (activeInHierarchy()) bouncePosRunning = StartRoutine(std::move(bouncePos), "BouncePositionUpwards");
  if (activeInHierarchy()) bounceScaRunning = StartRoutine(std::move(bounceSca), "BounceLocalScale");
  co_await eng::NextFrame{};
}

eng::Routine TargetScript::HideTarget() {
  StopRoutine(bouncePosRunning);
  StopRoutine(bounceScaRunning);
  const float d = eng::Time::fixedDeltaTime;
  while (mainSprite->localScale.x > 0) {
    const float shrink = kRate * d;
    mainSprite->localScale = mainSprite->localScale - eng::Vec3{shrink, shrink, shrink};
    shadow->localScale = shadow->localScale - eng::Vec3{shrink, shrink, shrink} * kShadowShare;
    mainSprite->localPosition.y -= shrink * 0.5f;
    co_await eng::EndOfFrame{};
  }
  mainSprite->localScale = {0, 0, 0};
  mainSprite->localPosition = kSunk;
  shadow->localScale = {0, 0, 0};
  co_await eng::NextFrame{};
}
