// [e2e][daily] The --daily and --today options: the day's puzzle of a date and mode opens once
// the start-up is over, behind the preparing screen; a malformed or impossible date, an
// unknown mode or a clash with --level ends the run with a message before anything is played.
#include <string>

#include "GameRun.h"

namespace e2e {
namespace {

class DailyOptionRun : public GameRun {};

TEST_F(DailyOptionRun, OpensThatDaysPuzzleOnceTheGameHasStarted) {
  const Outcome run = Run("--daily 2027-03-14:yummy --today 2027-03-14 --frames 400");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string opened = "Opening the daily 2027-03-14:yummy as asked on the command line";
  bool afterStartUp = false, openedAfter = false, prepared = false;
  for (const std::string& line : run.log) {
    if (line.starts_with("Game fully loaded")) afterStartUp = true;
    if (line == opened) openedAfter = afterStartUp;
    if (line == "Preparing the daily yummy level of 2027-03-14") prepared = true;
  }
  EXPECT_TRUE(openedAfter) << "opened only once the start-up is over";
  EXPECT_TRUE(prepared);
  EXPECT_TRUE(HasLine(run.log, "Daily yummy level of 2027-03-14 opened"));
  EXPECT_FALSE(HasLine(run.log, "The daily of another day")) << "--today makes it today's";
}

TEST_F(DailyOptionRun, AMalformedDateOrModeEndsTheRunWithAMessage) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"--daily 2027-02-29:classic", "--daily expects a date YYYY-MM-DD (a real day, years 1970 to 9999) before ':', not '2027-02-29'"},
      {"--daily 14-03-2027:moving", "--daily expects a date YYYY-MM-DD"},
      {"--daily 1969-12-31:moving", "--daily expects a date YYYY-MM-DD"},
      {"--daily 2027-03-14:easy", "--daily expects the mode classic, yummy or moving after '2027-03-14:', not 'easy'"},
      {"--daily 2027-03-14", "--daily expects YYYY-MM-DD:MODE with MODE classic, yummy or moving"},
      {"--daily", "--daily needs YYYY-MM-DD:MODE"},
      {"--today 2027-13-01", "--today expects a date YYYY-MM-DD"},
      {"--daily 2027-03-14:classic --level classic:1", "--level and --daily both open a level"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(std::string("--frames 200 ") + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
}  // namespace e2e
