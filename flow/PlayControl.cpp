// Level play control from outside the board: into a level and out of it, restart, hints,
// next level, pause, the quit panel, ending the program, and the back key.
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"

namespace {

bool Active(const eng::Node* n) { return n && n->activeInHierarchy(); }

}  // namespace

void GameFlowManager::LoadLevel(const LevelSelectionButton& btn) {
  UIM->HideMenus();
  UIM->TriggerGame();
  GM->InitiateLevel(btn.mode, btn.id);
  UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(true), "AnimGoOrComplCoroutine");
}

void GameFlowManager::ShowLevelsMenu() {
  // Also while it still slides in: its buttons work from the start.
  if (UIM->ResultPanelUp()) UIM->StartRoutine(UIM->HideGameWon(), "HideGameWon");
  if (GM->enabledHint) GM->enabledHint = false;
  // A daily belongs to no selection page: the player goes back to the main menu.
  UIM->ShowMenu(GM->single ? UIManager::kHome : GM->typeOfThisLevel + 1);
  UIM->TriggerGame();
}

void GameFlowManager::Restart() {
  eng::Engine::Current().touches.CancelWorld();
  StartRoutine(RestartLevel(), "RestartLevel");
}

eng::Routine GameFlowManager::RestartLevel() {
  GM->StopPlaying();
  co_await eng::EndOfFrame{};
  LLM->DestroyLevel();
  co_await eng::EndOfFrame{};
  LLM->CreateLevelOf(GM->typeOfThisLevel);
  GM->RestartLevel();
  co_await eng::EndOfFrame{};
  if (UIM->ResultPanelUp()) co_await UIM->StartRoutine(UIM->HideGameWon(), "HideGameWon");
  co_await UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(true), "AnimGoOrComplCoroutine");
}

void GameFlowManager::ShowHint() {
  if (GM->enabledHint) return;
  // The hint shows its moves on a board nobody is dragging.
  eng::Engine::Current().touches.CancelWorld();
  // A bought hint restarts the level first, and the restart clears enabledHint until the
  // playback begins; a second press in that time must neither spend nor start another.
  if (hintStarting.IsRunning()) return;
  // A daily's hint is free: the budget lives in the save file, which a daily leaves alone
  // (its win by the hint earns one carrot instead).
  const bool free = GM->single != nullptr;
  if (HM->currentHintCount <= 0 && GM->thisLevelID != 0 && !free) return;
  LLM->timeToStart = 0;
  GM->enabledHint = true;
  if (GM->thisLevelID == 0) {
    GM->StartRoutine(GM->PositionHintObjects(), "PositionHintObjects");
    return;
  }
  if (!free) {
    HM->currentHintCount -= 1;
    SaveHintsCount();
  }
  hintStarting = StartRoutine(Hint(), "Hint");
}

eng::Routine GameFlowManager::Hint() {
  UIM->EnableDisablingOverlay(true);
  co_await StartRoutine(RestartLevel(), "RestartLevel");
  DisableButtonsDuringHint();
  GM->StartRoutine(GM->PositionHintObjects(), "PositionHintObjects");
  UIM->EnableDisablingOverlay(false);
}

void GameFlowManager::DisableButtonsDuringHint() {
  for (eng::Button* button : {UIM->hintsGameBtn, UIM->restartGameBtn, UIM->stepBackBtn}) {
    if (button) button->enabled = false;
  }
  for (eng::Sprite* sprite : {UIM->hintsGameSpr, UIM->restartGameSpr, UIM->stepBackSpr}) {
    if (sprite) sprite->color = {0.5f, 0.5f, 0.5f, 1};
  }
}

void GameFlowManager::LoadNextLevel() {
  if (GM->single) return;
  // The won panel offers no next button after a mode's last level; a stray call must not
  // ask for a level that does not exist.
  if (static_cast<std::size_t>(GM->thisLevelID) + 1 >= LevelManager::LevelCount(GM->typeOfThisLevel)) {
    eng::Log("No level after level " + std::to_string(GM->thisLevelID + 1) + " of this mode");
    return;
  }
  StartRoutine(LoadNext(), "LoadNext");
}

eng::Routine GameFlowManager::LoadNext() {
  GM->StopPlaying();
  co_await eng::EndOfFrame{};
  LLM->DestroyLevel();
  co_await eng::EndOfFrame{};
  // Only a panel that is up goes away: one waiting off-screen would slide across the board.
  if (UIM->ResultPanelUp()) co_await UIM->StartRoutine(UIM->HideGameWon(), "HideGameWon");
  GM->InitiateLevel(GM->typeOfThisLevel, GM->thisLevelID + 2);
  co_await eng::EndOfFrame{};
  co_await UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(true), "AnimGoOrComplCoroutine");
}

void GameFlowManager::PauseGame(bool pauseUnpause) {
  // A drag under way goes back: nothing moves under the pause panel, nor after it.
  if (pauseUnpause) eng::Engine::Current().touches.CancelWorld();
  StartRoutine(Pause(pauseUnpause), "Pause");
  eng::Engine::Current().time.timeScale = pauseUnpause ? 0.0f : 1.0f;
}

eng::Routine GameFlowManager::Pause(bool pauseUnpause) {
  co_await UIM->StartRoutine(UIM->ShowHidePauseGame(pauseUnpause), "ShowHidePauseGame");
}

void GameFlowManager::QuitButton(bool sH) { UIM->StartRoutine(UIM->ShowHideQuitGame(sH), "ShowHideQuitGame"); }

void GameFlowManager::ExitApplication() {
  Save& save = SaveManager::ReturnSaveFile();
  save.hintsTimer = HM->timeFromStart;
  SaveManager::SaveSaveFile(save);
  // A language chosen since the last write of the preferences would otherwise be lost.
  eng::Engine::Current().prefs.Flush();
  eng::Engine::Current().Quit(0);
}

void GameFlowManager::CheckBackKey() {
  if (!UIM || !eng::Engine::Current().input.backKeyPressed()) return;
  // Whatever the back key does, a drag does not outlive it.
  eng::Engine::Current().touches.CancelWorld();
  if (PreparingDaily()) {
    CancelDaily();
    return;
  }
  if (UIManager::Shown(UIM->pauseGame)) {
    PauseGame(false);
    return;
  }
  if (Active(UIM->gameUI) && !Active(UIM->overlyOverlayingImage)) {
    ShowLevelsMenu();
    return;
  }
  for (std::size_t page = 1; page <= 5 && page < UIM->menuObjects.size(); ++page) {
    if (Active(UIM->menuObjects[page])) {
      UIM->ShowMenu(0);
      return;
    }
  }
  const eng::Node* quit = UIM->quitScreen;
  if (quit && quit->localPosition.x == 0 && quit->localPosition.y == 0) {
    QuitButton(false);
    return;
  }
  if (!UIM->menuObjects.empty() && Active(UIM->menuObjects[0]) && quit && quit->localPosition.y == 25) {
    QuitButton(true);
  }
}
