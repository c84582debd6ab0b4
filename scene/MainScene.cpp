// The main scene, assembled once: the order here is the order of wiring, since each part
// reads references the parts before it made.
#include "scene/MainScene.h"

#include "engine/Engine.h"

namespace {

// Draw order of the water: below the board's own water and every tile, panel and text.
constexpr int kWaterBackgroundOrder = -100;

}  // namespace

MainScene BuildMainScene(eng::Engine& engine) {
  eng::Scene& scene = engine.scene;
  MainScene s;
  s.root = &scene.Create<eng::Node>(nullptr, "MainScene");
  s.waterBackground =
      &scene.Create<eng::Sprite>(s.root, "WaterBackground", kWaterBackgroundSprite, kWaterBackgroundOrder);
  s.gameParent = &scene.Create<eng::Node>(s.root, "GameParent");
  s.board = BuildBoardScene(scene, s.gameParent);
  s.flow = BuildFlowScene(scene, s.gameParent, s.board);
  s.flow.splash->spriteId = kSplashSprite;
  scene.FinishLoading();
  return s;
}
