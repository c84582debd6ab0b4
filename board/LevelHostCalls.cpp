// The level's calls out to its host (the HUD, the sound, the flow) and into the runner. Each
// call is counted in GameManager::counts first, so a level can be watched with or without a
// host; without one the call goes nowhere.
#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "data/SaveManager.h"
#include "runner/Bunny.h"

const Save& GameManager::SavedProgress() const { return SaveManager::ReturnSaveFile(); }

const std::vector<Tiles*>& GameManager::RunnerTouchingTiles() const {
  static const std::vector<Tiles*> none;
  if (bunnyScript) return bunnyScript->touchingTiles;
  return runnerTouchingTiles ? *runnerTouchingTiles : none;
}

void GameManager::RefreshMovesCount() {
  counts.movesCountShown = static_cast<int>(movesHistory.size());
  if (host) host->RefreshMovesCount();
}

void GameManager::SetAllLevelTexts() {
  counts.movesCountShown = static_cast<int>(movesHistory.size());
  if (host) host->SetAllLevelTexts();
}

void GameManager::EnableDisablingOverlay(bool on) {
  counts.overlayOn = on;
  if (host) host->EnableDisablingOverlay(on);
}

void GameManager::AnimGoOrComplCoroutine(bool go) {
  if (host) host->AnimGoOrComplCoroutine(go);
}

void GameManager::ShowGameWon() {
  if (host) host->ShowGameWon();
}

void GameManager::ShowGameLost() {
  if (host) host->ShowGameLost();
}

void GameManager::StopResultPanel() {
  if (host) host->StopResultPanel();
}

void GameManager::StopBoardSounds() {
  if (host) host->StopBoardEffects();
}

void GameManager::PlayTileSwipeSound() {
  ++counts.tileSwipeSounds;
  if (host) host->PlayTileSwipeSound();
}

void GameManager::PlayTileCreationSound() {
  ++counts.tileCreationSounds;
  if (host) host->PlayTileCreationSound();
}

void GameManager::RefreshRunnerPositionOnTile() {
  if (bunnyScript) bunnyScript->RefreshPositionOnTile();
}
