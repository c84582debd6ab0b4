// [board][undo] Taking moves back, hint-rejected moves, and the moving-level revert of a drag.
#include <functional>

#include "BoardFixture.h"

namespace boardtest {
namespace {

// As in the swipe tests: movable straights at (0, 2) and (1, 1), a movable empty piece at
// (0, 1), water at (1, 2), (2, 1) and below.
const char* kBoard = "S1 . . E3  I1* . L0 I1*  B0* I1* . .  . . . .";

class UndoTest : public BoardFixture {
 protected:
  void SetUp() override {
    SetLevels(0, {LevelLine(0, 4, kBoard)});
    SetLevels(2, {LevelLine(2, 4, kBoard)});
  }
  // A committed one-cell swipe of the tile in (x, y) toward `side`.
  void Move(int x, int y, Side side) {
    const eng::Vec2 d[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const eng::Vec2 v = d[static_cast<int>(side)];
    Swipe(x, y, {v * 0.4f, v * 1.0f, v * 1.2f});
    Settle();
  }
  void Undo() {
    board.GM->BackupFromMove();
    Settle();
  }
  int Shown() const { return board.GM->counts.movesCountShown; }
};

TEST_F(UndoTest, ThreeMovesAndThreeUndosRestoreTheStartingLayout) {
  StartLevel(0, 1);
  Tiles* a = At(0, 2);
  Tiles* b = At(1, 1);
  Tiles* c = At(0, 1);
  Move(0, 2, Side::Right);
  Move(1, 1, Side::Right);
  Move(0, 1, Side::Up);
  ASSERT_EQ(board.GM->movesHistory.size(), 3u);
  EXPECT_EQ(Shown(), 3);
  ASSERT_EQ(At(1, 2), a);
  ASSERT_EQ(At(2, 1), b);
  ASSERT_EQ(At(0, 2), c);

  Undo();
  EXPECT_EQ(At(0, 1), c);
  EXPECT_EQ(Shown(), 2);
  Undo();
  EXPECT_EQ(At(1, 1), b);
  EXPECT_EQ(Shown(), 1);
  Undo();
  EXPECT_EQ(At(0, 2), a);
  EXPECT_TRUE(board.GM->movesHistory.empty());
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(At(1, 2), nullptr);
}

TEST_F(UndoTest, NoUndoStartsWhileATileSlides) {
  StartLevel(0, 1);
  Move(0, 2, Side::Right);
  // The empty piece slides up into (0, 2); an undo pressed meanwhile would send the straight
  // back into the same cell.
  Hold(0, 1, {{0, 0.4f}, {0, 1.0f}});
  ASSERT_TRUE(board.GM->TileSliding());
  board.GM->BackupFromMove();
  Up(CellWorld(0, 1) + eng::Vec2{0, 1.0f});
  Settle();
  EXPECT_EQ(board.GM->movesHistory.size(), 2u);
  EXPECT_EQ(At(0, 2)->id, static_cast<int>(TileKind::Empty));
  EXPECT_EQ(At(1, 2)->id, static_cast<int>(TileKind::Straight));
  Undo();
  EXPECT_EQ(board.GM->movesHistory.size(), 1u);
  EXPECT_EQ(At(0, 1)->id, static_cast<int>(TileKind::Empty));
}

TEST_F(UndoTest, WithNothingToUndoNothingSlidesOrSounds) {
  StartLevel(0, 1);
  const int sounds = board.GM->counts.tileSwipeSounds;
  Undo();
  EXPECT_EQ(board.GM->counts.tileSwipeSounds, sounds);
  EXPECT_EQ(At(0, 2)->gameId, 4);
}

TEST_F(UndoTest, AFinishedLevelTakesNoUndo) {
  GameManager& GM = *board.GM;
  const std::function<void()> ends[] = {[&] { GM.LevelWon(); }, [&] { GM.LevelFailed(); }};
  for (const auto& end : ends) {
    StartLevel(0, 1);
    Move(0, 2, Side::Right);
    end();
    Undo();
    EXPECT_EQ(board.GM->movesHistory.size(), 1u);
    EXPECT_NE(At(1, 2), nullptr);
    board.GM->StopPlaying();
  }
}

TEST_F(UndoTest, AnUndoThatCannotSlideStillDropsItsEntry) {
  StartLevel(0, 1);
  Move(0, 2, Side::Right);
  At(1, 2)->movable = false;
  Undo();
  EXPECT_TRUE(board.GM->movesHistory.empty());
  EXPECT_NE(At(1, 2), nullptr) << "the tile stays where it is";
}

TEST_F(UndoTest, AHintRejectsAWrongMoveAndKeepsARightOne) {
  StartLevel(0, 1);
  GameManager& GM = *board.GM;
  eng::Node& hand = engine.scene.Create<eng::Node>(nullptr, "Hand");
  GM.hand = &hand;
  GM.enabledHint = true;
  GM.move = MovesHistory(At(1, 1)->gameId, static_cast<int>(Side::Right));

  Move(0, 2, Side::Right);  // not the expected tile: taken back at once
  EXPECT_TRUE(GM.movesHistory.empty());
  EXPECT_NE(At(0, 2), nullptr);
  EXPECT_EQ(At(1, 2), nullptr);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(GM.hintMove);

  Move(1, 1, Side::Right);
  ASSERT_EQ(GM.movesHistory.size(), 1u);
  EXPECT_TRUE(GM.hintMove);
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_NE(At(2, 1), nullptr);
}

TEST_F(UndoTest, TheRunnersFailureSendsTheDraggedTileBack) {
  StartLevel(2, 1);
  GameManager& GM = *board.GM;
  const eng::Vec2 from = Hold(0, 2, {{0.35f, 0}, {0.65f, 0}});
  ASSERT_GT(At(0, 2)->localPosition.x, 0.2f);
  GM.revertMoveInMovingMode = true;
  Step();
  EXPECT_FALSE(GM.revertMoveInMovingMode);
  EXPECT_FALSE(board.swipe->check);
  Settle();
  EXPECT_FLOAT_EQ(At(0, 2)->localPosition.x, 0);
  Up(from + eng::Vec2{0.65f, 0});
  Settle();
  EXPECT_TRUE(GM.movesHistory.empty());
  EXPECT_FLOAT_EQ(At(0, 2)->localPosition.x, 0);

  // With no finger on the screen the flag waits; a committed move is not undone by it.
  Move(0, 2, Side::Right);
  GM.revertMoveInMovingMode = true;
  Step();
  EXPECT_TRUE(GM.revertMoveInMovingMode);
  Down(CellWorld(2, 0));  // water
  EXPECT_FALSE(GM.revertMoveInMovingMode);
  Up(CellWorld(2, 0));
  Settle();
  EXPECT_EQ(GM.movesHistory.size(), 1u);
  EXPECT_NE(At(1, 2), nullptr);
}

}  // namespace
}  // namespace boardtest
