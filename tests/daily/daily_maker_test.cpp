// The day's level made a slice at a time, as the game makes it one slice a frame: the same
// level as in one call however finely the work is cut, and safe to stop half-way.
#include "gen/DailyMaker.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "gen/LevelFiles.h"

using namespace levelgen;

namespace {

// Days whose searches outgrow the solver's first table, so slicing also cuts its growth.
const struct {
  Date date;
  Mode mode;
} kDays[] = {
    {{2028, 10, 21}, Mode::Classic}, {{2028, 2, 28}, Mode::Classic}, {{2028, 9, 10}, Mode::Yummy},
    {{2028, 12, 31}, Mode::Moving},  {{2027, 1, 10}, Mode::Moving},
};

int StepsToFinish(DailyMaker& maker) {
  int steps = 1;
  while (!maker.Step()) ++steps;
  return steps;
}

TEST(DailyMaker, MakesTheLevelOfOneCallHoweverFinelyTheWorkIsCut) {
  for (const auto& day : kDays) {
    const DailyLevel whole = MakeDailyLevel(day.date, day.mode);
    for (const std::uint64_t work : {std::uint64_t{1}, std::uint64_t{37}, DailyMaker::kWorkPerStep}) {
      SCOPED_TRACE(DateText(day.date) + " " + ModeName(day.mode) + ", work per step " + std::to_string(work));
      DailyMaker maker(day.date, day.mode, work);
      const int steps = StepsToFinish(maker);
      const DailyLevel& sliced = maker.Level();
      EXPECT_EQ(sliced.date, day.date);
      EXPECT_EQ(WriteLevelLine(sliced.generated.level), WriteLevelLine(whole.generated.level));
      EXPECT_EQ(WriteHintLine(sliced.generated.hint), WriteHintLine(whole.generated.hint));
      EXPECT_EQ(sliced.generated.optimum, whole.generated.optimum);
      EXPECT_EQ(sliced.generated.attempts, whole.generated.attempts);
      // Every state the final search expanded cost a unit: at one unit a step, a step each.
      if (work == 1) {
        EXPECT_GE(static_cast<std::uint64_t>(steps), whole.generated.nodes);
      }
    }
  }
}

TEST(DailyMaker, AnswersOnlyWhenReadyAndStaysDone) {
  const Date day{2028, 10, 21};
  DailyMaker maker(day, Mode::Classic, 50);
  EXPECT_FALSE(maker.Finished());
  EXPECT_THROW(maker.Level(), std::logic_error);
  // A frame with no time to spare still gets one slice, and only one.
  EXPECT_FALSE(maker.StepWhile([] { return false; }));
  EXPECT_FALSE(maker.Finished());
  EXPECT_TRUE(maker.StepWhile([] { return true; }));
  ASSERT_TRUE(maker.Finished());
  const std::string line = WriteLevelLine(maker.Level().generated.level);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(maker.Step());
  EXPECT_EQ(WriteLevelLine(maker.Level().generated.level), line);
}

// Leaving the menu while the level is being made destroys the maker mid-search; the
// sanitizer run checks that nothing leaks or is touched after it is gone.
TEST(DailyMaker, CanBeDroppedHalfWay) {
  for (const int steps : {1, 5, 40}) {
    DailyMaker maker({2028, 10, 21}, Mode::Classic, 97);
    for (int i = 0; i < steps; ++i) ASSERT_FALSE(maker.Step()) << "finished before step " << i;
  }
}

}  // namespace
