// [backends][e2e] The lilypath executable end to end on the headless backend, showing its demo
// scene (the game's own runs are in tests/e2e): a scripted drag moves the demo sprite, the
// screenshot shows it where the finger let go and not where it started; bad command lines and
// scripts fail with a message instead of running.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestArt.h"

namespace eng {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

class LilypathRun : public ::testing::Test {
 protected:
  test::TestArt art;  // its first sprite, a red square, is what the demo shows

  std::string Path(const std::string& name) const { return art.folder() + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name)) << text;
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  Outcome Lilypath(const std::string& args, const std::string& assets = {}) const {
    const std::string cmd = "LILYPATH_ASSETS_DIR='" + (assets.empty() ? art.folder() : assets) + "' LILYPATH_DATA_DIR='" + Path("data") + "' '" +
                            LILYPATH_BINARY_DIR "/app/lilypath' --demo " + args + " >'" + Path("out.txt") + "' 2>'" +
                            Path("err.txt") + "'";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(Path("out.txt")), Slurp(Path("err.txt"))};
  }
};

TEST_F(LilypathRun, AScriptedDragMovesTheSpriteToWhereTheFingerLetGo) {
  Write("drag.txt",
        "# drag the demo sprite from the middle to the lower right\n"
        "5 down 270 480\n"
        "6 move 300 560\n"
        "8 move 400 700\n"
        "10 up 400 700\n");
  const Outcome run = Lilypath("--headless --window 540x960 --frames 12 --script '" + Path("drag.txt") +
                           "' --screenshot 3:'" + Path("before.png") + "' --screenshot 12:'" + Path("after.png") +
                           "' --log '" + Path("log.txt") + "' --seed 7");
  ASSERT_EQ(run.status, 0) << run.err;
  SDL_Surface* before = IMG_Load(Path("before.png").c_str());
  SDL_Surface* after = IMG_Load(Path("after.png").c_str());
  ASSERT_TRUE(before && after) << IMG_GetError();
  EXPECT_EQ(after->w, 540);
  EXPECT_EQ(after->h, 960);
  const test::Rgb bg = test::BackgroundRgb();
  EXPECT_TRUE(test::Near(test::PixelAt(before, 270, 480), test::kRedRgb)) << "the sprite starts in the middle";
  EXPECT_TRUE(test::Near(test::PixelAt(after, 400, 700), test::kRedRgb)) << "it followed the finger";
  EXPECT_TRUE(test::Near(test::PixelAt(after, 270, 480), bg)) << "and left the middle";
  EXPECT_TRUE(test::Near(test::PixelAt(after, 100, 850), bg));
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
  EXPECT_EQ(Slurp(Path("log.txt")), run.out) << "headless runs print the log too";
}

TEST_F(LilypathRun, MistakesInTheCommandLineOrScriptAreNamedAndNothingRuns) {
  Write("bad.txt", "1 down 10 10\n2 hop 10 10\n");
  // One line of more than a megabyte: no script is that long, and none is read into memory.
  Write("huge.txt", "1 down " + std::string(3u << 20, '1') + " 10\n");
  std::filesystem::create_directories(Path("folder"));
  struct Case {
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"--headless --script '" + Path("bad.txt") + "'", "bad.txt:2"},
      {"--headless --script '" + Path("none.txt") + "'", "none.txt cannot be read: it is missing"},
      {"--headless --script '" + Path("folder") + "'", "cannot be read: it is not a regular file"},
      {"--headless --script /dev/zero", "cannot be read: it is not a regular file"},
      {"--headless --script '" + Path("huge.txt") + "'", "cannot be read: it is larger than 1048576 bytes"},
      {"--bogus", "--bogus"},
      {"--window 540", "--window"},
      {"--frames", "--frames"},
      {"--screenshot 12", "--screenshot"},
      {"--safe-area 40", "--safe-area"},
      {"--safe-area 40,-1", "--safe-area"},
  };
  for (const Case& c : cases) {
    const Outcome run = Lilypath(c.args + " --screenshot 1:'" + Path("never.png") + "'");
    EXPECT_NE(run.status, 0) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << " -> " << run.err;
  }
  EXPECT_FALSE(std::ifstream(Path("never.png")).good());
}

TEST_F(LilypathRun, TheBackKeyEndsNormallyAndAWordInTheLogEndsNothing) {
  Write("back.txt", "3 key back\n");
  const Outcome back = Lilypath("--headless --frames 100 --script '" + Path("back.txt") + "' --screenshot 50:'" +
                                Path("late.png") + "'");
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_FALSE(std::ifstream(Path("late.png")).good()) << "the run ended at the back key";

  // The error guard ends the game on escaped errors only: a missing picture whose name holds
  // the word "Exception" is logged and drawn as a placeholder, and the run goes on.
  Write("guard/art/sprites.txt", "sprite 1 ghost no_Exception_here.svg 1 1 0.5 0.5\n");
  const Outcome guarded = Lilypath("--headless --frames 100 --screenshot 1:'" + Path("first.png") + "'", Path("guard"));
  EXPECT_EQ(guarded.status, 0) << guarded.err;
  EXPECT_NE(guarded.out.find("no_Exception_here.svg"), std::string::npos) << guarded.out;
  EXPECT_TRUE(std::ifstream(Path("first.png")).good());
}

TEST_F(LilypathRun, HelpAndVersionAnswerAndEnd) {
  const Outcome help = Lilypath("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--screenshot FRAME:FILE.png"), std::string::npos);
  const Outcome version = Lilypath("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("lilypath ", 0), 0u);
}

}  // namespace
}  // namespace eng
