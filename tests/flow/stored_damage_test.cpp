// Damaged stored data at start-up: each file the game keeps (save, preferences, the working
// copies of the levels and hints files) meets each kind of damage a phone produces. Every case
// must reach the main menu without the error guard, keep what the player earned (in memory,
// on disk where the disk allows, or in the damaged file kept aside), and say in the log what it
// did. The superuser ignores file permissions, so a refused folder and a full disk are made by
// the file layer's own fault switch, and once by a plain file standing where the folder goes.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

#include "FlowFixture.h"
#include "data/LevelManager.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "engine/Files.h"
#include "engine/StoreStatus.h"
#include "flow/GameFlowManager.h"

namespace flowtest {
namespace {

enum class Damage { Missing, Empty, Truncated, BadLine, RandomBytes, OutOfRange, Directory, Unwritable, DiskFull };
constexpr Damage kDamages[] = {Damage::Missing,     Damage::Empty,      Damage::Truncated,
                               Damage::BadLine,     Damage::RandomBytes, Damage::OutOfRange,
                               Damage::Directory,   Damage::Unwritable, Damage::DiskFull};
constexpr const char* kDamageNames[] = {"missing",    "empty",     "truncated", "badLine", "randomBytes",
                                        "outOfRange", "directory", "unwritable", "diskFull"};

enum class Stored { Save, Prefs, Levels, Hints };
constexpr Stored kStored[] = {Stored::Save, Stored::Prefs, Stored::Levels, Stored::Hints};
constexpr const char* kStoredNames[] = {"save", "prefs", "levels", "hints"};

struct Case {
  Stored file;
  Damage damage;
};

std::string Name(const Case& c) {
  return std::string(kStoredNames[static_cast<int>(c.file)]) + "_" + kDamageNames[static_cast<int>(c.damage)];
}

std::string RandomBytes(std::size_t n) {
  std::mt19937 random(1234);
  std::string bytes(n, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

// What the player earned before the damage: won levels in two modes, a spent and earned hint
// budget, a language and a music switch of their own.
Save Earned() {
  Save s = NewSave(7, 3);
  s.classicLevelsSave[0] = {3, 3, 0};
  s.classicLevelsSave[1] = {2, 5, 0};
  s.totalClassicMrkvas = 5;
  s.yummyLevelsSave[0] = {3, 4, 0};
  s.yummyLevelsSave[1].locked = 0;
  s.totalYummyMrkvas = 3;
  s.nextStarLevel = 2;
  s.hintsTimer = 120;
  return s;
}

class StoredDamageTest : public FlowFixture, public ::testing::WithParamInterface<Case> {
 protected:
  ~StoredDamageTest() override {
    eng::files::SimulateWriteFault(eng::files::WriteFault::None);
    eng::StoreStatus::Reset();
  }

  std::filesystem::path PathOf(Stored file) const {
    switch (file) {
      case Stored::Save: return Working("bunny_save.dat");
      case Stored::Prefs: return root / "data" / eng::Prefs::kFileName;
      case Stored::Levels: return Working("BunLevels.dat");
      case Stored::Hints: return Working("BunHints.dat");
    }
    return {};
  }

  static std::string Slurp(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) return "(a folder)";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  // A second start of an installation that has been played.
  void PlayedInstallation() {
    eng::StoreStatus::Reset();
    std::filesystem::create_directories(Working(""));
    Put(Working("BunLevels.dat"), LevelsFile());
    Put(Working("BunHints.dat"), HintsFile());
    WriteSave(Earned());
    engine.prefs.Set("firstRunOfTheGame", 0);
    engine.prefs.Set("language", 2);
    engine.prefs.Set("allSounds", 1);
    engine.prefs.Set("music", 0);
    engine.prefs.Set("sounds", 1);
    ASSERT_TRUE(engine.prefs.Flush());
  }

  // The file's content with the damage; "" for the kinds that do not change it.
  std::string Damaged(Stored file, Damage damage, const std::string& good) const {
    switch (damage) {
      case Damage::Empty: return "";
      case Damage::Truncated:
        // Mid-line for the text files (the cut of the language line), mid-record for the save.
        return file == Stored::Prefs ? good.substr(0, good.find("language=") + 4) : good.substr(0, good.size() / 2);
      case Damage::BadLine:
        if (file == Stored::Save) {
          std::string bytes = good;
          bytes.replace(bytes.find("OneSaveLevel"), 12, "OneSaveLevex");
          return bytes;
        } else {
          const std::size_t second = good.find('\n') + 1;
          const std::size_t end = good.find('\n', second);
          // A stored word the error guard once took for an error.
          const std::string bad = file == Stored::Prefs ? "NullReferenceException" : file == Stored::Levels ? "0405" : "001";
          return good.substr(0, second) + bad + good.substr(end);
        }
      case Damage::RandomBytes: return RandomBytes(1500);
      case Damage::OutOfRange:
        switch (file) {
          case Stored::Save: {
            Save s = Earned();
            s.numberOfHints = INT_MAX;
            s.hintsTimer = INT_MIN;
            s.nextClassicLevel = -5;
            s.classicLevelsSave[2].mrkvas = 7;
            s.classicLevelsSave[3].moves = INT_MIN;
            const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(s);
            return std::string(bytes.begin(), bytes.end());
          }
          case Stored::Prefs: return "firstRunOfTheGame=0\nlanguage=99\nallSounds=1\nmusic=7\nsounds=-2147483648\n";
          // A board size the game has no layout for, and a hint step naming a tile no board has.
          case Stored::Levels: return std::string("09") + good.substr(2);
          case Stored::Hints: return std::string("099") + good.substr(3);
        }
        return good;
      // A refused folder or a full disk meets a stale working copy, which the game repairs.
      case Damage::Unwritable:
      case Damage::DiskFull:
        return file == Stored::Levels || file == Stored::Hints ? good.substr(0, good.size() / 2) : good;
      default: return good;
    }
  }

  // The log line (a part of it) that says what the start-up did about the damage.
  static std::string Expected(Stored file, Damage damage) {
    const bool write = damage == Damage::Unwritable || damage == Damage::DiskFull;
    switch (file) {
      case Stored::Save:
        if (damage == Damage::Missing) return "Save lists created";
        if (damage == Damage::OutOfRange) return "Stored value save.numberOfHints was 2147483647";
        if (damage == Damage::Directory) return "it is not a regular file";
        if (write) return "Save file could not be written; progress is kept in memory";
        return "Save file could not be read (";
      case Stored::Prefs:
        if (damage == Damage::Missing || damage == Damage::Empty) return "First run";
        if (damage == Damage::OutOfRange) return "Stored value preference music was 7";
        if (damage == Damage::Directory) return "cannot be read (it is not a regular file";
        if (write) return "Preferences not written";
        return "is damaged and skipped";
      case Stored::Levels:
      case Stored::Hints: {
        const std::string name = file == Stored::Levels ? "BunLevels.dat" : "BunHints.dat";
        if (write) return name + " working copy could not be written";
        if (damage == Damage::Missing) return name + " working copy cannot be read (it is missing)";
        if (damage == Damage::Directory) return name + " working copy cannot be read (it is not a regular file";
        if (damage == Damage::BadLine || damage == Damage::OutOfRange) return name + " working copy line ";
        return name + ": the packaged file is used";
      }
    }
    return "?";
  }

  bool LogHas(const std::string& part) const {
    for (const std::string& line : log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // The earned progress as the game holds it now: totals, levels, budget.
  static void ExpectEarned(const Save& s) {
    const Save e = Earned();
    EXPECT_EQ(s.classicLevelsSave, e.classicLevelsSave);
    EXPECT_EQ(s.yummyLevelsSave, e.yummyLevelsSave);
    EXPECT_EQ(s.totalClassicMrkvas, e.totalClassicMrkvas);
    EXPECT_EQ(s.totalYummyMrkvas, e.totalYummyMrkvas);
    EXPECT_EQ(s.nextStarLevel, e.nextStarLevel);
    EXPECT_EQ(s.nextClassicLevel, e.nextClassicLevel);
    EXPECT_EQ(s.numberOfHints, e.numberOfHints);
  }
};

TEST_P(StoredDamageTest, StartsToTheMainMenuKeepsWhatWasEarnedAndSaysWhatItDid) {
  const Case c = GetParam();
  PlayedInstallation();
  const std::filesystem::path path = PathOf(c.file);
  const std::string good = Slurp(path);
  ASSERT_FALSE(good.empty());
  const std::string damaged = Damaged(c.file, c.damage, good);
  switch (c.damage) {
    case Damage::Missing: std::filesystem::remove(path); break;
    case Damage::Directory:
      std::filesystem::remove(path);
      std::filesystem::create_directories(path / "inside");
      break;
    default: Put(path, damaged); break;
  }
  const std::string before = Slurp(path);
  if (c.damage == Damage::Unwritable) eng::files::SimulateWriteFault(eng::files::WriteFault::Refused);
  if (c.damage == Damage::DiskFull) eng::files::SimulateWriteFault(eng::files::WriteFault::DiskFull);
  // The preferences are read afresh, as a new run of the game would.
  engine.prefs.Load();

  StartGame();
  EXPECT_FALSE(engine.quitRequested()) << engine.quitMessage();
  EXPECT_TRUE(LogHas(Expected(c.file, c.damage))) << "expected a log line with: " << Expected(c.file, c.damage);

  // Every level of the package is there, in its place, whatever happened to the copies.
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 20u);
  EXPECT_EQ(LevelManager::yummyLevelsList.size(), 3u);
  EXPECT_EQ(LevelManager::movingLevelsList.size(), 3u);
  EXPECT_EQ(flow.GFM->HM->classicHintList.size(), 20u);
  EXPECT_EQ(flow.GFM->HM->movingHintList.size(), 3u);

  const Save& now = SaveManager::ReturnSaveFile();
  const bool saveLost = c.file == Stored::Save && c.damage != Damage::OutOfRange && c.damage != Damage::Unwritable &&
                        c.damage != Damage::DiskFull;
  if (c.file == Stored::Save && c.damage == Damage::OutOfRange) {
    // Each value outside its range is brought to its nearest end (a carrot count above three
    // reads as three, as the menus show it); every other value stays as earned.
    EXPECT_EQ(now.numberOfHints, 10);
    EXPECT_EQ(now.hintsTimer, -1);
    EXPECT_EQ(now.nextClassicLevel, 0);
    EXPECT_EQ(now.classicLevelsSave[2].mrkvas, 3);
    EXPECT_EQ(now.classicLevelsSave[3].moves, 0);
    EXPECT_EQ(now.classicLevelsSave[1], Earned().classicLevelsSave[1]);
    EXPECT_EQ(now.yummyLevelsSave, Earned().yummyLevelsSave);
    EXPECT_EQ(now.totalClassicMrkvas, Earned().totalClassicMrkvas);
  } else if (!saveLost) {
    ExpectEarned(now);
  } else if (c.damage == Damage::Directory) {
    // Not ours to move: it stays, and play goes on from memory.
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    EXPECT_TRUE(eng::StoreStatus::Failing());
  } else if (c.damage != Damage::Missing) {
    // What could not be read is kept, byte for byte, for whoever can mend it.
    EXPECT_EQ(Slurp(Working("bunny_save.dat.damaged")), damaged);
  }

  if (c.damage == Damage::Unwritable || c.damage == Damage::DiskFull) {
    // Nothing on disk was touched, the player is told, and the next store tries again.
    EXPECT_EQ(Slurp(path), before);
    EXPECT_TRUE(eng::StoreStatus::Failing());
    eng::files::SimulateWriteFault(eng::files::WriteFault::None);
    SaveManager::SaveSaveFile(SaveManager::ReturnSaveFile());
    engine.prefs.Set("music", 1);
    engine.prefs.FlushIfChanged();
    if (c.file == Stored::Levels || c.file == Stored::Hints) LevelManager::CopyPackagedFile(path.filename().string());
    EXPECT_FALSE(eng::StoreStatus::Failing());
    ExpectEarned(SaveOnDisk());
  } else if (c.damage != Damage::Directory) {
    // Whatever the damage, what the game wrote back holds the earned progress (or a fresh
    // record where the save itself was lost), and the working copies agree with the package.
    if (!saveLost) {
      EXPECT_EQ(SaveOnDisk(), now);
    }
    if (c.file == Stored::Levels) {
      EXPECT_EQ(ReadWorking("BunLevels.dat"), LevelsFile());
    }
    if (c.file == Stored::Hints) {
      EXPECT_EQ(ReadWorking("BunHints.dat"), HintsFile());
    }
    EXPECT_FALSE(eng::StoreStatus::Failing());
  }
  // The language chosen survives every damage but that of the preferences file itself.
  if (c.file != Stored::Prefs) {
    EXPECT_EQ(engine.prefs.Get("language"), 2);
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (Stored f : kStored) {
    for (Damage d : kDamages) cases.push_back({f, d});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, StoredDamageTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return Name(info.param); });

// The whole data folder is a plain file: nothing can be stored at all, and the game plays
// from the package and from memory.
TEST_F(FlowFixture, ADataFolderThatIsAFilePlaysFromMemory) {
  eng::StoreStatus::Reset();
  std::filesystem::remove_all(root / "data");
  std::ofstream(root / "data") << "not a folder";
  engine.prefs.Load();
  StartGame();
  EXPECT_FALSE(engine.quitRequested()) << engine.quitMessage();
  EXPECT_EQ(LevelManager::classicLevelsList.size(), 20u);
  EXPECT_EQ(SaveManager::ReturnSaveFile().nextStarLevel, 1);
  EXPECT_TRUE(eng::StoreStatus::Failing());
  std::ifstream in(root / "data");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a folder") << "left as it was";
  std::filesystem::remove(root / "data");
  eng::StoreStatus::Reset();
}

// A hints line that neither copy can give holds its place with no steps: later levels keep
// their hints, and the level's own hint shows nothing instead of winning the level for free.
TEST_F(FlowFixture, AnUnreadableHintHoldsItsPlaceAndWinsNothing) {
  std::string hints = HintsFile();
  hints.replace(0, hints.find('\n'), "001");
  Package("BunHints.dat", hints);
  MarkStartedBefore();
  WriteSave(NewSave(5, 2));
  StartGame();
  ASSERT_EQ(flow.GFM->HM->classicHintList.size(), 20u);
  EXPECT_TRUE(flow.GFM->HM->classicHintList[0].moves.empty());
  EXPECT_EQ(flow.GFM->HM->classicHintList[1].moves.size(), 3u);
  OpenLevel(kClassic, 1);  // the first level of a mode shows its hint by itself
  Step(300);
  EXPECT_TRUE(Logged("The hint of this level could not be read; hint ended"));
  EXPECT_EQ(SaveManager::ReturnSaveFile().classicLevelsSave[0].mrkvas, 0);
}

}  // namespace
}  // namespace flowtest
