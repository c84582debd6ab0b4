// A small scene shown until the game's own scene is built: a sprite of the collection that
// follows the finger, a title that slides in with an overshoot, the error guard, and the back
// key to end.
#pragma once

namespace eng {
class Engine;
}

void BuildDemoScene(eng::Engine& engine);
