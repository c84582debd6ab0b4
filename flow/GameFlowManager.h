// The central flow object of the main scene: brings the managers up at start-up, keeps the
// stored settings, moves the player between the menus and a level, controls the level from
// outside the board (restart, hint, next level, pause, quit, back key), and records results.
#pragma once

#include <optional>
#include <string>

#include "data/DailyProgress.h"
#include "data/SingleLevel.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "flow/FlowLevelHost.h"
#include "gen/Daily.h"
#include "sound/SoundSwitches.h"
#include "ui/ModeProgress.h"

class AudioManager;
class ClassicLevelManager;
class ClassicScrollScript;
class DailyMenu;
class GameManager;
class HintsManager;
class LevelManager;
class LevelSelectionButton;
class LoadedLevelManager;
class LocalizationManager;
class MovingLevelManager;
class MovingScrollScript;
class ResolutionManager;
class UIManager;
class YummyLevelManager;
class YummyScrollScript;
struct Save;
namespace eng {
class Sprite;
}

// The player's sound switches (stored with the settings) and the modes' progress flags are the
// flow's; the scene hands them to the sound player and the interface.
class GameFlowManager : public eng::Node, public SoundSwitches, public ModeProgress {
 public:
  ~GameFlowManager() override;
  // --- references wired in the scene ---------------------------------------------------------
  LevelManager* LM = nullptr;
  HintsManager* HM = nullptr;
  UIManager* UIM = nullptr;
  GameManager* GM = nullptr;
  LocalizationManager* LcM = nullptr;
  ResolutionManager* RM = nullptr;
  AudioManager* AM = nullptr;
  LoadedLevelManager* LLM = nullptr;
  // The three level-selection pages and their scroll positioners.
  ClassicLevelManager* CLM = nullptr;
  YummyLevelManager* YLM = nullptr;
  MovingLevelManager* MLM = nullptr;
  ClassicScrollScript* CSS = nullptr;
  YummyScrollScript* YSS = nullptr;
  MovingScrollScript* MSS = nullptr;
  // The daily entries of the main menu and the preparing screen.
  DailyMenu* DM = nullptr;

  // --- scene values --------------------------------------------------------------------------
  // Full-screen splash picture shown during start-up, and the root of the game's objects.
  eng::Sprite* splashScreen = nullptr;
  eng::Node* gameParent = nullptr;
  // Carrots over all modes that open the classic and the moving mode. Classic opens after
  // about five yummy levels; moving after some twenty levels of yummy and classic play.
  int starsForClassicMode = 12;
  int starsForMovingMode = 60;

  // The level's host: where the board's and the runner's calls out go.
  FlowLevelHost levelHost{*this};

  // --- start-up (first frame of the main scene) ----------------------------------------------
  // The start-up routine: layout, language, sound keys, data files, save, hint timer, menus,
  // sound, in this order.
  eng::Routine Initialization();
  // True on the first start after installation or of a build with a newer data version; the
  // version is then stored.
  bool CheckFirstRun();
  // Keeps the splash up until start-up has finished, fades it, then brings the main menu in.
  eng::Routine SplashHideAfterGameLoading();
  // Pushes the saved progress into the three selection pages, checks the mode locks and
  // writes the save file.
  eng::Routine ReloadLevelMenus();
  void LoadAndCheckClassicLevels(Save& save);
  void LoadAndCheckYummyLevels(Save& save);
  void LoadAndCheckMovingLevels(Save& save);
  // The carrots over all modes and the thresholds into the classic and moving pages, which
  // decide their locks.
  void CheckLocksAndBadges();
  // Start-up has finished.
  bool GameStarted() const { return gameStarted; }

  // --- stored settings -----------------------------------------------------------------------
  // Stores 1 under each missing sound key.
  void CheckIfSoundExists();
  // The three switches from their keys (exactly 1 is on), then shown on the settings page.
  void LoadSoundStates();
  // Stores the three switches and writes the preferences out.
  void SaveOnlySound();
  // True when a language is stored; otherwise stores 1 and reports false.
  bool CheckIfLanguageExists();
  // Applies the stored language.
  void LoadLanguage();
  // Stores a language id; it reaches the disk with the next write of the preferences.
  void SaveOnlyLanguage(int language);

  // --- level play control --------------------------------------------------------------------
  // Starts the level of a selection page's button.
  void LoadLevel(const LevelSelectionButton& btn);
  // Leaves the level to its mode's selection page.
  void ShowLevelsMenu();
  // Starts the level again from its first layout.
  void Restart();
  eng::Routine RestartLevel();
  // Plays the level's stored solution; spends a hint except on a mode's first level.
  void ShowHint();
  eng::Routine Hint();
  // After a win: the next level of the same mode.
  void LoadNextLevel();
  eng::Routine LoadNext();
  // true pauses (time stands still, the pause panel comes in), false resumes.
  void PauseGame(bool pauseUnpause);
  eng::Routine Pause(bool pauseUnpause);
  // true shows the quit panel, false hides it.
  void QuitButton(bool sH);
  // Stores the hint timer, writes the save file and ends the program.
  void ExitApplication();
  // The back key's five cases, checked once a frame.
  void CheckBackKey();

  // --- result recording ----------------------------------------------------------------------
  // Records the level just won, of mode levelType, over three frames: best result, next
  // level, total; the last level of a mode may set the mode's completion flag.
  eng::Routine SaveResult(int levelType);
  // The hint budget and timer into the save file.
  void SaveHintsCount();

  // --- the day's puzzle ----------------------------------------------------------------------
  // The date the daily entries open: the device's local date unless fixed (--today, tests).
  std::optional<levelgen::Date> fixedToday;
  levelgen::Date Today() const;
  // The player's dailies, read at start-up and written on each daily win; the save file never
  // holds them.
  DailyProgress dailyProgress;
  // Today's daily of a mode (the menu's entry), or the daily of any date (--daily): the
  // preparing screen shows while the level is made in slices, then the level opens.
  void OpenDaily(int mode);
  void OpenDaily(int mode, const levelgen::Date& date);
  eng::Routine PrepareDaily(int mode, levelgen::Date date);
  bool PreparingDaily() const { return preparing.IsRunning(); }
  // Calls the preparation off (back key, focus lost): the level being made is dropped and
  // nothing opens.
  void CancelDaily();
  // Records the won daily in the daily progress: the day's best carrots and the streak.
  eng::Routine SaveDailyResult();
  // The streak and today's date on the menu's daily entries.
  void RefreshDailyEntries();
  // The daily in play or last played, and its day (days since 1970-01-01).
  const std::optional<SingleLevel>& DailyLevel() const { return dailyLevel; }
  int DailyDay() const { return dailyDay; }

 protected:
  void OnFirstFrame() override;

 private:
  // Parse the levels and the hints file; a working copy gone missing since the first run is
  // copied again from the package once before the error is let through.
  void LoadLevelsFile();
  void LoadHintsFile();
  // The hint budget's calls out (save, interface, level type) wired to this scene.
  void WireHintsManager();
  // Greys out the hint, restart and undo buttons while a bought hint plays.
  void DisableButtonsDuringHint();

  // Stored-preference keys.
  const std::string key1 = "allSounds";
  const std::string key2 = "music";
  const std::string key3 = "sounds";
  const std::string key4 = "language";
  const std::string key5 = "firstRunOfTheGame";
  bool gameStarted = false;
  // Data version of this build; a higher one than stored makes the next start a first run.
  int version = 0;
  int backKeyHandler = 0;
  // The Hint routine of a bought hint, from the press until its playback starts.
  eng::RoutineHandle hintStarting;
  // The day's level: the preparation under way, the level once made, its day, and whether a
  // win counts for the progress (only a daily opened on its own day does).
  eng::RoutineHandle preparing;
  std::optional<SingleLevel> dailyLevel;
  int dailyDay = -1;
  bool dailyCounts = false;
  int focusListener = 0;
};
