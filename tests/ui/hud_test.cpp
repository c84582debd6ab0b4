// [ui][hud] The in-level HUD and the result panel: what each mode shows, which buttons may be
// pressed with what hint budget, the won and lost texts, the carrots popping up with their
// sound, the last level's home button, the way home after a mode unlock, the flying texts.
#include "UiWorld.h"

#include <string>
#include <vector>

#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "flow/GameFlowManager.h"
#include "sound/AudioManager.h"
#include "ui/CompleteMrkva.h"
#include "ui/LockUnlocking.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

using eng::Vec3;
// The two tints of a button's picture, grey while it is disabled and white while it can be
// pressed. They are compared exactly.
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kWhite{1, 1, 1, 1};

class HudTest : public UiTest {
 protected:
  GameManager& GM() { return *world.main.board.GM; }
  LoadedLevelManager& LLM() { return *world.main.board.LLM; }
  HintsManager& HM() { return *world.GFM().HM; }
  UIManager& UIM() { return world.UIM(); }

  // A level as the HUD reads it, without its board.
  void SetLevel(int type, int index, int moves, int target, int best, int bestStars, int hints) {
    // Type is 0 for classic, 1 for yummy and 2 for moving. The index counts from zero, so index 4
    // shows as level 5.
    GM().typeOfThisLevel = type;
    GM().thisLevelID = index;
    // The number of moves is the length of the history, so blank entries are enough: three of them
    // make the HUD write "3". assign also drops whatever the case before had left.
    GM().movesHistory.assign(static_cast<std::size_t>(moves), MovesHistory(0, 0));
    LLM().movesForThreeStars = target;
    LLM().bestMoves = best;
    LLM().bestStars = bestStars;
    HM().currentHintCount = hints;
  }
  // Each active icon adds 1, since a bool counts as 0 or 1 in the sum.
  int IconsShown() {
    int n = 0;
    for (eng::Node* icon : UIM().topMrkvas) n += icon->activeSelf();
    return n;
  }
  // Only starts the routine. The caller decides whether to await its end or to watch the frames
  // while it runs.
  eng::RoutineHandle Won() { return UIM().StartRoutine(UIM().ShowGameWon(), "ShowGameWon"); }
};

TEST_F(HudTest, EachModeShowsItsHeaderNumbersAndButtons) {
  world.StartGame();
  struct Case {
    const char* name;
    int type, index, moves, target, best, bestStars;
    const char *movesText, *targetText, *bestText;
    bool faster, undo;
    int icons;
  };
  // The rows differ in type, so together they cover all three modes. The last one has five stars
  // for three icons.
  const Case cases[] = {
      {"classic", 0, 4, 3, 10, 8, 2, "3", "10", "8", false, true, 2},
      {"yummy shows no move numbers", 1, 4, 3, 10, 8, 1, "-", "-", "-", false, true, 1},
      {"moving: faster, no undo; icons stop at three", 2, 11, 0, 6, 0, 5, "0", "6", "0", true, false, 3},
  };
  for (const Case& c : cases) {
    SetLevel(c.type, c.index, c.moves, c.target, c.best, c.bestStars, 4);
    // Reads the fields that SetLevel has just written. No level is entered in this test, so the
    // numbers can come from nowhere else.
    UIM().SetAllLevelTexts();
    EXPECT_EQ(UIM().movesCountText->text, c.movesText) << c.name;
    EXPECT_EQ(UIM().targetMovesText->text, c.targetText) << c.name;
    EXPECT_EQ(UIM().bestMovesText->text, c.bestText) << c.name;
    EXPECT_EQ(UIM().levelNumText->text, std::to_string(c.index + 1)) << c.name;
    EXPECT_EQ(UIM().fasterBtn->enabled, c.faster) << c.name;
    EXPECT_EQ(UIM().fasterSpr->color, c.faster ? kWhite : kGrey) << c.name;
    EXPECT_EQ(UIM().stepBackBtn->enabled, c.undo) << c.name;
    EXPECT_EQ(UIM().stepBackSpr->color, c.undo ? kWhite : kGrey) << c.name;
    // Exactly one of the three top panels may be on, the one whose position equals the mode's
    // type.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(UIM().topPanels[static_cast<std::size_t>(t)]->activeSelf(), t == c.type) << c.name;
    EXPECT_EQ(IconsShown(), c.icons) << c.name;
  }
}

TEST_F(HudTest, TheHintButtonFollowsTheBudgetAndStaysOffWhileAHintPlays) {
  world.StartGame();
  struct Case {
    int hints;
    bool hinting;
    bool enabled;
    const char *label, *lostLabel;
  };
  // The third row has hints left and still expects a disabled button, because one is playing. The
  // HUD's label carries the limit of ten, the result panel's only the count.
  const Case cases[] = {{3, false, true, "Hint(3/10)", "Hint(3)"},
                        {0, false, false, "Hint(0/10)", "Hint(0)"},
                        {3, true, false, "Hint(3/10)", "Hint(3)"}};
  for (const Case& c : cases) {
    SetLevel(0, 1, 0, 5, 0, 0, c.hints);
    GM().enabledHint = c.hinting;
    UIM().SetAllLevelTexts();
    EXPECT_EQ(UIM().hintsGameBtn->enabled, c.enabled) << c.label;
    EXPECT_EQ(UIM().hintsGameSpr->color, c.enabled ? kWhite : kGrey) << c.label;
    EXPECT_EQ(UIM().hintsGameText->text, c.label);
    EXPECT_EQ(UIM().hintsTextWonPanel->text, c.lostLabel);
    EXPECT_TRUE(UIM().restartGameBtn->enabled);
  }
  // Cleared so that the fixture does not end with a hint marked as playing.
  GM().enabledHint = false;
}

TEST_F(HudTest, TheWonPanelWritesMovesForClassicAndCarrotsForYummy) {
  world.StartGame();
  world.EnterLevel(0, 3);
  // Comes after EnterLevel so that the panel reads these numbers and not the loaded level's. Index
  // 2 is the same third level that was entered.
  SetLevel(0, 2, 9, 10, 8, 0, 5);
  world.Await(Won(), 300, "the won panel");
  EXPECT_EQ(UIM().wonPanelHeader->text, "Level complete!");
  EXPECT_EQ(UIM().solvedInText->text, "Solved in 9 moves");
  EXPECT_EQ(UIM().targetBestText->text, "Target: 10     Best: 8");
  EXPECT_TRUE(UIM().next->activeSelf());
  EXPECT_FALSE(UIM().home->activeSelf());
  EXPECT_FALSE(UIM().hintsWonPanel->activeSelf());

  world.GFM().ShowLevelsMenu();
  world.Step(40);
  world.EnterLevel(1, 3);
  // Set by hand in place of a walk: the yummy panel writes this count where classic writes target
  // and best.
  GM().collectedStars = 2;
  world.Await(Won(), 300, "the won panel");
  EXPECT_EQ(UIM().solvedInText->text, "Level 3 completed");
  EXPECT_EQ(UIM().targetBestText->text, "Carrots eaten: 2");
}

TEST_F(HudTest, TheLastLevelOfAListOffersHomeInsteadOfNext) {
  world.StartGame();
  // EnterLevel counts from one, so the size of the list is itself the number of the last level.
  const int last = static_cast<int>(LevelManager::yummyLevelsList.size());
  world.EnterLevel(1, last);
  GM().collectedStars = 1;
  world.Await(Won(), 300, "the won panel");
  EXPECT_FALSE(UIM().next->activeSelf());
  EXPECT_TRUE(UIM().home->activeSelf());
  // Home sits at x = 2 here, but at x = -2 when a mode has just been unlocked, so the place tells
  // the two cases apart.
  EXPECT_EQ(UIM().home->localPosition, (Vec3{2, 0, 0}));
  EXPECT_TRUE(world.AllPicturesInView(*UIM().home));
}

TEST_F(HudTest, CarrotsPopUpOneAfterAnotherWithTheResultSound) {
  world.StartGame();
  world.EnterLevel(1, 2);
  GM().collectedStars = 3;
  AudioManager& AM = *world.GFM().AM;
  const std::size_t before = world.backend->audio().records().size();
  // Started without Await, because the frames in between are what the test measures.
  const eng::RoutineHandle shown = UIM().StartRoutine(UIM().ShowMrkvas(), "ShowMrkvas");
  // Holds the frame at which each carrot reached full size, with -1 for not yet.
  std::vector<int> fullAt(3, -1);
  for (int frame = 0; frame < 200 && shown.IsRunning(); ++frame) {
    world.Step();
    for (std::size_t i = 0; i < 3; ++i) {
      // The test for a negative value keeps the first such frame, and later frames leave it alone.
      if (fullAt[i] < 0 && UIM().wonMrkvas[i]->localScale == Vec3{1, 1, 1}) fullAt[i] = frame;
    }
  }
  for (std::size_t i = 1; i < 3; ++i) {
    // 0.15 s and 0.4 s make 0.55 s, which is 33 frames at 60 a second, with one frame of
    // tolerance. A carrot that never grew stays at -1 and fails here too.
    EXPECT_NEAR(fullAt[i] - fullAt[i - 1], 33, 1) << "0.15 s and 0.4 s between two carrots";
  }
  EXPECT_EQ(IconsShown(), 3);
  bool resultClip = false;
  // The sound may play on any of the four channels, so all of them are searched from the mark
  // taken before the routine began.
  for (const char* channel : {"soundSource1", "soundSource2", "soundSource3", "soundSource4"}) {
    for (const eng::AudioRecord& r : world.RecordsOf(channel, before)) {
      resultClip |= r.action == eng::AudioRecord::Action::Play && r.clip == AM.audioClips[12];
    }
  }
  EXPECT_TRUE(resultClip) << "clip 9 + 3";
}

TEST_F(HudTest, MoreCarrotsThanIconsStopAtTheThird) {
  world.StartGame();
  world.EnterLevel(1, 2);
  GM().collectedStars = 5;
  world.Await(UIM().StartRoutine(UIM().ShowMrkvas(), "ShowMrkvas"), 300, "the carrots");
  EXPECT_EQ(IconsShown(), 3);
  for (CompleteMrkva* m : UIM().wonMrkvas) EXPECT_TRUE(m->activeSelf());
}

TEST_F(HudTest, TheLostPanelOffersAHintEvenWithNoneLeft) {
  world.StartGame();
  world.EnterLevel(1, 2);
  HM().currentHintCount = 0;
  // The count was written directly, so the labels have to be refreshed before the panel is read.
  UIM().RefreshHintsCount();
  GM().collectedStars = 0;
  world.Await(UIM().StartRoutine(UIM().ShowGameLost(), "ShowGameLost"), 300, "the lost panel");
  EXPECT_EQ(UIM().wonPanelHeader->text, "Level failed");
  EXPECT_EQ(UIM().solvedInText->text, "Try again");
  EXPECT_EQ(UIM().targetBestText->text, "Or use a hint");
  EXPECT_TRUE(UIM().hintsWonPanel->activeSelf());
  EXPECT_EQ(UIM().hintsTextWonPanel->text, "Hint(0)");
  EXPECT_FALSE(UIM().next->activeSelf());
  EXPECT_EQ(IconsShown(), 0);
}

TEST_F(HudTest, AYummyPathThatMissesEveryCarrotEndsOnALostPanelThatTakesTaps) {
  world.StartGame();
  world.EnterLevel(1, 2);
  // The runner walks without its carrot eater: whatever the path, no carrot is eaten.
  world.main.runner.eater->SetActive(false);
  GM().collectedStars = 0;
  // The same call that ends a solved level. With no carrot eaten, the walk has to lead to the lost
  // panel.
  GM().LevelWon();
  // Waits for both, the panel in its place and its blocker gone, since a tap is tried next. The
  // limit is wide because the runner's whole walk comes first.
  world.StepUntil([&] { return UIManager::Shown(UIM().gameWon) && !UIM().buttonsBlocker->activeSelf(); }, 900,
                  "the lost panel");
  world.Step(60);
  EXPECT_EQ(UIM().wonPanelHeader->text, "Level failed");
  EXPECT_FALSE(UIM().overlyOverlayingImage->activeSelf()) << "the won walk's input blocker is lifted";
  world.Tap(*UIM().levels);
  world.Step(40);
  EXPECT_TRUE(UIM().menuObjects[UIManager::kYummyLevels]->activeSelf()) << "the levels button answers";
}

TEST_F(HudTest, AWinThatUnlocksAModeLeavesOnlyHomeAndTheHandTapsAtItUntilPressed) {
  world.StartGame();
  world.EnterLevel(1, 2);
  GameFlowManager& GFM = world.GFM();
  LockUnlocking& lock = *UIM().classicLock;
  // Puts the lock back to its closed look, so that the unlocking after the tap on home has
  // something to change.
  lock.locked->SetActive(true);
  lock.unlocked->SetActive(false);
  GFM.unlockClassicMode = true;
  GM().collectedStars = 1;
  const eng::RoutineHandle won = Won();
  // Waits for the blocker and not for the routine, which goes on until home is pressed and would
  // never end here.
  world.StepUntil([&] { return !UIM().buttonsBlocker->activeSelf(); }, 300, "the panel's buttons free");
  EXPECT_TRUE(UIM().home->activeSelf());
  EXPECT_EQ(UIM().home->localPosition, (Vec3{-2, 0, 0}));
  EXPECT_FALSE(UIM().levels->activeSelf());
  EXPECT_FALSE(UIM().hintsWonPanel->activeSelf());
  // Next and restart are disabled and greyed, while the levels button is hidden altogether.
  for (eng::Button* b : {UIM().next, UIM().restart}) EXPECT_FALSE(b->enabled);
  for (eng::Sprite* s : {UIM().nextSpr, UIM().restartSpr}) EXPECT_EQ(s->color, kGrey);

  // The hand goes to the home button and back, again and again.
  const Vec3 home = UIM().home->position();
  // Starting values that the first frame is sure to replace.
  float nearest = 100, farthest = 0;
  // 240 frames are four seconds, enough to see the hand both close to the button and away from it.
  for (int frame = 0; frame < 240; ++frame) {
    world.Step();
    const float d = (UIM().cursor->position() - home).Length();
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
  }
  EXPECT_TRUE(won.IsRunning()) << "it taps until home is pressed";
  // This and the next check belong together: a hand resting on the button would fail the second,
  // one resting elsewhere the first.
  EXPECT_LT(nearest, 0.6f);
  EXPECT_GT(farthest, 1.0f);
  EXPECT_EQ(UIM().cursor->sortingOrder, 120);

  world.Tap(*UIM().home);
  // The flag is cleared by the unlock that plays on the main menu, so its fall marks the moment to
  // look at the lock.
  world.StepUntil([&] { return !GFM.unlockClassicMode; }, 200, "the unlock animation");
  EXPECT_TRUE(UIM().menuObjects[0]->activeSelf());
  EXPECT_FALSE(UIM().cursor->activeSelf());
  EXPECT_FALSE(lock.locked->activeSelf());
  // The routine finishes its current tap before it ends. Only then is the hand's sorting order
  // back from 120 to 80.
  world.Await(won, 300, "the hand's last tap");
  EXPECT_EQ(UIM().cursor->sortingOrder, 80);
}

TEST_F(HudTest, AFlyingTextEntersFromTheLeftStaysInTheMiddleAndLeavesToTheRight) {
  world.StartGame();
  world.EnterLevel(1, 2);
  world.Step(120);
  eng::Node& text = *UIM().pathCompleteText;
  const eng::RoutineHandle flying = UIM().StartRoutine(UIM().AnimGoOrComplCoroutine(false), "AnimGoOrComplCoroutine");
  // Checked before any step: starting the routine is enough to switch the text on.
  EXPECT_TRUE(text.activeSelf());
  int centred = 0;
  float rightmost = -100;
  for (int frame = 0; frame < 120 && flying.IsRunning(); ++frame) {
    world.Step();
    // Counts the frames at the exact centre. 0.75 s at 60 frames a second gives the 45 expected
    // below.
    centred += text.localPosition == Vec3{0, 0, 0};
    rightmost = std::max(rightmost, text.localPosition.x);
  }
  // Tells a routine that ended from a loop that merely ran out of its 120 frames.
  EXPECT_FALSE(flying.IsRunning());
  EXPECT_GE(centred, 45) << "0.75 s in the middle";
  EXPECT_GT(rightmost, 10) << "it leaves to the right";
  EXPECT_FALSE(text.activeSelf());
  // Hidden and back at x = -12 on the left, ready to fly in again.
  EXPECT_EQ(text.localPosition, (Vec3{-12, 0, 0}));
}

TEST_F(HudTest, LeavingWhileTheResultPanelStillSlidesInTakesItAway) {
  world.StartGame();
  world.EnterLevel(1, 2);
  GM().collectedStars = 0;
  const eng::RoutineHandle lost = UIM().StartRoutine(UIM().ShowGameLost(), "ShowGameLost");
  // The panel's routine is over a little before its slide: a quick player taps in between.
  world.Await(lost, 60, "the lost panel's routine");
  // An assert, because the tap only tests this case while the panel is still moving.
  ASSERT_FALSE(UIManager::Shown(UIM().gameWon)) << "still on its way in";
  world.Tap(*UIM().levels);
  // Long enough for a slide that was not stopped to bring the panel into view, where the check
  // below would find it.
  world.Step(60);
  EXPECT_TRUE(UIM().menuObjects[UIManager::kYummyLevels]->activeSelf());
  EXPECT_FALSE(world.AnyPictureInView(*UIM().gameWon)) << "nothing of the panel stays over the page";
  // The manager's own answer has to agree with what is seen on the screen.
  EXPECT_FALSE(UIM().ResultPanelUp());
}

}  // namespace
}  // namespace uitest
