// The level records of the three modes, built from one line of the levels file each, and the
// order in which a line's tiles fill the board.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One tile of a classic or moving level.
struct ClassicLevelTile {
  int id = -1;            // TileKind: 0 free cell, 1 empty, 2 start, 3 end, 4 straight, 5 corner
  int rotation = -1;      // Side the tile is turned toward
  bool movable = false;   // the player may slide it

  ClassicLevelTile() = default;
  ClassicLevelTile(int id, int rotation, bool movable);
  // Flags given as integers: true exactly when the integer is 1.
  ClassicLevelTile(int id, int rotation, int movable);
};

// One tile of a yummy level: a classic tile that may carry a carrot.
struct YummyLevelTile {
  int id = -1;
  int rotation = -1;
  bool movable = false;
  bool mrkva = false;     // a carrot lies on this tile

  YummyLevelTile() = default;
  YummyLevelTile(int id, int rotation, bool movable, bool mrkva);
  // Flags given as integers: true exactly when the integer is 1.
  YummyLevelTile(int id, int rotation, int movable, int mrkva);
};

// A cell of a board already laid out, as the board constructors read it; an empty cell is the
// default value (id 0, rotation 0, fixed, no carrot).
struct BoardCell {
  int id = 0;
  int rotation = 0;
  bool movable = false;
  bool mrkva = false;
};
// The laid-out board, cell (x, y) with x the column from the left and y the row from the bottom.
using LaidOutBoard = std::function<BoardCell(int x, int y)>;

// The cell of tile number k on a board of the given size: the tiles fill the top row from the
// left, then the row below, down to row 0.
struct TileCell {
  int x = 0;
  int y = 0;
};
TileCell CellOfTile(int k, int size);

// The fields and parsing that classic and moving levels share (their lines have one layout).
struct MovesLevelRecord {
  std::vector<ClassicLevelTile> tiles;
  int size = -1;                  // side length of the board in cells
  int movesForThreeMrkvas = -1;   // most moves that still earn three carrots
  int movesForTwoMrkvas = -1;     // stored only: play derives the two-carrot bound itself
  int timeToStart = -1;           // non-zero: the runner starts by itself after the countdown

  MovesLevelRecord() = default;
  // Parses a classic or moving line; throws gamedata::LineFormatError when the line is shorter
  // than its header or holds fewer tiles than its board has cells.
  explicit MovesLevelRecord(const std::string& level);
  // Reads the tiles of a laid-out board in tile order.
  MovesLevelRecord(int size, int movesForThreeMrkvas, int movesForTwoMrkvas, int timeToStart,
                   const LaidOutBoard& board);
};

// A classic level (mode digit '0').
struct OneClassicLevel : MovesLevelRecord {
  using MovesLevelRecord::MovesLevelRecord;
};

// A moving level (mode digit '2'); same layout as a classic one.
struct OneMovingLevel : MovesLevelRecord {
  using MovesLevelRecord::MovesLevelRecord;
};

// A yummy level (mode digit '1'): carrots on up to three tiles instead of move bounds.
struct OneYummyLevel {
  std::vector<YummyLevelTile> tiles;
  int size = -1;
  int timeToStart = -1;

  OneYummyLevel() = default;
  // Parses a yummy line; throws gamedata::LineFormatError like the classic parser.
  explicit OneYummyLevel(const std::string& level);
  // Reads the tiles of a laid-out board in tile order, carrots included.
  OneYummyLevel(int size, int timeToStart, const LaidOutBoard& board);
};
