// [runner][classic] A classic level from its start-up to the won panel, played with real
// touches: the tiles' rise, the runner's walk along the path it extends itself, the tiles that
// fall, the carrots by moves and what is recorded.
#include <algorithm>
#include <map>

#include "RunnerFixture.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "data/SaveManager.h"
#include "engine/Sprite.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"

namespace runnertest {
namespace {

class ClassicLevel : public RunnerFixture {
 protected:
  // Completes the path and steps until the won panel is in.
  void Win() {
    SwipeTile(kMovableStraight, kUp);
    StepUntil([this] { return UIManager::Shown(flow.UIM->gameWon); }, 600, "the won panel");
  }
};

TEST_F(ClassicLevel, TilesRiseColumnByColumnEveryOtherFrameAndFreeCellsCostNothing) {
  StartGame();
  levelButton->mode = kClassic;
  levelButton->id = 2;
  flow.GFM->LoadLevel(*levelButton);
  // The frame in which each tile began to rise.
  std::map<const Tiles*, int> rose;
  for (int frame = 0; frame < 60; ++frame) {
    const TileGrid& g = GM().gameTiles;
    for (int x = 0; x < g.size(); ++x)
      for (int y = 0; y < g.size(); ++y)
        if (const Tiles* t = g.At(x, y); t && t->localScale.x > 0 && !rose.contains(t)) rose[t] = frame;
    Step();
  }
  std::vector<std::pair<int, tiles::Cell>> order;
  for (const auto& [tile, frame] : rose) order.emplace_back(frame, tile->CurrentCell());
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_EQ(order.size(), 8u) << "every tile of the board rose";
  for (std::size_t i = 1; i < order.size(); ++i) {
    const tiles::Cell a = order[i - 1].second, b = order[i].second;
    EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y < b.y)) << "column by column, each from the bottom up";
    // 0.025 s is one and a half frames: each tile waits two, whatever free cells lie between.
    EXPECT_EQ(order[i].first - order[i - 1].first, 2) << "tile " << i;
  }
}

TEST_F(ClassicLevel, TheRunnerWalksTheSixTilePathInThreeSecondsExtendingItsCurveTileByTile) {
  StartGame();
  OpenLevel(kClassic, 2);
  Bunny& bunny = runnerScript();
  EXPECT_NEAR(std::fabs(bunny.localScale.x), 0.5f, 0.02f) << "half-sized, pulsing while it waits";
  EXPECT_TRUE(bunny.waiting);
  ASSERT_EQ(runner.spline->ReturnCount(), 1) << "the curve begins with the start tile";

  SwipeTile(kMovableStraight, kUp);
  ASSERT_EQ(GM().pathCount, 6);
  EXPECT_FLOAT_EQ(bunny.duration, 0.5f) << "3 s over 6 tiles";
  StepUntil([&] { return bunny.moving && bunny.tileProgress == 0 && bunny.progress > 0; }, 30, "the walk");

  // Frames spent on each tile: the hand-over never stalls the runner at an exit.
  std::vector<int> framesPerTile;
  int onTile = 0, tile = 0;
  while (bunny.moving) {
    Step();
    ++onTile;
    if (bunny.tileProgress != tile) {
      framesPerTile.push_back(onTile);
      onTile = 0;
      tile = bunny.tileProgress;
    }
    ASSERT_LT(onTile, 200) << "stuck on tile " << tile;
  }
  ASSERT_EQ(framesPerTile.size(), 6u);
  // The first tile also holds the frames of growing to full size; the rest take 0.5 s each.
  for (std::size_t i = 1; i < framesPerTile.size(); ++i) EXPECT_EQ(framesPerTile[i], 30) << "tile " << i;

  ASSERT_EQ(runner.spline->ReturnCount(), 6);
  const std::vector<Tiles*>& curve = runner.spline->tilesCreatingSpline;
  const tiles::Cell walked[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}};
  for (std::size_t i = 0; i < curve.size(); ++i) EXPECT_EQ(curve[i]->CurrentCell(), walked[i]) << "curve tile " << i;
  // The vertical straight is entered at its top, its point 3: walked backward.
  EXPECT_FALSE(runner.spline->direction[4]);
  const eng::Vec3 endMiddle = GM().end->position();
  EXPECT_NEAR(bunny.position().x, endMiddle.x, 1e-4f);
  EXPECT_NEAR(bunny.position().y, endMiddle.y, 1e-4f);
}

TEST_F(ClassicLevel, TilesOffThePathFallAndThoseOnTheCurveStay) {
  StartGame();
  OpenLevel(kClassic, 2);
  ShuttleMoves(1);
  Win();
  const Tiles& beside = TileNumber(kBesidePath);
  const Tiles& blank = TileNumber(kShuttle);
  for (const Tiles* fallen : {&beside, &blank}) {
    EXPECT_LT(fallen->thisSprite->color.a, 0.01f) << fallen->name();
    EXPECT_LT(fallen->localScale.x, 0.5f) << fallen->name();
  }
  for (const Tiles* stayed : runner.spline->tilesCreatingSpline) {
    EXPECT_FLOAT_EQ(stayed->thisSprite->color.a, 1) << stayed->name();
    EXPECT_FLOAT_EQ(stayed->localScale.x, 1) << stayed->name();
  }
}

struct MovesCase {
  int shuttleMoves;
  int undos;
  int carrots;
};

class CarrotsByMoves : public ClassicLevel, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(CarrotsByMoves, TheMoveCountFixesTheCarrotsThatAreRecorded) {
  const MovesCase& c = GetParam();
  StartGame();
  OpenLevel(kClassic, 2);
  ShuttleMoves(c.shuttleMoves);
  for (int i = 0; i < c.undos; ++i) {
    GM().BackupFromMove();
    Settle();
  }
  Win();
  const int moves = c.shuttleMoves - c.undos + 1;
  EXPECT_EQ(static_cast<int>(GM().movesHistory.size()), moves);
  EXPECT_EQ(GM().collectedStars, c.carrots);
  const OneSaveLevel& saved = SaveManager::ReturnSaveFile().classicLevelsSave[1];
  EXPECT_EQ(saved.mrkvas, c.carrots);
  EXPECT_EQ(saved.moves, moves);
  EXPECT_FALSE(GM().counts.overlayOn);
}

// Three carrots up to 8 moves, two up to 11, then one; undone moves do not count.
INSTANTIATE_TEST_SUITE_P(Bounds, CarrotsByMoves,
                         ::testing::Values(MovesCase{7, 0, 3}, MovesCase{10, 0, 2}, MovesCase{11, 0, 1},
                                           MovesCase{9, 2, 3}));

}  // namespace
}  // namespace runnertest
