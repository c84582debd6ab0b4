// The target of every touch button of the interface: each handler plays the button click and
// then hands over to one operation of the menus, the flow object, the level or the runner.
#pragma once

#include "engine/Node.h"

namespace eng {
class Button;
}

class AudioManager;
class GameFlowManager;
class UIManager;

class ButtonsManager : public eng::Node {
 public:
  // Set by the scene.
  UIManager* UIM = nullptr;
  GameFlowManager* GFM = nullptr;
  AudioManager* AM = nullptr;

  // Menu pages.
  void ShowHome();
  void ShowClassicLevels();
  void ShowYummyLevels();
  void ShowMovingLevels();
  void ShowSettings();
  void ShowInfo();
  // The daily entry of a mode (LevelType): today's puzzle of that mode.
  void OpenDaily(int mode);
  // The quit panel: show, hide, and quit for good.
  void ShowQuit();
  void HideQuit();
  void QuitQuit();
  // The sound switches.
  void MusicTrigger();
  void SoundsTrigger();
  void GameAllSounds();
  // In-level buttons.
  void GameBack();
  void GameRestart();
  void GameHint();
  void GameFasterDown();
  void GameFasterUp();
  void GameUndo();
  void GamePause();
  void PauseUnpause();
  // Result-panel buttons.
  void WinLevels();
  void WinNext();
  void WinHome();
  // A level button of a selection page: the level of the button's page and number.
  void LevelsLoadLevel(eng::Button& btn);
  // The six language buttons.
  void ChangeLanguageEn();
  void ChangeLanguageDe();
  void ChangeLanguageEs();
  void ChangeLanguageFr();
  void ChangeLanguageIt();
  void ChangeLanguageBrPt();

 private:
  void Click();
  void ShowMenu(int id);
  void ChangeLanguage(int langID);
};
