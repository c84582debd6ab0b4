// A carrot lying on a tile of a yummy level: it pops up when shown, bobs over its shadow while
// it waits, and rises and fades when the runner eats it.
#pragma once

#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class Sprite;
}

class Mrkva : public eng::Node {
 public:
  // The carrot's picture and its shadow (set by the scene).
  eng::Sprite* mrkva = nullptr;
  eng::Sprite* mrkvaShadow = nullptr;

  // Resets and shows the carrot; runs whenever its object is enabled.
  void InitAndStart();
  // The runner eats it: rise and fade, then the carrot's object is deactivated.
  void DestroyThisGameObject();

  // The pop-up, then the endless bob of carrot and shadow.
  eng::Routine BounceThisStar();
  // Carrot and shadow grow from nothing to full size.
  eng::Routine FirstShowOfStar();
  // Rise and fade for 0.2 s worth of fixed steps.
  eng::Routine DestroyAnimation();

 protected:
  void OnEnable() override { InitAndStart(); }
};
