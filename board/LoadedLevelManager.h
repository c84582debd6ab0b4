// Turns a level record into a board: reads the record and the level's saved best results,
// lays the tiles out cell by cell from the pools and the start and end objects, and scatters
// the water lilies; takes the board down again.
#pragma once

#include <vector>

#include "data/LevelRecords.h"
#include "data/Save.h"
#include "engine/Node.h"

class GameManager;
struct SingleLevel;
class SizeManager;

class LoadedLevelManager : public eng::Node {
 public:
  // The board's side length n, from the loaded record.
  int sizeOfGame = 4;
  // Most moves that still earn three carrots, and two (three more; classic and moving).
  int movesForThreeStars = 0;
  int movesForTwoStars = 0;
  // The level's best carrots and moves from the save file.
  int bestStars = 0;
  int bestMoves = 0;
  // Non-zero: the level's start-up arms the runner's countdown (always 6 in moving levels).
  int timeToStart = 0;
  // The holder of the placed pieces of classic and moving levels.
  eng::Node* tileSpawner = nullptr;
  // The board's owner and its scaler.
  GameManager* GM = nullptr;
  SizeManager* SM = nullptr;
  // The tile entries of the record last loaded for each mode (the level list's own entries).
  const std::vector<ClassicLevelTile>* loadedClassicTiles = nullptr;
  const std::vector<YummyLevelTile>* loadedYummyTiles = nullptr;
  const std::vector<ClassicLevelTile>* loadedMovingTiles = nullptr;

  // Load level `id` (counted from 1) of a mode: size, bounds, start value, best results.
  // A level that does not exist raises "LEVEL WITH ID <id - 1>. DOESN'T EXIST!".
  void LoadClassicLevel(int id);
  void LoadYummyLevel(int id);
  void LoadMovingLevel(int id);
  // Load a level from outside the lists: its record's size, bounds and start value, and the
  // best results it carries; the level has no index in a list (thisLevelID -1).
  void LoadSingleLevel(const SingleLevel& level);
  // Build the board from the entries last loaded; without any, raises the mode's
  // "... LEVEL WAS NOT LOADED!".
  void CreateClassicLevel();
  void CreateYummyLevel();
  void CreateMovingLevel();
  // The same by LevelType (nothing for a type no mode has).
  void LoadLevelOf(int type, int id);
  void CreateLevelOf(int type);
  // Place one entry in cell (x, y): the start or end object, or a piece from its pool.
  void CreateSpecificTile(const ClassicLevelTile& tile, int x, int y);
  void CreateSpecificTile(const YummyLevelTile& tile, int x, int y);
  // Take the board down: pieces back to their pools, start and end hidden, lilies off.
  void DestroyLevel();

 private:
  // The loading steps shared by the modes: the record (or the load error), its size, start
  // value and index, and the level's best results; returns the record.
  template <class Record>
  const Record& LoadRecord(const std::vector<Record>& list, const std::vector<OneSaveLevel>& saved, int id);
  // The construction walk shared by the modes: entry k into cell (k mod n, n - 1 - k div n).
  template <class Tile>
  void CreateLevel(const std::vector<Tile>* entries, const char* notLoaded);
  // Places one entry; `underSpawner` puts a piece under tileSpawner (classic and moving).
  template <class Tile>
  void PlaceTile(const Tile& tile, bool mrkva, bool underSpawner, int x, int y);
};
