// The game killed without warning (SIGKILL, as a phone ends a hidden app) at random moments of
// its start-up, where it writes the save file and the preferences, again and again; after every
// kill the files must still read, hold everything the player earned, and the next start must
// reach the main menu. The count of runs and where each was cut off are printed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "data/SaveFormat.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 200;
// Frames of a start-up: the game is fully loaded after a handful, and the menu is in by then.
constexpr int kStartUpFrames = 30;
constexpr int kLevelsPerMode = 240;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the player earned: a run of won levels in two modes, a budget of hints, padded to the
// shipped levels so that the game writes back exactly this.
Save Earned() {
  Save s;
  s.CreateClassicList(kLevelsPerMode);
  s.CreateYummyList(kLevelsPerMode);
  s.CreateMovingList(kLevelsPerMode);
  for (int i = 0; i < 12; ++i) s.yummyLevelsSave[static_cast<std::size_t>(i)] = {3, 4 + i % 3, 0};
  s.yummyLevelsSave[12].locked = 0;
  s.totalYummyMrkvas = 36;
  s.nextStarLevel = 13;
  s.classicLevelsSave[0] = {2, 6, 0};
  s.classicLevelsSave[1].locked = 0;
  s.totalClassicMrkvas = 2;
  s.nextClassicLevel = 2;
  s.numberOfHints = 8;
  s.yummyHintsCollected = 1;
  return s;
}

class KilledStoresTest : public ::testing::Test {
 protected:
  KilledStoresTest() : root_(fs::temp_directory_path() / ("lilypath-killed-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
  }
  ~KilledStoresTest() override { fs::remove_all(root_); }

  // Starts the game headless on the data folder; returns its process id.
  pid_t Start(int frames, const fs::path& log) const {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("LILYPATH_DATA_DIR", (root_ / "data").c_str(), 1);
      ::setenv("LILYPATH_ASSETS_DIR", LILYPATH_SOURCE_DIR "/assets", 1);
      if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
      const std::string framesArg = std::to_string(frames);
      ::execl(LILYPATH_BINARY_DIR "/app/lilypath", "lilypath", "--headless", "--frames", framesArg.c_str(), "--log",
              log.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return child;
  }
  int RunToEnd(int frames, const fs::path& log) const {
    int status = 0;
    ::waitpid(Start(frames, log), &status, 0);
    return status;
  }

  fs::path Data(const std::string& name) const { return root_ / "data" / name; }
  fs::path root_;
};

TEST_F(KilledStoresTest, NoKillAtAnyMomentOfTheStoresLosesOrDamagesTheSave) {
  // An installation that has been played: started once, then given the player's progress
  // and a language of their own.
  ASSERT_EQ(RunToEnd(200, root_ / "first.log"), 0);
  const std::vector<std::uint8_t> earnedBytes = nrbf::EncodeSave(Earned());
  std::ofstream(Data("localFiles/bunny_save.dat"), std::ios::binary)
      .write(reinterpret_cast<const char*>(earnedBytes.data()), static_cast<std::streamsize>(earnedBytes.size()));
  std::string prefs = Slurp(Data("prefs.txt"));
  const std::size_t at = prefs.find("language=");
  ASSERT_NE(at, std::string::npos);
  prefs.replace(at, prefs.find('\n', at) - at, "language=3");
  std::ofstream(Data("prefs.txt"), std::ios::binary) << prefs;

  // The cuts fall anywhere in the time one start-up takes on this machine (measured here, so
  // that a slow or busy machine still cuts through the stores; nothing is asserted on it).
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(RunToEnd(kStartUpFrames, root_ / "timed.log"), 0);
  const auto startUp = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> cut(0, static_cast<int>(startUp.count()));
  int lost = 0, damaged = 0, killed = 0;
  // How far each killed run got: its last log line.
  std::map<std::string, int> cutAfter;
  for (int run = 0; run < kRuns; ++run) {
    const fs::path log = root_ / "run.log";
    fs::remove(log);
    const pid_t child = Start(100000, log);
    ::usleep(static_cast<useconds_t>(cut(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killed;
    std::ifstream in(log);
    std::string line, last = "(nothing logged)";
    while (std::getline(in, line)) last = line;
    ++cutAfter[last.substr(0, 48)];

    const std::string bytes = Slurp(Data("localFiles/bunny_save.dat"));
    try {
      const Save read = nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
      if (!(read == Earned())) ++lost;
    } catch (const nrbf::FormatError&) {
      ++damaged;
    }
    const std::string prefsNow = Slurp(Data("prefs.txt"));
    EXPECT_NE(prefsNow.find("language=3\n"), std::string::npos) << "run " << run << ":\n" << prefsNow;
  }
  std::printf("start-up %lld us; %d runs, %d killed mid-run, %d lost saves, %d damaged saves; last log line before each kill:\n", static_cast<long long>(startUp.count()), kRuns, killed, lost, damaged);
  for (const auto& [where, n] : cutAfter) std::printf("  %3d  %s\n", n, where.c_str());
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(damaged, 0);
  EXPECT_GT(killed, kRuns / 2);

  // A last, undisturbed start reads everything back and reaches the menu.
  ASSERT_EQ(RunToEnd(200, root_ / "last.log"), 0);
  const std::string last = Slurp(root_ / "last.log");
  EXPECT_NE(last.find("Game fully loaded"), std::string::npos);
  EXPECT_EQ(last.find("could not be read"), std::string::npos) << last;
  EXPECT_EQ(last.find("damaged"), std::string::npos) << last;
  EXPECT_NE(last.find("Language set to Spanish"), std::string::npos) << last;
}

}  // namespace
