// Times are taken on the steady clock from the executable's static initialisation, which runs
// right after the shared libraries are loaded: close enough to the process start to count
// everything the game itself does.
#include "app/StartupTimes.h"

#include <chrono>
#include <cstdio>

#include "board/GameManager.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "scene/MainScene.h"

namespace {

const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

}  // namespace

double StartupTimes::SinceProcessStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

bool StartupTimes::AfterFrame(const MainScene& game, bool drawn) {
  // The menu shows once the game has loaded and the splash has begun to fade.
  const eng::Sprite* splash = game.flow.splash;
  const bool splashClear = !splash || !splash->activeInHierarchy() || splash->color.a < 1;
  if (!menuShown_ && drawn && game.flow.GFM && game.flow.GFM->GameStarted() && splashClear) {
    menuShown_ = true;
    std::printf("start-up: first menu frame after %.3f s\n", SinceProcessStart());
    std::fflush(stdout);
    return !waitForLevel_;
  }
  if (menuShown_ && waitForLevel_ && drawn && game.board.GM && game.board.GM->playing) {
    std::printf("start-up: first level frame after %.3f s\n", SinceProcessStart());
    std::fflush(stdout);
    return true;
  }
  return false;
}
