// The unlock animation. Its rates count the fixed step once a frame, not the frame time, so it
// plays at the same pace on every machine running at the target frame rate.
#include "ui/LockUnlocking.h"

#include <cmath>

#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"

namespace {

// An angle in degrees taken into 0-360.
float Wrapped(float degrees) {
  const float w = std::fmod(degrees, 360.0f);
  return w < 0 ? w + 360.0f : w;
}

}  // namespace

void LockUnlocking::FallStep(bool fading) {
  constexpr float step = eng::Time::fixedDeltaTime;
  lockedLock->localRotation = Wrapped(lockedLock->localRotation) + kTurnRate * step;
  lockedLock->localPosition.y -= kFallRate * step;
  if (lockedText) lockedText->fontSize += kFontGrowth * step;
  if (!fading) return;
  if (lockedLockSprite) lockedLockSprite->color.a -= kFadeRate * step;
  if (lockedText) lockedText->color.a -= kFadeRate * step;
  unlocked->localScale.x += kGrowRate * step;
  unlocked->localScale.y += kGrowRate * step;
  unlocked->localScale.z += kGrowRate * step;
}

eng::Routine LockUnlocking::UnlockMe() {
  unlocked->localScale = {0, 0, 0};
  unlocked->SetActive(true);
  while (lockedLock->localPosition.y > kFadeFrom) {
    FallStep(false);
    co_await eng::EndOfFrame{};
  }
  while (lockedLock->localPosition.y > kGoneAt) {
    FallStep(true);
    co_await eng::EndOfFrame{};
  }
  unlocked->localScale = {1, 1, 1};
  locked->SetActive(false);
  co_await eng::NextFrame{};
}
