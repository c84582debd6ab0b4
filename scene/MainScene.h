// Builds the whole main scene once on an engine: the root of the game, the board's part, the
// runner's part, the flow's part with its managers, the interface and the error guard, all
// wired to each other; hands back the objects the app and the scene tests reach for.
#pragma once

#include "scene/BoardScene.h"
#include "scene/FlowScene.h"
#include "scene/RunnerScene.h"

namespace eng {
class Engine;
}

// The main scene's objects. The managers are reached through `flow` and `board`, and through
// each other's short-name references (GFM, GM, LLM, UIM, HM, LM, AM, LcM, RM, ...).
struct MainScene {
  // The top of the scene; the root of the game's visible objects lies under it.
  eng::Node* root = nullptr;
  eng::Node* gameParent = nullptr;
  BoardScene board;
  RunnerScene runner;
  FlowScene flow;
};

// Builds the main scene in `engine` (the current engine, with its audio set if there is to be
// sound; the assets and persistent data folders set) and ends its loading, so the flow object
// starts on the next frame. Call once, on an empty scene.
MainScene BuildMainScene(eng::Engine& engine);

// Empties the process-wide records the scene's managers share (the three level lists and the
// current save), for a process that builds the main scene more than once (tests, benchmarks).
void ResetSharedRecords();

// What closing the window does: the same as confirming the quit panel (the hint timer and the
// save file are stored first, then the program ends). Before start-up has loaded the save it
// only ends the program: storing the empty record would wipe the player's progress.
void CloseMainScene(MainScene& scene);
