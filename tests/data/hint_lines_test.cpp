// Hint lines: three-character steps, where a line's steps end, waits in moving hints, and the
// compact two-character form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/Errors.h"
#include "data/HintRecords.h"

namespace {

// Flattens the recorded steps into (id, move) pairs in their order, so one comparison checks the
// values, the order and the number of steps together.
std::vector<std::pair<int, int>> Steps(const Hints& h) {
  std::vector<std::pair<int, int>> s;
  for (const MovesHistory& m : h.moves) s.emplace_back(m.id, m.move);
  return s;
}

TEST(HintLines, StepsEndWithTheLineWithOrWithoutCarriageReturn) {
  using S = std::vector<std::pair<int, int>>;
  // The first character is the level type and each step after it is a two-digit id and a one-digit
  // move: "0013102220\r" splits into 0, 013, 102 and 220.
  const std::pair<std::string, S> cases[] = {
      {"0", {}},
      {"1\r", {}},
      {"0013", {{1, 3}}},
      {"0013\r", {{1, 3}}},
      {"0013102220\r", {{1, 3}, {10, 2}, {22, 0}}},
      {"1241100", {{24, 1}, {10, 0}}},
  };
  for (const auto& [line, steps] : cases) {
    const Hints h(line);
    EXPECT_EQ(Steps(h), steps) << line.size() << " characters";
    EXPECT_EQ(h.levelType, line[0] - '0');
  }
}

TEST(HintLines, StepRunningPastTheLineIsRefused) {
  // Exactly three characters, and an incomplete last step before the carriage return.
  for (const std::string line : {"001", "00131\r", "00131020\r"}) {
    EXPECT_THROW(Hints{line}, gamedata::LineFormatError) << line.size() << " characters";
    EXPECT_THROW(MovingHints{line}, gamedata::LineFormatError) << line.size() << " characters";
  }
}

TEST(HintLines, MovingStepFortyTwoIsAWaitForTheRunner) {
  // After type 2, "423" is a wait and "053" a slide. A wait puts its third digit in numberOfMoves
  // and leaves move at -1; a slide does the reverse.
  const MovingHints h("2423053\r");
  ASSERT_EQ(h.movingMoves.size(), 2u);
  const MovingMovesHistory& wait = h.movingMoves[0];
  EXPECT_TRUE(wait.IsWait());
  EXPECT_EQ(wait.move, -1);
  EXPECT_EQ(wait.numberOfMoves, 3);
  const MovingMovesHistory& slide = h.movingMoves[1];
  EXPECT_FALSE(slide.IsWait());
  EXPECT_EQ(slide.id, 5);
  EXPECT_EQ(slide.move, 3);
  EXPECT_EQ(slide.numberOfMoves, -1);
}

TEST(HintLines, CompactFormTakesRawCodes) {
  // The id 10 here is also the code of a newline, so it must be read as a value and not as the end
  // of the line.
  const Hints h(1, std::string("\x05\x01\x0a\x03\r"));
  EXPECT_EQ(h.levelType, 1);
  EXPECT_EQ(Steps(h), (std::vector<std::pair<int, int>>{{5, 1}, {10, 3}}));
  // '*' has code 42, so this pair is a wait with count 4.
  const MovingHints m(2, std::string("*\x04\x07\x02"));
  ASSERT_EQ(m.movingMoves.size(), 2u);
  EXPECT_EQ(m.movingMoves[0].numberOfMoves, 4);
  EXPECT_EQ(m.movingMoves[1].move, 2);
}

}  // namespace
