// Level and hint lines: the writer's format, the strict reader, and whole files.
#include <gtest/gtest.h>

#include "tests/levelgen/Fixture.h"
#include "gen/LevelFiles.h"

using namespace levelgen;

namespace {

// Holds each kind of cell, all four rotations, and empty, straight and corner tiles both fixed and
// movable. Even empty tiles have rotations (X2, x1), which must survive the round trip.
const std::vector<std::string> kRow4 = {"S1 i1 .. E1", "X0 X2 i1 L3", "x1 .. l2 X0", "I0 X0 X0 X0"};

}  // namespace

TEST(LevelFiles, LevelLinesRoundTripInEveryMode) {
  Level classic = fixture::MakeLevel(Mode::Classic, kRow4);
  classic.movesForThreeMrkvas = 5;
  classic.movesForTwoMrkvas = 8;
  // Copied after the bounds are set, so the moving level shares tiles and bounds with the classic
  // one and differs in mode and start time.
  Level moving = classic;
  moving.mode = Mode::Moving;
  moving.timeToStart = 6;
  // The same tiles widened to five columns and rows. The move bounds keep their defaults, because
  // a yummy line has carrot positions in their place and cannot carry them.
  const Level yummy = fixture::MakeLevel(
      Mode::Yummy, {"S1 i1* .. .. E1", "X0 X2 i1 L3* X0", "x1 .. l2* X0 X0", "I0 X0 X0 X0 X0", "X0 X0 X0 X0 X0"});
  for (const Level& level : {classic, moving, yummy}) {
    const std::string line = WriteLevelLine(level);
    std::string error;
    const std::optional<Level> back = ReadLevelLine(line, error);
    ASSERT_TRUE(back) << line << ": " << error;
    EXPECT_EQ(*back, level) << line;
  }
  // Mode 0, size 4, bounds 05 and 08, start value 00, then the first tile group, 210: kind 2 (the
  // start), rotation 1, not movable.
  EXPECT_EQ(WriteLevelLine(classic).substr(0, 11), "04050800210");
  EXPECT_EQ(WriteLevelLine(moving).substr(0, 8), "24050806");
  // Carrots in tile order: tiles 1, 8 and 12; then the start value.
  EXPECT_EQ(WriteLevelLine(yummy).substr(0, 10), "1501081200");
}

TEST(LevelFiles, ReadsTheFormatsOwnExamples) {
  std::string error, tiles(16 * 3, '0');
  // Sixteen cells of three digits follow the header, which splits into mode 0, size 4, bounds 05
  // and 10, and start value 07.
  const std::optional<Level> classic = ReadLevelLine("04051007" + tiles, error);
  ASSERT_TRUE(classic) << error;
  EXPECT_EQ(classic->size, 4);
  EXPECT_EQ(classic->movesForThreeMrkvas, 5);
  EXPECT_EQ(classic->movesForTwoMrkvas, 10);
  EXPECT_EQ(classic->timeToStart, 7);

  const std::optional<Level> yummy = ReadLevelLine("1402071100" + tiles, error);
  ASSERT_TRUE(yummy) << error;
  // All sixteen cells are compared, so a carrot placed on a wrong tile fails as surely as a
  // missing one.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(yummy->tiles[k].mrkva, k == 2 || k == 7 || k == 11) << k;
  EXPECT_EQ(yummy->timeToStart, 0);

  // Equal positions place one carrot; the writer pads fewer than three carrots that way.
  const std::optional<Level> twice = ReadLevelLine("1400050500" + tiles, error);
  ASSERT_TRUE(twice) << error;
  // The level read back has two carrots, on tiles 0 and 5. The writer must fill the third position
  // by repeating 05 to give the same text.
  EXPECT_EQ(WriteLevelLine(*twice).substr(0, 10), "1400050500");
}

TEST(LevelFiles, MalformedLevelLinesAreNamed) {
  const std::string tiles(16 * 3, '0');
  // The expected texts also fix which problem is named first: the line starting with 9 has a wrong
  // mode and a wrong length, and the mode must be reported. Limits are tested just past their
  // ends: position 16 on a board with tiles 0 to 15, kind 6 where kinds end at 5, and 2 as a
  // movable flag.
  const struct {
    std::string line;
    const char* why;
  } cases[] = {
      {"", "empty line"},
      {"904051007" + tiles, "unknown mode character"},
      {"0405", "line shorter than its header"},
      {"06051007" + tiles, "board size is not 4 or 5"},
      {"04051007" + tiles + "0", "tile groups do not fill the board"},
      {"04051007" + tiles.substr(3), "tile groups do not fill the board"},
      {"040x1007" + tiles, "move bound is not a number"},
      {"14021699" + std::string("00") + tiles, "carrot position is not a tile of the board"},
      {"04051007" + std::string("640") + tiles.substr(3), "tile group 0 is malformed"},
      {"04051007" + tiles.substr(3) + "402", "tile group 15 is malformed"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadLevelLine(c.line, error)) << c.line;
    EXPECT_EQ(error, c.why) << c.line;
  }
}

TEST(LevelFiles, HintLines) {
  // After the mode digit each step takes three digits, two for the tile and one for the side: 041
  // is tile 4 toward side 1. A wait has the wait id in the tile's place and its length in the
  // side's, so 423 waits three times.
  const Hint moving{Mode::Moving, {{4, 1}, {kWaitId, 3}, {12, 0}}};
  EXPECT_EQ(WriteHintLine(moving), "2041423120");
  std::string error;
  const std::optional<Hint> back = ReadHintLine("2041423120", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, moving);

  const struct {
    const char* line;
    const char* why;
  } bad[] = {{"", "empty line"},
             {"3041", "unknown mode character"},
             {"004", "incomplete step at the end"},
             {"00410", "incomplete step at the end"},
             {"0x41", "step 0 is malformed"}};
  // The same error string is passed to each call, so a refusal has to replace the text left by the
  // one before.
  for (const auto& c : bad) {
    EXPECT_FALSE(ReadHintLine(c.line, error)) << c.line;
    EXPECT_EQ(error, c.why) << c.line;
  }
}

TEST(LevelFiles, EveryLineEndsWithALineFeed) {
  EXPECT_EQ(WriteLines({"0041", "1052"}), "0041\n1052\n");
  std::string error;
  // The last line feed closes the second line and does not open an empty third one. Without it the
  // file is refused, so a file cut off in its last line is not taken for a whole one.
  EXPECT_EQ(SplitLines("0041\n1052\n", error), (std::vector<std::string>{"0041", "1052"}));
  EXPECT_FALSE(SplitLines("0041\n1052", error));
  EXPECT_EQ(error, "the last line has no line feed");
}
