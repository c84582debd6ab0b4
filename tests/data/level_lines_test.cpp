// Level lines: header digits, tile groups, carrots, tile order, and the lines refused.
#include <gtest/gtest.h>

#include <string>

#include "data/Errors.h"
#include "data/LevelRecords.h"

namespace {

// `count` copies of one three-character tile group.
std::string Groups(int count, const std::string& group = "000") {
  std::string s;
  for (int i = 0; i < count; ++i) s += group;
  return s;
}

TEST(LevelLines, ClassicHeaderDigits) {
  struct Case {
    std::string header;
    int size, three, two, start;
  };
  // "04051007" reads as size 4 from the second character, then the two-digit numbers 05, 10 and
  // 07. In the last row ':' lies ten codes above '0', so ":0" gives 10 * 10 + 0 = 100, and ";0"
  // gives 11 * 10 + 0 = 110.
  const Case cases[] = {
      {"04051007", 4, 5, 10, 7},
      {"05120099", 5, 12, 0, 99},
      {"04:0;000", 4, 100, 110, 0},  // out-of-range characters are taken as codes, unchecked
  };
  for (const Case& c : cases) {
    // The constructor refuses a line without a full board, so each header needs size * size groups
    // behind it: 16 for size 4, 25 for size 5.
    const OneClassicLevel level(c.header + Groups(c.size * c.size) + "\n");
    EXPECT_EQ(level.size, c.size) << c.header;
    EXPECT_EQ(level.movesForThreeMrkvas, c.three) << c.header;
    EXPECT_EQ(level.movesForTwoMrkvas, c.two) << c.header;
    EXPECT_EQ(level.timeToStart, c.start) << c.header;
  }
}

TEST(LevelLines, TileGroupsDecodeKindTurnAndFlag) {
  // Four distinct groups and twelve plain ones fill the 4 x 4 board. In "52x" the last character
  // is not '1', so the flag reads as false without the line being refused.
  const OneMovingLevel level("24030500" + std::string("201") + "430" + "52x" + "111" + Groups(12));
  ASSERT_EQ(level.tiles.size(), 16u);
  const ClassicLevelTile expected[] = {{2, 0, true}, {4, 3, false}, {5, 2, false}, {1, 1, true}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(level.tiles[k].id, expected[k].id) << k;
    EXPECT_EQ(level.tiles[k].rotation, expected[k].rotation) << k;
    EXPECT_EQ(level.tiles[k].movable, expected[k].movable) << k;
  }
}

TEST(LevelLines, TrailingCharactersShortOfAGroupAreIgnored) {
  const std::string line = "04051007" + Groups(16, "411");
  // The longest tail, "41", is one character short of a group. The last full group is "411", so a
  // movable last tile shows that the tail has not displaced it.
  for (const std::string tail : {"", "\r", "4\r", "41"}) {
    const OneClassicLevel level(line + tail);
    EXPECT_EQ(level.tiles.size(), 16u) << tail.size();
    EXPECT_TRUE(level.tiles.back().movable);
  }
}

TEST(LevelLines, YummyCarrotPositions) {
  struct Case {
    std::string positions;
    std::vector<int> carrots;
  };
  const Case cases[] = {
      {"020711", {2, 7, 11}},
      {"000505", {0, 5}},     // a repeated position places one carrot
      {"301500", {0, 15}},    // 30 lies beyond the sixteen tiles of a 4 x 4 board
  };
  for (const Case& c : cases) {
    // The yummy header has ten characters: a first digit, the size, three two-digit carrot
    // positions and the two-digit start time.
    const OneYummyLevel level("14" + c.positions + "00" + Groups(16) + "\r");
    ASSERT_EQ(level.tiles.size(), 16u);
    // Indices are gathered in ascending order, so the expected lists are sorted: "301500" names
    // 30, 15 and 0 and yields {0, 15}. Comparing whole lists also catches a carrot on a tile that
    // was not named.
    std::vector<int> found;
    for (int k = 0; k < 16; ++k) {
      if (level.tiles[k].mrkva) found.push_back(k);
    }
    EXPECT_EQ(found, c.carrots) << c.positions;
    EXPECT_EQ(level.size, 4);
    EXPECT_EQ(level.timeToStart, 0);
  }
}

TEST(LevelLines, LinesShortOfHeaderOrBoardAreRefused) {
  const auto classic = [](const std::string& l) { return OneClassicLevel(l); };
  const auto yummy = [](const std::string& l) { return OneYummyLevel(l); };
  // Seven characters, one short of the classic header; the yummy line of nine below is likewise
  // one short of its ten.
  EXPECT_THROW(classic("0405100"), gamedata::LineFormatError);
  EXPECT_THROW(classic("04051007" + Groups(15) + "\r"), gamedata::LineFormatError);
  EXPECT_THROW(yummy("140207110"), gamedata::LineFormatError);
  // Size 5 needs 25 groups. The same header with 24 is refused and with 25 accepted, so the group
  // count alone decides.
  EXPECT_THROW(yummy("1502071100" + Groups(24)), gamedata::LineFormatError);
  EXPECT_NO_THROW(yummy("1502071100" + Groups(25)));
}

TEST(LevelLines, TileOrderRunsAlongRowsFromTheTop) {
  struct Case {
    int k, size, x, y;
  };
  // x is k % size, and y counts up from the bottom row. For k = 5 on size 5, x is 0 and the row is
  // the second from the top, so y = 5 - 1 - 1 = 3.
  const Case cases[] = {{0, 5, 0, 4}, {4, 5, 4, 4}, {5, 5, 0, 3}, {24, 5, 4, 0}, {3, 4, 3, 3}, {4, 4, 0, 2}};
  for (const Case& c : cases) {
    const TileCell cell = CellOfTile(c.k, c.size);
    EXPECT_EQ(cell.x, c.x) << c.k << " on " << c.size;
    EXPECT_EQ(cell.y, c.y) << c.k << " on " << c.size;
  }
}

TEST(LevelLines, BoardConstructorsReadCellsInTileOrder) {
  // A 5 x 5 board with the start tile top left, the end tile below it and a carrot on a
  // movable corner in the bottom right cell; every other cell is water.
  const LaidOutBoard board = [](int x, int y) {
    if (x == 0 && y == 4) return BoardCell{2, 1, false, false};
    if (x == 0 && y == 3) return BoardCell{3, 2, false, false};
    if (x == 4 && y == 0) return BoardCell{5, 3, true, true};
    return BoardCell{};
  };
  const OneYummyLevel yummy(5, 0, board);
  const OneClassicLevel classic(5, 6, 9, 0, board);
  ASSERT_EQ(yummy.tiles.size(), 25u);
  ASSERT_EQ(classic.tiles.size(), 25u);
  EXPECT_EQ(yummy.tiles[0].id, 2);
  EXPECT_EQ(yummy.tiles[5].id, 3);
  EXPECT_EQ(yummy.tiles[5].rotation, 2);
  EXPECT_TRUE(yummy.tiles[24].mrkva);
  EXPECT_TRUE(classic.tiles[24].movable);
  EXPECT_EQ(classic.movesForThreeMrkvas, 6);
  EXPECT_EQ(classic.movesForTwoMrkvas, 9);
  // These are the neighbours of the three special cells, where an index off by one would show.
  // Cells left as BoardCell{} must give id 0, not the -1 of a default tile.
  for (int k : {1, 6, 23}) {
    EXPECT_EQ(yummy.tiles[k].id, 0);
    EXPECT_EQ(yummy.tiles[k].rotation, 0);
    EXPECT_FALSE(yummy.tiles[k].movable || yummy.tiles[k].mrkva);
  }
}

TEST(LevelLines, IntegerFlagsAreTrueOnlyForOne) {
  EXPECT_TRUE(ClassicLevelTile(4, 0, 1).movable);
  // 2 would become true in a plain conversion to bool, so this pins the integer constructor to
  // comparing with 1.
  EXPECT_FALSE(ClassicLevelTile(4, 0, 2).movable);
  const YummyLevelTile t(4, 0, 0, 1);
  EXPECT_FALSE(t.movable);
  EXPECT_TRUE(t.mrkva);
  const YummyLevelTile d;
  EXPECT_EQ(d.id, -1);
  EXPECT_EQ(d.rotation, -1);
}

}  // namespace
