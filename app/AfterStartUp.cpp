// Opening something once the game has started (see AfterStartUp.h).
#include "app/AfterStartUp.h"

#include "data/Modes.h"
#include "engine/Engine.h"
#include "flow/GameFlowManager.h"
#include "scene/MainScene.h"

// Polls the game flow from a frame handler until start-up is over and no splash is active, then
// calls the callback; a flag makes later frames return early.
void RunAfterStartUp(eng::Engine& engine, MainScene& scene, std::function<void()> open) {
  GameFlowManager* GFM = scene.flow.GFM;
  const eng::Node* splash = scene.flow.splash;
  engine.AddFrameHandler([GFM, splash, open = std::move(open), opened = false]() mutable {
    if (opened || !GFM->GameStarted() || (splash && splash->activeInHierarchy())) return;
    opened = true;
    open();
  });
}

std::string ModeNameList(const std::string& suffix) {
  std::string text;
  for (int m = 0; m < modes::kCount; ++m) {
    // The last separator differs: three names a, b, c give "a, b or c".
    if (m > 0) text += m + 1 == modes::kCount ? " or " : ", ";
    text += std::string(modes::kAll[static_cast<std::size_t>(m)].name) + suffix;
  }
  return text;
}
