// Builds the game flow's part of the main scene, once: the flow object, the data managers, the
// localization, the sound player, the error guard, and the interface (menu pages, panels, HUD,
// selection pages) wired to them and to the board's managers.
#pragma once

#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "engine/Button.h"
#include "engine/ExceptionHandler.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "scene/BoardScene.h"
#include "scene/InterfaceScene.h"
#include "sound/AudioManager.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/LocalizationManager.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"

// The scene object that holds the localization (a plain class) for the whole run.
class LocalizationHolder : public eng::Node {
 public:
  LocalizationManager manager;
};

// The flow's objects, for the rest of the scene and for tests.
struct FlowScene {
  GameFlowManager* GFM = nullptr;
  LevelManager* LM = nullptr;
  HintsManager* HM = nullptr;
  LocalizationManager* LcM = nullptr;
  UIManager* UIM = nullptr;
  ResolutionManager* RM = nullptr;
  AudioManager* AM = nullptr;
  ClassicLevelManager* CLM = nullptr;
  YummyLevelManager* YLM = nullptr;
  MovingLevelManager* MLM = nullptr;
  eng::ExceptionHandler* guard = nullptr;
  eng::Sprite* splash = nullptr;
  // The interface's objects.
  InterfaceScene ui;
  // The in-level buttons and the panels' buttons.
  eng::Button* hintButton = nullptr;
  eng::Button* restartButton = nullptr;
  eng::Button* undoButton = nullptr;
  eng::Button* pauseButton = nullptr;
  eng::Button* backButton = nullptr;
  eng::Button* resumeButton = nullptr;
  eng::Button* nextButton = nullptr;
  eng::Button* levelsButton = nullptr;
  eng::Button* quitYesButton = nullptr;
  eng::Button* quitNoButton = nullptr;
};

// Makes the flow's objects and the interface, and wires them to the board's; `gameParent`
// (the root of the game's visible objects) holds the board. Call once, while the scene loads,
// after BuildBoardScene.
FlowScene BuildFlowScene(eng::Scene& scene, eng::Node* gameParent, const BoardScene& board);
