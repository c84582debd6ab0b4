// File access: whole-file reads and the atomic replace that progress files rely on.
#include "engine/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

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
  EXPECT_EQ(changes, 3);
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_FALSE(eng::files::WriteAllText(path, "lost"));
  EXPECT_FALSE(eng::files::MoveFile(path, path + ".moved"));
  EXPECT_FALSE(eng::files::DeleteFile(path));
  EXPECT_EQ(changes, 3);
  eng::files::SetChangeListener(nullptr);
}

TEST_F(FilesTest, MissingFileReadsAsNothing) {
  EXPECT_FALSE(eng::files::ReadAllText((dir / "nope").string()).has_value());
  EXPECT_FALSE(eng::files::FileExists((dir / "nope").string()));
}

}  // namespace
