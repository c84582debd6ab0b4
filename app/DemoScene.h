// A small scene shown until the game's own scene is built: a sprite of the collection that
// follows the finger, and a title that slides in with an overshoot.
#pragma once

namespace eng {
class Engine;
}

void BuildDemoScene(eng::Engine& engine);
