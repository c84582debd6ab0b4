// Stand-ins for what the board calls in the runner, the HUD, the sound and the game flow
// before those parts exist: each keeps a plain value in GameManager::standIns, and each part
// replaces its own stand-ins with the real calls.
#include "board/GameManager.h"
#include "data/SaveManager.h"

const Save& GameManager::SavedProgress() const { return SaveManager::ReturnSaveFile(); }

const std::vector<Tiles*>& GameManager::RunnerTouchingTiles() const { return standIns.touchingTiles; }

bool& GameManager::RevertMoveInMovingMode() { return standIns.revertMoveInMovingMode; }

void GameManager::RefreshMovesCount() { standIns.movesCountShown = static_cast<int>(movesHistory.size()); }

void GameManager::SetAllLevelTexts() { RefreshMovesCount(); }

void GameManager::EnableDisablingOverlay(bool on) { standIns.overlayOn = on; }

void GameManager::PlayTileSwipeSound() { ++standIns.tileSwipeSounds; }

void GameManager::PlayTileCreationSound() { ++standIns.tileCreationSounds; }

void GameManager::RefreshRunnerPositionOnTile() {}

