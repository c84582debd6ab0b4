// The shared tile rules: open sides, the cell geometry, the tile order and the path walk.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/TileRules.h"

using namespace tiles;

namespace {

// A board written row by row from the top, one two-character word per cell: a kind letter
// (S start, E end, I straight, L corner, X empty, . free) and a rotation digit.
WalkBoard Board(const std::vector<std::string>& rows) {
  WalkBoard b;
  b.size = static_cast<int>(rows.size());
  int k = 0;
  for (const std::string& row : rows) {
    std::istringstream words(row);
    std::string w;
    while (words >> w) {
      static const std::string letters = ".XSEIL";
      const auto kind = letters.find(w[0]);
      b.Set(k++, kind == std::string::npos ? TileKind::Other : KindFromRecord(static_cast<int>(kind)),
            w[1] == '.' ? 0 : w[1] - '0');
    }
  }
  EXPECT_EQ(k, b.size * b.size) << "fixture rows must be square";
  return b;
}

SideMask Sides(std::initializer_list<int> sides) {
  SideMask m = 0;
  for (int s : sides) m = static_cast<SideMask>(m | 1 << s);
  return m;
}

}  // namespace

TEST(TileRules, OpenSidesFollowTheRuleOfEachKind) {
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(OpenSides(TileKind::Free, r), 0);
    EXPECT_EQ(OpenSides(TileKind::Empty, r), 0);
    EXPECT_EQ(OpenSides(TileKind::Other, r), 0);
    EXPECT_EQ(OpenSides(TileKind::Start, r), Sides({r}));
    EXPECT_EQ(OpenSides(TileKind::End, r), Sides({(r + 2) % 4}));
    EXPECT_EQ(OpenSides(TileKind::Straight, r), Sides({r, (r + 2) % 4}));
    EXPECT_EQ(OpenSides(TileKind::Corner, r), Sides({(r + 2) % 4, (r + 1) % 4}));
  }
  // The corner row of the table spelled out: r0 down+right, r1 left+down, r2 up+left, r3 right+up.
  EXPECT_EQ(OpenSides(TileKind::Corner, 0), Sides({2, 1}));
  EXPECT_EQ(OpenSides(TileKind::Corner, 3), Sides({1, 0}));
  // A rotation outside 0..3 opens nothing instead of reading past the table.
  EXPECT_EQ(OpenSides(TileKind::Corner, 4), 0);
  EXPECT_EQ(OpenSides(TileKind::Straight, -1), 0);
}

TEST(TileRules, KindsFromTagsAndRecords) {
  const struct {
    std::string_view tag;
    TileKind kind;
  } tags[] = {{"empty", TileKind::Empty},       {"start", TileKind::Start},   {"end", TileKind::End},
              {"straight", TileKind::Straight}, {"corner", TileKind::Corner}, {"mrkva", TileKind::Other},
              {"Untagged", TileKind::Other},    {"", TileKind::Other}};
  for (const auto& t : tags) {
    EXPECT_EQ(KindFromTag(t.tag), t.kind) << t.tag;
    if (t.kind != TileKind::Other) {
      EXPECT_EQ(TagOf(t.kind), t.tag);
    }
  }
  for (TileKind k : {TileKind::Empty, TileKind::Straight, TileKind::Corner}) {
    EXPECT_TRUE(CanSlide(k, true));
    EXPECT_FALSE(CanSlide(k, false));
  }
  for (TileKind k : {TileKind::Start, TileKind::End, TileKind::Free, TileKind::Other}) EXPECT_FALSE(CanSlide(k, true));
  EXPECT_EQ(KindFromRecord(0), TileKind::Free);
  EXPECT_EQ(KindFromRecord(5), TileKind::Corner);
  EXPECT_EQ(KindFromRecord(6), TileKind::Free);
  EXPECT_EQ(KindFromRecord(-1), TileKind::Free);
}

TEST(TileRules, SidesAndNeighbours) {
  const Cell c{2, 2};
  EXPECT_EQ(Neighbour(c, 0), (Cell{2, 3}));
  EXPECT_EQ(Neighbour(c, 1), (Cell{3, 2}));
  EXPECT_EQ(Neighbour(c, 2), (Cell{2, 1}));
  EXPECT_EQ(Neighbour(c, 3), (Cell{1, 2}));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Neighbour(Neighbour(c, s), Opposite(s)), c);
  EXPECT_EQ(Opposite(Side::Left), Side::Right);
}

TEST(TileRules, PositionsRoundToCellsHalvesToEven) {
  const struct {
    float x, y;  // in cells
    Cell cell;
  } cases[] = {
      {0, 0, {0, 0}},     {3, 4, {3, 4}},         {0.5f, 0.5f, {0, 0}}, {1.5f, 2.5f, {2, 2}},
      {-0.5f, 0, {0, 0}}, {0.51f, 1.49f, {1, 1}}, {2.4f, 0.6f, {2, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellOf({c.x * kCellWidth, c.y * kCellHeight}), c.cell) << c.x << "," << c.y;
  }
  for (int x = 0; x < kMaxSize; ++x)
    for (int y = 0; y < kMaxSize; ++y) EXPECT_EQ(CellOf(PositionOf({x, y})), (Cell{x, y}));
  EXPECT_FLOAT_EQ(PositionOf({2, 3}).x, 4.1f);
  EXPECT_FLOAT_EQ(PositionOf({2, 3}).y, 5.55f);
}

TEST(TileRules, TileOrderRunsFromTheTopRowDown) {
  EXPECT_EQ(CellOfIndex(0, 4), (Cell{0, 3}));
  EXPECT_EQ(CellOfIndex(3, 4), (Cell{3, 3}));
  EXPECT_EQ(CellOfIndex(4, 4), (Cell{0, 2}));
  EXPECT_EQ(CellOfIndex(0, 5), (Cell{0, 4}));
  EXPECT_EQ(CellOfIndex(5, 5), (Cell{0, 3}));
  EXPECT_EQ(CellOfIndex(24, 5), (Cell{4, 0}));
  for (int n = 4; n <= 5; ++n)
    for (int k = 0; k < n * n; ++k) EXPECT_EQ(IndexOfCell(CellOfIndex(k, n), n), k);
}

TEST(TileRules, WalkFromTheStartTile) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool reachesEnd;
    int pathCount;
  } cases[] = {
      {"straight row", {"S1 I1 I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, true, 4},
      {"second straight turned", {"S1 I1 I0 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, false, 2},
      {"start facing the edge", {"S0 I1 I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, false, 1},
      {"end closed toward the path", {"S1 I1 I1 E0", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, false, 3},
      {"free cell in the way", {"S1 .. I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, false, 1},
      {"empty piece in the way", {"S1 X1 I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}, false, 1},
      {"around two corners", {"S1 L1 .. ..", ".. I0 .. ..", "E3 L2 .. ..", ".. .. .. .."}, true, 5},
      {"corner turned the wrong way", {"S1 L0 .. ..", ".. I0 .. ..", "E3 L2 .. ..", ".. .. .. .."}, false, 1},
      {"5x5 turning off the board",
       {".. .. .. .. S2", ".. .. .. .. I0", ".. .. .. .. I2", ".. .. .. .. L3", ".. .. .. E1 .."},
       false,
       4},
      {"5x5 ends beside",
       {".. .. .. .. S2", ".. .. .. .. I0", ".. .. .. .. I2", ".. .. .. E3 L2", ".. .. .. .. .."},
       true,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PathWalk w = WalkFromStart(Board(c.rows));
    EXPECT_EQ(w.reachesEnd, c.reachesEnd);
    EXPECT_EQ(w.pathCount, c.pathCount);
    EXPECT_EQ(w.lastCode, c.reachesEnd ? kWalkReachedEnd : kWalkDeadEnd);
  }
}

TEST(TileRules, WalkRecordsTheUsedExitOfEveryTileItTriedToLeave) {
  const PathWalk won = WalkFromStart(Board({"S1 I1 I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}));
  // Start, both straights: the end tile is entered but never left.
  ASSERT_EQ(won.steps, 3);
  EXPECT_EQ(won.entries[0], kWalkBegin);
  EXPECT_EQ(won.cells[1], 1);
  EXPECT_EQ(won.entries[1], 3);
  EXPECT_EQ(won.entries[2], 3);
  EXPECT_EQ(won.cells[3], 3);

  // A dead end still writes the used exit of the tile it failed to leave.
  const PathWalk lost = WalkFromStart(Board({"S1 I1 I0 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}));
  EXPECT_EQ(lost.steps, 2);
  EXPECT_EQ(lost.cells[1], 1);
}

TEST(TileRules, WalkFromTheRunnersTile) {
  // A ring of four corners: the walk comes back to the tile it began on and finds no path.
  const WalkBoard ring = Board({"L0 L1 .. ..", "L3 L2 .. ..", ".. .. .. ..", "S1 .. .. E1"});
  const PathWalk round = WalkPath(ring, 0, 2);
  EXPECT_FALSE(round.reachesEnd);
  EXPECT_EQ(round.pathCount, 5);
  EXPECT_EQ(round.cells[4], 0);
  EXPECT_EQ(round.steps, 4);

  // Beginning on a straight, the walk goes on away from the side an earlier walk came in by.
  const WalkBoard row = Board({"S1 I1 I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."});
  EXPECT_TRUE(WalkPath(row, 1, 3).reachesEnd);
  const PathWalk back = WalkPath(row, 2, 1);
  EXPECT_FALSE(back.reachesEnd);
  EXPECT_EQ(back.pathCount, 3);  // back over the other straight onto the start, which has no other side
  // A tile no walk has passed yet keeps used exit 0: a straight then leaves by its lowest other side.
  EXPECT_TRUE(WalkPath(row, 2, 0).reachesEnd);
}

TEST(TileRules, WalkWithoutStartFindsNothing) {
  const PathWalk w = WalkFromStart(Board({"I1 I1 I1 E1", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."}));
  EXPECT_FALSE(w.reachesEnd);
  EXPECT_EQ(w.pathCount, 0);
}
