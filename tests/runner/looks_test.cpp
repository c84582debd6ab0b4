// [runner][looks] How the runner shows what it does: mirrored when it faces left (its digits
// never), the side text after a long wait, the eating clip before a turn, the explosion's
// fade; and the steps a moving hint lets it walk, middle of a tile to middle of the next.
#include <cmath>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "engine/SpriteAnimator.h"
#include "engine/TextMesh.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"

namespace runnertest {
namespace {

constexpr int kLeftwardLevel = 6;

class RunnerLooks : public RunnerFixture {
 protected:
  Bunny& B() const { return runnerScript(); }
  float SideTextScale() const { return runner.sideText->localScale.x; }
};

TEST_F(RunnerLooks, ARunnerSettingOffLeftwardIsMirroredButItsCountdownDigitsAreNot) {
  StartGame();
  OpenLevel(kMoving, kLeftwardLevel);
  EXPECT_EQ(B().directionOfBunny, Bunny::kLeft);
  EXPECT_NEAR(B().localScale.x, -0.5f, 0.02f);
  ASSERT_FALSE(B().timeText->text.empty());
  EXPECT_GT(B().timeText->lossyScale().x, 0) << "the digits read the right way";
  B().FasterPressed();
  StepUntil([this] { return B().moving && B().localScale.x <= -1; }, 60, "the walk at full size");
  EXPECT_FLOAT_EQ(B().localScale.x, -1);
  EXPECT_EQ(B().bunnySprite->clipName(), B().bunnySide);
}

// When the side text pops up: after 15 s of waiting in a classic level, after 3 s in a moving one.
struct SideTextCase {
  int mode, level;
  float showAfter;
};

class SideText : public RunnerLooks, public ::testing::WithParamInterface<SideTextCase> {};

TEST_P(SideText, PopsUpAfterTheLevelsWaitAndShrinksAwayAsTheWalkStarts) {
  const SideTextCase& c = GetParam();
  StartGame();
  OpenLevel(c.mode, c.level);
  StepUntil([this] { return B().waiting; }, 60, "the waiting runner");
  const int before = static_cast<int>(c.showAfter * 60) - 3;
  for (int i = 0; i < before; ++i) {
    Step();
    ASSERT_EQ(SideTextScale(), 0) << "shown too early, frame " << i;
  }
  StepUntil([this] { return SideTextScale() >= 1; }, 30, "the side text");

  // The walk starts while the text is up: it shrinks away at once.
  if (c.mode == kMoving) {
    B().FasterPressed();
  } else {
    SwipeTile(kMovableStraight, kUp);
  }
  StepUntil([this] { return !B().waiting; }, 10, "the walk");
  // Once its pop has ended (three frames of overshoot at most), 0.05 s: three more frames.
  StepUntil([this] { return SideTextScale() == 0; }, 6, "the side text gone");
}

INSTANTIATE_TEST_SUITE_P(Levels, SideText,
                         ::testing::Values(SideTextCase{kClassic, 2, 15},
                                           SideTextCase{kMoving, 2, 3}),
                         [](const auto& info) { return info.param.mode == 0 ? "Classic" : "Moving"; });

TEST_F(RunnerLooks, EatingOnACornerPlaysTheEatingClipToItsEndBeforeTheTurnsWalkingClip) {
  StartGame();
  OpenLevel(kYummy, 4);
  SwipeTile(kMovableStraight, kUp);
  // The clip shown each frame while the runner is on the corner and just after.
  std::vector<std::string> clips;
  StepUntil([this] { return B().tileProgress == 3; }, 400, "the corner");
  while (B().tileProgress <= 4 && B().moving) {
    const std::string clip(B().bunnySprite->clipName());
    if (clips.empty() || clips.back() != clip) clips.push_back(clip);
    Step();
  }
  EXPECT_EQ(GM().collectedStars, 1);
  const std::vector<std::string> expected = {B().bunnySide, B().bunnySideEat, B().bunnyDown};
  EXPECT_EQ(clips, expected) << "the turn waits for the eating clip";
}

TEST_F(RunnerLooks, TheExplosionClipPlaysForPointFourSecondsThenTheRunnerFadesOutInPointThreeTwo) {
  StartGame();
  OpenLevel(kMoving, 2);
  B().FasterPressed();
  B().FasterPressed();
  StepUntil([this] { return B().bunnySprite->IsPlaying(B().bunnyExplode); }, 400, "the explosion");
  // 0.4 s are 24 frames. The fade's 20 steps of 1/60 s over 0.32 make 0.333 s, its first two
  // in the frame the wait ends (the wait for the end of that frame comes in the same frame).
  for (int frame = 0; frame < 24; ++frame) {
    EXPECT_FLOAT_EQ(B().bunnySprite->color.a, 1) << "frame " << frame;
    Step();
  }
  Step(17);
  EXPECT_GT(B().bunnySprite->color.a, 0);
  Step();
  EXPECT_LE(B().bunnySprite->color.a, 0);
  EXPECT_LE(B().bunnyShadow->color.a, 0);
}

TEST_F(RunnerLooks, AMovingHintsStepsTakeTheRunnerFromTheMiddleOfOneTileToTheMiddleOfTheNext) {
  StartGame();
  // The first moving level plays its free hint: a wait of two tiles on a complete path.
  levelButton->mode = kMoving;
  levelButton->id = 1;
  flow.GFM->LoadLevel(*levelButton);
  // Each step ends half a tile into the next tile; the following step goes on in the same
  // frame, so the frame that counts the tile may already be one step of 0.25 s a tile further.
  const float step = 1.0f / 15;
  std::vector<int> reached;
  for (int i = 0; i < 300 && reached.size() < 2; ++i) {
    const int before = B().tileProgress;
    Step();
    if (B().tileProgress == before || !GM().enabledHint) continue;
    reached.push_back(B().tileProgress);
    EXPECT_GE(B().progress, 0.5f);
    EXPECT_LT(B().progress, 0.5f + 2 * step);
    EXPECT_NEAR(std::fabs(B().localScale.x), 0.5f, 0.02f) << "no grow during hint steps";
  }
  EXPECT_EQ(reached, (std::vector<int>{1, 2}));
  EXPECT_LT(B().progress, 0.5f + step) << "the last step stops at the middle of its tile";
  const eng::Vec3 middle = runner.spline->GetPoint(0.5f, 2);
  EXPECT_LT((B().position().xy() - middle.xy()).Length(), 0.15f);
  StepUntil([this] { return GM().counts.levelsWon == 1; }, 60, "the hint ending on a complete path");
}

}  // namespace
}  // namespace runnertest
