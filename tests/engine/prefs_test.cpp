// Stored preferences: written whole on Flush, read back, and damaged or unreadable files
// giving defaults with a log line instead of a crash or a silent loss.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lilypath-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = (dir / "prefs.txt").string();
    listener = eng::AddLogListener([this](const std::string& m, const std::string&) { logged.push_back(m); });
  }
  void TearDown() override {
    eng::RemoveLogListener(listener);
    std::filesystem::remove_all(dir);
  }
  eng::Prefs At(const std::string& path) {
    eng::Prefs prefs;
    prefs.SetPath(path);
    return prefs;
  }

  std::filesystem::path dir;
  std::string file;
  std::vector<std::string> logged;
  int listener = 0;
};

TEST_F(PrefsTest, FlushWritesWhatTheNextRunReads) {
  eng::Prefs prefs = At(file);
  EXPECT_FALSE(prefs.HasKey("music"));
  EXPECT_EQ(prefs.Get("music", 7), 7);
  prefs.Set("music", 1);
  prefs.Set("language", 6);
  prefs.Set("firstRunOfTheGame", -1);
  prefs.Set("odd = key", 2);
  prefs.Delete("language");
  EXPECT_FALSE(eng::files::FileExists(file)) << "nothing is written before Flush";
  ASSERT_TRUE(prefs.Flush());

  eng::Prefs next = At(file);
  EXPECT_EQ(next.Get("music"), 1);
  EXPECT_EQ(next.Get("firstRunOfTheGame"), -1);
  EXPECT_EQ(next.Get("odd = key"), 2);
  EXPECT_FALSE(next.HasKey("language"));
  EXPECT_TRUE(logged.empty());
}

TEST_F(PrefsTest, DamagedLinesAreSkippedLoggedAndKept) {
  struct Case {
    const char* text;
    int music;      // -1: absent
    int sounds;
    std::size_t damagedLines;
  };
  const Case cases[] = {
      {"music=1\r\nsounds=0\r\n", 1, 0, 0},
      {"music=1\nsounds=zero\n", 1, -1, 1},
      {"music=99999999999\nsounds=1", -1, 1, 1},
      {"=3\nmusic\n\n# comment\nsounds=1=\n", -1, -1, 3},
      {"\x01\x02\xff binary", -1, -1, 1},
  };
  int kept = 0;
  for (const Case& c : cases) {
    logged.clear();
    ASSERT_TRUE(eng::files::WriteAllText(file, c.text));
    eng::Prefs prefs = At(file);
    EXPECT_EQ(prefs.Get("music", -1), c.music) << c.text;
    EXPECT_EQ(prefs.Get("sounds", -1), c.sounds) << c.text;
    if (c.damagedLines == 0) {
      EXPECT_TRUE(logged.empty()) << c.text;
      continue;
    }
    // One line per damaged line, then where the original is kept: under a name of its own,
    // never over the one an earlier run kept.
    ASSERT_EQ(logged.size(), c.damagedLines + 1) << c.text;
    EXPECT_NE(logged[0].find("damaged"), std::string::npos) << logged[0];
    const std::string aside = file + ".damaged" + (kept++ == 0 ? "" : "-" + std::to_string(kept));
    EXPECT_EQ(logged.back(), "The damaged preferences file is kept as " + aside);
    EXPECT_EQ(eng::files::ReadAllText(aside).value_or(""), c.text);
    // The good values are back in the file's place at once.
    logged.clear();
    EXPECT_EQ(At(file).Get("sounds", -1), c.sounds) << c.text;
    EXPECT_TRUE(logged.empty()) << c.text;
  }
  EXPECT_EQ(eng::files::ReadAllText(file + ".damaged").value_or(""), cases[1].text) << "the first kept file stays";
}

// A full disk cannot take the good values back: the damaged file then stays in its place as
// well as aside, so the next start still reads its good lines.
TEST_F(PrefsTest, OnAFullDiskADamagedFileStaysInPlace) {
  ASSERT_TRUE(eng::files::WriteAllText(file, "language=4\nbroken\n"));
  eng::files::SimulateWriteFault(eng::files::WriteFault::DiskFull);
  EXPECT_EQ(At(file).Get("language"), 4);
  eng::files::SimulateWriteFault(eng::files::WriteFault::None);
  EXPECT_EQ(eng::files::ReadAllText(file).value_or(""), "language=4\nbroken\n");
  EXPECT_EQ(eng::files::ReadAllText(file + ".damaged").value_or(""), "language=4\nbroken\n");
  EXPECT_EQ(At(file).Get("language"), 4);
}

// A hidden application may be killed without a word: losing focus stores what changed.
TEST_F(PrefsTest, LosingFocusStoresWhatChanged) {
  eng::Engine engine;
  engine.prefs.SetPath(file);
  engine.prefs.Set("language", 4);
  EXPECT_FALSE(eng::files::FileExists(file));
  engine.SetFocus(false);
  EXPECT_EQ(At(file).Get("language"), 4);
  engine.SetFocus(true);
  engine.prefs.Set("language", 4);  // no change: nothing to write
  std::filesystem::remove(file);
  engine.SetFocus(false);
  EXPECT_FALSE(eng::files::FileExists(file));
}

// Whatever is in the file's place and cannot be read may hold the player's choices: a plain
// file is kept aside, anything else is left where it is, and neither is ever written over.
TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideNeverOverwritten) {
  ASSERT_TRUE(eng::files::WriteAllText(file, std::string(eng::Prefs::kMaxFileBytes + 1, 'x')));
  eng::Prefs prefs = At(file);
  EXPECT_FALSE(prefs.HasKey("music"));
  EXPECT_EQ(eng::files::ReadAllText(file + ".damaged").value_or("").size(), eng::Prefs::kMaxFileBytes + 1);
  prefs.Set("music", 0);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(eng::files::ReadAllText(file + ".damaged").value_or("").size(), eng::Prefs::kMaxFileBytes + 1);

  std::filesystem::remove(file);
  const std::filesystem::path real = dir / "real.txt";
  ASSERT_TRUE(eng::files::WriteAllText(real.string(), "music=1\n"));
  std::filesystem::create_symlink(real, file);
  eng::Prefs linked = At(file);
  EXPECT_FALSE(linked.HasKey("music")) << "a link is not followed";
  linked.Set("music", 0);
  EXPECT_FALSE(linked.Flush());
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(eng::files::ReadAllText(real.string()).value_or(""), "music=1\n");
}

TEST_F(PrefsTest, UnreadableOrUnwritableFilesAreLoggedNotFatal) {
  std::filesystem::create_directory(file);  // a folder where the file should be
  eng::Prefs prefs = At(file);
  EXPECT_EQ(prefs.Get("music", 4), 4);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("cannot be read"), std::string::npos);

  prefs.Set("music", 1);
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(prefs.Get("music"), 1) << "a failed flush keeps the values";
  EXPECT_NE(logged.back().find("not written"), std::string::npos);

  logged.clear();
  prefs.Set("two\nlines", 1);
  EXPECT_FALSE(prefs.HasKey("two\nlines"));
  EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
