// The board's owner: placing the start and end tiles, undo, and the level's course as far as
// the board itself carries it.
#include "board/GameManager.h"

#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "data/Save.h"

namespace {

// The slide that takes a recorded move back, by the move's side: the opposite direction.
constexpr eng::Vec2 kUndoVectors[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

// The number of bonus hints the player collected in a mode.
int HintsCollected(const Save& save, int type) {
  const int collected[] = {save.classicHintsCollected, save.yummyHintsCollected, save.movingHintsCollected};
  return type >= 0 && type < 3 ? collected[type] : 0;
}

}  // namespace

GameManager::GameManager() {
  // Room for any realistic attempt, so that recording a move does not reach the heap.
  movesHistory.reserve(512);
}

void GameManager::CreateStartEnd(bool startend, int x, int y, int rotation, bool movable) {
  Tiles* tile = startend ? start : end;
  tile->SetActive(true);
  const tiles::BoardPoint at = tiles::PositionOf({x, y});
  tile->localPosition = {at.x, at.y, 0};
  if (!startend) {
    tile->hint = false;
    const int number = thisLevelID + 1;
    // Every tenth level of a list carries a bonus hint until the player has collected as
    // many of the mode's bonus hints as tenth levels came so far.
    if (number % 10 == 0) tile->hint = HintsCollected(SavedProgress(), typeOfThisLevel) < number / 10;
  }
  tile->movable = movable;
  tile->rotation = rotation;
  gameTiles.Set({x, y}, tile);
  tile->gameId = tileID;
  tile->CheckEverything();
}

void GameManager::BackupFromMove() {
  if (!playing || movesHistory.empty() || TileSliding()) return;
  const MovesHistory last = movesHistory.back();
  Tiles* tile = FindGameObjectFromID(last.id);
  if (!tile || last.move < 0 || last.move > 3) return;
  movesHistory.pop_back();
  tile->MoveMe(kUndoVectors[last.move], true, this);
}

bool GameManager::TileSliding() const {
  for (int x = 0; x < gameTiles.size(); ++x)
    for (int y = 0; y < gameTiles.size(); ++y)
      if (const Tiles* tile = gameTiles.At(x, y); tile && tile->Sliding()) return true;
  return false;
}

Tiles* GameManager::FindGameObjectFromID(int id) const {
  for (int x = 0; x < gameTiles.size(); ++x)
    for (int y = 0; y < gameTiles.size(); ++y)
      if (Tiles* tile = gameTiles.At(x, y); tile && tile->gameId == id) return tile;
  return nullptr;
}

void GameManager::ImobilizeEveryTile() {
  for (int x = 0; x < gameTiles.size(); ++x)
    for (int y = 0; y < gameTiles.size(); ++y)
      if (Tiles* tile = gameTiles.At(x, y)) tile->playing = false;
}

void GameManager::HideAll() {
  for (eng::Node* node : {static_cast<eng::Node*>(start), static_cast<eng::Node*>(end), selector, hand})
    if (node) node->SetActive(false);
}

void GameManager::InitiateLevel(int type, int id) {
  EnableDisablingOverlay(true);
  movesHistory.clear();
  collectedStars = 0;
  if (type < kClassic || type > kMoving) return;
  typeOfThisLevel = type;
  tileID = -1;
  switch (type) {
    case kClassic: LLM->LoadClassicLevel(id); break;
    case kYummy: LLM->LoadYummyLevel(id); break;
    default: LLM->LoadMovingLevel(id); break;
  }
  gameTiles.Allocate(LLM->sizeOfGame);
  switch (type) {
    case kClassic: LLM->CreateClassicLevel(); break;
    case kYummy: LLM->CreateYummyLevel(); break;
    default: LLM->CreateMovingLevel(); break;
  }
  playing = true;
  SetAllLevelTexts();
  StartRoutine(InitiateTilesAndBunny(), "InitiateTilesAndBunny");
}

void GameManager::RestartLevel() {
  EnableDisablingOverlay(true);
  HideHint();
  movesHistory.clear();
  collectedStars = 0;
  playing = true;
  SetAllLevelTexts();
  StartRoutine(InitiateTilesAndBunny(), "InitiateTilesAndBunny");
}

void GameManager::StopPlaying() {
  HideAll();
  LLM->DestroyLevel();
  playing = false;
  tileID = -1;
}

eng::Routine GameManager::InitiateTilesAndBunny() {
  // The runner's set-up, its curve and its countdown come with the level lifecycle; the
  // board's share is the rise of its tiles and a first walk.
  co_await eng::EndOfFrame{};
  co_await StartRoutine(ShowTiles(), "ShowTiles");
  co_await eng::EndOfFrame{};
  DestroyReferences();
  co_await eng::EndOfFrame{};
  if (LLM->timeToStart != 0) PathFinder();
  EnableDisablingOverlay(false);
}

eng::Routine GameManager::ShowTiles() {
  const int n = gameTiles.size();
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      Tiles* tile = gameTiles.At(x, y);
      if (!tile) continue;
      tile->ShowTile();
      PlayTileCreationSound();
      co_await eng::WaitSeconds{0.025f};
    }
  }
  containsHint = end && end->hint;
  co_await eng::EndOfFrame{};
}

void GameManager::LevelWon() {
  // The won sequence (runner walk, falling tiles, carrots, saving, panel) comes with the
  // level lifecycle.
  playing = false;
  enabledHint = false;
  EnableDisablingOverlay(true);
  ImobilizeEveryTile();
  ++standIns.levelsWon;
}

void GameManager::LevelFailed() {
  playing = false;
  enabledHint = false;
  RevertMoveInMovingMode() = false;
  ImobilizeEveryTile();
  ++standIns.levelsFailed;
}
