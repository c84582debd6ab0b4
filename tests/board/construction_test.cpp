// [board][construction] Laying a level record out from the pools, the board's scale, the
// lilies, the bonus-hint rule, and taking the board down.
#include <algorithm>
#include <functional>

#include "BoardFixture.h"
#include "board/TileTables.h"
#include "engine/Error.h"
#include "engine/Sprite.h"

namespace boardtest {
namespace {

class ConstructionTest : public BoardFixture {};

// Entries 0 to 3 form the top row and 4 to 7 the one below. It uses two straights, one corner and
// one blank piece, the counts that the tests expect of the pools.
const char* kRow = "S1 I1 I1 E3  L0* . B0 .  . . . .  . . . .";

// Entry i lands in column i % 4 and row 3 - i / 4, so entry 6 goes to cell (2, 2).
TEST_F(ConstructionTest, EntriesFillTheRowsFromTheTopAndFreeCellsUseUpANumber) {
  SetLevels(0, {LevelLine(0, 4, kRow)});
  StartLevel(0, 1);
  EXPECT_EQ(At(0, 3), board.start);
  EXPECT_EQ(board.start->gameId, 0);
  EXPECT_EQ(At(3, 3), board.end);
  EXPECT_EQ(board.end->gameId, 3);
  ASSERT_NE(At(0, 2), nullptr);
  EXPECT_EQ(At(0, 2)->gameId, 4);
  EXPECT_TRUE(At(0, 2)->movable);
  EXPECT_EQ(At(1, 2), nullptr);
  ASSERT_NE(At(2, 2), nullptr);
  EXPECT_EQ(At(2, 2)->gameId, 6) << "the free cell before it used up number 5";
  // All 16 entries are numbered from 0, free ones included, so the last number is 15.
  EXPECT_EQ(board.GM->tileID, 15);
  EXPECT_EQ(board.straight->currID, 2);
  EXPECT_EQ(board.corner->currID, 1);
  EXPECT_EQ(board.empty->currID, 1);
  // Placed pieces are in play and at full size; the start and end never take moves.
  EXPECT_TRUE(At(1, 3)->playing);
  EXPECT_FALSE(board.start->playing);
  EXPECT_FLOAT_EQ(At(1, 3)->localScale.x, 1);
  // Classic pieces go under the spawner, with the grid's geometry.
  EXPECT_EQ(At(1, 3)->parent(), board.tileSpawner);
  EXPECT_FLOAT_EQ(At(0, 2)->localPosition.x, 0);
  EXPECT_FLOAT_EQ(At(2, 2)->localPosition.x, 2 * 2.05f);
  EXPECT_FLOAT_EQ(At(2, 2)->localPosition.y, 2 * 1.85f);
}

TEST_F(ConstructionTest, YummyPiecesStayUnderTheirPoolAndCarryTheirCarrots) {
  // Carrots go by tile number: 1 is cell (1, 3) and 6 is cell (2, 2). Number 2, a straight just
  // like number 1, is left out to show that the kind does not matter.
  SetLevels(1, {LevelLine(1, 4, kRow, 0, 0, {1, 6})});
  StartLevel(1, 1);
  EXPECT_EQ(At(1, 3)->parent(), board.straight);
  EXPECT_TRUE(At(1, 3)->mrkva);
  EXPECT_TRUE(At(1, 3)->mrkvaObj->activeSelf());
  EXPECT_TRUE(At(2, 2)->mrkva);
  EXPECT_FALSE(At(2, 3)->mrkva);
  EXPECT_FALSE(At(2, 3)->mrkvaObj->activeSelf());
}

TEST_F(ConstructionTest, LoadingReadsBoundsStartValueAndBestResults) {
  SetLevels(0, {LevelLine(0, 4, kRow, 8, 7), LevelLine(0, 4, kRow, 4, 0)});
  // Each save row starts with stars and then moves, and row k belongs to level k + 1.
  SaveManager::ReturnSaveFile().classicLevelsSave = {{2, 14, 0}, {3, 4, 0}};
  board.LLM->LoadClassicLevel(2);
  EXPECT_EQ(board.GM->thisLevelID, 1);
  EXPECT_EQ(board.LLM->movesForThreeStars, 4);
  EXPECT_EQ(board.LLM->movesForTwoStars, 7);
  EXPECT_EQ(board.LLM->timeToStart, 0);
  EXPECT_EQ(board.LLM->bestStars, 3);
  EXPECT_EQ(board.LLM->bestMoves, 4);
  // Loading the first level after the second shows that values are replaced, not kept: the
  // two-star limit goes from 7 to 8 + 3 = 11.
  board.LLM->LoadClassicLevel(1);
  EXPECT_EQ(board.LLM->timeToStart, 7);
  EXPECT_EQ(board.LLM->movesForTwoStars, 11);
}

TEST_F(ConstructionTest, MovingLevelsAlwaysCountDownAndReloadAfterAHint) {
  SetLevels(2, {LevelLine(2, 4, kRow, 5, 0)});
  board.LLM->LoadMovingLevel(1);
  EXPECT_EQ(board.LLM->timeToStart, 6) << "the record says 0";

  // A hint set the start value to 0; building without a hint loads the record again.
  board.GM->gameTiles.Allocate(4);
  board.LLM->timeToStart = 0;
  board.LLM->CreateMovingLevel();
  EXPECT_EQ(board.LLM->timeToStart, 6);
  board.GM->StopPlaying();

  board.GM->gameTiles.Allocate(4);
  board.GM->enabledHint = true;
  board.LLM->timeToStart = 0;
  board.LLM->CreateMovingLevel();
  EXPECT_EQ(board.LLM->timeToStart, 0) << "a hint in play keeps the runner waiting";
}

struct BonusCase {
  int number;     // the level's number, from 1
  int collected;  // classic bonus hints collected so far
  bool pickup;
};

// The pickup depends on both the level number and the count collected: level 20 still carries it
// with one collected, but no longer with two.
class BonusHintTest : public BoardFixture, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusHintTest, EveryTenthLevelCarriesThePickupUntilCollected) {
  const BonusCase& c = GetParam();
  // The list is filled up to the wanted level with copies of one board, so only the number can
  // make a difference.
  SetLevels(0, std::vector<std::string>(static_cast<std::size_t>(c.number), LevelLine(0, 4, kRow)));
  SaveManager::ReturnSaveFile().classicHintsCollected = c.collected;
  StartLevel(0, c.number);
  EXPECT_EQ(board.end->hint, c.pickup);
  EXPECT_EQ(board.end->hintObj->activeSelf(), c.pickup);
  EXPECT_EQ(board.GM->containsHint, c.pickup);
}

INSTANTIATE_TEST_SUITE_P(Levels, BonusHintTest,
                         ::testing::Values(BonusCase{9, 0, false}, BonusCase{10, 0, true}, BonusCase{10, 1, false},
                                           BonusCase{11, 0, false}, BonusCase{20, 1, true}, BonusCase{20, 2, false}));

// The two counts are set to disagree. With the classic count of 0 a tenth level would carry the
// pickup, so its absence shows that the yummy count was read.
TEST_F(ConstructionTest, TheBonusCountIsTheLevelsOwnMode) {
  SetLevels(1, std::vector<std::string>(10, LevelLine(1, 4, kRow)));
  SaveManager::ReturnSaveFile().classicHintsCollected = 0;
  SaveManager::ReturnSaveFile().yummyHintsCollected = 1;
  StartLevel(1, 10);
  EXPECT_FALSE(board.end->hint);
}

// Loading each size twice catches a shift that is applied again on every load, and going from 5
// back to 4 catches one that is never undone.
TEST_F(ConstructionTest, TheBoardScalesForFiveByFiveAndBack) {
  const std::string five = LevelLine(0, 5, "S1 I1 I1 I1 E3");
  SetLevels(0, {five, five, LevelLine(0, 4, kRow)});
  struct Expect {
    int level, size;
    float scale;
  };
  // Both boards share the middle of their cells: the middle of a 4 x 4 board's.
  const eng::Vec3 middle = board.GameParent->TransformPoint({1.5f * 2.05f, 1.5f * 1.85f, 0});
  for (const Expect& e : {Expect{1, 5, 0.8f}, Expect{2, 5, 0.8f}, Expect{3, 4, 1}, Expect{3, 4, 1}}) {
    board.LLM->LoadClassicLevel(e.level);
    // For size 5 this is 2, so the middle is at (4.1, 3.7) locally and (3.28, 2.96) after scaling
    // by 0.8. The 4 x 4 middle is (3.075, 2.775), so the parent has to move by (-0.205, -0.185) to
    // keep them together.
    const float half = (static_cast<float>(e.size) - 1) / 2;
    const eng::Vec3 at = board.GameParent->TransformPoint({half * 2.05f, half * 1.85f, 0});
    EXPECT_NEAR(at.x, middle.x, 1e-4f) << "level " << e.level;
    EXPECT_NEAR(at.y, middle.y, 1e-4f) << "level " << e.level;
    EXPECT_FLOAT_EQ(board.GameParent->localScale.x, e.scale) << "level " << e.level;
    EXPECT_FLOAT_EQ(board.GameParent->localScale.y, e.scale) << "level " << e.level;
  }
  // A 5 x 5 board at 0.8 is as wide as a 4 x 4 board at 1.
  EXPECT_FLOAT_EQ(5 * 2.05f * 0.8f, 4 * 2.05f);
}

TEST_F(ConstructionTest, LiliesFloatOnDistinctCellsTheFirstInTheCorner) {
  SetLevels(0, {LevelLine(0, 4, kRow), LevelLine(0, 5, "S1 I1 I1 I1 E3")});
  // Twenty boards with at least five lilies each use at least 100 numbers, which takes the
  // numbering past its wrap.
  for (int round = 0; round < 20; ++round) {
    const int level = 1 + round % 2, n = level == 1 ? 4 : 5;
    // Numbering carries on from the previous board, so the corner lily is whichever one was next
    // before this level began.
    const int firstLily = board.leknos->leknoID;
    board.GM->InitiateLevel(0, level);
    int count = 0;
    for (const auto& column : board.leknos->createdLeknos)
      for (bool lily : column) count += lily ? 1 : 0;
    EXPECT_GE(count, 5);
    EXPECT_LE(count, 3 * n);
    EXPECT_TRUE(board.leknos->createdLeknos[0][0]);
    eng::Node* first = board.leknos->leknos[static_cast<std::size_t>(firstLily)];
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->localPosition.x, 0);
    EXPECT_FLOAT_EQ(first->localPosition.y, 0);
    // This also proves the cells distinct: two lilies in one cell would advance leknoID by two but
    // add only one to the count.
    EXPECT_EQ(board.leknos->leknoID, (firstLily + count) % Waterlily::kLilies) << "the numbering wraps after 15";
    // A few frames pass so that the reset to scale 1 and rotation 0 is checked on lilies that have
    // been on show.
    Step(3);
    board.GM->StopPlaying();
    for (eng::Node* lily : board.leknos->leknos) {
      EXPECT_FALSE(lily->activeSelf());
      EXPECT_FLOAT_EQ(lily->localScale.x, 1);
      EXPECT_FLOAT_EQ(lily->localRotation, 0);
    }
  }
}

TEST_F(ConstructionTest, DestroyLevelReturnsEveryPieceAndIsHarmlessTwice) {
  board.LLM->DestroyLevel();  // before any board: nothing to take down
  SetLevels(0, {LevelLine(0, 4, kRow), LevelLine(0, 4, "S1 L1* . E3  B0 B0 B1* I1")});
  StartLevel(0, 1);
  // Remembered by pointer, because its index in the pool changes once it is returned.
  const Tiles* firstStraight = board.straight->pieces()[0];
  board.GM->StopPlaying();
  board.LLM->DestroyLevel();
  for (const TilePool* pool : {static_cast<TilePool*>(board.empty), static_cast<TilePool*>(board.straight),
                               static_cast<TilePool*>(board.corner)})
    EXPECT_EQ(pool->currID, 0);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(At(x, y), nullptr);
  EXPECT_FALSE(board.start->activeSelf());
  EXPECT_FALSE(board.end->activeSelf());
  EXPECT_EQ(board.GM->tileID, -1);
  // Returned pieces go to the back: the next board takes those that stayed idle longest.
  EXPECT_EQ(board.straight->pieces()[kPiecesPerPool - 2], firstStraight);
  // Classic play had moved it under the spawner, so returning it must also restore its parent.
  EXPECT_EQ(firstStraight->parent(), board.straight);
  StartLevel(0, 2);
  EXPECT_NE(At(3, 2), firstStraight);
  EXPECT_EQ(board.empty->currID, 3);
  CheckInvariants();
}

// The message names the zero-based index, one less than the number asked for: 13 gives 12, and 0
// gives -1.
struct LoadErrorCase {
  int mode;
  int id;
  const char* message;
};

class LoadErrorTest : public BoardFixture, public ::testing::WithParamInterface<LoadErrorCase> {};

TEST_P(LoadErrorTest, AMissingLevelNamesItsIndex) {
  const LoadErrorCase& c = GetParam();
  SetLevels(c.mode, std::vector<std::string>(12, LevelLine(c.mode, 4, kRow)));
  const int before = board.GM->thisLevelID;
  try {
    switch (c.mode) {
      case 0: board.LLM->LoadClassicLevel(c.id); break;
      case 1: board.LLM->LoadYummyLevel(c.id); break;
      default: board.LLM->LoadMovingLevel(c.id); break;
    }
    // FAIL returns from the test rather than throwing eng::Error, so the handler below does not
    // swallow it.
    FAIL() << "no error";
  } catch (const eng::Error& e) {
    EXPECT_STREQ(e.what(), c.message);
  }
  // A refused load must leave the current level's index as it was.
  EXPECT_EQ(board.GM->thisLevelID, before);
}

INSTANTIATE_TEST_SUITE_P(Levels, LoadErrorTest,
                         ::testing::Values(LoadErrorCase{0, 13, "LEVEL WITH ID 12. DOESN'T EXIST!"},
                                           LoadErrorCase{1, 0, "LEVEL WITH ID -1. DOESN'T EXIST!"},
                                           LoadErrorCase{2, 40, "LEVEL WITH ID 39. DOESN'T EXIST!"}));

TEST_F(ConstructionTest, BuildingWithoutALoadedLevelNamesTheMode) {
  board.GM->gameTiles.Allocate(4);
  LoadedLevelManager& LLM = *board.LLM;
  struct Build {
    std::function<void()> create;
    const char* message;
  };
  const Build builds[] = {{[&] { LLM.CreateClassicLevel(); }, "CLASSIC LEVEL WAS NOT LOADED!"},
                          {[&] { LLM.CreateYummyLevel(); }, "STAR LEVEL WAS NOT LOADED!"},
                          {[&] { LLM.CreateMovingLevel(); }, "MOVING LEVEL WAS NOT LOADED!"}};
  for (const Build& b : builds) {
    try {
      b.create();
      // Unlike FAIL, this records the failure and lets the loop go on to the other modes.
      ADD_FAILURE() << "no error for " << b.message;
    } catch (const eng::Error& e) {
      EXPECT_STREQ(e.what(), b.message);
    }
    // The error has to come before any piece is taken from the pool.
    EXPECT_EQ(board.straight->currID, 0);
  }
}

// 25 straights fill the whole 5 x 5 board, but the pool holds 23, so the build stops at the 24th.
TEST_F(ConstructionTest, ALevelNeedingMorePiecesThanThePoolHoldsNamesThePool) {
  std::string straights;
  for (int i = 0; i < 25; ++i) straights += "I1 ";
  SetLevels(0, {LevelLine(0, 5, straights)});
  try {
    board.GM->InitiateLevel(0, 1);
    FAIL() << "no error";
  } catch (const eng::Error& e) {
    EXPECT_STREQ(e.what(), "NOT ENOUGH STRAIGHT PIECES: THE POOL HOLDS 23!");
  }
  EXPECT_EQ(board.straight->currID, kPiecesPerPool) << "the pieces placed stay";
  // A build cut short still leaves pool and grid in step: 23 pieces counted and 23 on the board.
  CheckInvariants();
}

TEST_F(ConstructionTest, ARecordLongerThanItsBoardIsRefusedAtTheFirstCellBeyond) {
  SetLevels(0, {LevelLine(0, 4, kRow)});
  board.LLM->LoadClassicLevel(1);
  // Changed after loading, so the size no longer matches the entries. Entries 0 to 3 fill rows 1
  // and 0, and entry 4 would fall in row 1 - 4 / 2 = -1.
  board.LLM->sizeOfGame = 2;  // the record's 16 entries on a 2 x 2 board
  board.GM->gameTiles.Allocate(2);
  // The number goes up before an entry is placed, so -1 makes the first entry number 0.
  board.GM->tileID = -1;
  EXPECT_THROW(board.LLM->CreateClassicLevel(), eng::Error);
  EXPECT_EQ(board.GM->tileID, 4) << "stopped at entry 4, the first below row 0";
}

}  // namespace
}  // namespace boardtest
