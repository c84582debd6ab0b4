// The single interface object of the game: the menu pages, the logo and mode buttons, the
// sound switches, the quit, pause and result panels, the in-level HUD and the flying texts.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class Button;
class Sprite;
class TextMesh;
}  // namespace eng

class CompleteMrkva;
class AudioManager;
class GameManager;
class HintsManager;
class LoadedLevelManager;
class LocalizationManager;
struct ModeProgress;
struct SoundSwitches;
class LockUnlocking;

class UIManager : public eng::Node {
 public:
  // Menu page ids (index into menuObjects).
  static constexpr int kHome = 0, kClassicLevels = 1, kYummyLevels = 2, kMovingLevels = 3, kSettings = 4,
                       kInfo = 5;
  // The tint of a disabled button's picture, and of an enabled one.
  static constexpr eng::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1}, kEnabledTint{1, 1, 1, 1};

  // --- menus, set by the scene ------------------------------------------------------------
  // The menu pages by page id.
  std::vector<eng::Node*> menuObjects;
  eng::Node* logo = nullptr;
  // The mode buttons of the main menu, top to bottom.
  eng::Node *firstModeButton = nullptr, *secondModeButton = nullptr, *thirdModeButton = nullptr;
  eng::Node *quitScreenBackground = nullptr, *quitScreen = nullptr;
  LockUnlocking *classicLock = nullptr, *movingLock = nullptr;
  // Sprite ids of a sound switch: [0] on, [1] off.
  std::array<int, 2> musicOnOffSprites{-1, -1};
  // The switches: [0] all sounds, [1] music, [2] sounds.
  std::array<eng::Sprite*, 3> musicButtons{};
  // On/Off labels: [0] of the music switch, [1] of the sounds switch.
  std::array<eng::TextMesh*, 2> musicTextOnOff{};
  eng::Node* gameUI = nullptr;
  eng::Node* gameBackground = nullptr;
  eng::Node *gameWonBackground = nullptr, *gameWon = nullptr;
  eng::Node *pauseGameBackground = nullptr, *pauseGame = nullptr;
  eng::Node *startPlayingText = nullptr, *pathCompleteText = nullptr;
  // The full-screen input blocker.
  eng::Button* overlyOverlayingImage = nullptr;
  // Result-panel buttons: back to the selection page, home, replay, next; the hint button of
  // the lost panel; the blocker over them while the panel comes in.
  eng::Button *home = nullptr, *levels = nullptr, *next = nullptr, *restart = nullptr;
  eng::Sprite *nextSpr = nullptr, *restartSpr = nullptr;
  eng::Button* hintsWonPanel = nullptr;
  eng::Node* buttonsBlocker = nullptr;

  // --- what the interface shows and who it tells, set by the scene ------------------------
  // The level in play and its loaded record, the hints, the texts and the sound player.
  GameManager* GM = nullptr;
  LoadedLevelManager* LLM = nullptr;
  HintsManager* HM = nullptr;
  LocalizationManager* LcM = nullptr;
  AudioManager* AM = nullptr;
  // The player's sound switches and the modes' progress flags, as the flow keeps them.
  SoundSwitches* switches = nullptr;
  ModeProgress* progress = nullptr;
  // What the interface asks of the flow: resume a paused level, store the sound switches.
  struct Links {
    std::function<void(bool)> pauseGame;
    std::function<void()> storeSoundSwitches;
  } links;
  // The day's puzzle: the streak as it stands (for the won panel of a daily), and the day of
  // the month shown in the HUD's level number.
  std::function<int()> dailyStreak;
  int dailyDayOfMonth = 1;

  // Resting places of the logo and the mode buttons after their entrance (the screen layout
  // rewrites logoPos), and the starting places of the sliding panels' backgrounds.
  eng::Vec3 logoPos{0, 5.75f, 0};
  eng::Vec3 firstBpos{0, 1, 0}, secondBpos{0, -1.75f, 0}, thirdBpos{0, -4.5f, 0};
  eng::Vec3 winPos{0, 25, 0};
  eng::Vec3 quitPos{-12, 0, 0};
  eng::Vec3 pausePos{0, -25, 0};

  // --- HUD and result panel, set by the scene ---------------------------------------------
  // Carrot icons of the HUD and the header of each mode (by LevelType).
  std::array<eng::Node*, 3> topMrkvas{};
  std::array<eng::Node*, 3> topPanels{};
  eng::Button *restartGameBtn = nullptr, *hintsGameBtn = nullptr, *fasterBtn = nullptr, *stepBackBtn = nullptr;
  eng::Sprite *restartGameSpr = nullptr, *hintsGameSpr = nullptr, *fasterSpr = nullptr, *stepBackSpr = nullptr;
  eng::TextMesh* hintsGameText = nullptr;
  eng::TextMesh *wonPanelHeader = nullptr, *solvedInText = nullptr, *targetBestText = nullptr;
  std::array<CompleteMrkva*, 3> wonMrkvas{};
  eng::TextMesh* hintsTextWonPanel = nullptr;
  // The pointing hand that steers the player home after a mode unlock.
  eng::Sprite* cursor = nullptr;
  eng::TextMesh *movesCountText = nullptr, *targetMovesText = nullptr, *bestMovesText = nullptr,
                *levelNumText = nullptr;
  // [0] the move numbers of yummy levels, [1] [2] the brackets and [3] the slash of the hint
  // counters.
  std::array<std::string, 4> stringsUsedInUI{"-", "(", ")", "/"};

  // --- menus ------------------------------------------------------------------------------
  // Routine: the logo and the mode buttons come in one after another.
  eng::Routine ShowLogoAndButtonsInMainMenu();
  // Hides both flying texts and puts them back at their starting place on the left.
  void HideMovingTexts();
  // Shows page id and hides all others (an id outside 0-5 hides them all).
  void ShowMenu(int id);
  void HideMenus();
  // Switches between the game screen and the menus; leaving stops the level. Either way a
  // shown pause panel is closed.
  void TriggerGame();
  // Shows the stored switch states on the settings page.
  void ReloadSoundStates();
  // The three sound switches.
  void AllSoundsTrigger();
  void MusicTrigger();
  void SoundsTrigger();
  // The application gained or lost focus: music and effects follow while all sounds are on.
  void OnFocusChanged(bool hasFocus);
  // Shows (true) or hides the full-screen input blocker.
  void EnableDisablingOverlay(bool YN);
  // Routines: the quit and the pause panel slide in (true) or out.
  eng::Routine ShowHideQuitGame(bool showHide);
  eng::Routine ShowHidePauseGame(bool showHide);
  // Routine: the mode locks whose unlock is due open, classic first.
  eng::Routine UnlockModes();
  // Routine: leaves only the home button usable on the result panel.
  eng::Routine ForcePlayerToGoToMenuAndSeeSomeShit();

  // --- HUD and result panel ---------------------------------------------------------------
  // Fills the HUD for the level just started.
  void SetAllLevelTexts();
  void RefreshMovesCount();
  // The hint counters and which in-level buttons may be pressed.
  void RefreshHintsCount();
  // Routine: the start banner (go) or the path-complete banner flies across.
  eng::Routine AnimGoOrComplCoroutine(bool go);
  // Routines: the result panel comes in as the won or the lost panel.
  eng::Routine ShowGameWon();
  eng::Routine ShowGameLost();
  // Routine: the earned carrots pop up one after another.
  eng::Routine ShowMrkvas();
  // Routine: the result panel slides in (true) or out.
  eng::Routine SlideGameWon(bool inOut);
  // Routine: the result panel goes away and its carrots are hidden.
  eng::Routine HideGameWon();
  // The result panel's home button: main menu, then any mode unlock that is due.
  void HideGameShowMenu();
  // Routine: the hand taps at the home button until it is pressed.
  eng::Routine MoveWithCursor();

  // The starting place of the logo and the mode buttons' entrance, and where the three panels
  // wait: called once before the interface's first frame.
  void InitialPlacement();
  // True when a panel is at its shown place, local (0, 0, 0).
  static bool Shown(const eng::Node* panel);
  // True while the result panel is anywhere but at one of its resting places off-screen:
  // shown, or still sliding in (its buttons work while it slides).
  bool ResultPanelUp() const;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { InitialPlacement(); }

 private:
  // The result panel's buttons for a daily (replay and home) or a numbered level (levels,
  // replay, and next or home as the panel decides).
  void PlaceResultButtons(bool daily);
  // Enables or disables a button and tints its picture to match.
  static void SetButtonEnabled(eng::Button* button, eng::Sprite* picture, bool enabled);
  // Hides a pair of objects, puts them at their starting places and shows them again.
  static void PlacePair(eng::Node* background, eng::Node* panel, eng::Vec3 backgroundPos);
  // Starts the tweens that move a pair of objects to their places in `seconds`.
  void MovePair(eng::Node* background, eng::Vec3 backgroundTo, eng::Node* panel, eng::Vec3 panelTo, float seconds);
  void Slide(eng::Node* node, eng::Vec3 to, float seconds);
  // The slide under way of each panel object that has slid.
  std::vector<std::pair<eng::Node*, eng::RoutineHandle>> slides_;
  // A sound switch's picture and label.
  void ShowSwitch(int button, bool on);
  void ShowLabel(int label, bool on);
};
