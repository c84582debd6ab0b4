// File access: whole-file reads and the atomic replace that progress files rely on.
#include "engine/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives each test its own empty folder, named after the running test, so what one test leaves
// behind can't decide another's result.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lilypath-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(eng::files::CreateDirectory(dir.string()));
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(FilesTest, WriteReplacesWholeFileAndLeavesNoTemporary) {
  const std::string path = (dir / "save.dat").string();
  // The longer text goes first: writing "second" over it in place would leave "second longer
  // content", which the read below would catch.
  ASSERT_TRUE(eng::files::WriteAllText(path, "first, longer content"));
  ASSERT_TRUE(eng::files::WriteAllText(path, "second"));
  EXPECT_EQ(eng::files::ReadAllText(path).value_or("?"), "second");
  EXPECT_FALSE(eng::files::FileExists(path + ".tmp"));
}

TEST_F(FilesTest, FailedWriteKeepsOldContent) {
  const std::string path = (dir / "save.dat").string();
  ASSERT_TRUE(eng::files::WriteAllText(path, "kept"));
  // A folder where the temporary file must go makes the write fail before the rename.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_FALSE(eng::files::WriteAllText(path, "lost"));
  EXPECT_EQ(eng::files::ReadAllText(path).value_or("?"), "kept");
}

// The browser copies the data folder out to lasting storage on this call: every change must
// announce itself, and a failed one must not.
int changes = 0;

TEST_F(FilesTest, EveryChangeButAFailedOneIsAnnounced) {
  changes = 0;
  eng::files::SetChangeListener([] { ++changes; });
  const std::string path = (dir / "save.dat").string();
  EXPECT_TRUE(eng::files::WriteAllText(path, "won"));
  EXPECT_TRUE(eng::files::MoveFile(path, path + ".moved"));
  EXPECT_TRUE(eng::files::DeleteFile(path + ".moved"));
  // One announcement each for the write, the move and the delete; the write's temporary file and
  // its rename add none of their own.
  EXPECT_EQ(changes, 3);
  std::filesystem::create_directory(path + ".tmp");
  // The folder at the temporary name blocks the write, and since the delete above there is no file
  // left to move or delete, so all three calls fail and the count stays at 3.
  EXPECT_FALSE(eng::files::WriteAllText(path, "lost"));
  EXPECT_FALSE(eng::files::MoveFile(path, path + ".moved"));
  EXPECT_FALSE(eng::files::DeleteFile(path));
  EXPECT_EQ(changes, 3);
  // The listener is set for the whole process, so it would go on counting in later tests if it
  // stayed.
  eng::files::SetChangeListener(nullptr);
}

// What stands in a stored file's place that is not a plain file (a folder, a link, a device,
// a pipe) is never written over, replaced, removed or followed; every read is bounded.
TEST_F(FilesTest, NonRegularFilesAreNeverReplacedOrFollowedAndReadsAreBounded) {
  namespace fs = std::filesystem;
  using eng::files::ReadFault;
  const fs::path target = dir / "elsewhere.txt";
  ASSERT_TRUE(eng::files::WriteAllText(target.string(), "someone else's"));
  fs::create_symlink(target, dir / "link.dat");
  fs::create_directories(dir / "folder.dat" / "inside");
  // Opening a pipe for reading normally blocks until a writer comes, so a read that opened it
  // before checking its kind could hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe.dat").c_str(), 0600), 0);
  for (const char* name : {"link.dat", "folder.dat", "pipe.dat"}) {
    SCOPED_TRACE(name);
    const std::string path = (dir / name).string();
    EXPECT_TRUE(eng::files::IsNonRegular(path));
    EXPECT_FALSE(eng::files::WriteAllText(path, "progress"));
    EXPECT_FALSE(eng::files::DeleteFile(path));
    EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    ReadFault fault = ReadFault::None;
    EXPECT_FALSE(eng::files::ReadFile(path, 1000, fault, false).has_value());
    EXPECT_EQ(fault, ReadFault::NotRegular);
  }
  // The link's target keeps its text, so neither the write nor the delete went through the link.
  EXPECT_EQ(eng::files::ReadAllText(target.string()).value_or("?"), "someone else's");
  EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));

  ReadFault fault = ReadFault::None;
  // This device never runs out of bytes. NotRegular rather than TooLarge shows that the kind of
  // file is judged ahead of the limit.
  EXPECT_FALSE(eng::files::ReadFile("/dev/zero", 1000, fault).has_value());
  EXPECT_EQ(fault, ReadFault::NotRegular);
  // The text is 14 bytes long: a limit of 5 refuses it whole rather than cutting it short, and a
  // limit of exactly 14 lets it through.
  EXPECT_FALSE(eng::files::ReadFile(target.string(), 5, fault).has_value());
  EXPECT_EQ(fault, ReadFault::TooLarge);
  EXPECT_EQ(eng::files::ReadFile(target.string(), 14, fault).value_or("?"), "someone else's");
  EXPECT_FALSE(eng::files::ReadFile((dir / "none").string(), 5, fault).has_value());
  EXPECT_EQ(fault, ReadFault::Missing);
}

TEST_F(FilesTest, KeptAsideFilesNeverOverwriteAnEarlierOne) {
  const std::string path = (dir / "bunny_save.dat").string();
  for (const char* content : {"first", "second", "third"}) {
    ASSERT_TRUE(eng::files::WriteAllText(path, content));
    eng::files::KeepAside(path);
  }
  EXPECT_FALSE(eng::files::FileExists(path));
  EXPECT_EQ(eng::files::ReadAllText(path + ".damaged").value_or("?"), "first");
  EXPECT_EQ(eng::files::ReadAllText(path + ".damaged-2").value_or("?"), "second");
  EXPECT_EQ(eng::files::ReadAllText(path + ".damaged-3").value_or("?"), "third");
}

TEST_F(FilesTest, SimulatedFaultsFailWritesAndKeepTheOldFileWhoeverRunsTheGame) {
  const std::string path = (dir / "save.dat").string();
  ASSERT_TRUE(eng::files::WriteAllText(path, "kept"));
  for (const auto fault : {eng::files::WriteFault::Refused, eng::files::WriteFault::DiskFull}) {
    eng::files::SimulateWriteFault(fault);
    EXPECT_FALSE(eng::files::WriteAllText(path, "a longer content that does not fit"));
    // Refused also stops the move aside, so the returned name is empty; with DiskFull the move
    // goes through, as a rename needs no room for the content.
    EXPECT_EQ(eng::files::KeepAside(path).empty(), fault == eng::files::WriteFault::Refused);
    eng::files::SimulateWriteFault(eng::files::WriteFault::None);
    // After DiskFull the file sits under its .damaged name and is moved back, so the check below
    // reads the original text in both turns. The fault is cleared first, or it would reach into
    // later calls and tests.
    if (!eng::files::FileExists(path)) eng::files::MoveFile(path + ".damaged", path);
    EXPECT_EQ(eng::files::ReadAllText(path).value_or("?"), "kept");
    EXPECT_FALSE(eng::files::FileExists(path + ".tmp"));
  }
}

TEST_F(FilesTest, MissingFileReadsAsNothing) {
  EXPECT_FALSE(eng::files::ReadAllText((dir / "nope").string()).has_value());
  EXPECT_FALSE(eng::files::FileExists((dir / "nope").string()));
}

}  // namespace
