// How the runner looks: facing and clips with mirroring, the half-sized appearance with its
// waiting pulse and side text, the full-size grow, eating, and the explosion.
#include <cmath>

#include "anim/Tween.h"
#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "engine/Engine.h"
#include "engine/SpriteAnimator.h"
#include "engine/TextMesh.h"
#include "runner/Bunny.h"

namespace {

// Per facing: the walking and eating clips (members of Bunny) and the mirroring. Leftward
// walking is the side clip mirrored.
struct FacingLook {
  const std::string Bunny::*walk;
  const std::string Bunny::*eat;
  float scaleX;
};
const FacingLook kFacings[4] = {
    {&Bunny::bunnyUp, &Bunny::bunnyUpEat, 1},
    {&Bunny::bunnySide, &Bunny::bunnySideEat, 1},
    {&Bunny::bunnyDown, &Bunny::bunnyDownEat, 1},
    {&Bunny::bunnySide, &Bunny::bunnySideEat, -1},
};

bool ValidFacing(int facing) { return facing >= 0 && facing < 4; }

// When the side text pops up and when it shrinks away again, in seconds of waiting.
struct TextTimes {
  float show, hide;
};
constexpr TextTimes kMovingLevelText{3, 6};
constexpr TextTimes kOtherLevelText{15, 23};
// Where the side text stands, up and to the right of the runner's feet.
constexpr eng::Vec3 kSideTextOffset{1.5f, 2.3f, 0};

const eng::Time& Clock() { return eng::Engine::Current().time; }

}  // namespace

const std::string* Bunny::WalkClip(int facing) const {
  return ValidFacing(facing) ? &(this->*kFacings[facing].walk) : nullptr;
}

const std::string* Bunny::EatClip(int facing) const {
  return ValidFacing(facing) ? &(this->*kFacings[facing].eat) : nullptr;
}

bool Bunny::Eating() const {
  if (!bunnySprite) return false;
  return bunnySprite->IsPlaying(bunnyUpEat) || bunnySprite->IsPlaying(bunnySideEat) ||
         bunnySprite->IsPlaying(bunnyDownEat);
}

void Bunny::Face(eng::Vec3 lookAhead) {
  tempVector = lookAhead;
  const eng::Vec3 at = position();
  const float dx = at.x - tempVector.x;
  const float dy = at.y - tempVector.y;
  if (dx < -0.1f) {
    directionOfBunny = kRight;
  } else if (dx > 0.1f) {
    directionOfBunny = kLeft;
  } else if (dy < -0.1f) {
    directionOfBunny = kUp;
  } else if (dy > 0.1f) {
    directionOfBunny = kDown;
  }
}

void Bunny::RotateBunnyOnStart() {
  if (const std::string* clip = WalkClip(directionOfBunny)) {
    desiredScale = {kFacings[directionOfBunny].scaleX, 1, 0};
    if (bunnySprite) bunnySprite->Play(*clip);
  }
  if (bunnySprite) {
    bunnySprite->Stop();
    bunnySprite->SetFrame(1);
  }
}

eng::Routine Bunny::GrowToDesiredScale(float rate, float until) {
  const float d = eng::Time::fixedDeltaTime;
  while (std::fabs(localScale.x) < until) {
    localScale = localScale + eng::Vec3{desiredScale.x * rate * d, desiredScale.y * rate * d, 0};
    co_await eng::NextFrame{};
  }
  localScale = desiredScale;
}

eng::Routine Bunny::ShowBunny() {
  if (timeText) timeText->text.clear();
  desiredScale = desiredScale * 0.5f;
  co_await StartRoutine(GrowToDesiredScale(10, 0.45f), "GrowToHalfSize");
  waiting = true;
  StartRoutine(WaitingOnStart(), "WaitingOnStart");
}

eng::Routine Bunny::WaitingOnStart() {
  float t = 0;
  bool textShown = false;
  const eng::RoutineHandle pulse = StartRoutine(Tween::BounceLocalScale(this, 0.02f, 0.25f), "WaitingPulse");
  for (;;) {
    if (!waiting) {
      StopRoutine(pulse);
      if (bunnyText) StartRoutine(Tween::ScaleToLocalScale(bunnyText, {0, 0, 0}, 0.05f), "HideSideText");
      co_return;
    }
    // The text is no child of the runner, so that it never shows mirrored; it keeps beside it.
    if (bunnyText) bunnyText->SetPosition(position() + kSideTextOffset);
    t += Clock().deltaTime;
    const TextTimes times = GM && GM->Rules().runnerWalksDuringPlay ? kMovingLevelText : kOtherLevelText;
    if (t > times.show && !textShown) {
      textShown = true;
      co_await StartRoutine(Tween::ScaleToLocalScaleWithOvershoot(bunnyText, {1, 1, 1}, 7, 3), "ShowSideText");
    }
    if (t > times.hide && textShown) {
      textShown = false;
      t = 0;
      co_await StartRoutine(Tween::ScaleToLocalScale(bunnyText, {0, 0, 0}, 0.25f), "HideSideText");
    }
    co_await eng::EndOfFrame{};
  }
}

eng::Routine Bunny::ShowFullSizedBunny() {
  desiredScale = desiredScale * 2.0f;
  co_await StartRoutine(GrowToDesiredScale(5, 0.95f), "GrowToFullSize");
}

eng::Routine Bunny::RotateBunny() {
  while (Eating()) co_await eng::NextFrame{};
  if (const std::string* clip = WalkClip(directionOfBunny)) {
    localScale = {kFacings[directionOfBunny].scaleX, 1, 0};
    if (bunnySprite) bunnySprite->Play(*clip);
  }
  co_await eng::NextFrame{};
}

void Bunny::OpenMouthAnim() {
  // The mirroring stays as it is: a leftward runner eats mirrored.
  if (const std::string* clip = EatClip(directionOfBunny); clip && bunnySprite) bunnySprite->Play(*clip);
  StartRoutine(CheckingAnimation(), "CheckingAnimation");
}

eng::Routine Bunny::CheckingAnimation() {
  while (bunnySprite && bunnySprite->IsPlaying()) co_await eng::NextFrame{};
  StartRoutine(RotateBunny(), "RotateBunny");
  co_await eng::NextFrame{};
}

eng::Routine Bunny::ExplosionOfTheBunny(bool waterOrTile) {
  if (LevelHost* sound = Sound()) {
    sound->StopBunnySound();
    sound->PlayFailSound(waterOrTile);
  }
  moving = false;
  if (bunnySprite) bunnySprite->Play(bunnyExplode);
  co_await eng::WaitSeconds{0.4f};
  constexpr float kFade = 0.32f;
  float t = 0;
  do {
    const float fade = Clock().deltaTime / kFade;
    if (bunnySprite) bunnySprite->color.a -= fade;
    if (bunnyShadow) bunnyShadow->color.a -= fade;
    t += Clock().deltaTime;
    co_await eng::EndOfFrame{};
  } while (t < kFade);
  co_await eng::NextFrame{};
}
