// Loading a level record and laying its board out from the pools.
#include "board/LoadedLevelManager.h"

#include <string>
#include <vector>

#include "board/GameManager.h"
#include "board/SizeManager.h"
#include "board/Tiles.h"
#include "data/LevelManager.h"
#include "data/Modes.h"
#include "data/Save.h"
#include "data/SingleLevel.h"
#include "engine/Error.h"

namespace {

// The countdown of every moving level, whatever its record says.
constexpr int kMovingCountdown = 6;

// Finds record i of a mode's list, or raises the load error naming it.
template <class Record>
const Record& RecordAt(const std::vector<Record>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) eng::RaiseError("LEVEL WITH ID " + std::to_string(i) + ". DOESN'T EXIST!");
  return list[static_cast<std::size_t>(i)];
}

}  // namespace

template <class Record>
const Record& LoadedLevelManager::LoadRecord(const std::vector<Record>& list, const std::vector<OneSaveLevel>& saved, int id) {
  const int i = id - 1;
  const Record& level = RecordAt(list, i);
  sizeOfGame = level.size;
  SM->SetSize(level.size);
  timeToStart = level.timeToStart;
  GM->thisLevelID = i;
  // A level the save holds no entry for yet (the save is padded at start-up) is simply not
  // played yet.
  const OneSaveLevel best = i < static_cast<int>(saved.size()) ? saved[static_cast<std::size_t>(i)] : OneSaveLevel{};
  bestStars = best.mrkvas;
  bestMoves = best.moves;
  return level;
}

void LoadedLevelManager::LoadClassicLevel(int id) {
  const OneClassicLevel& level = LoadRecord(LevelManager::classicLevelsList, GM->SavedProgress().classicLevelsSave, id);
  movesForThreeStars = level.movesForThreeMrkvas;
  movesForTwoStars = movesForThreeStars + 3;
  loadedClassicTiles = &level.tiles;
}

void LoadedLevelManager::LoadYummyLevel(int id) {
  loadedYummyTiles = &LoadRecord(LevelManager::yummyLevelsList, GM->SavedProgress().yummyLevelsSave, id).tiles;
}

void LoadedLevelManager::LoadMovingLevel(int id) {
  const OneMovingLevel& level = LoadRecord(LevelManager::movingLevelsList, GM->SavedProgress().movingLevelsSave, id);
  movesForThreeStars = level.movesForThreeMrkvas;
  movesForTwoStars = movesForThreeStars + 3;
  loadedMovingTiles = &level.tiles;
  // The runner of a moving level always starts by itself, whatever the record says.
  timeToStart = kMovingCountdown;
}

void LoadedLevelManager::LoadSingleLevel(const SingleLevel& level) {
  GM->thisLevelID = -1;
  bestStars = level.bestStars;
  bestMoves = level.bestMoves;
  const auto bounds = [this](const MovesLevelRecord& record) {
    sizeOfGame = record.size;
    timeToStart = record.timeToStart;
    movesForThreeStars = record.movesForThreeMrkvas;
    movesForTwoStars = movesForThreeStars + 3;
  };
  switch (level.mode) {
    case modes::kClassic:
      bounds(level.classic);
      loadedClassicTiles = &level.classic.tiles;
      break;
    case modes::kYummy:
      sizeOfGame = level.yummy.size;
      timeToStart = level.yummy.timeToStart;
      loadedYummyTiles = &level.yummy.tiles;
      break;
    case modes::kMoving:
      bounds(level.moving);
      loadedMovingTiles = &level.moving.tiles;
      timeToStart = kMovingCountdown;
      break;
    default: return;
  }
  SM->SetSize(sizeOfGame);
}

void LoadedLevelManager::CreateClassicLevel() { CreateLevel(loadedClassicTiles, "CLASSIC LEVEL WAS NOT LOADED!"); }

void LoadedLevelManager::CreateYummyLevel() { CreateLevel(loadedYummyTiles, "STAR LEVEL WAS NOT LOADED!"); }

void LoadedLevelManager::LoadLevelOf(int type, int id) {
  switch (type) {
    case modes::kClassic: LoadClassicLevel(id); break;
    case modes::kYummy: LoadYummyLevel(id); break;
    case modes::kMoving: LoadMovingLevel(id); break;
    default: break;
  }
}

void LoadedLevelManager::CreateLevelOf(int type) {
  switch (type) {
    case modes::kClassic: CreateClassicLevel(); break;
    case modes::kYummy: CreateYummyLevel(); break;
    case modes::kMoving: CreateMovingLevel(); break;
    default: break;
  }
}

void LoadedLevelManager::CreateMovingLevel() {
  if (!loadedMovingTiles || loadedMovingTiles->empty()) eng::RaiseError("MOVING LEVEL WAS NOT LOADED!");
  // A hint sets the start value to 0; building the level again without a hint loads its
  // record again, which brings the countdown back.
  if (timeToStart == 0 && !GM->enabledHint) {
    if (GM->single) {
      LoadSingleLevel(*GM->single);
    } else {
      LoadMovingLevel(GM->thisLevelID + 1);
    }
  }
  CreateLevel(loadedMovingTiles, "MOVING LEVEL WAS NOT LOADED!");
}

template <class Tile>
void LoadedLevelManager::CreateLevel(const std::vector<Tile>* entries, const char* notLoaded) {
  if (!entries || entries->empty()) eng::RaiseError(notLoaded);
  const int n = sizeOfGame;
  int x = 0, y = n - 1;
  for (const Tile& entry : *entries) {
    ++GM->tileID;
    CreateSpecificTile(entry, x, y);
    if (x + 1 == n) {
      x = 0;
      --y;
    } else {
      ++x;
    }
  }
  // Open water is where no tile lies once the board is built.
  std::vector<tiles::Cell> water;
  for (int cy = 0; cy < n; ++cy) {
    for (int cx = 0; cx < n; ++cx) {
      if (!GM->gameTiles.At(cx, cy)) water.push_back({cx, cy});
    }
  }
  const int look = GM->single ? GM->single->look : GM->typeOfThisLevel * 1000 + GM->thisLevelID;
  GM->leknos->CreateLeknosFor(look, n, water);
}

void LoadedLevelManager::CreateSpecificTile(const ClassicLevelTile& tile, int x, int y) { PlaceTile(tile, false, true, x, y); }

void LoadedLevelManager::CreateSpecificTile(const YummyLevelTile& tile, int x, int y) { PlaceTile(tile, tile.mrkva, false, x, y); }

template <class Tile>
void LoadedLevelManager::PlaceTile(const Tile& tile, bool mrkva, bool underSpawner, int x, int y) {
  TilePool* pool = nullptr;
  switch (tiles::KindFromRecord(tile.id)) {
    case TileKind::Start: GM->CreateStartEnd(true, x, y, tile.rotation, tile.movable); return;
    case TileKind::End: GM->CreateStartEnd(false, x, y, tile.rotation, tile.movable); return;
    case TileKind::Empty: pool = GM->empty; break;
    case TileKind::Straight: pool = GM->straight; break;
    case TileKind::Corner: pool = GM->corner; break;
    default: return;  // a free cell: the slot stays empty, the tile number is used up
  }
  // A record with more entries than cells runs below the bottom row; the grid refuses it
  // before a piece is taken.
  GM->gameTiles.RequireCell({x, y});
  Tiles* piece = pool->CreateTile(x, y, tile.rotation, tile.movable);
  GM->gameTiles.Set({x, y}, piece);
  if (underSpawner) piece->SetParent(tileSpawner);
  piece->mrkva = mrkva;
  piece->gameId = GM->tileID;
  piece->CheckEverything();
  piece->playing = true;
}

void LoadedLevelManager::DestroyLevel() {
  TileGrid& grid = GM->gameTiles;
  if (!grid.allocated()) return;
  for (int x = 0; x < grid.size(); ++x) {
    for (int y = 0; y < grid.size(); ++y) {
      Tiles* tile = grid.At(x, y);
      if (!tile) continue;
      switch (static_cast<TileKind>(tile->id)) {
        case TileKind::Empty: GM->empty->ResetTile(tile); break;
        case TileKind::Start: GM->start->SetActive(false); break;
        case TileKind::End: GM->end->SetActive(false); break;
        case TileKind::Straight: GM->straight->ResetTile(tile); break;
        case TileKind::Corner: GM->corner->ResetTile(tile); break;
        default: break;
      }
      grid.Clear({x, y});
    }
  }
  grid.ClearAll();
  GM->leknos->ResetLeknos();
}
