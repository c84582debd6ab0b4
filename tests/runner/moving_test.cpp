// [runner][moving] Moving levels: the countdown start, the faster control, a path completed
// ahead of the walking runner, a tile sliding away ahead of it, and the three ways the runner
// fails by itself, each with its sound, a frozen board and the dragged tile sliding back.
#include <cmath>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "board/Tiles.h"
#include "data/SaveManager.h"
#include "engine/SpriteAnimator.h"
#include "engine/TextMesh.h"
#include "flow/GameFlowManager.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"

namespace runnertest {
namespace {

// Moving levels of the test file.
constexpr int kSixTilesLevel = 2, kBlockedLevel = 3, kOffBoardLevel = 4, kAheadLevel = 5;

class MovingLevel : public RunnerFixture {
 protected:
  Bunny& B() const { return runnerScript(); }
  // Opens a moving level and steps until the countdown is over and the runner walks.
  void OpenAndWaitForTheWalk(int level) {
    StartGame();
    OpenLevel(kMoving, level);
    StepUntil([this] { return B().moving; }, 400, "the countdown start");
  }
};

TEST_F(MovingLevel, TheCountdownShowsSixToZeroInSixtyOneStepsThenTheRunnerSetsOff) {
  StartGame();
  levelButton->mode = kMoving;
  levelButton->id = kSixTilesLevel;
  flow.GFM->LoadLevel(*levelButton);
  StepUntil([this] { return !B().timeText->text.empty(); }, 120, "the first digit");
  // Each digit and how many frames it showed; a step lasts 0.1 s, six frames.
  std::vector<std::pair<std::string, int>> shown;
  int frames = 0;
  while (!B().moving && frames < 600) {
    const std::string& text = B().timeText->text;
    if (shown.empty() || shown.back().first != text) shown.emplace_back(text, 0);
    ++shown.back().second;
    Step();
    ++frames;
  }
  const std::vector<std::pair<std::string, int>> expected = {{"6", 6 * 6},  {"5", 10 * 6}, {"4", 10 * 6}, {"3", 10 * 6},
                                                             {"2", 10 * 6}, {"1", 10 * 6}, {"0", 5 * 6},  {"", 1}};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(B().moving);
  EXPECT_FALSE(B().runningCor);
  EXPECT_FLOAT_EQ(B().duration, Bunny::kSlowDuration);
  ASSERT_FALSE(B().touchingTiles.empty());
  EXPECT_EQ(B().touchingTiles.front(), GM().start) << "the walk begins on the start tile";
}

TEST_F(MovingLevel, TheFasterControlEndsTheCountdownAtItsNextStepThenSwitchesThePace) {
  StartGame();
  OpenLevel(kMoving, kSixTilesLevel);
  ASSERT_TRUE(B().runningCor);
  Step(30);
  B().FasterPressed();
  EXPECT_FLOAT_EQ(B().duration, Bunny::kSlowDuration) << "the first press only ends the countdown";
  StepUntil([this] { return B().moving; }, 7, "the start at the countdown's next step");
  EXPECT_TRUE(B().timeText->text.empty());

  B().FasterPressed();
  EXPECT_FLOAT_EQ(B().duration, Bunny::kFastDuration);
  B().FasterReleased();
  EXPECT_FLOAT_EQ(B().duration, Bunny::kSlowDuration);
  B().FasterPressed();
  // The faster pace covers a tile in 0.28 s: 17 frames from one tile to the next.
  const int tile = B().tileProgress;
  StepUntil([&] { return B().tileProgress > tile; }, 200, "the next tile");
  StepUntil([&] { return B().tileProgress > tile + 1 || !B().moving; }, 18, "a tile at the faster pace");
}

TEST_F(MovingLevel, APathCompletedAheadOfTheWalkingRunnerWinsAtItsOwnPace) {
  OpenAndWaitForTheWalk(kSixTilesLevel);
  ASSERT_EQ(B().tileProgress, 0);
  SwipeTile(kMovableStraight, kUp);
  EXPECT_EQ(GM().counts.levelsWon, 1);
  EXPECT_FLOAT_EQ(B().duration, 0.28f);
  StepUntil([this] { return UIManager::Shown(flow.UIM->gameWon); }, 600, "the won panel");
  EXPECT_EQ(GM().counts.levelsFailed, 0);
  EXPECT_EQ(runner.spline->ReturnCount(), 6);
  EXPECT_TRUE(runner.spline->tilesCreatingSpline.back()->CompareTag("end"));
  EXPECT_EQ(GM().collectedStars, 3) << "one move";
  EXPECT_EQ(SaveManager::ReturnSaveFile().movingLevelsSave[1].mrkvas, 3);
}

TEST_F(MovingLevel, ATileSlidAwayAheadOfTheRunnerLeavesTheCurveAndTheWalkEndsInTheWater) {
  OpenAndWaitForTheWalk(kAheadLevel);
  Tiles& ahead = TileNumber(kAheadTile);
  StepUntil([&] { return runner.spline->Contains(&ahead); }, 600, "the tile ahead joining the curve");
  ASSERT_EQ(B().tileProgress, 1) << "the runner is still on the tile before it";
  SwipeTile(kAheadTile, kRight);
  EXPECT_FALSE(runner.spline->Contains(&ahead));
  ASSERT_EQ(runner.spline->ReturnCount(), 2);
  EXPECT_TRUE(runner.spline->direction[0]);
  EXPECT_TRUE(runner.spline->direction[1]);
  const std::size_t from = RecordCount();
  StepUntil([this] { return GM().counts.levelsFailed == 1; }, 300, "the failure");
  const std::vector<std::string> effects = EffectsSince(from);
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.front().substr(0, 6), "splash") << "it ran into the water";
}

// The three failures: where the runner stops, and the sound that tells which.
struct FailureCase {
  const char* name;
  int level;
  bool waterOrTile;
};

class RunnerFailure : public MovingLevel, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RunnerFailure, TheRunnerExplodesTheBoardFreezesAndTheDraggedTileSlidesBack) {
  const FailureCase& c = GetParam();
  OpenAndWaitForTheWalk(c.level);
  // The player is dragging the shuttle tile when the runner fails.
  const eng::Vec3 shuttleAt = TileNumber(kShuttle).localPosition;
  HoldTile(kShuttle, kRight, 0.2f);
  ASSERT_GT(TileNumber(kShuttle).localPosition.x, shuttleAt.x) << "the tile follows the finger";
  const std::size_t from = RecordCount();
  B().FasterPressed();  // sooner to the end of its path
  StepUntil([this] { return !GM().playing; }, 300, "the runner's failure");
  Step(2);  // the swipe handler acts on the failure with the finger still down

  EXPECT_FALSE(GM().revertMoveInMovingMode) << "the swipe handler took it";
  Settle();
  EXPECT_EQ(TileNumber(kShuttle).localPosition, shuttleAt) << "the dragged tile slid back";
  EXPECT_TRUE(GM().movesHistory.empty());
  for (int id : {kShuttle, kMovableStraight}) EXPECT_FALSE(TileNumber(id).playing) << "tile " << id;
  Release();
  StepUntil([this] { return GM().counts.levelsFailed == 1; }, 120, "the lost panel");
  const std::vector<std::string> effects = EffectsSince(from);
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.front().substr(0, 6), c.waterOrTile ? "splash" : "thud");
  EXPECT_LT(B().bunnySprite->color.a, 0.01f) << "faded out";
  StepUntil([this] { return UIManager::Shown(flow.UIM->gameWon); }, 120, "the lost panel in");
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, RunnerFailure,
                         ::testing::Values(FailureCase{"IntoTheWater", kSixTilesLevel, true},
                                           FailureCase{"AgainstATile", kBlockedLevel, false},
                                           FailureCase{"OffTheBoard", kOffBoardLevel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runnertest
