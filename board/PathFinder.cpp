// The path finder: a walk from the start tile (or the runner's tile) through open sides,
// tile by tile, that answers whether it reaches the end tile. It reads only the grid and the
// tiles' open sides and allocates nothing.
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"

bool GameManager::PathFinder() {
  nextExit = tiles::kWalkBegin;
  Tiles* first = start;
  // Once the runner stands on the board, the walk goes on from the first tile it touches.
  for (Tiles* touched : RunnerTouchingTiles()) {
    if (touched) {
      first = touched;
      break;
    }
  }
  currentRef = first;
  firstRef = first;
  nextRef = nullptr;
  pathCount = 1;
  if (!first) return false;
  // Away from the side through which an earlier walk entered the runner's tile.
  if (first != start) nextExit = first->usedExit;
  while (nextExit != tiles::kWalkDeadEnd && nextRef != firstRef) {
    nextExit = FindNextExit();
    if (nextExit == kReachedEnd) return true;
  }
  return false;
}

int GameManager::FindNextExit() {
  const int side = CheckExit(nextExit);
  // Written before the step is known to succeed: a dead end still marks the tile.
  currentRef->usedExit = nextExit;
  if (side == tiles::kWalkDeadEnd) return tiles::kWalkDeadEnd;
  const tiles::Cell next = tiles::Neighbour(currentRef->CurrentCell(), side);
  // A neighbour off the board is a dead end before the grid is read.
  if (!tiles::OnBoard(next, LLM->sizeOfGame)) return tiles::kWalkDeadEnd;
  Tiles* neighbour = gameTiles.At(next);
  if (!neighbour) return tiles::kWalkDeadEnd;
  nextRef = neighbour;
  const int entry = tiles::Opposite(side);
  if (!neighbour->exits[static_cast<std::size_t>(entry)]) return tiles::kWalkDeadEnd;
  currentRef = neighbour;
  ++pathCount;
  if (neighbour->CompareTag(endTag)) return kReachedEnd;
  return entry;
}

int GameManager::CheckExit(int jumpOverThisExit) const { return tiles::CheckExit(currentRef->OpenSides(), jumpOverThisExit); }

void GameManager::DestroyReferences() {
  currentRef = nullptr;
  firstRef = nullptr;
  nextRef = nullptr;
}
