// A level read from one level line and one hint line outside the numbered lists (the day's
// puzzle): its record and solution, and the pairs of lines refused with their reason.
#include <gtest/gtest.h>

#include <string>

#include "data/SingleLevel.h"

namespace {

// The first classic level of the shipped file and its hint.
const std::string kClassicLine = "04010400100130500510000401000420100210521421410330410520";
const std::string kClassicHint = "0051";

TEST(SingleLevel, ALevelAndItsHintReadAsTheShippedFilesAre) {
  std::string error;
  const std::optional<SingleLevel> level = ReadSingleLevel(kClassicLine, kClassicHint, error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(level->mode, 0);
  EXPECT_EQ(level->classic.size, 4);
  EXPECT_EQ(level->classic.movesForThreeMrkvas, 1);
  EXPECT_EQ(level->classic.tiles.size(), 16u);
  ASSERT_EQ(level->hint.moves.size(), 1u);
  EXPECT_EQ(level->hint.moves[0].id, 5);
  EXPECT_EQ(level->hint.moves[0].move, 1);
  EXPECT_TRUE(level->yummy.tiles.empty() && level->moving.tiles.empty() && level->movingHint.movingMoves.empty());

  // A moving line keeps its waits for the runner.
  const std::optional<SingleLevel> moving = ReadSingleLevel("2" + kClassicLine.substr(1), "2051423", error);
  ASSERT_TRUE(moving) << error;
  ASSERT_EQ(moving->movingHint.movingMoves.size(), 2u);
  EXPECT_TRUE(moving->movingHint.movingMoves[1].IsWait());
  EXPECT_EQ(moving->movingHint.movingMoves[1].numberOfMoves, 3);
}

TEST(SingleLevel, LinesThatCannotBePlayedAreRefusedWithTheirReason) {
  struct Case {
    std::string level, hint, reason;
  } cases[] = {
      {"", kClassicHint, "the level line names no mode"},
      {"7" + kClassicLine.substr(1), "7051", "the level line names no mode"},
      {kClassicLine, "1051", "the hint line is not of the level's mode"},
      {kClassicLine, "", "the hint line is not of the level's mode"},
      {kClassicLine.substr(0, 20), kClassicHint, "the level line cannot be read"},
      {"03" + kClassicLine.substr(2), kClassicHint, "the level line cannot be read"},
      {kClassicLine, "0055", "the hint line cannot be read"},
      {kClassicLine, "0994", "the hint line cannot be read"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadSingleLevel(c.level, c.hint, error)) << c.level << " / " << c.hint;
    EXPECT_EQ(error, c.reason) << c.level << " / " << c.hint;
  }
}

}  // namespace
