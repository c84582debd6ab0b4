// Builds the board's part of the main scene, once: the board root and its holders, the three
// pools of pieces, the start and end tiles, the water lilies, and the board's managers, all
// wired to each other.
#pragma once

#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "board/SizeManager.h"
#include "board/SwipeManager.h"
#include "board/TilePools.h"
#include "board/Tiles.h"
#include "board/Waterlily.h"
#include "engine/Scene.h"

// Pieces of each kind in the pools: enough for any 5 x 5 level (25 cells less the start and
// end tiles).
inline constexpr int kPiecesPerPool = 23;

// The board's objects, for the rest of the scene and for tests.
struct BoardScene {
  // The node that places the board on the screen; GameParent lies under it.
  eng::Node* boardRoot = nullptr;
  eng::Node* GameParent = nullptr;
  eng::Node* tileSpawner = nullptr;
  GameManager* GM = nullptr;
  LoadedLevelManager* LLM = nullptr;
  SwipeManager* swipe = nullptr;
  SizeManager* SM = nullptr;
  Emptys* empty = nullptr;
  Straights* straight = nullptr;
  Corners* corner = nullptr;
  Waterlily* leknos = nullptr;
  Tiles* start = nullptr;
  Tiles* end = nullptr;
};

// Makes the board's objects under `parent` in `scene`, runs their one-time set-up and
// registers the swipe handler with the current engine. Call once, while the scene loads.
BoardScene BuildBoardScene(eng::Scene& scene, eng::Node* parent);
