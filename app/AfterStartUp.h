// What the options that open something once the game has started share: running it once, after
// start-up has ended and the splash has gone, and naming the modes in their messages.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Engine;
}
struct MainScene;

// Runs `open` once, in the first frame after start-up has ended with the splash gone.
void RunAfterStartUp(eng::Engine& engine, MainScene& scene, std::function<void()> open);

// "classic, yummy or moving" from the table of modes, each name followed by `suffix`.
std::string ModeNameList(const std::string& suffix = "");
