// The five stored preferences the flow object owns: the three sound switches, the language
// and (in the start-up check) the first-run marker.
#include "engine/Engine.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"
#include "ui/LocalizationManager.h"

namespace {

eng::Prefs& Stored() { return eng::Engine::Current().prefs; }

}  // namespace

void GameFlowManager::CheckIfSoundExists() {
  for (const std::string* key : {&key1, &key2, &key3}) {
    if (!Stored().HasKey(*key)) Stored().Set(*key, 1);
  }
}

void GameFlowManager::LoadSoundStates() {
  allSounds = Stored().Get(key1, 0) == 1;
  music = Stored().Get(key2, 0) == 1;
  sounds = Stored().Get(key3, 0) == 1;
  if (UIM) UIM->ReloadSoundStates();
}

void GameFlowManager::SaveOnlySound() {
  Stored().Set(key1, allSounds ? 1 : 0);
  Stored().Set(key2, music ? 1 : 0);
  Stored().Set(key3, sounds ? 1 : 0);
  Stored().Flush();
}

bool GameFlowManager::CheckIfLanguageExists() {
  if (Stored().HasKey(key4)) return true;
  Stored().Set(key4, 1);
  return false;
}

void GameFlowManager::LoadLanguage() {
  if (LcM) LcM->ChangeLanguagetTo(Stored().Get(key4, 0));
}

// Stored at once: a phone may end the game without warning, and the choice must outlive it.
void GameFlowManager::SaveOnlyLanguage(int language) {
  Stored().Set(key4, language);
  Stored().FlushIfChanged();
}
