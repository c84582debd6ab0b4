// The table of stored values at the extremes: whatever a damaged or edited file holds (the
// smallest and largest integers, negative counts), reading it brings every value into range,
// and what the game then adds, subtracts and scrolls by stays within the integer range. The
// sanitized build runs these cases with the undefined-behaviour checker halting on any report.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>

#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "data/StoredRanges.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "ui/LevelScrollScript.h"

namespace {

constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 1000, INT_MAX - 1, INT_MAX};

class StoredRangesTest : public ::testing::Test {
 protected:
  StoredRangesTest() {
    listener_ = eng::AddLogListener([this](const std::string& m, const std::string&) { logged.push_back(m); });
  }
  ~StoredRangesTest() override { eng::RemoveLogListener(listener_); }
  std::vector<std::string> logged;

 private:
  int listener_ = 0;
};

TEST_F(StoredRangesTest, EveryFieldAtEveryExtremeLandsInItsRangeAndIsLogged) {
  for (const int value : kExtremes) {
    SCOPED_TRACE(value);
    Save save;
    save.classicLevelsSave.assign(3, {value, value, value});
    save.yummyLevelsSave.assign(2, {value, value, value});
    save.movingLevelsSave.assign(1, {value, value, value});
    for (const stored::SaveField& f : stored::SaveFields()) save.*f.field = value;
    logged.clear();
    const int changed = stored::RepairSave(save);
    int outside = 0;
    for (const stored::SaveField& f : stored::SaveFields()) {
      EXPECT_GE(save.*f.field, f.range.min) << f.name;
      EXPECT_LE(save.*f.field, f.range.max) << f.name;
      if (value < f.range.min || value > f.range.max) ++outside;
    }
    for (const auto* list : {&save.classicLevelsSave, &save.yummyLevelsSave, &save.movingLevelsSave}) {
      for (const OneSaveLevel& e : *list) {
        for (const stored::LevelField& f : stored::LevelFields()) {
          EXPECT_GE(e.*f.field, f.range.min) << f.name;
          EXPECT_LE(e.*f.field, f.range.max) << f.name;
          if (value < f.range.min || value > f.range.max) ++outside;
        }
      }
    }
    EXPECT_EQ(changed, outside);
    // One line per repaired field of the record, one or two per field of a list: never one per entry.
    EXPECT_LE(logged.size(), stored::SaveFields().size() + 2 * 3 * stored::LevelFields().size());
    EXPECT_EQ(logged.empty(), outside == 0);
  }
}

TEST_F(StoredRangesTest, PreferencesAtTheExtremesReadAsOffOrTheFirstLanguage) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lilypath-ranges-" + std::to_string(::getpid()) + ".txt");
  for (const int value : kExtremes) {
    SCOPED_TRACE(value);
    eng::Prefs prefs;
    prefs.SetPath(file.string());
    for (const stored::PrefKey& p : stored::PrefKeys()) prefs.Set(p.key, value);
    stored::RepairPrefs(prefs);
    EXPECT_EQ(prefs.Get("music"), value == 0 || value == 1 ? value : 0);
    EXPECT_EQ(prefs.Get("language"), value >= 1 && value <= 6 ? value : 1);
    EXPECT_EQ(prefs.Get("firstRunOfTheGame"), value) << "every marker is meaningful";
  }
  std::filesystem::remove(file);
}

TEST_F(StoredRangesTest, TheArithmeticOnStoredValuesStaysWholeEvenUnrepaired) {
  for (const int value : kExtremes) {
    SCOPED_TRACE(value);
    // The hint timer's text and a page's scroll position take any integer.
    const std::string text = HintsManager::TimerText(value, 0, 10);
    EXPECT_TRUE(text.starts_with("(") && text.ends_with(")")) << text;
    const float fraction = LevelScrollScript::FractionFor(value);
    EXPECT_GE(fraction, 0.0f);
    EXPECT_LE(fraction, 1.1f);
  }
}

// A save whose per-level list claims a negative number of entries is refused by the reader, and
// the game starts from a new record with the damaged file kept aside.
TEST_F(StoredRangesTest, ANegativeListCountIsRefusedAndTheFileKeptAside) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lilypath-negative-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "localFiles");
  eng::files::SetPersistentDataPath(root.string());
  LevelManager::classicLevelsList.assign(3, OneClassicLevel());
  LevelManager::yummyLevelsList.assign(1, OneYummyLevel());
  LevelManager::movingLevelsList.clear();

  Save save;
  save.classicLevelsSave = {{3, 3, 0}, {2, 4, 0}, {0, 0, 0}};
  const std::vector<std::uint8_t> good = nrbf::EncodeSave(save);
  int refused = 0;
  // Every place that holds the count 3 gets -1; the list's own count is among them.
  for (std::size_t at = 0; at + 4 <= good.size(); ++at) {
    std::int32_t n = 0;
    std::memcpy(&n, good.data() + at, 4);
    if (n != 3) continue;
    std::vector<std::uint8_t> bytes = good;
    const std::int32_t negative = -1;
    std::memcpy(bytes.data() + at, &negative, 4);
    eng::files::WriteAllBytes(LevelManager::GetPath("bunny_save.dat"), bytes);
    std::filesystem::remove(LevelManager::GetPath("bunny_save.dat.damaged"));
    logged.clear();
    SaveManager::LoadSaveFileNow(false);
    const Save& now = SaveManager::ReturnSaveFile();
    for (const OneSaveLevel& e : now.classicLevelsSave) {
      EXPECT_TRUE(e.mrkvas >= 0 && e.mrkvas <= 3);
    }
    EXPECT_EQ(now.classicLevelsSave.size(), 3u);
    if (!logged.empty() && logged[0].find("negative size") != std::string::npos) {
      ++refused;
      EXPECT_TRUE(std::filesystem::exists(LevelManager::GetPath("bunny_save.dat.damaged")));
    }
  }
  EXPECT_GE(refused, 1);
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  SaveManager::ReturnSaveFile() = Save();
  std::filesystem::remove_all(root);
}

}  // namespace
