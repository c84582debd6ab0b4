// The checks on the shipped files, level by level.
#include "gen/Verify.h"

#include <set>

#include "gen/Generator.h"
#include "gen/Hints.h"
#include "gen/LevelFiles.h"
#include "gen/Puzzle.h"
#include "gen/Solver.h"
#include "gen/Timing.h"

namespace levelgen {

namespace {

// The problems of one level and its hint.
void CheckLevel(const Level& level, const Hint& hint, const std::string& name, std::vector<std::string>& problems) {
  auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
  // Tile ids index this array directly, so each must lie in 0 to 5 by the time a level gets here.
  int counts[6] = {};
  for (const LevelTile& t : level.tiles) ++counts[t.id];
  if (counts[2] != 1 || counts[3] != 1) problem("needs exactly one start and one end tile");
  // Start and end tiles are already held to one each above. Exactly kPoolSize pieces of a kind
  // still pass; one more is reported.
  for (int kind : {1, 4, 5})
    if (counts[kind] > kPoolSize) problem("uses more pieces of kind " + std::to_string(kind) + " than the pool holds");

  const bool moves = level.mode != Mode::Yummy;
  if (moves && level.movesForTwoMrkvas != level.movesForThreeMrkvas + 3)
    problem("the two-carrot bound is not the three-carrot bound + 3");
  // Comparing the two booleans catches both mismatches: a Moving level with start value 0, and a
  // level of another mode with a nonzero one.
  if ((level.mode == Mode::Moving) != (level.timeToStart != 0)) problem("start value does not fit the mode");
  if (level.mode == Mode::Yummy) {
    int carrots = 0;
    // Only carrots on ids 4 and 5 count, so a level with two there and one on another tile adds up
    // to 2 and is reported.
    for (const LevelTile& t : level.tiles) carrots += t.mrkva && (t.id == 4 || t.id == 5) ? 1 : 0;
    if (carrots != 3) problem("needs three carrots on path pieces");
  }

  const Replay replay = ReplayHint(level, hint);
  // The checks further down rest on the slide count of a winning replay, so a hint that fails or
  // does not win ends the level's checks here.
  if (!replay.valid) return problem("hint cannot be played: " + replay.error);
  if (!replay.won) return problem("hint does not complete the path");
  if (replay.completedEarly) problem("a path is complete before the hint's last step");
  if (moves && replay.slides > level.movesForThreeMrkvas) problem("hint takes more moves than three carrots allow");
  if (level.mode == Mode::Yummy && replay.carrots < 3) problem("hint path misses carrots");

  // The optimum, found again from the level alone.
  SolveOptions options;
  // The replay has just won in this many slides, so the search need not go deeper. With a hint of
  // 8 slides, an optimum of 6 gives 6 != 8 and is reported.
  options.maxMoves = replay.slides;
  const SolveResult best = Solve(Puzzle(level, Puzzle::GoalOf(level.mode)), options);
  if (!best.Solved() || best.moves != replay.slides) problem("hint is not a shortest solution");
  // This ties the bound to the optimum from both sides: a hint of 8 slides under a bound of 9
  // passes the earlier limit, but an optimum of 8 fails here.
  if (moves && best.Solved() && best.moves != level.movesForThreeMrkvas)
    problem("three-carrot bound is not the optimum");

  if (level.mode == Mode::Moving) {
    const TimedPlay play = PlayInTime(level, hint);
    if (!play.won) problem("a player following the hint loses: " + play.why);
  }
}

// Sorts the lines of a file by mode, in file order, each read back strictly and written
// again unchanged.
template <typename Record>
void ReadByMode(const std::string& file, const std::vector<std::string>& lines,
                std::optional<Record> (*read)(std::string_view, std::string&), std::string (*write)(const Record&),
                std::vector<Record> (&byMode)[kModeCount], std::vector<std::string>& problems) {
  std::string error;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = file + " line " + std::to_string(i + 1);
    const std::optional<Record> record = read(lines[i], error);
    // An unreadable line is reported and left out, so later records of its mode move up one place,
    // and level names count readable lines only.
    if (!record) {
      problems.push_back(where + ": " + error);
      continue;
    }
    // A line that reads but is written differently is reported, yet its record is kept and still
    // goes through the level checks.
    if (write(*record) != lines[i]) problems.push_back(where + " does not read back to itself");
    byMode[static_cast<int>(record->mode)].push_back(*record);
  }
}

}  // namespace

std::vector<std::string> VerifyFiles(std::string_view levelsFile, std::string_view hintsFile, int levelsPerMode) {
  std::vector<std::string> problems;
  std::string error;
  const auto levelLines = SplitLines(levelsFile, error);
  // Without lines there is nothing to check, so a failed split returns at once; later problems are
  // gathered instead.
  if (!levelLines) return {"levels file: " + error};
  const auto hintLines = SplitLines(hintsFile, error);
  if (!hintLines) return {"hints file: " + error};

  std::vector<Level> levels[kModeCount];
  std::vector<Hint> hints[kModeCount];
  ReadByMode("levels file", *levelLines, ReadLevelLine, WriteLevelLine, levels, problems);
  ReadByMode("hints file", *hintLines, ReadHintLine, WriteHintLine, hints, problems);

  // One set serves all modes, so a level's key is compared with those of earlier modes too.
  std::set<std::string> layouts;
  for (int m = 0; m < kModeCount; ++m) {
    const std::string mode = ModeName(static_cast<Mode>(m));
    if (static_cast<int>(levels[m].size()) != levelsPerMode)
      problems.push_back(mode + ": " + std::to_string(levels[m].size()) + " levels instead of " +
                         std::to_string(levelsPerMode));
    if (hints[m].size() != levels[m].size()) problems.push_back(mode + ": hint lines do not match the levels");
    // Levels and hints pair by position within their mode, up to the shorter list: with 10 levels
    // and 8 hints, 8 pairs are checked and the mismatch is reported above.
    for (std::size_t i = 0; i < levels[m].size() && i < hints[m].size(); ++i) {
      const std::string name = mode + " level " + std::to_string(i + 1);
      if (!layouts.insert(LayoutKey(levels[m][i])).second)
        problems.push_back(name + ": same as an earlier level but for its free cells");
      CheckLevel(levels[m][i], hints[m][i], name, problems);
    }
  }
  return problems;
}

}  // namespace levelgen
