// The button handlers. They decide nothing: the click first, always (also when the action then
// does nothing), then the one operation the button stands for.
#include "flow/ButtonsManager.h"

#include "board/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "flow/GameFlowManager.h"
#include "runner/Bunny.h"
#include "sound/AudioManager.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"

// Turns presses into calls on the scene's menus, flow object and sound player. UIM, GFM and AM are
// used without a null check, so the scene must set them before a button can be pressed. Page and
// language buttons pass through ShowMenu and ChangeLanguage, which click themselves; a click added
// to those handlers would sound twice.
void ButtonsManager::Click() { AM->PlayButtonSound(); }

void ButtonsManager::ShowMenu(int id) {
  Click();
  UIM->ShowMenu(id);
}

void ButtonsManager::ChangeLanguage(int langID) {
  Click();
  GFM->LcM->ChangeLanguagetTo(langID);
}

void ButtonsManager::ShowHome() { ShowMenu(UIManager::kHome); }
void ButtonsManager::ShowClassicLevels() { ShowMenu(UIManager::kClassicLevels); }
void ButtonsManager::ShowYummyLevels() { ShowMenu(UIManager::kYummyLevels); }
void ButtonsManager::ShowMovingLevels() { ShowMenu(UIManager::kMovingLevels); }
void ButtonsManager::ShowSettings() { ShowMenu(UIManager::kSettings); }
void ButtonsManager::ShowInfo() { ShowMenu(UIManager::kInfo); }

// A mode the flow does not know, or a press while a daily is already being prepared, returns early
// there, so only the click is heard.
void ButtonsManager::OpenDaily(int mode) {
  Click();
  GFM->OpenDaily(mode);
}

void ButtonsManager::ShowQuit() {
  Click();
  GFM->QuitButton(true);
}

void ButtonsManager::HideQuit() {
  Click();
  GFM->QuitButton(false);
}

void ButtonsManager::QuitQuit() {
  Click();
  GFM->ExitApplication();
}

void ButtonsManager::MusicTrigger() {
  Click();
  UIM->MusicTrigger();
}

void ButtonsManager::SoundsTrigger() {
  Click();
  UIM->SoundsTrigger();
}

void ButtonsManager::GameAllSounds() {
  Click();
  UIM->AllSoundsTrigger();
}

void ButtonsManager::GameBack() {
  Click();
  GFM->ShowLevelsMenu();
}

void ButtonsManager::GameRestart() {
  Click();
  GFM->Restart();
}

void ButtonsManager::GameHint() {
  Click();
  GFM->ShowHint();
}

// Press and release arrive as separate calls, so one hold clicks twice. The runner is looked up
// afresh in each, as it may be null at either.
void ButtonsManager::GameFasterDown() {
  Click();
  if (Bunny* bunny = GFM->GM->bunnyScript) bunny->FasterPressed();
}

void ButtonsManager::GameFasterUp() {
  Click();
  if (Bunny* bunny = GFM->GM->bunnyScript) bunny->FasterReleased();
}

void ButtonsManager::GameUndo() {
  Click();
  // A tile held by another finger goes back first: the undone tile may be heading for the
  // cell it was pulled toward.
  eng::Engine::Current().touches.CancelWorld();
  GFM->GM->BackupFromMove();
}

void ButtonsManager::GamePause() {
  Click();
  GFM->PauseGame(true);
}

void ButtonsManager::PauseUnpause() {
  Click();
  GFM->PauseGame(false);
}

void ButtonsManager::WinLevels() {
  Click();
  GFM->ShowLevelsMenu();
}

void ButtonsManager::WinNext() {
  Click();
  GFM->LoadNextLevel();
}

void ButtonsManager::WinHome() {
  Click();
  UIM->HideGameShowMenu();
}

// The level comes from the LevelSelectionButton that the parent lookup finds for the pressed
// button; without one, the press only clicks and nothing loads.
void ButtonsManager::LevelsLoadLevel(eng::Button& btn) {
  Click();
  if (const LevelSelectionButton* level = btn.GetComponentInParent<LevelSelectionButton>()) GFM->LoadLevel(*level);
}

// The ids run from 1 to 6 and are passed on unchanged; 1 is also what the flow stores when no
// language has been saved.
void ButtonsManager::ChangeLanguageEn() { ChangeLanguage(1); }
void ButtonsManager::ChangeLanguageDe() { ChangeLanguage(2); }
void ButtonsManager::ChangeLanguageEs() { ChangeLanguage(3); }
void ButtonsManager::ChangeLanguageFr() { ChangeLanguage(4); }
void ButtonsManager::ChangeLanguageIt() { ChangeLanguage(5); }
void ButtonsManager::ChangeLanguageBrPt() { ChangeLanguage(6); }
