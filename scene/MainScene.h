// Builds the whole main scene, once: the root of the game's visible objects with the board in
// it, then the flow object, the data managers, the sound player and the interface.
#pragma once

#include "scene/BoardScene.h"
#include "scene/FlowScene.h"

namespace eng {
class Engine;
}

struct MainScene {
  eng::Node* gameParent = nullptr;
  BoardScene board;
  FlowScene flow;
};

// Makes the main scene in the engine's scene (the assets folder and the persistent data folder
// are set already) and ends its loading.
MainScene BuildMainScene(eng::Engine& engine);

// What closing the window does: the same as confirming the quit panel (the hint timer and the
// save file are stored first, then the program ends).
void CloseMainScene(MainScene& scene);
