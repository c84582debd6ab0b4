// The goal marker on the end tile: it rises once the board is shown, bobs over its pulsing
// shadow, and sinks when the runner has nearly arrived or collects the bonus hint from it.
// Its look and tag tell whether this level carries the bonus hint.
#pragma once

#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class Sprite;
}

class TargetScript : public eng::Node {
 public:
  // Sprite ids of the marker's bonus-hint look and its plain look.
  static constexpr int kBonusHintLook = 62, kPlainLook = 14;

  // The marker's picture and its shadow (set by the scene).
  eng::Sprite* mainSprite = nullptr;
  eng::Sprite* shadow = nullptr;

  // Sets look and tag ("hint" with the bonus hint, else "Untagged"), rises, starts bobbing.
  eng::Routine ShowTarget(bool hintOrNot);
  // Stops bobbing and sinks away.
  eng::Routine HideTarget();

 protected:
  void OnEnable() override;

 private:
  // The bob of the marker and the pulse of its shadow: made by ShowTarget, started once the
  // marker has risen, stopped by HideTarget.
  eng::Routine bouncePos;
  eng::Routine bounceSca;
  eng::RoutineHandle bouncePosRunning;
  eng::RoutineHandle bounceScaRunning;
};
