// [e2e][startup] The game from a fresh data folder: the log of a first and of a later start,
// the files each leaves, recovery from a lost working copy or a damaged save, the end without
// a package, and quitting through the quit panel.
#include <filesystem>
#include <string>

#include "GameRun.h"

namespace e2e {
namespace {

// Start-up is over within a few dozen frames on the headless clock; this leaves ample room.
const std::string kStartUp = "--frames 60";

class StartUpRun : public GameRun {};

TEST_F(StartUpRun, AFirstStartCopiesTheDataWritesASaveAndThePreferencesALaterOneOnlyLoads) {
  const Outcome first = Run(kStartUp);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(first.log.empty());
  // The boot step logs the processor count, a bare number, before anything else.
  EXPECT_EQ(first.log.front().find_first_not_of("0123456789"), std::string::npos) << first.log.front();
  EXPECT_TRUE(HasLine(first.log, "First run"));
  EXPECT_TRUE(HasLine(first.log, "Game fully loaded, time from start: "));
  for (const char* file : {"BunLevels.dat", "BunHints.dat"}) {
    EXPECT_EQ(Slurp(Data(std::string("localFiles/") + file)), Slurp(Packaged(std::string("data/") + file))) << file;
  }
  const std::string save = Slurp(Data("localFiles/bunny_save.dat"));
  EXPECT_FALSE(save.empty());
  const std::string prefs = Slurp(Data("prefs.txt"));
  for (const char* key : {"allSounds=1", "music=1", "sounds=1", "firstRunOfTheGame=0", "language="}) {
    EXPECT_NE(prefs.find(key), std::string::npos) << key << " in\n" << prefs;
  }

  const Outcome later = Run(kStartUp);
  ASSERT_EQ(later.status, 0) << later.err;
  EXPECT_FALSE(HasLine(later.log, "First run"));
  EXPECT_TRUE(HasLine(later.log, "Save file apparently exists"));
  EXPECT_TRUE(HasLine(later.log, "Game fully loaded, time from start: "));
  EXPECT_FALSE(HasLine(later.log, "Save file could not be read"));
  EXPECT_EQ(Slurp(Data("localFiles/bunny_save.dat")).size(), save.size()) << "the same record written back";
}

TEST_F(StartUpRun, ALostWorkingCopyOrADamagedSaveIsRecoveredInsteadOfHangingOnTheSplash) {
  struct Case {
    const char* what;
    const char* file;
    bool remove;  // else the file is overwritten with rubbish
    const char* logged;
    bool packaged;  // the file comes back as the package holds it
  } cases[] = {
      {"levels copy lost", "BunLevels.dat", true, "Game fully loaded", true},
      {"hints copy lost", "BunHints.dat", true, "Game fully loaded", true},
      {"save damaged", "bunny_save.dat", false, "Save file could not be read", false},
      {"save lost", "bunny_save.dat", true, "Save lists created", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(Data(""));
    ASSERT_EQ(Run(kStartUp).status, 0) << c.what;
    const std::filesystem::path file = Data(std::string("localFiles/") + c.file);
    if (c.remove) {
      std::filesystem::remove(file);
    } else {
      Write(file, "not a save at all");
    }
    const Outcome run = Run(kStartUp);
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_TRUE(HasLine(run.log, c.logged)) << c.what;
    EXPECT_TRUE(HasLine(run.log, "Game fully loaded, time from start: ")) << c.what;
    EXPECT_TRUE(std::filesystem::exists(file)) << c.what << ": written again";
    if (!c.remove) {
      EXPECT_EQ(Slurp(Data(std::string("localFiles/") + c.file + ".damaged")), "not a save at all") << "kept aside";
    }
    if (c.packaged) {
      EXPECT_EQ(Slurp(file), Slurp(Packaged(std::string("data/") + c.file))) << c.what;
    }
  }
}

// A stored word once ended the game at every start: the error guard heeds escaped errors only.
TEST_F(StartUpRun, APreferencesFileThatSaysExceptionStartsTheGameAndKeepsTheGoodLines) {
  ASSERT_EQ(Run(kStartUp).status, 0);
  Write(Data("prefs.txt"), "firstRunOfTheGame=0\nlanguage=4\nNullReferenceException: oops\n");
  for (int start = 0; start < 2; ++start) {
    const Outcome run = Run(kStartUp);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.log, "Game fully loaded, time from start: "));
    EXPECT_TRUE(HasLine(run.log, "[*] Language set to French")) << "start " << start;
  }
  EXPECT_NE(Slurp(Data("prefs.txt.damaged")).find("Exception"), std::string::npos) << "kept aside";
}

TEST_F(StartUpRun, WithoutPackagedLevelsTheGameEndsWithTheErrorInsteadOfWaitingOnTheSplash) {
  std::filesystem::create_directories(Here("empty"));
  const Outcome run = Run("--frames 600 --screenshot 590:'" + Here("late.png").string() + "'", Here("empty"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("FILE CONTAINING LEVELS IS MISSING!"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Here("late.png")));
}

TEST_F(StartUpRun, TheBackKeyAndTheQuitPanelsYesEndTheGameAtOnce) {
  // In the main menu the back key slides the quit panel in; its yes button lies left of the
  // middle, a little below it.
  Write(Here("quit.txt"), "150 key back\n210 down 183 528\n212 up 183 528\n");
  const Outcome run = Run("--frames 300 --script '" + Here("quit.txt").string() + "' --screenshot 290:'" +
                          Here("late.png").string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Here("late.png"))) << "the game ended at the yes button";
  EXPECT_FALSE(Slurp(Data("localFiles/bunny_save.dat")).empty());
}

TEST_F(StartUpRun, AWindowedRunStartsTheGameToo) {
  // Frames in a window last as long as they really take, so only the start-up (counted in
  // frames) and the picture's existence are checked, not what it shows.
  const Outcome run = RunInWindow("--frames 30 --screenshot 30:'" + Here("window.png").string() + "'");
  if (run.status == 1 && run.err.find("window cannot be opened") != std::string::npos) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasLine(run.log, "First run"));
  EXPECT_TRUE(HasLine(run.log, "Game fully loaded, time from start: "));
  EXPECT_TRUE(Picture(Here("window.png")).ok());
}

}  // namespace
}  // namespace e2e
