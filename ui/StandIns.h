// Stand-ins for the parts of the game the interface calls before they are built: the flow
// object, the level in play and its board builder, the runner and the sound player. Each holds
// only what the interface reads or calls, under the names the real classes have, does the
// interface-side part of its operation where the interface relies on it, and writes every call
// to one call log so tests can see what was asked for and in which order. Each class goes
// from here when its real one arrives.
#pragma once

#include <string>
#include <vector>

#include "data/HintRecords.h"
#include "engine/Node.h"

class HintsManager;
class LevelSelectionButton;
class LocalizationManager;
class UIManager;

// The calls made to the stand-ins, oldest first ("AM.PlayButtonSound", "GFM.ShowHint", ...).
std::vector<std::string>& StandInCalls();

// The sound player: music, effects and the button click.
class AudioManager : public eng::Node {
 public:
  // Plays the button click.
  void PlayButtonSound();
  // Plays effect clip `idOfClip` of the clip table.
  void PlayAudioClip(int idOfClip);
  // Starts (true) or stops the music rotation.
  void StartOrStopMusic(bool startOrStop);
  // Enables (true) or silences the sound effects.
  void StartOrStopSounds(bool startOrStop);
};

// The runner: only its faster control is pressed from the interface.
class Bunny : public eng::Node {
 public:
  // The faster button went down, and came up again.
  void FasterPressed();
  void FasterReleased();
};

// The board builder: the loaded level's bounds and best results.
class LoadedLevelManager : public eng::Node {
 public:
  int movesForThreeStars = 0;
  int bestMoves = 0;
  // Best carrots stored for this level, 0-3.
  int bestStars = 0;
  int timeToStart = 0;
};

// The level in play.
class GameManager : public eng::Node {
 public:
  // LevelType of the level and its position in its mode's list, from 0.
  int typeOfThisLevel = 0;
  int thisLevelID = 0;
  // Carrots of this attempt.
  int collectedStars = 0;
  // A hint is being played.
  bool enabledHint = false;
  // The moves made; its length is the move count.
  std::vector<MovesHistory> movesHistory;
  // Blocks the in-level buttons at the end of a level.
  eng::Node* panelBlockingButtons = nullptr;
  // The runner.
  Bunny* bunny = nullptr;

  // Lays out level `id` (from 1) of mode `type` and starts it.
  void InitiateLevel(int type, int id);
  // Ends the running level.
  void StopPlaying();
  // Hides the hint markers.
  void HideHint();
  // Takes the last move back.
  void BackupFromMove();
};

// The flow object: the sound switches, the unlock and completion flags, and the operations the
// button handlers forward to.
class GameFlowManager : public eng::Node {
 public:
  UIManager* UIM = nullptr;
  GameManager* GM = nullptr;
  LoadedLevelManager* LLM = nullptr;
  HintsManager* HM = nullptr;
  LocalizationManager* LcM = nullptr;
  AudioManager* AM = nullptr;

  bool allSounds = true, music = true, sounds = true;
  bool completedClassicLevels = false, completedStarLevels = false, completedMovingLevels = false;
  bool unlockClassicMode = false, unlockMovingMode = false;
  int starsForClassicMode = 30, starsForMovingMode = 60;

  // Stores the three sound switches, and the language id.
  void SaveOnlySound();
  void SaveOnlyLanguage(int language);
  // Pauses (true) or resumes the game: the pause panel slides, the time scale follows.
  void PauseGame(bool pauseUnpause);
  // Shows (true) or hides the quit panel.
  void QuitButton(bool sH);
  // Stores the hint timer and the save, then ends the program.
  void ExitApplication();
  // Leaves the level to its selection page.
  void ShowLevelsMenu();
  void Restart();
  void ShowHint();
  void LoadNextLevel();
  // Starts the level of a selection page's button.
  void LoadLevel(const LevelSelectionButton& btn);
};
