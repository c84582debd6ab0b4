// The pulsing bonus-hint pickup that the end tile of every tenth level shows while the mode's
// bonus hint has not been collected: it pops up when shown, then pulses gently.
#pragma once

#include "engine/Routine.h"
#include "engine/Sprite.h"

class Hint : public eng::Sprite {
 public:
  using eng::Sprite::Sprite;

  // True while the idle pulse may go on.
  bool bouncing = false;
  // The pickup's own placement, cached at creation.
  eng::Node* tr = nullptr;

  // Resets and shows the pickup; runs whenever its object is enabled.
  void InitAndStart();
  // Spin, rise and fade, then deactivation.
  void DestroyThisGameObject();

  // The pop-up, then the pulse.
  eng::Routine BounceThisHint();
  // A pop to 0.8 and a settle back to 0.6.
  eng::Routine FirstShowOfHint();
  // Between 0.65 and 0.85 while bouncing holds.
  eng::Routine Bounce();
  eng::Routine DestroyAnimation();

 protected:
  void OnCreated() override { tr = this; }
  void OnEnable() override { InitAndStart(); }
};
