// The rules every part of the game agrees on about tiles: kinds, sides, open sides, the cell
// geometry of the board and the walk from tile to tile through open sides. Pure and small, so
// that the board, the runner and the level tools all use this one copy.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The kind of a tile; the value of a tile's id and of a level record's tile number.
enum class TileKind : std::int32_t {
  Other = -1,  // an object of any other kind: never part of a path
  Free = 0,    // no tile: the cell shows water (level records only)
  Empty = 1,   // a blank piece without a path
  Start = 2,   // the runner begins here
  End = 3,     // the goal
  Straight = 4,
  Corner = 5,
};

// A side of a cell and a direction on the board. The same numbers name exits, rotations and
// the code of a move.
enum class Side : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

namespace tiles {

// The largest board side length; a board holds at most kMaxCells cells.
inline constexpr int kMaxSize = 5;
inline constexpr int kMaxCells = kMaxSize * kMaxSize;

// Width and height of one cell in the board's frame.
inline constexpr float kCellWidth = 2.05f;
inline constexpr float kCellHeight = 1.85f;

// Step codes of the path walk besides a side: before the first step, dead end, end reached.
inline constexpr int kWalkBegin = -2;
inline constexpr int kWalkDeadEnd = -1;
inline constexpr int kWalkReachedEnd = 9;

// The kind named by a tile object's tag ("empty", "start", ...); Other for any other tag.
TileKind KindFromTag(std::string_view tag);
// The tag of a tile kind; empty for Free and Other.
std::string_view TagOf(TileKind kind);
// How the board builder reads a level record's tile number: 1..5 are pieces, anything else
// (0 included) leaves the cell free.
TileKind KindFromRecord(int id);

// The side opposite s: (s + 2) mod 4.
constexpr int Opposite(int s) { return (s + 2) & 3; }
constexpr Side Opposite(Side s) { return static_cast<Side>(Opposite(static_cast<int>(s))); }

// Open sides as a bit set: bit s is set when side s is open.
using SideMask = std::uint8_t;
constexpr bool IsOpen(SideMask open, int side) { return side >= 0 && side < 4 && (open >> side & 1) != 0; }
// Whether the player may slide a tile: only movable empty, straight and corner pieces are
// ever picked up; start and end tiles never move, whatever their flag says.
bool CanSlide(TileKind kind, bool movable);
// The open sides of a tile of this kind in this rotation; none for a rotation outside 0..3.
SideMask OpenSides(TileKind kind, int rotation);
// The lowest side 0..3 other than skip that is open, or kWalkDeadEnd when there is none.
int CheckExit(SideMask open, int skip);

// A cell of the board: x the column from the left, y the row from the bottom, both from 0.
struct Cell {
  int x = 0, y = 0;
  friend bool operator==(Cell, Cell) = default;
};
// A point in the board's frame.
struct BoardPoint {
  float x = 0, y = 0;
};

// The cell one step from c toward side s.
Cell Neighbour(Cell c, int side);
// Whether c lies on an n x n board.
constexpr bool OnBoard(Cell c, int n) { return c.x >= 0 && c.y >= 0 && c.x < n && c.y < n; }
// Where a tile in cell c sits in the board's frame.
BoardPoint PositionOf(Cell c);
// The cell of a position: x / width and y / height rounded to the nearest integer, an exact
// half going to the even neighbour.
Cell CellOf(BoardPoint p);

// Tile order of level records: entry k lies in cell (k mod n, n - 1 - k div n), so the list
// runs along the top row first, left to right, then down row by row.
Cell CellOfIndex(int index, int n);
int IndexOfCell(Cell c, int n);

// A board reduced to what the path walk reads: per cell (in tile order) the kind and the open
// sides. Small and copyable, so searches can keep one per thread and change it in place.
struct WalkBoard {
  int size = 4;
  std::array<TileKind, kMaxCells> kind{};
  std::array<SideMask, kMaxCells> open{};

  // Puts a tile of this kind and rotation into cell index k (Free empties the cell).
  void Set(int k, TileKind tileKind, int rotation);
  // Makes cell k free.
  void Clear(int k) { Set(k, TileKind::Free, 0); }
  // The first cell (in tile order) holding the start tile, or -1.
  int FindStart() const;
};

// What one walk found. cells[i] is the i-th tile the walk stood on (the first is cells[0]) and
// entries[i] the step code it held there: the side it came in by, or kWalkBegin on the start
// tile. The walk writes a tile's used exit before each step it tries, so the first `steps`
// tiles of cells[] are exactly those whose used exit this walk wrote (with entries[i]).
struct PathWalk {
  bool reachesEnd = false;
  int pathCount = 0;  // tiles stood on, the first included (it counts twice after a ring)
  int steps = 0;
  int lastCode = kWalkBegin;  // the final step code: kWalkDeadEnd, kWalkReachedEnd or a side
  std::array<std::int8_t, kMaxCells + 1> cells{};
  std::array<std::int8_t, kMaxCells + 1> entries{};
};

// The path walk: begins on cell `first` holding code `firstCode` (kWalkBegin on the start
// tile, or the used exit of an earlier walk when it begins on the runner's tile), leaves each
// tile by its lowest open side other than the one it came in by, and stops at a dead end
// (board edge, free cell, a neighbour closed toward it), on reaching the end tile, or when it
// comes back to its first tile. Allocates nothing.
PathWalk WalkPath(const WalkBoard& board, int first, int firstCode);
// The walk from the start tile; no path when the board has no start tile.
PathWalk WalkFromStart(const WalkBoard& board);

}  // namespace tiles
