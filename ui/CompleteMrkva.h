// A big carrot of the result panel: it pops up from nothing and bursts into sparkles when it
// has grown to full size.
#pragma once

#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class ParticleBurst;
}

class CompleteMrkva : public eng::Node {
 public:
  // Sparkles thrown when the carrot reaches full size.
  static constexpr int kSparkles = 14;
  // Growth per second of scaled time, and the size at which it snaps to full size.
  static constexpr float kGrowthRate = 5, kFullSizeFrom = 0.9f;

  // Its own placement (the carrot itself) and its burst, set by the scene.
  eng::Node* tr = this;
  eng::ParticleBurst* ps = nullptr;

  // Starts the pop-up from scale 0 (only while the carrot is shown).
  void ShowMrkva();
  // Routine: grows at the end of every frame until full size, then bursts.
  eng::Routine Resize();

 protected:
  // A new carrot waits at scale 0 until it is shown.
  void OnCreated() override { localScale = {0, 0, 0}; }
};
