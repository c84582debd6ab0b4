// The main scene's parts in their order: the board first (the flow wires itself to it), then
// the flow and the interface.
#include "scene/MainScene.h"

#include "engine/Engine.h"

MainScene BuildMainScene(eng::Engine& engine) {
  MainScene s;
  s.gameParent = &engine.scene.Create<eng::Node>(nullptr, "GameParent");
  s.board = BuildBoardScene(engine.scene, s.gameParent);
  s.flow = BuildFlowScene(engine.scene, s.gameParent, s.board);
  engine.scene.FinishLoading();
  return s;
}

void CloseMainScene(MainScene& scene) { scene.flow.GFM->ExitApplication(); }
