// Builds the runner's part of the main scene, once: the path curve, the runner with its
// pictures, texts, contact area and carrot eater, the goal marker on the end tile, and the
// hint markers, all wired to the board's level object.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"
#include "runner/MrkvaEater.h"
#include "runner/TargetScript.h"
#include "scene/BoardScene.h"

// The runner's objects, for the rest of the scene and for tests.
struct RunnerScene {
  BezierSpline* spline = nullptr;
  Bunny* bunny = nullptr;
  MrkvaEater* eater = nullptr;
  TargetScript* target = nullptr;
  eng::Node* sideText = nullptr;
  eng::Sprite* selector = nullptr;
  eng::Sprite* hand = nullptr;
};

// Makes the runner's objects and wires them to board.GM. Call once, while the scene loads,
// after BuildBoardScene and before BuildFlowScene (which then keeps these hint markers).
RunnerScene BuildRunnerScene(eng::Scene& scene, const BoardScene& board);
