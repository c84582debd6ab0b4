// The valid range of every value the game keeps between runs, in the save file and in the
// stored preferences, and the repair applied when a file is read: a value outside its range
// is brought back inside and the repair is logged. Nothing else in the game then has to guard
// its sums and counters against a number a damaged or edited file put there.
#pragma once

#include <climits>
#include <span>
#include <string>

#include "data/Save.h"

namespace eng {
class Prefs;
}

namespace stored {

// How a value outside its range is repaired.
enum class Outside {
  Clamp,    // the nearest end of the range
  Default,  // the value's default (a switch reads as off, an unknown language as the first)
};

struct Range {
  int min;
  int max;
  Outside outside = Outside::Clamp;
  int fallback = 0;  // for Outside::Default

  // The value itself when it lies inside, otherwise its repair.
  int Repair(int value) const;
};

// A field of the save record or of one of its per-level entries.
struct SaveField {
  const char* name;
  int Save::*field;
  Range range;
};
struct LevelField {
  const char* name;
  int OneSaveLevel::*field;
  Range range;
};
// A stored preference.
struct PrefKey {
  const char* key;
  Range range;
};

std::span<const SaveField> SaveFields();
std::span<const LevelField> LevelFields();
std::span<const PrefKey> PrefKeys();

// Brings every field of the record and of its entries into range; one log line per field
// repaired (naming how many entries, for the per-level fields). Returns the number of values
// changed.
int RepairSave(Save& save);
// The same for the stored preferences that are present; a missing key stays missing.
int RepairPrefs(eng::Prefs& prefs);

}  // namespace stored
