// Generating, de-duplicating and writing the whole set.
#include "gen/LevelSet.h"

#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>

#include "gen/Parallel.h"
#include "gen/Timing.h"

namespace levelgen {

namespace {

// Rounds of fresh attempts a level gets when it came out like an earlier one, or not at
// all, before generation fails loudly.
constexpr int kRetryRounds = 20;

// Free cells are left out even if their movable flag is set.
int MovablePieces(const Level& level) {
  int count = 0;
  for (const LevelTile& t : level.tiles) count += t.movable && t.id != 0 ? 1 : 0;
  return count;
}

}  // namespace

// GenerateLevel's result depends on the seed and both limits, so changing a value here can change
// the shipped files. The number of levels per mode stays at its default.
Settings ShippedSettings() {
  Settings s;
  s.seed = 0x4c696c7950617468ull;  // "LilyPath"
  s.limits.attempts = 400;
  s.limits.nodesPerSolve = 250000;
  return s;
}

// Works in two passes: the threads make a first candidate for every plan, then this thread goes
// through them in order, replaces repeats and writes the lines. Throws when a level still has no
// fresh layout after its retry rounds.
LevelSet GenerateLevelSet(const Settings& settings, int threads, const Progress& progress) {
  std::vector<LevelPlan> plans;
  for (int m = 0; m < kModeCount; ++m)
    for (int n = 1; n <= settings.levelsPerMode; ++n) plans.push_back(PlanFor(static_cast<Mode>(m), n));
  // Sized before the threads start, so each job fills its own slot without a lock and no slot
  // moves.
  std::vector<std::optional<GeneratedLevel>> made(plans.size());
  RunParallel(
      plans.size(), threads, [&](std::size_t i) { made[i] = GenerateLevel(plans[i], settings.seed, settings.limits); },
      [&](std::size_t done) {
        if (progress) progress(done, plans.size());
      });

  // Levels are kept in order; one that repeats an earlier layout (or found nothing) gets
  // fresh attempts on this thread, so the outcome does not depend on timing.
  LevelSet set;
  // Shared by all modes, so a moving level is also compared with the classic and yummy ones before
  // it.
  std::set<std::string> seen;
  std::vector<std::string> levelLines, hintLines;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    // The test for a missing level comes first, as LayoutKey needs one to read. Each replacement
    // is tested again in the same way.
    for (int round = 1; !made[i] || seen.count(LayoutKey(made[i]->level)) != 0; ++round) {
      if (round > kRetryRounds)
        throw std::runtime_error(std::string("no level found for ") + ModeName(plans[i].mode) + " level " +
                                 std::to_string(plans[i].number));
      // The same first attempt would only give the same level again. With 400 attempts, round 1
      // starts at 400 and round 20 at 8000.
      made[i] = GenerateLevel(plans[i], settings.seed, settings.limits, round * settings.limits.attempts);
    }
    seen.insert(LayoutKey(made[i]->level));
    levelLines.push_back(WriteLevelLine(made[i]->level));
    hintLines.push_back(WriteHintLine(made[i]->hint));
    set.entries.push_back({plans[i], *made[i]});
  }
  set.levelsFile = WriteLines(levelLines);
  set.hintsFile = WriteLines(hintLines);
  return set;
}

std::string CurveTable(const LevelSet& set) {
  std::string out = "mode     level  size  optimum  branching    nodes  free  movable  distract  features\n";
  for (const SetEntry& e : set.entries) {
    const GeneratedLevel& g = e.level;
    int free = 0;
    for (const LevelTile& t : g.level.tiles) free += t.id == 0 ? 1 : 0;
    std::string features;
    if (e.plan.special) features += " tenth";
    if (g.shortcut >= 0) features += " shortcut:" + std::to_string(g.shortcut);
    if (g.needsRunner) features += " passed-piece";
    // The target is shown only when the optimum missed it.
    if (!g.exact) features += " target:" + std::to_string(e.plan.targetMoves);
    if (e.plan.mode == Mode::Moving) {
      char timing[48];
      std::snprintf(timing, sizeof timing, " won-at:%.1fs", g.finish / 10.0);
      features += timing;
      // Spare time is listed only when it is below the default model's countdown. Both values are
      // in tenths of a second, so 25 prints as 2.5s.
      if (g.slack < TimingModel{}.countdown) {
        std::snprintf(timing, sizeof timing, " spare:%.1fs", g.slack / 10.0);
        features += timing;
      }
    }
    char row[160];
    // The cast gives %llu the type it requires, whatever type std::uint64_t is on the platform.
    // Text beyond the buffer is cut, line feed included, so longer features need a larger row.
    std::snprintf(row, sizeof row, "%-8s %5d  %dx%d  %7d  %9.1f  %7llu  %4d  %7d  %8d %s\n", ModeName(e.plan.mode),
                  e.plan.number, g.level.size, g.level.size, g.optimum, g.branching,
                  static_cast<unsigned long long>(g.nodes), free, MovablePieces(g.level), e.plan.distractors,
                  features.c_str());
    out += row;
  }
  return out;
}

}  // namespace levelgen
