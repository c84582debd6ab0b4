// Stand-ins for what the board calls in the runner, the HUD, the sound and the game flow
// before those parts exist: each keeps a plain value in GameManager::standIns, and each part
// replaces its own stand-ins with the real calls.
#include "board/GameManager.h"
#include "data/SaveManager.h"
#include "flow/GameFlowManager.h"
#include "ui/UIManager.h"

const Save& GameManager::SavedProgress() const { return SaveManager::ReturnSaveFile(); }

const std::vector<Tiles*>& GameManager::RunnerTouchingTiles() const { return standIns.touchingTiles; }

bool& GameManager::RevertMoveInMovingMode() { return standIns.revertMoveInMovingMode; }

// The HUD's calls go to the interface when the scene has one; the values stay recorded for the
// board's own tests, which run without it.
static UIManager* Interface(const GameManager& GM) { return GM.GFM ? GM.GFM->UIM : nullptr; }

void GameManager::RefreshMovesCount() {
  standIns.movesCountShown = static_cast<int>(movesHistory.size());
  if (UIManager* UIM = Interface(*this)) UIM->RefreshMovesCount();
}

void GameManager::SetAllLevelTexts() {
  standIns.movesCountShown = static_cast<int>(movesHistory.size());
  if (UIManager* UIM = Interface(*this)) UIM->SetAllLevelTexts();
}

void GameManager::EnableDisablingOverlay(bool on) {
  standIns.overlayOn = on;
  if (UIManager* UIM = Interface(*this)) UIM->EnableDisablingOverlay(on);
}

void GameManager::PlayTileSwipeSound() { ++standIns.tileSwipeSounds; }

void GameManager::PlayTileCreationSound() { ++standIns.tileCreationSounds; }

void GameManager::RefreshRunnerPositionOnTile() {}

