// A small scene shown instead of the game with --demo, to check a backend: a sprite of the
// collection that follows the finger, a title that slides in with an overshoot, the error
// guard, and the back key to end.
#pragma once

namespace eng {
class Engine;
}

void BuildDemoScene(eng::Engine& engine);
