// [interrupts] Random fingers on a level in play: up to three at once, going down, moving and
// lifting anywhere on the screen (buttons, board, water) from fixed seeds, with the invariants
// of the play fixture checked after every frame.
#include <cstdio>
#include <random>
#include <sstream>

#include "PlayFixture.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

using SoakTest = PlayFixture;

TEST_F(SoakTest, RandomFingersBreakNoInvariant) {
  StartGame();
  constexpr int kFrames = 1500, kFingers = 3;
  int events = 0;
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    const int mode = static_cast<int>(seed % 3);
    ASSERT_TRUE(OpenLevel(mode, mode == kMoving ? 2 : LevelWithMoves(mode, 2)));
    bool down[kFingers] = {};
    std::uniform_real_distribution<float> x(0, 540), y(0, 960), chance(0, 1);
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int f = 0; f < kFingers; ++f) {
        if (chance(random) > 0.3f) continue;
        const float px = x(random), py = y(random);
        if (!down[f]) {
          backend.Down(px, py, f);
          down[f] = true;
        } else if (chance(random) < 0.7f) {
          backend.Move(px, py, f);
        } else {
          backend.Up(px, py, f);
          down[f] = false;
        }
        ++events;
      }
      if (chance(random) < 0.002f) backend.Back();
      Step();
      // Back on the menus: the next level of the run.
      ASSERT_FALSE(engine.quitRequested());
      if (!UIM->gameUI->activeInHierarchy()) {
        ASSERT_TRUE(OpenLevel(mode, mode == kMoving ? 2 : LevelWithMoves(mode, 2)));
      }
    }
    for (int f = 0; f < kFingers; ++f) backend.Up(0, 0, f);
    Step(2);
  }
  std::printf("soak: 3 seeds, %d finger events, %d frames checked, %zu violations\n", events, framesChecked,
              violations.size());
  std::ostringstream first;
  for (std::size_t i = 0; i < std::min<std::size_t>(violations.size(), 10); ++i) first << "\n  " << violations[i];
  EXPECT_TRUE(violations.empty()) << first.str();
}

}  // namespace
}  // namespace playtest
