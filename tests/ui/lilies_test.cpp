// [ui][lilies] The water lilies of a board in the running game: a restart and a hint's restart
// bring the same lilies back, and every open cell of a new board has one, the next level after
// a hint included.
#include "UiWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/GameManager.h"
#include "board/Waterlily.h"
#include "data/HintsManager.h"
#include "flow/GameFlowManager.h"

namespace uitest {
namespace {

struct LilyCell {
  int x, y;
  friend auto operator<=>(LilyCell, LilyCell) = default;
};

std::vector<LilyCell> LilyCells(GameManager& GM) {
  std::vector<LilyCell> cells;
  for (eng::Node* lily : GM.leknos->leknos) {
    if (!lily->activeInHierarchy()) continue;
    cells.push_back({static_cast<int>(std::lround(lily->localPosition.x / 2.05f)),
                     static_cast<int>(std::lround(lily->localPosition.y / 1.85f))});
  }
  // The lily objects are used in turn: which one floats where does not matter.
  std::sort(cells.begin(), cells.end());
  return cells;
}

// Every cell without a tile shows a lily.
void ExpectOpenWaterHasLilies(GameManager& GM, const char* when) {
  const std::vector<LilyCell> lilies = LilyCells(GM);
  int open = 0;
  for (int x = 0; x < GM.gameTiles.size(); ++x) {
    for (int y = 0; y < GM.gameTiles.size(); ++y) {
      if (GM.gameTiles.At(x, y)) continue;
      ++open;
      EXPECT_NE(std::find(lilies.begin(), lilies.end(), LilyCell{x, y}), lilies.end())
          << when << ": open cell " << x << "," << y << " has no lily";
    }
  }
  EXPECT_GT(open, 0) << when;
}

TEST(Lilies, ARestartAndAHintsRestartKeepTheBoardsLilies) {
  UiWorld world;
  world.StartGame();
  world.EnterLevel(0, 3);
  GameManager& GM = *world.GFM().GM;
  const std::vector<LilyCell> first = LilyCells(GM);
  ExpectOpenWaterHasLilies(GM, "level start");

  world.Await(world.GFM().StartRoutine(world.GFM().RestartLevel(), "RestartLevel"), 120, "the restart");
  EXPECT_EQ(LilyCells(GM), first) << "after a restart";

  world.GFM().HM->currentHintCount = 3;
  world.GFM().ShowHint();
  world.Step(90);
  ASSERT_TRUE(GM.enabledHint);
  EXPECT_EQ(LilyCells(GM), first) << "after a hint's restart";
}

TEST(Lilies, TheMovingLevelAfterAHintHasLiliesOnItsOpenWater) {
  UiWorld world;
  world.StartGame();
  world.EnterLevel(2, 11);
  GameManager& GM = *world.GFM().GM;
  world.GFM().HM->currentHintCount = 3;
  world.GFM().ShowHint();
  world.Step(90);
  ExpectOpenWaterHasLilies(GM, "moving level with its hint");
  world.Await(world.GFM().StartRoutine(world.GFM().LoadNext(), "LoadNext"), 200, "the next level");
  world.Step(60);
  ASSERT_EQ(GM.thisLevelID, 11);
  ExpectOpenWaterHasLilies(GM, "the next moving level");
}

}  // namespace
}  // namespace uitest
