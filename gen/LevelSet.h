// The whole shipped content: every level of every mode generated from one seed, checked to
// differ from all before it, and written as the two files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gen/Curve.h"
#include "gen/Generator.h"

namespace levelgen {

// The committed settings the shipped files are made from.
struct Settings {
  std::uint64_t seed = 0;
  GeneratorLimits limits;
  int levelsPerMode = kLevelsPerMode;
};
// The settings of the shipped files.
Settings ShippedSettings();

// One level of the set with its plan.
struct SetEntry {
  LevelPlan plan;
  GeneratedLevel level;
};

struct LevelSet {
  std::vector<SetEntry> entries;  // classic, then yummy, then moving, each in level order
  std::string levelsFile;         // "BunLevels.dat"
  std::string hintsFile;          // "BunHints.dat"
};

// Progress: levels finished out of all.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// Generates the set on `threads` threads; the same settings give the same bytes whatever
// the thread count.
LevelSet GenerateLevelSet(const Settings& settings, int threads, const Progress& progress = {});

// The curve table: one row per level (mode, level, size, optimum, branching, solver nodes
// and the level's features).
std::string CurveTable(const LevelSet& set);

}  // namespace levelgen
