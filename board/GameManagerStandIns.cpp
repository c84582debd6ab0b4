// Where the board's calls into the runner, the HUD, the sound and the game flow go: to the
// real object when the scene has one, noting what was done in GameManager::standIns (all a
// board built on its own has). The calls whose real operation does not exist yet are marked.
#include "board/GameManager.h"
#include "data/SaveManager.h"
#include "flow/GameFlowManager.h"
#include "runner/Bunny.h"
#include "sound/AudioManager.h"
#include "ui/UIManager.h"

namespace {

UIManager* Interface(const GameManager& GM) { return GM.GFM ? GM.GFM->UIM : nullptr; }
AudioManager* Sound(const GameManager& GM) { return GM.GFM ? GM.GFM->AM : nullptr; }

}  // namespace

const Save& GameManager::SavedProgress() const { return SaveManager::ReturnSaveFile(); }

const std::vector<Tiles*>& GameManager::RunnerTouchingTiles() const {
  return bunnyScript ? bunnyScript->touchingTiles : standIns.touchingTiles;
}

bool& GameManager::RevertMoveInMovingMode() {
  return GFM ? GFM->revertMoveInMovingMode : standIns.revertMoveInMovingMode;
}

// The HUD's calls go to the interface when the scene has one; the values stay recorded for the
// board's own tests, which run without it.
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

void GameManager::AnimGoOrComplCoroutine(bool go) {
  if (UIManager* UIM = Interface(*this)) UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(go), "AnimGoOrComplCoroutine");
}

void GameManager::ShowGameWon() {
  if (UIManager* UIM = Interface(*this)) UIM->StartRoutine(UIM->ShowGameWon(), "ShowGameWon");
}

void GameManager::ShowGameLost() {
  if (UIManager* UIM = Interface(*this)) UIM->StartRoutine(UIM->ShowGameLost(), "ShowGameLost");
}

void GameManager::StopResultPanel() {
  if (UIManager* UIM = Interface(*this)) {
    UIM->StopRoutine("ShowGameWon");
    UIM->StopRoutine("ShowGameLost");
  }
}

void GameManager::StopBoardSounds() {
  if (AudioManager* AM = Sound(*this)) AM->StopBoardEffects();
}

void GameManager::PlayTileSwipeSound() {
  ++standIns.tileSwipeSounds;
  if (AudioManager* AM = Sound(*this)) AM->PlayTileSwipeSound();
}

void GameManager::PlayTileCreationSound() {
  ++standIns.tileCreationSounds;
  if (AudioManager* AM = Sound(*this)) AM->PlayTileCreationSound();
}

void GameManager::RefreshRunnerPositionOnTile() {
  if (bunnyScript) bunnyScript->RefreshPositionOnTile();
}
