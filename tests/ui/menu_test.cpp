// [ui][menu] The main menu, the sound switches, the quit and pause panels and the mode unlocks:
// where everything waits at start, the entrance, what each switch press leaves behind, focus,
// the panels' slides (the pause panel's on unscaled time), and two unlocks in a row.
#include "UiWorld.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "flow/GameFlowManager.h"
#include "sound/AudioManager.h"
#include "ui/LevelSelectionPage.h"
#include "ui/LockUnlocking.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

using eng::Vec3;

TEST_F(UiTest, AtStartOnlyTheMainMenuShowsTheGameIsOffAndThePanelsWaitOutOfSight) {
  UIManager& UIM = world.UIM();
  // Whatever the scene holds before the first frame...
  for (eng::Node* page : UIM.menuObjects) page->SetActive(true);
  UIM.gameUI->SetActive(false);
  // The panels are put in the middle and the overlay is switched on before the first step. The
  // checks below can then pass only if start-up itself moves and hides them, not because the scene
  // happened to be built that way.
  UIM.gameWon->localPosition = {};
  UIM.quitScreen->localPosition = {};
  UIM.overlyOverlayingImage->SetActive(true);
  world.Step();

  // Entry 0 is the main menu, so page i is expected to be active exactly when i is 0.
  for (std::size_t i = 0; i < UIM.menuObjects.size(); ++i) EXPECT_EQ(UIM.menuObjects[i]->activeSelf(), i == 0) << i;
  EXPECT_FALSE(UIM.gameUI->activeSelf());
  EXPECT_FALSE(UIM.gameBackground->activeSelf());
  EXPECT_FALSE(UIM.overlyOverlayingImage->activeSelf());
  struct Resting {
    eng::Node* node;
    Vec3 at;
  };
  // The won panel rests below the view with its background above it; the quit and pause pairs rest
  // the other way round.
  const Resting resting[] = {{UIM.gameWonBackground, {0, 25, 0}}, {UIM.gameWon, {0, -25, 0}},
                             {UIM.quitScreenBackground, {0, -25, 0}}, {UIM.quitScreen, {0, 25, 0}},
                             {UIM.pauseGameBackground, {0, -25, 0}}, {UIM.pauseGame, {0, 25, 0}}};
  for (const Resting& r : resting) {
    EXPECT_EQ(r.node->localPosition, r.at) << r.node->name();
    // A resting panel stays active, so its position alone hides it. The picture check is needed
    // besides the exact position, because a large enough picture could still reach into the view
    // from 25 units away.
    EXPECT_TRUE(r.node->activeInHierarchy()) << r.node->name() << " waits active";
    EXPECT_FALSE(world.AnyPictureInView(*r.node)) << r.node->name() << " shows";
  }
  for (eng::Node* n : {UIM.logo, UIM.firstModeButton, UIM.secondModeButton, UIM.thirdModeButton}) {
    EXPECT_FALSE(world.AnyPictureInView(*n)) << n->name() << " waits out of sight for its entrance";
  }
}

TEST_F(UiTest, TheLogoAndTheModeButtonsComeInAFifthOfASecondApart) {
  UIManager& UIM = world.UIM();
  // The entrance is measured only once the game has started and the splash has gone, since nothing
  // may be counted while the splash still covers it.
  world.StepUntil([&] { return world.GFM().GameStarted() && !world.ui().splashScreen->activeSelf(); }, 600, "splash");
  eng::Node* objects[] = {UIM.logo, UIM.firstModeButton, UIM.secondModeButton, UIM.thirdModeButton};
  const Vec3 places[] = {UIM.logoPos, UIM.firstBpos, UIM.secondBpos, UIM.thirdBpos};
  // Where they wait for the entrance.
  const Vec3 start[] = {{0, 15, 0}, {-12, 1, 0}, {12, -1.75f, 0}, {-12, -4.5f, 0}};
  // Holds the first frame at which each object was seen away from its start, with -1 for not yet.
  // Only the differences between neighbours are compared, so it does not matter how many frames
  // pass before the logo leaves.
  std::array<int, 4> leftAt{-1, -1, -1, -1};
  for (int frame = 0; frame < 120; ++frame) {
    for (int i = 0; i < 4; ++i) {
      if (leftAt[i] < 0 && objects[i]->localPosition != start[i]) leftAt[i] = frame;
    }
    world.Step();
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(objects[i]->localPosition, places[i]) << objects[i]->name();
    EXPECT_TRUE(world.AllPicturesInView(*objects[i])) << objects[i]->name();
    if (i > 0) {
      // A step is a sixtieth of a second, so 0.2 s is 12 frames: if the logo leaves at frame 5,
      // the buttons must leave at 17, 29 and 41.
      EXPECT_EQ(leftAt[i] - leftAt[i - 1], 12) << objects[i]->name() << " starts 0.2 s after the one before";
    }
  }
}

// The switch buttons as the player presses them: all sounds (A), music (M), sounds (S).
struct SwitchCase {
  const char* name;
  bool all, music, sounds;
  const char* presses;
  bool allAfter, musicAfter, soundsAfter;
  // The looks follow the button order A, M, S, and the labels are those of music and sounds. They
  // are listed apart from the values because the two can differ: with all sounds off every switch
  // looks off, while music and sounds may both still be true.
  std::array<bool, 3> onLooks;
  std::array<const char*, 2> labels;
};
// In the second row M switches off the last sound that was on, so all sounds goes off with it. The
// third row is the way back: from all off, M turns on all sounds and music but clears sounds,
// although sounds was true before the press.
const SwitchCase kSwitchCases[] = {
    {"music off", true, true, true, "M", true, false, true, {true, false, true}, {"Off", "On"}},
    {"music off with sounds off turns all off", true, true, false, "M", false, false, false, {false, false, false}, {"Off", "Off"}},
    {"music on from all off brings all back with music only", false, true, true, "M", true, true, false, {true, true, false}, {"On", "Off"}},
    {"sounds off", true, true, true, "S", true, true, false, {true, true, false}, {"On", "Off"}},
    {"sounds on from all off brings all back with sounds only", false, true, true, "S", true, false, true, {true, false, true}, {"Off", "On"}},
    {"all off keeps music and sounds", true, true, true, "A", false, true, true, {false, false, false}, {"Off", "Off"}},
    {"all twice with music off shows music on", true, false, true, "AA", true, false, true, {true, true, true}, {"On", "On"}},
};

TEST_F(UiTest, EachSwitchPressLeavesTheSwitchesTheirLooksAndTheStoredValues) {
  world.StartGame();
  UIManager& UIM = world.UIM();
  GameFlowManager& GFM = world.GFM();
  UIM.ShowMenu(UIManager::kSettings);
  for (const SwitchCase& c : kSwitchCases) {
    // Each row sets the three fields directly and reloads, so it starts from its own state and not
    // from what the row before left behind.
    GFM.allSounds = c.all;
    GFM.music = c.music;
    GFM.sounds = c.sounds;
    UIM.ReloadSoundStates();
    world.Step();
    for (const char* p = c.presses; *p; ++p) {
      // A is button 0, M is 1 and any other letter counts as S, button 2. The same numbers index
      // onLooks below.
      const int button = *p == 'A' ? 0 : *p == 'M' ? 1 : 2;
      world.Tap(*UIM.musicButtons[static_cast<std::size_t>(button)]);
    }
    EXPECT_EQ(GFM.allSounds, c.allAfter) << c.name;
    EXPECT_EQ(GFM.music, c.musicAfter) << c.name;
    EXPECT_EQ(GFM.sounds, c.soundsAfter) << c.name;
    for (int b = 0; b < 3; ++b) {
      // Sprite 0 is the on look and sprite 1 the off look.
      EXPECT_EQ(UIM.musicButtons[static_cast<std::size_t>(b)]->spriteId, UIM.musicOnOffSprites[c.onLooks[b] ? 0 : 1])
          << c.name << ": switch " << b;
    }
    EXPECT_EQ(UIM.musicTextOnOff[0]->text, c.labels[0]) << c.name;
    EXPECT_EQ(UIM.musicTextOnOff[1]->text, c.labels[1]) << c.name;
    eng::Prefs& prefs = world.engine.prefs;
    // The fallback of -1 matches neither 0 nor 1, so a value that was never stored fails the
    // check.
    EXPECT_EQ(prefs.Get("allSounds", -1), c.allAfter ? 1 : 0) << c.name;
    EXPECT_EQ(prefs.Get("music", -1), c.musicAfter ? 1 : 0) << c.name;
    EXPECT_EQ(prefs.Get("sounds", -1), c.soundsAfter ? 1 : 0) << c.name;
  }
}

TEST_F(UiTest, AllSoundsTwiceWithMusicOffPlaysTheMusicAgain) {
  world.StartGame();
  UIManager& UIM = world.UIM();
  world.GFM().music = false;
  UIM.ReloadSoundStates();
  UIM.ShowMenu(UIManager::kSettings);
  world.Tap(*UIM.musicButtons[0]);
  // The mute is checked between the taps as well; without it, a source that never reacted to the
  // switch would pass the check after the second tap.
  EXPECT_TRUE(world.GFM().AM->musicSource->mute());
  world.Tap(*UIM.musicButtons[0]);
  EXPECT_FALSE(world.GFM().AM->musicSource->mute()) << "the master switch starts the music whatever music says";
  EXPECT_FALSE(world.GFM().music);
}

TEST_F(UiTest, LosingFocusSilencesWhatTheSwitchesAllowAndNothingWhileAllSoundsAreOff) {
  world.StartGame();
  AudioManager& AM = *world.GFM().AM;
  world.backend->Focus(false);
  world.Step();
  EXPECT_TRUE(AM.musicSource->mute());
  EXPECT_TRUE(AM.soundSource1->mute());
  world.backend->Focus(true);
  world.Step();
  EXPECT_FALSE(AM.musicSource->mute());
  EXPECT_FALSE(AM.soundSource1->mute());

  world.GFM().allSounds = false;
  // The number of records so far marks where the focus change begins. The log is read instead of
  // the mute state, because a mute that is set and taken back would leave the state as it was.
  const std::size_t before = world.backend->audio().records().size();
  world.backend->Focus(false);
  world.Step();
  for (const char* channel : {"musicSource", "soundSource1"}) {
    for (const eng::AudioRecord& r : world.RecordsOf(channel, before)) {
      EXPECT_NE(r.action, eng::AudioRecord::Action::SetMute) << channel << ": nothing is started or stopped";
    }
  }
}

TEST_F(UiTest, TheQuitPanelShownTwiceIsPlacedAtTheSidesAgainAndSlidesInAgain) {
  world.StartGame();
  UIManager& UIM = world.UIM();
  world.GFM().QuitButton(true);
  world.Step(40);
  // The second press proves something only if the panel had really arrived, so these are
  // assertions that end the test.
  ASSERT_TRUE(UIManager::Shown(UIM.quitScreen));
  ASSERT_TRUE(UIManager::Shown(UIM.quitScreenBackground));
  world.GFM().QuitButton(true);
  // No step runs between the press and these checks, so the press itself must put both halves back
  // at their starting places. The panel starts at the mirror image of its background.
  EXPECT_EQ(UIM.quitScreenBackground->localPosition, UIM.quitPos);
  EXPECT_EQ(UIM.quitScreen->localPosition, UIM.quitPos * -1);
  world.Step(40);
  EXPECT_TRUE(UIManager::Shown(UIM.quitScreen));
  world.GFM().QuitButton(false);
  world.Step(40);
  // After closing, both halves must be back at the places above and below the view where they wait
  // at start-up, not at the sides they slide in from.
  EXPECT_EQ(UIM.quitScreenBackground->localPosition, (Vec3{0, -25, 0}));
  EXPECT_EQ(UIM.quitScreen->localPosition, (Vec3{0, 25, 0}));
}

TEST_F(UiTest, ThePauseSlidesInWhileTimeStandsStillAndItsClosingWaitRunsOnlyWithTime) {
  world.StartGame();
  world.EnterLevel(1, 2);
  UIManager& UIM = world.UIM();
  const eng::RoutineHandle in = UIM.StartRoutine(UIM.ShowHidePauseGame(true), "ShowHidePauseGame");
  // Time stops only after the routine has started, so everything from here on happens at time
  // scale 0.
  world.engine.time.timeScale = 0;
  EXPECT_EQ(UIM.pauseGameBackground->localPosition, UIM.pausePos) << "placed at once, moving from the end of the frame";
  world.Step(40);
  EXPECT_TRUE(UIManager::Shown(UIM.pauseGame)) << "unscaled time moves it while the game stands still";
  // The opening has no scaled wait: the routine ends although the game's time has not moved.
  EXPECT_FALSE(in.IsRunning());

  const eng::RoutineHandle out = UIM.StartRoutine(UIM.ShowHidePauseGame(false), "ShowHidePauseGame");
  world.Step(60);
  // The slide out has ended 12 units to either side, but the panel is not yet back above the view,
  // as the routine still hangs in its wait.
  EXPECT_EQ(UIM.pauseGame->localPosition, (Vec3{12, 0, 0}));
  EXPECT_EQ(UIM.pauseGameBackground->localPosition, (Vec3{-12, 0, 0}));
  EXPECT_TRUE(out.IsRunning()) << "its 0.4 s wait is scaled time";
  world.engine.time.timeScale = 1;
  // With time running again, 0.4 s is 24 frames, which fits the limit of 30.
  world.Await(out, 30, "the closing wait");
}

TEST_F(UiTest, LeavingTheGameScreenWhilePausedResumes) {
  world.StartGame();
  world.EnterLevel(1, 2);
  world.GFM().PauseGame(true);
  world.Step(40);
  // Without this assertion the later check for 1 would also pass if the game had never been
  // paused.
  ASSERT_EQ(world.engine.time.timeScale, 0);
  world.UIM().TriggerGame();
  world.Step();
  EXPECT_EQ(world.engine.time.timeScale, 1);
  EXPECT_FALSE(world.UIM().gameUI->activeSelf());
}

TEST_F(UiTest, TwoModesOpenedByOneWinUnlockClassicToItsEndThenMoving) {
  world.StartGame();
  UIManager& UIM = world.UIM();
  GameFlowManager& GFM = world.GFM();
  LockUnlocking* locks[] = {UIM.classicLock, UIM.movingLock};
  for (LockUnlocking* lock : locks) {
    // Both locks are put in the locked state by hand, because the unlock has to be seen turning
    // each of them round.
    lock->locked->SetActive(true);
    lock->unlocked->SetActive(false);
  }
  // Both flags are raised before the routine starts, as when a single win passes the thresholds of
  // two modes.
  GFM.unlockClassicMode = GFM.unlockMovingMode = true;
  const eng::RoutineHandle unlocking = UIM.StartRoutine(UIM.UnlockModes(), "UnlockModes");
  // Read before any step, so a later difference in y means that the moving padlock's animation has
  // begun.
  const float movingPadlockAt = UIM.movingLock->lockedLock->localPosition.y;
  int classicDone = -1, movingStarted = -1;
  for (int frame = 0; frame < 200 && unlocking.IsRunning(); ++frame) {
    world.Step();
    if (classicDone < 0 && !UIM.classicLock->locked->activeSelf()) classicDone = frame;
    if (movingStarted < 0 && UIM.movingLock->lockedLock->localPosition.y != movingPadlockAt) movingStarted = frame;
  }
  EXPECT_FALSE(unlocking.IsRunning());
  // This must hold before the comparison: with classicDone still at -1, the moving lock could
  // start first and the next check would pass. If the moving lock never starts, its -1 fails the
  // next check.
  ASSERT_GE(classicDone, 0);
  EXPECT_GT(movingStarted, classicDone) << "moving waits for the classic animation";
  EXPECT_FALSE(GFM.unlockClassicMode);
  EXPECT_FALSE(GFM.unlockMovingMode);
  for (LockUnlocking* lock : locks) {
    EXPECT_FALSE(lock->locked->activeSelf());
    EXPECT_TRUE(lock->unlocked->activeSelf());
    EXPECT_EQ(lock->unlocked->localScale, (Vec3{1, 1, 1}));
    // The padlock has to end at or below kGoneAt, and the unlocked picture at exactly its full
    // scale.
    EXPECT_LE(lock->lockedLock->localPosition.y, LockUnlocking::kGoneAt);
  }
}

}  // namespace
}  // namespace uitest
