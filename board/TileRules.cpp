// The shared tile rules: the tables of kinds and open sides, the cell geometry and the walk.
#include "board/TileRules.h"

#include <cmath>

namespace tiles {

namespace {

constexpr SideMask Bit(Side s) { return static_cast<SideMask>(1u << static_cast<int>(s)); }
constexpr SideMask kNone = 0;
constexpr SideMask kUp = Bit(Side::Up), kRight = Bit(Side::Right), kDown = Bit(Side::Down), kLeft = Bit(Side::Left);

// Open sides by kind (row, TileKind value 0..5) and rotation (column). A start opens side r,
// an end (r + 2) mod 4, a straight r and (r + 2) mod 4, a corner (r + 2) mod 4 and
// (r + 1) mod 4.
constexpr SideMask kOpenSides[6][4] = {
    {kNone, kNone, kNone, kNone},                                // free cell
    {kNone, kNone, kNone, kNone},                                // empty piece
    {kUp, kRight, kDown, kLeft},                                 // start
    {kDown, kLeft, kUp, kRight},                                 // end
    {kUp | kDown, kRight | kLeft, kUp | kDown, kRight | kLeft},  // straight
    {kDown | kRight, kLeft | kDown, kUp | kLeft, kRight | kUp},  // corner
};

struct TagEntry {
  std::string_view tag;
  TileKind kind;
};
constexpr TagEntry kTags[] = {
    {"empty", TileKind::Empty},       {"start", TileKind::Start},   {"end", TileKind::End},
    {"straight", TileKind::Straight}, {"corner", TileKind::Corner},
};

// Cell steps by side: up is row + 1, right column + 1, down row - 1, left column - 1.
constexpr Cell kSteps[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

TileKind KindFromTag(std::string_view tag) {
  for (const TagEntry& e : kTags)
    if (e.tag == tag) return e.kind;
  return TileKind::Other;
}

std::string_view TagOf(TileKind kind) {
  for (const TagEntry& e : kTags)
    if (e.kind == kind) return e.tag;
  return {};
}

TileKind KindFromRecord(int id) { return id >= 1 && id <= 5 ? static_cast<TileKind>(id) : TileKind::Free; }

bool CanSlide(TileKind kind, bool movable) {
  return movable && (kind == TileKind::Empty || kind == TileKind::Straight || kind == TileKind::Corner);
}

SideMask OpenSides(TileKind kind, int rotation) {
  const int k = static_cast<int>(kind);
  if (k < 0 || k > 5 || rotation < 0 || rotation > 3) return kNone;
  return kOpenSides[k][rotation];
}

int CheckExit(SideMask open, int skip) {
  for (int s = 0; s < 4; ++s)
    if (s != skip && IsOpen(open, s)) return s;
  return kWalkDeadEnd;
}

Cell Neighbour(Cell c, int side) {
  const Cell d = kSteps[side & 3];
  return {c.x + d.x, c.y + d.y};
}

BoardPoint PositionOf(Cell c) { return {kCellWidth * static_cast<float>(c.x), kCellHeight * static_cast<float>(c.y)}; }

Cell CellOf(BoardPoint p) {
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return {static_cast<int>(std::nearbyint(p.x / kCellWidth)), static_cast<int>(std::nearbyint(p.y / kCellHeight))};
}

Cell CellOfIndex(int index, int n) { return {index % n, n - 1 - index / n}; }

int IndexOfCell(Cell c, int n) { return (n - 1 - c.y) * n + c.x; }

void WalkBoard::Set(int k, TileKind tileKind, int rotation) {
  kind[k] = tileKind;
  open[k] = OpenSides(tileKind, rotation);
}

int WalkBoard::FindStart() const {
  for (int k = 0; k < size * size; ++k)
    if (kind[k] == TileKind::Start) return k;
  return -1;
}

PathWalk WalkPath(const WalkBoard& board, int first, int firstCode) {
  PathWalk w;
  const int n = board.size;
  w.cells[0] = static_cast<std::int8_t>(first);
  w.entries[0] = static_cast<std::int8_t>(firstCode);
  w.pathCount = 1;
  int current = first;
  int code = firstCode;
  int looked = -1;  // the last neighbour looked at; the walk stops once it is the first tile
  while (code != kWalkDeadEnd && looked != first) {
    const int side = CheckExit(board.open[current], code);
    ++w.steps;  // the current tile's used exit is written now, whatever the step finds
    code = kWalkDeadEnd;
    if (side == kWalkDeadEnd) break;
    const Cell next = Neighbour(CellOfIndex(current, n), side);
    if (!OnBoard(next, n)) break;
    const int k = IndexOfCell(next, n);
    if (board.kind[k] == TileKind::Free) break;
    looked = k;
    const int entry = Opposite(side);
    if (!IsOpen(board.open[k], entry)) break;
    current = k;
    w.cells[w.pathCount] = static_cast<std::int8_t>(k);
    w.entries[w.pathCount] = static_cast<std::int8_t>(entry);
    ++w.pathCount;
    if (board.kind[k] == TileKind::End) {
      code = kWalkReachedEnd;
      w.reachesEnd = true;
      break;
    }
    code = entry;
  }
  w.lastCode = code;
  return w;
}

PathWalk WalkFromStart(const WalkBoard& board) {
  const int start = board.FindStart();
  if (start < 0) {
    PathWalk none;
    none.lastCode = kWalkDeadEnd;
    return none;
  }
  return WalkPath(board, start, kWalkBegin);
}

}  // namespace tiles
