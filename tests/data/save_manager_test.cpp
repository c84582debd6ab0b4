// The save file's operations: a new save, padding, the first-run recount, writing and loading
// back, and what an unreadable or interrupted save does.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "DataTestSupport.h"
#include "data/LevelManager.h"
#include "data/NrbfGraph.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "engine/Files.h"

namespace {

// Gives each test a working folder and two ways at the save file: through SaveManager, or straight
// through the encoder and decoder. The level lists and the current record are static, so a test
// that depends on their contents has to set them itself.
class SaveManagerTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    eng::files::CreateDirectory(Working(""));
  }
  // Fills the lists with default levels, since these tests depend on how many levels there are and
  // not on what they hold.
  static void Levels(std::size_t classic, std::size_t yummy, std::size_t moving) {
    LevelManager::classicLevelsList.resize(classic);
    LevelManager::yummyLevelsList.resize(yummy);
    LevelManager::movingLevelsList.resize(moving);
  }
  std::string SaveFile() const { return Working("bunny_save.dat"); }
  // Decodes the file without SaveManager, so a correct record in memory cannot hide a wrong one on
  // disk.
  Save OnDisk() const { return nrbf::DecodeSave(Bytes(ReadFile(SaveFile()))); }
  // Writes the file without passing through SaveSaveFile, which leaves SaveManager's current
  // record as it was.
  void PutOnDisk(const Save& s) const {
    const std::vector<std::uint8_t> b = nrbf::EncodeSave(s);
    WriteFile(SaveFile(), std::string(b.begin(), b.end()));
  }
  // The list lengths 3, 1 and 5 differ, so swapped lists would show. The stored classic and yummy
  // totals, 7 and 8, do not match the entries' sums of 5 and 3, which lets a test tell stored
  // totals from recounted ones.
  static Save Varied() {
    Save s;
    s.numberOfHints = 3;
    s.hintsTimer = -1;
    s.totalClassicMrkvas = 7;
    s.totalYummyMrkvas = 8;
    s.totalMovingMrkvas = 2;
    s.nextClassicLevel = 4;
    s.nextStarLevel = 5;
    s.nextMovingLevel = 2;
    s.classicHintsCollected = 1;
    s.yummyHintsCollected = 2;
    s.movingHintsCollected = 3;
    s.classicLevelsSave = {{3, 9, 0}, {2, 14, 0}, {0, 0, 0}};
    s.yummyLevelsSave = {{3, 70000, 0}};
    s.movingLevelsSave = {{1, 6, 0}, {1, 11, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}};
    return s;
  }
};

TEST_F(SaveManagerTest, NewSaveOpensOnlyTheFirstYummyLevel) {
  Levels(3, 2, 4);
  LogRecorder log;
  SaveManager::CreateSaveFileNow();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Save lists created, total stars: 0, 0,0"});
  Save expected;
  expected.classicLevelsSave.assign(3, {0, 0, 1});
  // Only the first yummy entry has locked at 0; the classic and moving lists start with every
  // entry locked.
  expected.yummyLevelsSave = {{0, 0, 0}, {0, 0, 1}};
  expected.movingLevelsSave.assign(4, {0, 0, 1});
  EXPECT_EQ(SaveManager::ReturnSaveFile(), expected);
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(SaveManagerTest, ExistingSaveIsNotReplaced) {
  // Two yummy and four moving levels differ from the one and five entries in the stored save, so a
  // newly created save could not have the same bytes.
  Levels(3, 2, 4);
  PutOnDisk(Varied());
  const std::string before = ReadFile(SaveFile());
  LogRecorder log;
  SaveManager::CreateSaveFileNow();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Save file apparently exists"});
  EXPECT_EQ(ReadFile(SaveFile()), before);
}

TEST_F(SaveManagerTest, LevelsFileWithoutYummyLevels) {
  // With no yummy levels there is no first entry to unlock, so creating and recounting must cope
  // with an empty list.
  Levels(2, 0, 0);
  SaveManager::CreateSaveFileNow();
  SaveManager::LoadSaveFileNow(true);
  EXPECT_TRUE(SaveManager::ReturnSaveFile().yummyLevelsSave.empty());
  EXPECT_EQ(SaveManager::ReturnSaveFile().classicLevelsSave.size(), 2u);
}

TEST_F(SaveManagerTest, ShortListsArePaddedWithLockedEntries) {
  Save s = Varied();  // 3 classic, 1 yummy, 5 moving entries
  // Keeps the one existing entry and adds nine, so against the twelve levels set below the
  // difference is 12 - 10 = 2. The classic list lacks 5 - 3 = 2.
  s.yummyLevelsSave.resize(10, {3, 4, 0});
  PutOnDisk(s);
  Levels(5, 12, 2);
  LogRecorder log;
  SaveManager::LoadSaveFileNow(false);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Star levels missing in save, diff: 2",
                                                   "Classic levels missing in save, diff: 2"}));
  const Save& loaded = SaveManager::ReturnSaveFile();
  ASSERT_EQ(loaded.yummyLevelsSave.size(), 12u);
  EXPECT_EQ(loaded.yummyLevelsSave[10], (OneSaveLevel{0, 0, 1}));
  EXPECT_EQ(loaded.yummyLevelsSave[11], (OneSaveLevel{0, 0, 1}));
  EXPECT_EQ(loaded.classicLevelsSave.size(), 5u);
  EXPECT_EQ(loaded.movingLevelsSave.size(), 5u);  // longer than the levels file: kept
  EXPECT_EQ(loaded.totalYummyMrkvas, s.totalYummyMrkvas);
  EXPECT_EQ(loaded.nextStarLevel, s.nextStarLevel);

  LogRecorder moving;
  // Five saved entries against eight levels give a difference of 3. The other two lists were
  // padded by the load above, so they add no line to the log.
  LevelManager::movingLevelsList.resize(8);
  SaveManager::CheckIfSaveHasEnoughLevels();
  EXPECT_EQ(moving.lines(), std::vector<std::string>{"Moving levels missing in save, diff: 3"});
}

TEST_F(SaveManagerTest, FirstRunRecountStopsAtTheFirstUnwonLevel) {
  Save s = Varied();
  // The yummy count is 3 + 2 = 5: the third entry has 0 and ends it, so the 3 behind it is left
  // out. The classic list has no zero and gives 1 + 3 = 4, while the moving list stops at once
  // with 0.
  s.yummyLevelsSave = {{3, 1, 0}, {2, 1, 0}, {0, 0, 0}, {3, 1, 0}};
  s.classicLevelsSave = {{1, 1, 0}, {3, 1, 0}};
  s.movingLevelsSave = {{0, 0, 0}, {3, 1, 0}};
  PutOnDisk(s);
  // The counts match the saved lists, so no padding message gets into the logs compared below.
  Levels(2, 4, 2);
  {
    LogRecorder log;
    SaveManager::LoadSaveFileNow(false);  // not a first run: totals as stored
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(SaveManager::ReturnSaveFile().totalYummyMrkvas, s.totalYummyMrkvas);
    EXPECT_EQ(SaveManager::ReturnSaveFile().totalClassicMrkvas, s.totalClassicMrkvas);
  }
  LogRecorder log;
  SaveManager::LoadSaveFileNow(true);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Checked all mrkvas, result: 5, 4, 0"});
  EXPECT_EQ(SaveManager::ReturnSaveFile().totalYummyMrkvas, 5);
  EXPECT_EQ(SaveManager::ReturnSaveFile().totalClassicMrkvas, 4);
  EXPECT_EQ(SaveManager::ReturnSaveFile().totalMovingMrkvas, 0);
}

TEST_F(SaveManagerTest, WrittenRecordLoadsBackWithEveryField) {
  // Matches the list lengths of Varied(); with more levels than entries, loading would pad the
  // lists and the comparison would fail.
  Levels(3, 1, 5);
  SaveManager::SaveSaveFile(Varied());
  // Clears the record in memory, so the values compared after loading can only have come from the
  // file.
  SaveManager::ReturnSaveFile() = Save();
  SaveManager::LoadSaveFileNow(false);
  EXPECT_EQ(SaveManager::ReturnSaveFile(), Varied());
  // Changing the current record in place and saving it writes the change.
  SaveManager::ReturnSaveFile().movingLevelsSave[3].locked = 0;
  // The argument is the current record itself, so SaveSaveFile must work when its source is the
  // object it manages.
  SaveManager::SaveSaveFile(SaveManager::ReturnSaveFile());
  EXPECT_EQ(OnDisk().movingLevelsSave[3].locked, 0);
}

TEST_F(SaveManagerTest, FailedWriteKeepsThePreviousFile) {
  SaveManager::SaveSaveFile(Varied());
  const std::string before = ReadFile(SaveFile());
  std::filesystem::create_directory(SaveFile() + ".tmp");  // the temporary file cannot be made
  LogRecorder log;
  // An empty record differs from the one on disk, so a write that got through would change the
  // bytes compared below.
  SaveManager::SaveSaveFile(Save());
  EXPECT_EQ(log.lines().back(),
            "Save file could not be written; progress is kept in memory and the previous file is left as it was");
  EXPECT_EQ(ReadFile(SaveFile()), before);
}

TEST_F(SaveManagerTest, UnreadableSaveIsKeptAsideAndPlayStartsAfresh) {
  const std::string good = ReadFile(VectorPath("progress_save.dat"));
  std::string foreign = good;
  // The replacement has the same twelve characters in length, so the length stored before the name
  // still fits and only the name is foreign.
  foreign.replace(foreign.find("OneSaveLevel"), 12, "OneSaveLevex");  // the list's class name
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  // part of the logged reason
  };
  // Each row damages the file in a different way and names the words expected in the logged
  // reason; the last is a single byte over the reader's size limit.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "ends early"},
      {"empty", "", "ends early"},
      {"text", "not a save at all\n", "no header"},
      {"another class", foreign, "does not know"},
      {"huge", std::string(nrbf::kMaxStreamBytes + 1, '\0'), "larger than"},
  };
  Levels(2, 3, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case needs a fresh folder, because a damaged-2 copy left by the previous one would
    // already occupy the name expected here.
    std::filesystem::remove_all(root / "localFiles");
    eng::files::CreateDirectory(Working(""));
    // Occupies the first name for a damaged copy, so the new one has to take the suffix -2 and
    // must not overwrite this one.
    WriteFile(Working("bunny_save.dat.damaged"), "an earlier damaged save");
    WriteFile(SaveFile(), c.bytes);
    // Puts progress in memory first, so the comparison with the fresh record shows that a failed
    // read does not leave old values behind.
    SaveManager::ReturnSaveFile() = Varied();
    LogRecorder log;
    SaveManager::LoadSaveFileNow(false);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.lines()[0].starts_with("Save file could not be read (")) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("kept as bunny_save.dat.damaged-2"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(ReadFile(Working("bunny_save.dat.damaged-2")), c.bytes);
    EXPECT_EQ(ReadFile(Working("bunny_save.dat.damaged")), "an earlier damaged save");
    // A new record, as for a missing file, already on disk.
    Save fresh;
    fresh.classicLevelsSave.assign(2, {});
    // Levels(2, 3, 1) gives three yummy entries, of which only the first is open.
    fresh.yummyLevelsSave = {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}};
    fresh.movingLevelsSave.assign(1, {});
    EXPECT_EQ(SaveManager::ReturnSaveFile(), fresh);
    EXPECT_EQ(OnDisk(), fresh);
  }
}

TEST_F(SaveManagerTest, MissingSaveAtLoadStartsFromANewRecord) {
  Levels(1, 1, 1);
  LogRecorder log;
  SaveManager::LoadSaveFileNow(true);
  // Looks at the first line only, so whatever else the load logs does not matter here.
  EXPECT_EQ(log.lines().front(), "Save file missing, starting from a new record");
  EXPECT_EQ(SaveManager::ReturnSaveFile().yummyLevelsSave.front().locked, 0);
  EXPECT_TRUE(eng::files::FileExists(SaveFile()));
}

// A process killed at any point of a write loop leaves a file that loads, holding one of the
// records written: never a torn one.
TEST_F(SaveManagerTest, KilledWriterLeavesALoadableSave) {
  // Entry counts run from 100 to 249, so successive files differ in size, and every entry carries
  // i in moves. record(40), for example, is 140 entries of {1, 40, 0}; a mixture of two writes
  // would not equal any record.
  const auto record = [](int i) {
    // The write counter rides in a field whose range holds it (values are repaired on loading).
    Save s;
    s.classicLevelsSave.assign(static_cast<std::size_t>(100 + i % 150), {1, i, 0});
    return s;
  };
  // Written before the fork, so a complete file exists before the child's first write.
  SaveManager::SaveSaveFile(record(0));
  // The child sends one byte through the pipe for each finished write, which lets the parent count
  // them without touching the file.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must never return into the test framework it was copied with. Its loop has no end of
  // its own, and _exit leaves without running the exit handlers or destructors inherited from the
  // parent.
  if (child == 0) {
    ::close(pipeFds[0]);
    for (int i = 1;; ++i) {
      // The byte goes out only after this call returns, so the nth byte received means that
      // record(n) has been saved.
      SaveManager::SaveSaveFile(record(i));
      const char done = 'w';
      if (::write(pipeFds[1], &done, 1) != 1) ::_exit(1);
    }
  }
  ::close(pipeFds[1]);
  // Let a good number of writes finish, then kill the writer in the middle of the next ones.
  constexpr int kWrites = 40;
  char c;
  // Blocks until the fortieth byte, hence the lower bound on the counter checked below. If the
  // child ended early, read would return 0, since the parent has closed its own writing end, and
  // the assertion would fail instead of hanging.
  for (int n = 0; n < kWrites; ++n) ASSERT_EQ(::read(pipeFds[0], &c, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipeFds[0]);
  // Confirms that the child was ended by a signal and did not leave through _exit after a failed
  // write to the pipe.
  ASSERT_TRUE(WIFSIGNALED(status));

  const Save loaded = OnDisk();
  ASSERT_FALSE(loaded.classicLevelsSave.empty());
  // The counter stored in the file tells which write survived, so the complete expected record can
  // be rebuilt from it and compared entry by entry.
  const int written = loaded.classicLevelsSave[0].moves;
  EXPECT_GE(written, kWrites);
  EXPECT_EQ(loaded, record(written));
  SaveManager::LoadSaveFileNow(false);
  EXPECT_EQ(SaveManager::ReturnSaveFile(), loaded);
}

}  // namespace
