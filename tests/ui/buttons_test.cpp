// [ui][buttons] Every button of the interface as the player taps it: one click, heard before
// the action, and the action of its handler; the faster control's press and release; the
// language buttons relabelling the whole interface.
#include "UiWorld.h"

#include <functional>
#include <string>
#include <vector>

#include "board/GameManager.h"
#include "data/HintsManager.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/TextMesh.h"
#include "flow/ButtonsManager.h"
#include "flow/GameFlowManager.h"
#include "sound/AudioManager.h"
#include "ui/HoldButton.h"
#include "ui/LocalizationManager.h"
#include "runner/Bunny.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

using eng::Vec3;

// One button: the screen it is on, how to find it, and what its press must have done.
struct Press {
  // Streamed into every check on the entry, so a failure names the button and not just a row of
  // the table.
  const char* name;
  // May be left null: the press then starts from whatever screen the entry before it ended on.
  std::function<void(UiWorld&)> screen;
  // A function and not a stored pointer, so the node is looked up when its turn comes, after the
  // earlier presses have changed the interface.
  std::function<eng::Node*(UiWorld&)> button;
  // Runs once, after the tap. It may step the world itself when the result needs a slide or a
  // reload to finish.
  std::function<bool(UiWorld&)> done;
};

// The frame after ShowMenu lets the page change take effect before a button on it is looked up or
// tapped.
void Menu(UiWorld& w, int page) {
  w.UIM().ShowMenu(page);
  w.Step();
}
// Follows a path of child names down from a menu page. "BottomButtons/SettingsButton" is cut at
// the slash at index 13: first BottomButtons is looked up, then SettingsButton, and the rest
// becomes empty. A name that isn't found ends the walk with null, and an empty path gives the page
// itself.
eng::Node* Child(UiWorld& w, int page, const char* path) {
  eng::Node* n = w.UIM().menuObjects[static_cast<std::size_t>(page)];
  std::string rest = path;
  while (n && !rest.empty()) {
    const std::size_t slash = rest.find('/');
    // Without a slash, find gives npos and substr takes the whole rest, so the last name needs no
    // case of its own.
    n = n->FindChild(rest.substr(0, slash));
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
  }
  return n;
}
bool PageShown(UiWorld& w, int page) { return w.UIM().menuObjects[static_cast<std::size_t>(page)]->activeSelf(); }
// Enters level 2 of mode 1 only when the HUD is not up yet, so entries that follow each other
// share one running level. The 60 frames pass in both cases.
void InLevel(UiWorld& w) {
  if (!w.UIM().gameUI->activeSelf()) w.EnterLevel(1, 2);
  w.Step(60);
}

// The table is one long walk through the interface, so the order of its entries matters: "home
// from settings" needs the settings page that the entry before it opened. The three sound switches
// build on each other as well: the sounds switch leaves allSounds off, and the next entry turns it
// on again.
TEST_F(UiTest, EveryButtonClicksOnceAndDoesWhatItStandsFor) {
  world.StartGame();
  const Press presses[] = {
      {"settings", [](UiWorld& w) { Menu(w, 0); }, [](UiWorld& w) { return Child(w, 0, "BottomButtons/SettingsButton"); },
       [](UiWorld& w) { return PageShown(w, UIManager::kSettings); }},
      {"home from settings", nullptr, [](UiWorld& w) { return Child(w, 4, "HomeButton"); },
       [](UiWorld& w) { return PageShown(w, UIManager::kHome); }},
      {"info", nullptr, [](UiWorld& w) { return Child(w, 0, "BottomButtons/InfoButton"); },
       [](UiWorld& w) { return PageShown(w, UIManager::kInfo); }},
      {"home from info", nullptr, [](UiWorld& w) { return Child(w, 5, "HomeButton"); },
       [](UiWorld& w) { return PageShown(w, UIManager::kHome); }},
      {"yummy mode", nullptr, [](UiWorld& w) { return Child(w, 0, "ModeButtons/YummyButton/Unlocked/Touch"); },
       [](UiWorld& w) { return PageShown(w, UIManager::kYummyLevels); }},
      {"home from a level page", nullptr, [](UiWorld& w) { return Child(w, 2, "HomeButton"); },
       [](UiWorld& w) { return PageShown(w, UIManager::kHome); }},
      {"quit", nullptr, [](UiWorld& w) { return Child(w, 0, "BottomButtons/QuitButton"); },
       [](UiWorld& w) {
         // The panel slides, and Shown does not hold while it is still on its way.
         w.Step(40);
         return UIManager::Shown(w.UIM().quitScreen);
       }},
      {"quit: no", nullptr, [](UiWorld& w) { return w.ui().quitNoButton; },
       [](UiWorld& w) {
         w.Step(40);
         // An exact comparison: the slide has to end on 25 itself, not merely near it.
         return w.UIM().quitScreen->localPosition.y == 25;
       }},
      {"music switch", [](UiWorld& w) { Menu(w, 4); }, [](UiWorld& w) { return w.UIM().musicButtons[1]; },
       [](UiWorld& w) { return !w.GFM().music; }},
      {"sounds switch", nullptr, [](UiWorld& w) { return w.UIM().musicButtons[2]; },
       [](UiWorld& w) { return !w.GFM().sounds && !w.GFM().allSounds; }},
      {"all sounds switch", nullptr, [](UiWorld& w) { return w.UIM().musicButtons[0]; },
       [](UiWorld& w) { return w.GFM().allSounds; }},
      {"German", nullptr, [](UiWorld& w) { return Child(w, 4, "Languages/German"); },
       [](UiWorld& w) { return w.ui().LcM->LangM->LoadedCulture().code == "de"; }},
      {"English", nullptr, [](UiWorld& w) { return Child(w, 4, "Languages/English"); },
       [](UiWorld& w) { return w.ui().LcM->LangM->LoadedCulture().code == "en"; }},
      {"pause", InLevel, [](UiWorld& w) { return w.ui().pauseButton; },
       [](UiWorld& w) {
         w.Step(40);
         return UIManager::Shown(w.UIM().pauseGame) && w.engine.time.timeScale == 0;
       }},
      {"resume", nullptr, [](UiWorld& w) { return w.ui().resumeButton; },
       [](UiWorld& w) {
         w.Step(40);
         return !UIManager::Shown(w.UIM().pauseGame) && w.engine.time.timeScale == 1;
       }},
      {"undo with nothing to undo", nullptr, [](UiWorld& w) { return w.UIM().stepBackBtn; },
       [](UiWorld& w) { return w.main.board.GM->movesHistory.empty(); }},
      {"restart", nullptr, [](UiWorld& w) { return w.UIM().restartGameBtn; },
       [](UiWorld& w) {
         // The restart takes several frames, so the check waits for play to begin again and only
         // then looks at the HUD.
         w.StepUntil([&] { return w.main.board.GM->playing; }, 300, "the restarted level");
         return w.UIM().gameUI->activeSelf();
       }},
      {"hint", InLevel, [](UiWorld& w) { return w.UIM().hintsGameBtn; },
       [](UiWorld& w) { return w.GFM().HM->currentHintCount == 4; }},
      {"back to the level page", InLevel, [](UiWorld& w) { return w.ui().backButton; },
       [](UiWorld& w) { return PageShown(w, UIManager::kYummyLevels) && !w.UIM().gameUI->activeSelf(); }},
  };
  for (const Press& p : presses) {
    if (p.screen) p.screen(world);
    eng::Node* button = p.button(world);
    // Stops the whole test, because the tap below dereferences the button and the later entries
    // count on this one's screen.
    ASSERT_NE(button, nullptr) << p.name;
    // Counted afresh before each tap. A silent button and one that clicks twice both miss the
    // expected clicks + 1.
    const int clicks = world.Clicks();
    world.Tap(*button);
    EXPECT_EQ(world.Clicks(), clicks + 1) << p.name;
    EXPECT_TRUE(p.done(world)) << p.name;
  }
}

TEST_F(UiTest, TheClickComesBeforeTheActionEvenWhenTheActionSilencesIt) {
  world.StartGame();
  Menu(world, UIManager::kSettings);
  // Marks the end of the audio log, so that only records made by the tap are read below.
  const std::size_t from = world.backend->audio().records().size();
  world.Tap(*world.UIM().musicButtons[0]);
  const std::vector<eng::AudioRecord> click = world.RecordsOf("buttonsSource", from);
  // An assert, since front() and back() on an empty list would be undefined. Two records are the
  // least that can show an order: the click and the mute.
  ASSERT_GE(click.size(), 2u);
  EXPECT_EQ(click.front().action, eng::AudioRecord::Action::Play);
  EXPECT_FALSE(click.front().mute) << "heard";
  EXPECT_EQ(click.back().action, eng::AudioRecord::Action::SetMute) << "then all sounds go off";
  EXPECT_TRUE(click.back().mute);
}

TEST_F(UiTest, TheFasterButtonSendsOneCallWhenPressedAndOneWhenReleased) {
  world.StartGame();
  world.EnterLevel(2, 2);
  Bunny& bunny = *world.main.board.GM->bunnyScript;
  // Taken once and used for both the press and the release, so the finger goes up where it went
  // down.
  const eng::Vec2 at = world.ScreenOf(*world.UIM().fasterBtn);
  auto press = [&] {
    world.backend->Down(at.x, at.y);
    world.Step(5);
  };
  auto release = [&] {
    world.backend->Up(at.x, at.y);
    world.Step();
  };
  ASSERT_TRUE(bunny.runningCor) << "the countdown runs";
  press();
  EXPECT_FALSE(bunny.runningCor) << "the first press ends the countdown";
  release();
  // Read after the first press and release, which only served to end the countdown, so the sums
  // below cover the second pair alone.
  int clicks = world.Clicks();
  press();
  EXPECT_EQ(bunny.duration, Bunny::kFastDuration) << "fast while held";
  EXPECT_EQ(world.Clicks(), clicks + 1) << "one call on the way down";
  release();
  EXPECT_EQ(bunny.duration, Bunny::kSlowDuration) << "slow once released";
  EXPECT_EQ(world.Clicks(), clicks + 2) << "one call on the way up";

  // Held when the level screen goes away, it is let go.
  press();
  // The finger is still down here. The speed must already be slow before the release at the end of
  // the test, which only lifts the finger.
  world.GFM().ShowLevelsMenu();
  world.Step();
  EXPECT_EQ(bunny.duration, Bunny::kSlowDuration);
  release();
}

TEST_F(UiTest, ALanguageButtonRelabelsEveryScreenAndTheSwitchesKeepTheirOnOff) {
  world.StartGame();
  // The flag is written directly, without the switch, so ReloadSoundStates has to bring the labels
  // in line before the language changes.
  world.GFM().music = false;
  world.UIM().ReloadSoundStates();
  Menu(world, UIManager::kSettings);
  world.Tap(*Child(world, 4, "Languages/French"));
  world.Step();
  LocalizationManager& LcM = *world.ui().LcM;
  EXPECT_EQ(LcM.UI_ClassicMode->text, "Classique");
  EXPECT_EQ(LcM.UI_Settings[1]->text, "Options");
  EXPECT_EQ(Child(world, 5, "Title")->As<eng::TextMesh>()->text, "Infos") << "the info page's title follows";
  EXPECT_EQ(world.UIM().musicTextOnOff[0]->text, "Non") << "music stays off";
  EXPECT_EQ(world.UIM().musicTextOnOff[1]->text, "Oui");
  eng::TextMesh* pauseRestart = world.UIM().pauseGame->FindChild("Restart")->FindChild("RestartLabel")->As<eng::TextMesh>();
  EXPECT_EQ(pauseRestart->text, "Recommencer");
  EXPECT_EQ(pauseRestart->fontSize, 5.4f) << "sized as the pause panel's texts";
  // The fallback is 0, so reading 4 proves that the choice was written to the preferences.
  EXPECT_EQ(world.engine.prefs.Get("language", 0), 4);
}

}  // namespace
}  // namespace uitest
