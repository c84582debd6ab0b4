// The main scene, assembled once: the board first, since the runner, the flow and the
// interface wire themselves to its managers; the runner before the flow, which keeps the
// runner's hint markers.
#include "scene/MainScene.h"

#include <cmath>

#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"

MainScene BuildMainScene(eng::Engine& engine) {
  eng::Scene& scene = engine.scene;
  MainScene s;
  s.root = &scene.Create<eng::Node>(nullptr, "MainScene");
  s.gameParent = &scene.Create<eng::Node>(s.root, "GameParent");
  s.board = BuildBoardScene(scene, s.gameParent);
  s.runner = BuildRunnerScene(scene, s.board);
  s.flow = BuildFlowScene(scene, s.gameParent, s.board);
  // The interface has placed the board by now: that is its scene layout's scale.
  s.runner.bunny->boardRoot = s.board.boardRoot;
  s.runner.bunny->designBoardScale = std::fabs(s.board.boardRoot->lossyScale().x);
  scene.FinishLoading();
  return s;
}

void ResetSharedRecords() {
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
  SaveManager::ReturnSaveFile() = Save();
}

void CloseMainScene(MainScene& scene) {
  if (scene.flow.GFM && scene.flow.GFM->GameStarted()) {
    scene.flow.GFM->ExitApplication();
  } else {
    eng::Engine::Current().Quit(0);
  }
}
