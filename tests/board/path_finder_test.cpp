// [board][path] The walk from the start tile (or the runner's tile) through open sides.
#include "BoardFixture.h"

namespace boardtest {
namespace {

struct UsedExit {
  int x, y, value;
};

struct PathCase {
  const char* name;
  std::string cells;  // a 4 x 4 board
  bool found;
  int pathCount;
  std::vector<UsedExit> usedExits;
};

// Boards in tile order: the top row (y = 3) first.
const PathCase kPathCases[] = {
    {"a row of straights joins start and end",
     "S1 I1 I1 E1  . . . .  . . . .  . . . .", true, 4, {{0, 3, -2}, {1, 3, 3}, {2, 3, 3}}},
    {"a straight turned across the row breaks the path",
     "S1 I1 I0 E1  . . . .  . . . .  . . . .", false, 2, {{0, 3, -2}, {1, 3, 3}}},
    {"a start open toward the board's edge", "S0 I1 I1 E1  . . . .  . . . .  . . . .", false, 1, {{0, 3, -2}}},
    {"the path reaches the end from a side the end does not open",
     "S1 I1 I1 E0  . . . .  . . . .  . . . .", false, 3, {{2, 3, 3}}},
    {"a corner turns the path down to the end",
     "S1 L1 . .  . E2 . .  . . . .  . . . .", true, 3, {{0, 3, -2}, {1, 3, 3}}},
    {"a free cell ends the walk", "S1 . I1 E1  . . . .  . . . .  . . . .", false, 1, {}},
    {"an empty piece ends the walk", "S1 B0 I1 E1  . . . .  . . . .  . . . .", false, 1, {}},
    {"a long path over both kinds",
     "S2 . . .  I0 . . .  L3 I1 L2 .  . . I0 E2", false, 5, {}},
    {"a long path that arrives",
     "S2 . . .  I0 . . .  L3 I1 L1 .  . . L3 E1", true, 7, {{0, 3, -2}, {0, 2, 0}, {0, 1, 0}, {1, 1, 3}, {2, 1, 3}, {2, 0, 0}}},
};

class PathFinderTest : public BoardFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathFinderTest, WalksFromTheStartTile) {
  const PathCase& c = GetParam();
  SetLevels(0, {LevelLine(0, 4, c.cells)});
  StartLevel(0, 1);
  GameManager& GM = *board.GM;
  EXPECT_EQ(GM.PathFinder(), c.found);
  EXPECT_EQ(GM.pathCount, c.pathCount);
  EXPECT_EQ(GM.firstRef, board.start);
  for (const UsedExit& u : c.usedExits) {
    ASSERT_NE(At(u.x, u.y), nullptr);
    EXPECT_EQ(At(u.x, u.y)->usedExit, u.value) << "tile in cell " << u.x << "," << u.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, PathFinderTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

class RunnerWalkTest : public BoardFixture {};

// Four corners in cells (1, 1), (2, 1), (1, 2), (2, 2) close a ring.
const char* kRing = "S0 . . E0  . L0 L1 .  . L3 L2 .  . . . .";

TEST_F(RunnerWalkTest, ARingOfCornersAroundTheRunnerComesBackAndFails) {
  SetLevels(0, {LevelLine(0, 4, kRing)});
  StartLevel(0, 1);
  GameManager& GM = *board.GM;
  std::vector<Tiles*> touching = {At(1, 1)};
  GM.runnerTouchingTiles = &touching;
  At(1, 1)->usedExit = 0;  // entered from above by an earlier walk: it goes on to the right
  EXPECT_FALSE(GM.PathFinder());
  EXPECT_EQ(GM.firstRef, At(1, 1));
  EXPECT_EQ(GM.nextRef, At(1, 1));
  EXPECT_EQ(GM.pathCount, 5);
  EXPECT_EQ(At(2, 1)->usedExit, 3);
  EXPECT_EQ(At(2, 2)->usedExit, 2);
  EXPECT_EQ(At(1, 2)->usedExit, 1);
}

TEST_F(RunnerWalkTest, TheWalkResumesOnTheRunnersTileAwayFromItsUsedExit) {
  // Start (0, 3) -> straight (1, 3) -> corner (2, 3) down -> end (2, 2).
  SetLevels(0, {LevelLine(0, 4, "S1 I1 L1 .  . . E2 .  . . . .  . . . .")});
  StartLevel(0, 1);
  GameManager& GM = *board.GM;
  ASSERT_TRUE(GM.PathFinder());
  EXPECT_EQ(At(1, 3)->usedExit, 3);

  // The runner stands on the straight; a non-tile contact ahead of it is passed over.
  const std::vector<Tiles*> touching = {nullptr, At(1, 3)};
  GM.runnerTouchingTiles = &touching;
  EXPECT_TRUE(GM.PathFinder());
  EXPECT_EQ(GM.firstRef, At(1, 3));
  EXPECT_EQ(GM.pathCount, 3);

  // Entered from the right instead, the same straight is left to the left, toward the
  // start, whose open side faces it: the walk ends there without a path.
  At(1, 3)->usedExit = 1;
  EXPECT_FALSE(GM.PathFinder());
  EXPECT_EQ(GM.currentRef, board.start);
  EXPECT_EQ(GM.pathCount, 2);
}

TEST_F(RunnerWalkTest, DestroyReferencesForgetsTheWalk) {
  SetLevels(0, {LevelLine(0, 4, "S1 I1 I1 E1  . . . .  . . . .  . . . .")});
  StartLevel(0, 1);
  GameManager& GM = *board.GM;
  ASSERT_TRUE(GM.PathFinder());
  GM.DestroyReferences();
  EXPECT_EQ(GM.currentRef, nullptr);
  EXPECT_EQ(GM.firstRef, nullptr);
  EXPECT_EQ(GM.nextRef, nullptr);
  EXPECT_EQ(GM.pathCount, 4);
}

}  // namespace
}  // namespace boardtest
