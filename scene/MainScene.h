// Builds the whole main scene once on an engine: the root of the game, the water behind
// everything, the board's part, the flow's part with its managers and the error guard, all
// wired to each other; hands back the objects the app and the scene tests reach for.
#pragma once

#include "engine/Sprite.h"
#include "scene/BoardScene.h"
#include "scene/FlowScene.h"

namespace eng {
class Engine;
}

// Sprite ids of the collection (assets/art/sprites.txt) that the main scene itself shows.
inline constexpr int kWaterBackgroundSprite = 100;
inline constexpr int kSplashSprite = 300;

// The main scene's objects. The managers are reached through `flow` and `board`, and through
// each other's short-name references (GFM, GM, LLM, UIM, HM, LM, AM, LcM, RM, ...).
struct MainScene {
  // The top of the scene; the root of the game's visible objects lies under it.
  eng::Node* root = nullptr;
  eng::Node* gameParent = nullptr;
  // The water that fills the whole screen behind the board and the menus.
  eng::Sprite* waterBackground = nullptr;
  BoardScene board;
  FlowScene flow;
};

// Builds the main scene in `engine` (which must be the current engine, with its audio set if
// there is to be sound) and ends its loading, so the flow object starts on the next frame.
// Call once, on an empty scene.
MainScene BuildMainScene(eng::Engine& engine);
