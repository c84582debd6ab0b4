// [board][swipe] Scripted touches through the engine's input: picking, the direction, the
// tile following the finger, the thresholds that commit or cancel a move, and the move itself.
#include <map>

#include "BoardFixture.h"

namespace boardtest {
namespace {

// 4 x 4, rows from the top: start and end on row 3; a movable straight at (0, 2) with water
// to its right, a fixed corner at (2, 2), a movable straight at the edge (3, 2); a movable
// empty piece at (0, 1) and a movable straight at (1, 1) with water above and to the right.
const char* kBoard4 = "S1 . . E3  I1* . L0 I1*  B0* I1* . .  . . . .";
// 5 x 5: a movable straight at (0, 3) with water to its right.
const char* kBoard5 = "S1 . . . E3  I1* . . . .";

constexpr int kAny = -1, kUndecided = 0;

struct SwipeCase {
  const char* name;
  int size;
  int x, y;                        // the touched cell
  std::vector<eng::Vec2> offsets;  // finger, world units from the touch, a frame each; lifted at the last
  bool picked;                     // the touch took the tile
  int direction;                   // just before the finger lifts: 1..4, kUndecided, or kAny
  bool movingBeforeRelease;        // the drag itself committed the move
  int move;                        // the side recorded, or -1 for no move
  bool cancel = false;             // the system cancels the touch instead of the finger lifting
};

const SwipeCase kSwipes[] = {
    {"fixed_tile_moves_nothing", 4, 2, 2, {{-0.4f, 0}, {-0.8f, 0}, {-1.2f, 0}}, true, 4, false, -1},
    {"start_tile_is_never_picked", 4, 0, 3, {{0.4f, 0}, {0.8f, 0}, {1.2f, 0}}, false, kAny, false, -1},
    {"end_tile_is_never_picked", 4, 3, 3, {{-0.4f, 0}, {-0.8f, 0}, {-1.2f, 0}}, false, kAny, false, -1},
    {"water_picks_nothing", 4, 1, 2, {{0.4f, 0}, {0.8f, 0}}, false, kAny, false, -1},
    {"toward_the_edge_slides_back", 4, 3, 2, {{0.4f, 0}, {0.8f, 0}, {1.2f, 0}}, true, 2, false, -1},
    {"toward_an_occupied_cell_slides_back", 4, 0, 2, {{0, -0.4f}, {0, -0.8f}, {0, -1.2f}}, true, 3, false, -1},
    {"into_a_free_cell", 4, 0, 2, {{0.4f, 0}, {0.8f, 0}, {1.0f, 0}, {1.2f, 0}}, true, kAny, true, 1},
    {"released_after_0_3_commits", 4, 0, 2, {{0.35f, 0}, {0.65f, 0}, {0.65f, 0}}, true, 2, false, 1},
    {"released_after_0_2_slides_back", 4, 0, 2, {{0.35f, 0}, {0.55f, 0}, {0.55f, 0}}, true, 2, false, -1},
    {"pulled_0_45_is_not_yet_committed", 4, 0, 2, {{0.35f, 0}, {0.8f, 0}, {0.8f, 0}}, true, 2, false, 1},
    {"travel_0_2_0_2_decides_nothing", 4, 1, 1, {{0.2f, 0.2f}, {0.2f, 0.2f}}, true, kUndecided, false, -1},
    {"travel_0_25_0_25_decides_up", 4, 1, 1, {{0.25f, 0.25f}, {0.25f, 0.25f}}, true, 1, false, -1},
    {"left_travel_decides_left", 4, 1, 1, {{-0.3f, 0.1f}, {-0.3f, 0.1f}}, true, 4, false, -1},
    {"pulled_back_past_its_cell_cancels", 4, 1, 1, {{0, 0.35f}, {0, -1.2f}, {0, 1.0f}, {0, 1.0f}}, true, kUndecided, false, -1},
    {"pulled_below_its_cell_commits_up", 4, 1, 1, {{0, 0.35f}, {0, -0.3f}, {0, -0.3f}}, true, kAny, true, 0},
    {"cancelled_touch_returns_the_tile", 4, 0, 2, {{0.35f, 0}, {0.65f, 0}}, true, 2, false, -1, true},
    {"five_released_after_0_22_world_commits", 5, 0, 3, {{0.35f, 0}, {0.57f, 0}, {0.57f, 0}}, true, 2, false, 1},
    {"five_released_after_0_18_world_slides_back", 5, 0, 3, {{0.35f, 0}, {0.53f, 0}, {0.53f, 0}}, true, 2, false, -1},
    {"five_pulled_0_38_world_is_not_yet_committed", 5, 0, 3, {{0.35f, 0}, {0.73f, 0}, {0.73f, 0}}, true, 2, false, 1},
    {"five_pulled_0_42_world_commits", 5, 0, 3, {{0.35f, 0}, {0.77f, 0}, {0.77f, 0}}, true, kAny, true, 1},
};

class SwipeTest : public BoardFixture, public ::testing::WithParamInterface<SwipeCase> {
 protected:
  // Where each tile of the board stands.
  std::map<const Tiles*, std::pair<int, int>> Layout() const {
    std::map<const Tiles*, std::pair<int, int>> cells;
    for (int x = 0; x < board.GM->gameTiles.size(); ++x)
      for (int y = 0; y < board.GM->gameTiles.size(); ++y)
        if (const Tiles* t = At(x, y)) cells[t] = {x, y};
    return cells;
  }
};

TEST_P(SwipeTest, OneFinger) {
  const SwipeCase& c = GetParam();
  SetLevels(0, {LevelLine(0, c.size, c.size == 4 ? kBoard4 : kBoard5)});
  StartLevel(0, 1);
  Tiles* touched = At(c.x, c.y);
  auto expected = Layout();

  const eng::Vec2 from = Hold(c.x, c.y, {});
  EXPECT_EQ(board.swipe->check, c.picked);
  for (std::size_t i = 0; i + 1 < c.offsets.size(); ++i) MoveTo(from + c.offsets[i]);
  if (c.direction == kUndecided) {
    EXPECT_FALSE(board.swipe->dirCheck);
  }
  if (c.direction > 0) {
    EXPECT_EQ(board.swipe->direction, static_cast<std::uint32_t>(c.direction));
  }
  EXPECT_EQ(board.swipe->moving, c.movingBeforeRelease);
  if (c.cancel)
    Cancel();
  else
    Up(from + c.offsets.back());
  Settle();

  const auto& history = board.GM->movesHistory;
  if (c.move < 0) {
    EXPECT_TRUE(history.empty());
  } else {
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].id, touched->gameId);
    EXPECT_EQ(history[0].move, c.move);
    const tiles::Cell to = tiles::Neighbour({c.x, c.y}, c.move);
    expected[touched] = {to.x, to.y};
    EXPECT_EQ(board.GM->counts.movesCountShown, 1);
  }
  EXPECT_EQ(Layout(), expected);
  CheckInvariants();
  EXPECT_FALSE(board.swipe->check);
}

INSTANTIATE_TEST_SUITE_P(Touches, SwipeTest, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

class SwipeFlowTest : public BoardFixture {};

TEST_F(SwipeFlowTest, AMoveThatCompletesThePathWinsAtOnce) {
  // The straight at (1, 2) slides up into the gap between start and end.
  SetLevels(0, {LevelLine(0, 4, "S1 . E1 .  . I1* . .")});
  StartLevel(0, 1);
  Swipe(1, 2, {{0, 0.4f}, {0, 1.0f}, {0, 1.2f}});
  Settle();
  EXPECT_EQ(board.GM->counts.levelsWon, 1);
  EXPECT_FALSE(board.GM->playing);
  EXPECT_EQ(board.GM->pathCount, 3);
  EXPECT_FALSE(At(1, 3)->playing) << "a won board takes no more moves";
  Swipe(1, 3, {{0, -0.4f}, {0, -1.0f}, {0, -1.2f}});
  Settle();
  EXPECT_EQ(At(1, 3)->gameId, 5);
  EXPECT_EQ(board.GM->movesHistory.size(), 1u);
}

TEST_F(SwipeFlowTest, YummyLevelsRecordMovesButShowNoCount) {
  SetLevels(1, {LevelLine(1, 4, kBoard4)});
  StartLevel(1, 1);
  const int shown = board.GM->counts.movesCountShown;
  Swipe(0, 2, {{0.4f, 0}, {1.0f, 0}, {1.2f, 0}});
  Settle();
  EXPECT_EQ(board.GM->movesHistory.size(), 1u);
  EXPECT_EQ(board.GM->counts.movesCountShown, shown);
}

TEST_F(SwipeFlowTest, ATouchDuringASlideIsIgnored) {
  SetLevels(0, {LevelLine(0, 4, kBoard4)});
  StartLevel(0, 1);
  const eng::Vec2 from = Hold(0, 2, {{0.4f, 0}, {1.0f, 0}});
  ASSERT_TRUE(board.swipe->ExecMoveRunning());
  Up(from + eng::Vec2{1.0f, 0});
  // A second finger goes down on the other straight while the first slide runs.
  Down(CellWorld(1, 1));
  EXPECT_FALSE(board.swipe->check);
  Up(CellWorld(1, 1));
  Settle();
  EXPECT_EQ(At(1, 2)->gameId, 4);
  EXPECT_EQ(board.GM->movesHistory.size(), 1u);
}

TEST_F(SwipeFlowTest, ATileSlidingBackCannotBeSwipedOffItsCell) {
  SetLevels(0, {LevelLine(0, 4, kBoard4)});
  StartLevel(0, 1);
  // Released after 0.22 the tile slides back; a swipe that begins during that slide, from a
  // place that is not the tile's cell, takes nothing.
  Swipe(0, 2, {{0.35f, 0}, {0.57f, 0}, {0.57f, 0}});
  ASSERT_TRUE(At(0, 2)->Sliding());
  Swipe(0, 2, {{0.4f, 0}, {1.0f, 0}, {1.2f, 0}});
  Settle();
  EXPECT_TRUE(board.GM->movesHistory.empty());
  EXPECT_FLOAT_EQ(At(0, 2)->localPosition.x, 0);
}

TEST_F(SwipeFlowTest, ASecondFingerLeavesTheDragToTheFirst) {
  SetLevels(0, {LevelLine(0, 4, kBoard4)});
  StartLevel(0, 1);
  const eng::Vec2 from = Hold(0, 2, {{0.35f, 0}, {0.65f, 0}});
  ASSERT_GT(At(0, 2)->localPosition.x, 0.2f);
  // A second finger on another tile, then both lift within one frame: the drag is the first
  // finger's alone, and its release makes the move.
  engine.input.FingerDown(1, Screen(CellWorld(1, 1)));
  Step();
  EXPECT_GT(At(0, 2)->localPosition.x, 0.2f);
  engine.input.FingerUp(0, Screen(from + eng::Vec2{0.65f, 0}));
  engine.input.FingerUp(1, Screen(CellWorld(1, 1)));
  Step(2);
  Settle();
  EXPECT_EQ(board.GM->movesHistory.size(), 1u);
  EXPECT_EQ(At(0, 2), nullptr) << "the first finger's tile moved on";
}

}  // namespace
}  // namespace boardtest
