// [e2e][level] The --level option: the named level of the shipped file opens straight after
// start-up; a level the file does not have and a malformed choice end the run with a message
// instead of playing anything.
#include <string>

#include "GameRun.h"

namespace e2e {
namespace {

class LevelOptionRun : public GameRun {};

TEST_F(LevelOptionRun, OpensTheLevelOnceTheGameHasStarted) {
  const Outcome run = Run("--level yummy:7 --frames 200");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string opened = "Opening level yummy:7 as asked on the command line";
  ASSERT_TRUE(HasLine(run.log, opened));
  bool afterStartUp = false;
  for (const std::string& line : run.log) {
    if (line.starts_with("Game fully loaded")) afterStartUp = true;
    if (line == opened) break;
  }
  EXPECT_TRUE(afterStartUp) << "opened only once the start-up is over";
}

TEST_F(LevelOptionRun, ALevelTheFileDoesNotHaveOrAMalformedChoiceEndsTheRunWithAMessage) {
  struct Case {
    const char* choice;
    const char* message;
  } cases[] = {
      {"moving:241", "--level moving:241: the levels file has 240 moving levels"},
      {"yummy:0", "--level expects a level number from 1 after 'yummy:'"},
      {"easy:3", "--level expects classic:N, yummy:N or moving:N"},
      {"classic", "--level expects a level number from 1"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(std::string("--frames 200 --level ") + c.choice);
    EXPECT_EQ(run.status, 2) << c.choice;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.choice << ": " << run.err;
  }
}

}  // namespace
}  // namespace e2e
