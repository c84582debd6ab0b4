// The interface's language: chosen from the device on the first start, switched by the language
// buttons of the settings page; writes the current language's texts and font sizes into the
// interface's labels.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Localization.h"
#include "engine/TextMesh.h"

class LocalizationManager {
 public:
  // Stores a language id as the language preference (the flow object's SaveOnlyLanguage).
  std::function<void(int language)> saveOnlyLanguage;
  // Puts the On/Off words back on the sound switches by their state (the menu's
  // ReloadSoundStates).
  std::function<void()> reloadSoundStates;
  // Writes again the texts built from several keys and numbers (the daily entries' streak).
  std::function<void()> reloadComposedTexts;

  // Keys of the 37 interface texts in the language tables.
  std::string YummyModeKey = "YummyMode";
  std::string ClassicModeKey = "ClassicMode";
  std::string MovingModeKey = "MovingMode";
  std::string HomeBtnKey = "HomeBtn";
  std::string NextKey = "Next";
  std::string OnKey = "On";
  std::string OffKey = "Off";
  std::string BackKey = "Back";
  std::string SettingsKey = "Settings";
  std::string InfoKey = "Info";
  std::string QuitKey = "Quit";
  std::string InfoTextKey = "InfoText";
  std::string MusicKey = "Music";
  std::string SoundsKey = "Sounds";
  std::string MoveKey = "Move";
  std::string TargetKey = "Target";
  std::string BestKey = "Best";
  std::string LevelKey = "Level";
  std::string RestartKey = "Restart";
  std::string HintKey = "Hint";
  std::string FasterKey = "Faster";
  std::string UndoKey = "Undo";
  std::string StartPlayingKey = "StartPlaying";
  std::string PathCompleteKey = "PathComplete";
  std::string LevelCompleteKey = "LevelComplete";
  std::string SolvedInMovesKey = "SolvedInMoves";
  std::string LevelsKey = "Levels";
  std::string ReplayKey = "Replay";
  std::string CollectedStarsKey = "CollectedStars";
  std::string _completedKey = "_completed";
  std::string _movesKey = "_moves";
  std::string GameLostKey = "GameLost";
  std::string TryAgainKey = "TryAgain";
  std::string OrUseHintKey = "OrUseHint";
  std::string ReallyQuitKey = "ReallyQuit";
  std::string GamePausedKey = "GamePaused";
  std::string ResumeKey = "Resume";

  // The current language's texts, one per key; the menus and panels build their lines from them.
  std::string YummyMode, ClassicMode, MovingMode, HomeBtn, Next, On, Off, Back, Settings, Info,
      Quit, InfoText, Music, Sounds, Move, Target, Best, Level, Restart, Hint, Faster, Undo,
      StartPlaying, PathComplete, LevelComplete, SolvedInMoves, Levels, Replay, CollectedStars,
      _completed, _moves, GameLost, TryAgain, OrUseHint, ReallyQuit, GamePaused, Resume;

  // The localization facility's shared manager, taken by Init.
  eng::Localization* LangM = nullptr;

  // The interface's text meshes, set by the scene.
  eng::TextMesh *UI_YummyMode = nullptr, *UI_ClassicMode = nullptr, *UI_MovingMode = nullptr,
                *UI_Next = nullptr, *UI_Back = nullptr, *UI_Info = nullptr, *UI_Quit = nullptr,
                *UI_InfoText = nullptr, *UI_Music = nullptr, *UI_Sounds = nullptr, *UI_Move = nullptr,
                *UI_Target = nullptr, *UI_Best = nullptr, *UI_Level = nullptr, *UI_Restart = nullptr,
                *UI_Faster = nullptr, *UI_Undo = nullptr, *UI_StartPlaying = nullptr,
                *UI_PathComplete = nullptr, *UI_HeaderWonLost = nullptr, *UI_SolvedInMoves = nullptr,
                *UI_Replay = nullptr, *UI_ReallyQuit = nullptr, *UI_GamePaused = nullptr,
                *UI_Resume = nullptr;
  // Text meshes that show the same text in several places; the three mode arrays hold at least two,
  // UI_PausedTexts (sized only) at least three.
  std::vector<eng::TextMesh*> UI_YummyModeSmall, UI_ClassicModeSmall, UI_MovingModeSmall, UI_HomeBtn,
      UI_MusicSoundOnOff, UI_Settings, UI_Hint, UI_Levels, UI_PausedTexts;

  // Takes the facility's shared manager, opening the packaged tables on first use.
  void Init();
  // First start without a stored language: the device's language, its texts and font sizes.
  void FirstStart();
  // Picks the language from the device's culture or, failing that, its language name.
  void SetLanguageOnStart();
  // Applies a language id (1-6; others keep the language), stores it, reloads every label.
  void ChangeLanguagetTo(int langID);
  // Reads all 37 texts of the current language and writes them into the labels.
  void ReloadAllStrings();
  // The font sizes of the labels whose translations run long, for a language id 1-6.
  void ChangeSizesOfTextFields(int langID);

  // A count written in the current language's digits.
  std::string Number(long long n) const;
  // The moves word for a count of n: `_moves`, or its singular where the language's rule
  // makes n singular ("1 move"; "0 coup" in French).
  std::string MovesWord(long long n) const;

  // The language code of a stored language id ("de" for 2), empty outside 1-6.
  static std::string_view CodeOfLanguageId(int langID);
  // The language id of a language code (2 for "de"), 0 for a code without one.
  static int LanguageIdOfCode(std::string_view code);
  // The language code for a device language's English name ("pt-BR" for "Portuguese"), empty
  // for a name the game does not speak.
  static std::string_view CodeOfSystemLanguage(std::string_view englishName);
};

namespace StringExtensions {
// The current language's text for a key, from the facility's shared manager.
std::string Localize(std::string_view key);
}  // namespace StringExtensions
