// The stand-ins' operations: each writes its call to the call log and does what the interface
// relies on (the pause and quit panels slide, the menus switch, a level screen comes up).
#include "ui/StandIns.h"

#include <string>

#include "engine/Engine.h"
#include "ui/LevelSelectionButton.h"
#include "ui/UIManager.h"

namespace {

void Call(const std::string& what) { StandInCalls().push_back(what); }

}  // namespace

std::vector<std::string>& StandInCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void AudioManager::PlayButtonSound() { Call("AM.PlayButtonSound"); }
void AudioManager::PlayAudioClip(int idOfClip) { Call("AM.PlayAudioClip " + std::to_string(idOfClip)); }
void AudioManager::StartOrStopMusic(bool startOrStop) { Call(std::string("AM.StartOrStopMusic ") + (startOrStop ? "1" : "0")); }
void AudioManager::StartOrStopSounds(bool startOrStop) {
  Call(std::string("AM.StartOrStopSounds ") + (startOrStop ? "1" : "0"));
}

void Bunny::FasterPressed() { Call("Bunny.FasterPressed"); }
void Bunny::FasterReleased() { Call("Bunny.FasterReleased"); }

void GameManager::InitiateLevel(int type, int id) {
  Call("GM.InitiateLevel " + std::to_string(type) + " " + std::to_string(id));
  typeOfThisLevel = type;
  thisLevelID = id - 1;
  movesHistory.clear();
}
void GameManager::StopPlaying() { Call("GM.StopPlaying"); }
void GameManager::HideHint() { Call("GM.HideHint"); }
void GameManager::BackupFromMove() { Call("GM.BackupFromMove"); }

void GameFlowManager::SaveOnlySound() { Call("GFM.SaveOnlySound"); }
void GameFlowManager::SaveOnlyLanguage(int language) { Call("GFM.SaveOnlyLanguage " + std::to_string(language)); }

void GameFlowManager::PauseGame(bool pauseUnpause) {
  Call(std::string("GFM.PauseGame ") + (pauseUnpause ? "1" : "0"));
  StartRoutine(UIM->ShowHidePauseGame(pauseUnpause), "Pause");
  eng::Engine::Current().time.timeScale = pauseUnpause ? 0.0f : 1.0f;
}

void GameFlowManager::QuitButton(bool sH) {
  Call(std::string("GFM.QuitButton ") + (sH ? "1" : "0"));
  StartRoutine(UIM->ShowHideQuitGame(sH), "QuitButton");
}

void GameFlowManager::ExitApplication() { Call("GFM.ExitApplication"); }

void GameFlowManager::ShowLevelsMenu() {
  Call("GFM.ShowLevelsMenu");
  UIM->ShowMenu(GM->typeOfThisLevel + 1);
  UIM->TriggerGame();
}

void GameFlowManager::Restart() { Call("GFM.Restart"); }
void GameFlowManager::ShowHint() { Call("GFM.ShowHint"); }
void GameFlowManager::LoadNextLevel() { Call("GFM.LoadNextLevel"); }

void GameFlowManager::LoadLevel(const LevelSelectionButton& btn) {
  Call("GFM.LoadLevel " + std::to_string(btn.mode) + " " + std::to_string(btn.id));
  UIM->HideMenus();
  UIM->TriggerGame();
  GM->InitiateLevel(btn.mode, btn.id);
  UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(true), "AnimGoOrComplCoroutine");
}
