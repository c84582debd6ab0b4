// The table of stored values and their repair.
#include "data/StoredRanges.h"

#include <algorithm>
#include <array>

#include "data/Modes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace stored {
namespace {

// Room in the selection pages: 240 levels a mode, three carrots each, a bonus hint every tenth.
constexpr int kLevelsPerMode = 240;
constexpr int kCarrotsPerMode = 3 * kLevelsPerMode;
constexpr int kBonusHintsPerMode = kLevelsPerMode / 10;
// The hint budget's maximum and the seconds that earn one free hint.
constexpr int kMaxHints = 10;
constexpr int kSecondsPerHint = 600;
// More moves than anyone makes on one board; the stored best is shown, never summed.
constexpr int kMaxMoves = 99999;
constexpr int kLanguages = 6;

// The hint budget, then each mode's carrot totals, next levels and bonus hints, in the order of
// the save file.
constexpr std::array<SaveField, 2 + 3 * modes::kCount> MakeSaveFields() {
  std::array<SaveField, 2 + 3 * modes::kCount> fields{
      SaveField{"numberOfHints", &Save::numberOfHints, {0, kMaxHints}},
      SaveField{"hintsTimer", &Save::hintsTimer, {-1, kSecondsPerHint}},
  };
  std::size_t i = 2;
  for (const Mode& m : modes::kAll) fields[i++] = {m.totalCarrotsKey, m.totalCarrots, {0, kCarrotsPerMode}};
  for (const Mode& m : modes::kAll) fields[i++] = {m.nextLevelKey, m.nextLevel, {0, kLevelsPerMode}};
  for (const Mode& m : modes::kAll) fields[i++] = {m.hintsCollectedKey, m.hintsCollected, {0, kBonusHintsPerMode}};
  return fields;
}

constexpr std::array kSaveFields = MakeSaveFields();

constexpr std::array kLevelFields{
    LevelField{"mrkvas", &OneSaveLevel::mrkvas, {0, 3}},
    LevelField{"moves", &OneSaveLevel::moves, {0, kMaxMoves}},
    LevelField{"locked", &OneSaveLevel::locked, {0, 1}},
};

constexpr std::array kPrefKeys{
    // A switch value other than 1 reads as off, so off is what an odd value repairs to.
    PrefKey{"allSounds", {0, 1, Outside::Default, 0}},
    PrefKey{"music", {0, 1, Outside::Default, 0}},
    PrefKey{"sounds", {0, 1, Outside::Default, 0}},
    PrefKey{"language", {1, kLanguages, Outside::Default, 1}},
    // Any marker is meaningful: below the build's data version it makes a first run again.
    PrefKey{"firstRunOfTheGame", {INT_MIN, INT_MAX}},
};

void LogRepair(const std::string& what, int from, int to) {
  eng::Log("Stored value " + what + " was " + std::to_string(from) + ", outside its range; set to " +
           std::to_string(to));
}

}  // namespace

int Range::Repair(int value) const {
  if (value >= min && value <= max) return value;
  return outside == Outside::Clamp ? std::clamp(value, min, max) : fallback;
}

std::span<const SaveField> SaveFields() { return kSaveFields; }
std::span<const LevelField> LevelFields() { return kLevelFields; }
std::span<const PrefKey> PrefKeys() { return kPrefKeys; }

int RepairSave(Save& save) {
  int changed = 0;
  for (const SaveField& f : kSaveFields) {
    const int was = save.*f.field;
    save.*f.field = f.range.Repair(was);
    if (save.*f.field != was) {
      LogRepair(std::string("save.") + f.name, was, save.*f.field);
      ++changed;
    }
  }
  for (const Mode& mode : modes::kAll) {
    for (const LevelField& f : kLevelFields) {
      int count = 0, first = -1, firstWas = 0;
      std::vector<OneSaveLevel>& list = save.*mode.levels;
      for (std::size_t i = 0; i < list.size(); ++i) {
        const int was = list[i].*f.field;
        list[i].*f.field = f.range.Repair(was);
        if (list[i].*f.field == was) continue;
        if (count++ == 0) {
          first = static_cast<int>(i);
          firstWas = was;
        }
      }
      if (count == 0) continue;
      // One line a field, however many entries a damaged file spoiled.
      LogRepair(std::string("save.") + mode.levelsKey + "[" + std::to_string(first) + "]." + f.name, firstWas,
                list[static_cast<std::size_t>(first)].*f.field);
      if (count > 1) eng::Log("  and " + std::to_string(count - 1) + " more entries of " + mode.levelsKey);
      changed += count;
    }
  }
  return changed;
}

int RepairPrefs(eng::Prefs& prefs) {
  int changed = 0;
  for (const PrefKey& p : kPrefKeys) {
    if (!prefs.HasKey(p.key)) continue;
    const int was = prefs.Get(p.key);
    const int now = p.range.Repair(was);
    if (now == was) continue;
    prefs.Set(p.key, now);
    LogRepair(std::string("preference ") + p.key, was, now);
    ++changed;
  }
  return changed;
}

}  // namespace stored
