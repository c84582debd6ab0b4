// The lock of a mode button in the main menu: when the mode opens, the padlock spins and falls
// away, fading with its text, while the unlocked look grows in over the locked one.
#pragma once

#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class Sprite;
class TextMesh;
}  // namespace eng

class LockUnlocking : public eng::Node {
 public:
  // Per second, counted in fixed steps: the padlock's turn (degrees) and fall, the text's
  // growth, the fading of padlock and text and the growth of the unlocked look.
  static constexpr float kTurnRate = -300, kFallRate = 4, kFontGrowth = 5, kFadeRate = 2, kGrowRate = 2;
  // The padlock's local heights where it starts fading, and where it is gone.
  static constexpr float kFadeFrom = -1, kGoneAt = -3;

  // Set by the scene: the button's locked and unlocked looks, the padlock, its picture and
  // the text on it.
  eng::Node* locked = nullptr;
  eng::Node* unlocked = nullptr;
  eng::Node* lockedLock = nullptr;
  eng::Sprite* lockedLockSprite = nullptr;
  eng::TextMesh* lockedText = nullptr;

  // Routine: the unlock animation, about three quarters of a second.
  eng::Routine UnlockMe();

 private:
  // One frame of the padlock's fall; fading adds the fade-out and the unlocked look's growth.
  void FallStep(bool fading);
};
