// [e2e][interrupts] Interruptions played through the game binary: a script of two fingers and
// the back key in the middle of a moving level's walk, with the sounds written out by frame.
#include <sstream>
#include <string>

#include "GameRun.h"

namespace e2e {
namespace {

class InterruptRun : public GameRun {};

TEST_F(InterruptRun, TheBackKeyMidWalkLeavesNoFootstepsPlaying) {
  // Two fingers on the board in the same frames while the countdown runs, then the back key
  // once the runner walks.
  Write(Here("script.txt"),
        "400 down 200 500\n"
        "400 down 330 520 1\n"
        "401 move 240 500\n"
        "402 up 240 500\n"
        "402 up 330 520 1\n"
        "800 key back\n");
  const Outcome run = Run("--level moving:2 --frames 860 --script " + Here("script.txt").string() + " --sounds " +
                          Here("sounds.txt").string());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string sounds = Slurp(Here("sounds.txt"));
  std::istringstream lines(sounds);
  bool walked = false, stillPlaying = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    int frame = 0;
    std::string action, channel;
    words >> frame >> action >> channel;
    if (channel == "bunnySoundSource" && action == "play" && frame < 800) walked = true;
    if (action == "playing" && channel == "bunnySoundSource") stillPlaying = true;
  }
  EXPECT_TRUE(walked) << "the runner set off before the back key:\n" << sounds;
  EXPECT_FALSE(stillPlaying) << sounds;
  for (const std::string& line : run.log) EXPECT_EQ(line.find("couldn't be started"), std::string::npos) << line;
}

}  // namespace
}  // namespace e2e
