// [runner][pickups] The goal marker and the bonus hint: the plain marker sinks as the runner
// nears the end; the marker of a tenth level carries the bonus hint, stays until the runner's
// mouth touches it, and that touch awards the hint once.
#include <algorithm>

#include "RunnerFixture.h"
#include "board/GameManager.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "data/SaveManager.h"
#include "engine/Sprite.h"
#include "runner/Bunny.h"
#include "runner/Hint.h"
#include "runner/TargetScript.h"

namespace runnertest {
namespace {

class GoalMarker : public RunnerFixture {
 protected:
  float MarkerScale() const { return runner.target->mainSprite->localScale.x; }
  // Completes the path and steps until the runner's walk has ended, calling `each` per frame.
  void WalkToTheEnd(const std::function<void()>& each) {
    SwipeTile(kMovableStraight, kUp);
    ASSERT_TRUE(runnerScript().moving || runnerScript().tileProgress == 0);
    for (int i = 0; i < 400 && (runnerScript().moving || runnerScript().tileProgress == 0); ++i) {
      Step();
      each();
    }
    ASSERT_FALSE(runnerScript().moving);
  }
};

TEST_F(GoalMarker, APlainMarkerSinksOnceTheRunnerEntersTheLastTwoTiles) {
  StartGame();
  OpenLevel(kClassic, 2);
  EXPECT_EQ(runner.target->mainSprite->spriteId, TargetScript::kPlainLook);
  EXPECT_EQ(runner.target->tag(), "Untagged");
  Step(20);
  ASSERT_FLOAT_EQ(MarkerScale(), 1) << "risen after the board was shown";
  int sankOnTile = -1;
  WalkToTheEnd([&] {
    if (sankOnTile < 0 && MarkerScale() < 1) sankOnTile = runnerScript().tileProgress;
  });
  EXPECT_EQ(sankOnTile, GM().pathCount - 2);
  EXPECT_FLOAT_EQ(MarkerScale(), 0);
}

TEST_F(GoalMarker, TheBonusHintMarkerStaysUntilTheMouthTouchesItAndThatTouchAwardsTheHint) {
  StartGame();
  // Level 9 first: its walk ends on the end tile's cell, where level 10's marker will stand.
  OpenLevel(kClassic, 9);
  WalkToTheEnd([] {});
  StepUntil([this] { return UIManager::Shown(flow.UIM->gameWon); }, 300, "the won panel");
  flow.GFM->LoadNextLevel();
  StepUntil([this] { return GM().thisLevelID == 9 && !GM().counts.overlayOn; }, 300, "level 10 started");

  ASSERT_TRUE(GM().containsHint);
  EXPECT_EQ(runner.target->mainSprite->spriteId, TargetScript::kBonusHintLook);
  EXPECT_EQ(runner.target->tag(), "hint");
  Hint& pickup = *GM().end->hintObj->As<Hint>();
  EXPECT_TRUE(pickup.activeInHierarchy());
  const int hints = flow.HM->currentHintCount;
  Step(20);
  ASSERT_EQ(flow.HM->currentHintCount, hints) << "not collected by a runner that has not walked";

  // The pickup settles at 0.6, then pulses between 0.65 and 0.85.
  float low = 1, high = 0;
  for (int i = 0; i < 240; ++i) {
    Step();
    if (i > 60) {
      low = std::min(low, pickup.localScale.x);
      high = std::max(high, pickup.localScale.x);
    }
  }
  EXPECT_NEAR(low, 0.65f, 0.01f);
  EXPECT_NEAR(high, 0.85f, 0.01f);

  int awardedAtFrame = -1, sankAtFrame = -1, frame = 0;
  WalkToTheEnd([&] {
    ++frame;
    if (awardedAtFrame < 0 && flow.HM->currentHintCount > hints) awardedAtFrame = frame;
    if (sankAtFrame < 0 && MarkerScale() < 1) sankAtFrame = frame;
  });
  Step(30);
  ASSERT_GT(awardedAtFrame, 0) << "the mouth touched the marker";
  EXPECT_GE(sankAtFrame, awardedAtFrame) << "the marker stayed until then";
  EXPECT_EQ(runnerScript().tileProgress, GM().pathCount);
  EXPECT_EQ(flow.HM->currentHintCount, hints + 1) << "awarded once";
  EXPECT_EQ(SaveManager::ReturnSaveFile().classicHintsCollected, 1);
  EXPECT_FALSE(GM().end->hint);
  EXPECT_FLOAT_EQ(MarkerScale(), 0);
}

}  // namespace
}  // namespace runnertest
