// The board's owner: placing the start and end tiles, finding tiles and freezing them, undo.
#include "board/GameManager.h"

#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "data/Modes.h"
#include "data/Save.h"

namespace {

// The slide that takes a recorded move back, by the move's side: the opposite direction.
constexpr eng::Vec2 kUndoVectors[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

// The number of bonus hints the player collected in a mode.
int HintsCollected(const Save& save, int type) {
  const Mode* mode = modes::Find(type);
  return mode ? save.*mode->hintsCollected : 0;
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
    // A level outside the lists has no number and carries none.
    if (!single && number % 10 == 0) tile->hint = HintsCollected(SavedProgress(), typeOfThisLevel) < number / 10;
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
