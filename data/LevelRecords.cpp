// Level lines to level records. Numbers come straight from character codes, unchecked: the
// levels file is ours. Only lines too short to hold their header or their board are refused,
// since reading them would run past the line or leave the board builder short of tiles.
#include "data/LevelRecords.h"

#include <string_view>

#include "data/DataLines.h"
#include "data/Errors.h"

using gamedata::Digit;
using gamedata::TwoDigits;

namespace {

constexpr std::size_t kMovesHeaderLength = 8;
constexpr std::size_t kYummyHeaderLength = 10;
constexpr std::size_t kTileGroupLength = 3;

void RequireHeader(std::string_view line, std::size_t headerLength) {
  if (line.size() < headerLength) {
    throw gamedata::LineFormatError("the line has " + std::to_string(line.size()) + " characters, fewer than the " +
                                    std::to_string(headerLength) + " of its header");
  }
}

void RequireBoard(std::size_t tileCount, int size) {
  if (size > 0 && tileCount < static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
    throw gamedata::LineFormatError("the line holds " + std::to_string(tileCount) + " tiles, fewer than the " +
                                    std::to_string(size * size) + " cells of its board");
  }
}

// Calls visit(position, index) for each whole three-character group from `first` on; one or
// two characters left at the end (a carriage return) are no group.
template <class Visit>
void ForEachTileGroup(std::string_view line, std::size_t first, Visit visit) {
  int index = 0;
  for (std::size_t p = first; p + kTileGroupLength <= line.size(); p += kTileGroupLength) visit(p, index++);
}

// Walks a laid-out board in tile order.
template <class Visit>
void ForEachBoardCell(int size, const LaidOutBoard& board, Visit visit) {
  for (int k = 0; k < size * size; ++k) {
    const TileCell cell = CellOfTile(k, size);
    visit(board(cell.x, cell.y));
  }
}

}  // namespace

ClassicLevelTile::ClassicLevelTile(int id, int rotation, bool movable) : id(id), rotation(rotation), movable(movable) {}
ClassicLevelTile::ClassicLevelTile(int id, int rotation, int movable) : ClassicLevelTile(id, rotation, movable == 1) {}

YummyLevelTile::YummyLevelTile(int id, int rotation, bool movable, bool mrkva)
    : id(id), rotation(rotation), movable(movable), mrkva(mrkva) {}
YummyLevelTile::YummyLevelTile(int id, int rotation, int movable, int mrkva)
    : YummyLevelTile(id, rotation, movable == 1, mrkva == 1) {}

TileCell CellOfTile(int k, int size) { return {k % size, size - 1 - k / size}; }

MovesLevelRecord::MovesLevelRecord(const std::string& level) {
  const std::string_view line(level);
  RequireHeader(line, kMovesHeaderLength);
  size = Digit(line[1]);
  movesForThreeMrkvas = TwoDigits(line, 2);
  movesForTwoMrkvas = TwoDigits(line, 4);
  timeToStart = TwoDigits(line, 6);
  ForEachTileGroup(line, kMovesHeaderLength, [&](std::size_t p, int) {
    tiles.emplace_back(Digit(line[p]), Digit(line[p + 1]), line[p + 2] == '1');
  });
  RequireBoard(tiles.size(), size);
}

MovesLevelRecord::MovesLevelRecord(int size, int movesForThreeMrkvas, int movesForTwoMrkvas, int timeToStart,
                                   const LaidOutBoard& board)
    : size(size),
      movesForThreeMrkvas(movesForThreeMrkvas),
      movesForTwoMrkvas(movesForTwoMrkvas),
      timeToStart(timeToStart) {
  ForEachBoardCell(size, board, [&](const BoardCell& c) { tiles.emplace_back(c.id, c.rotation, c.movable); });
}

OneYummyLevel::OneYummyLevel(const std::string& level) {
  const std::string_view line(level);
  RequireHeader(line, kYummyHeaderLength);
  size = Digit(line[1]);
  // Carrot positions index the line's tiles; one past the last tile, or a repeated position,
  // simply places no further carrot.
  const int carrots[] = {TwoDigits(line, 2), TwoDigits(line, 4), TwoDigits(line, 6)};
  timeToStart = TwoDigits(line, 8);
  ForEachTileGroup(line, kYummyHeaderLength, [&](std::size_t p, int k) {
    const bool mrkva = k == carrots[0] || k == carrots[1] || k == carrots[2];
    tiles.emplace_back(Digit(line[p]), Digit(line[p + 1]), line[p + 2] == '1', mrkva);
  });
  RequireBoard(tiles.size(), size);
}

OneYummyLevel::OneYummyLevel(int size, int timeToStart, const LaidOutBoard& board)
    : size(size), timeToStart(timeToStart) {
  ForEachBoardCell(size, board, [&](const BoardCell& c) { tiles.emplace_back(c.id, c.rotation, c.movable, c.mrkva); });
}
