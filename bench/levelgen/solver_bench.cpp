// The solver on the ten shipped levels that cost it the most states, with its bound (A*)
// and as plain breadth-first search, and what the bound saves: states, memory and time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "gen/LevelFiles.h"
#include "gen/Solver.h"

using namespace levelgen;

namespace {

// Ranks the shipped levels by the states the solver expands, then runs the ten costliest with and
// without the bound. The ranking is built once, on the first call of Hardest(), and shared by both
// benchmarks and the closing table. The reporter keeps each benchmark's time while they run, and
// the table, printed afterwards, solves every level again both ways and adds the time ratio.
struct Hard {
  std::string name;
  Level level;
};

// The ten shipped levels on which the bounded search expands the most states.
const std::vector<Hard>& Hardest() {
  static const std::vector<Hard> hardest = [] {
    std::ifstream in(std::string(LILYPATH_SOURCE_DIR) + "/assets/data/BunLevels.dat", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto lines = SplitLines(text.str(), error);
    struct Scored {
      Hard hard;
      std::uint64_t nodes;
    };
    std::vector<Scored> all;
    int numbers[kModeCount] = {};
    // If the file can't be split into lines, an empty list stands in and the result is empty,
    // which SolveHardest reports as an error.
    for (const std::string& line : lines ? *lines : std::vector<std::string>{}) {
      const std::optional<Level> level = ReadLevelLine(line, error);
      if (!level) continue;
      const int m = static_cast<int>(level->mode);
      const SolveResult r = Solve(Puzzle(*level, Puzzle::GoalOf(level->mode)));
      // Numbers count from 1 within each mode, and a line that doesn't parse takes no number.
      all.push_back({{std::string(ModeName(level->mode)) + " " + std::to_string(++numbers[m]), *level}, r.expanded});
    }
    // Stable, so levels with equal counts stay in file order and the choice of ten is the same on
    // every run.
    std::stable_sort(all.begin(), all.end(), [](const Scored& a, const Scored& b) { return a.nodes > b.nodes; });
    std::vector<Hard> top;
    for (std::size_t i = 0; i < all.size() && i < 10; ++i) top.push_back(all[i].hard);
    return top;
  }();
  return hardest;
}

SolveOptions Options(bool bound) {
  SolveOptions o;
  o.useBound = bound;
  // Both searches get the same limit, so the bound is the only option in which they differ. The
  // ranking in Hardest() uses the solver's defaults instead.
  o.maxNodes = 50000000;
  return o;
}

void SolveHardest(benchmark::State& state, bool bound) {
  // This first call also does the ranking, before the loop starts, so its cost stays out of the
  // measured time.
  if (Hardest().empty()) return state.SkipWithError("no shipped levels to read");
  std::uint64_t expanded = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    for (const Hard& h : Hardest()) {
      const SolveResult r = Solve(Puzzle(h.level, Puzzle::GoalOf(h.level.mode)), Options(bound));
      benchmark::DoNotOptimize(r.moves);
      // States add up over all iterations because the counter below is divided by the elapsed
      // time, while memory keeps the largest single search.
      expanded += r.expanded;
      peak = std::max(peak, r.peakBytes);
    }
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
}

void BM_Hardest_WithBound(benchmark::State& state) { SolveHardest(state, true); }
void BM_Hardest_BreadthFirst(benchmark::State& state) { SolveHardest(state, false); }
BENCHMARK(BM_Hardest_WithBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hardest_BreadthFirst)->Unit(benchmark::kMillisecond);

// Keeps the time per run of each benchmark for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Time per iteration in the benchmark's own unit. Both benchmarks use milliseconds, so their
    // quotient is a plain ratio.
    for (const Run& r : runs) seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

// Per level: states expanded and peak memory of both searches, deterministic figures.
void PrintComparison(const RatioReporter& reporter) {
  std::printf("\n%-12s %4s %12s %12s %7s %10s %10s %7s\n", "level", "opt", "A* nodes", "BFS nodes", "ratio", "A* MB",
              "BFS MB", "ratio");
  double nodesA = 0, nodesB = 0, peakA = 0, peakB = 0;
  for (const Hard& h : Hardest()) {
    const Puzzle puzzle(h.level, Puzzle::GoalOf(h.level.mode));
    const SolveResult a = Solve(puzzle, Options(true)), b = Solve(puzzle, Options(false));
    const double ma = static_cast<double>(a.peakBytes) / (1 << 20), mb = static_cast<double>(b.peakBytes) / (1 << 20);
    // The note at the end of a row also appears when the breadth-first search ends without a
    // solution.
    std::printf("%-12s %4d %12llu %12llu %7.1f %10.2f %10.2f %7.1f%s\n", h.name.c_str(), a.moves,
                static_cast<unsigned long long>(a.expanded), static_cast<unsigned long long>(b.expanded),
                static_cast<double>(b.expanded) / static_cast<double>(std::max<std::uint64_t>(a.expanded, 1)), ma, mb,
                mb / std::max(ma, 1e-9), b.Solved() && b.moves == a.moves ? "" : "  (optima differ!)");
    nodesA += static_cast<double>(a.expanded);
    nodesB += static_cast<double>(b.expanded);
    // The summary divides summed states but largest peaks. With 100 and 300 states against 1000
    // and 3000 it prints 4000 / 400 = 10.0x.
    peakA = std::max(peakA, ma);
    peakB = std::max(peakB, mb);
  }
  std::printf("all ten: BFS expands %.1fx the states; peak memory %.1fx", nodesB / std::max(nodesA, 1.0),
              peakB / std::max(peakA, 1e-9));
  const auto a = reporter.seconds.find("BM_Hardest_WithBound"), b = reporter.seconds.find("BM_Hardest_BreadthFirst");
  // A benchmark filter can leave either one out, and then the time ratio is omitted.
  if (a != reporter.seconds.end() && b != reporter.seconds.end() && a->second > 0)
    std::printf("; time %.1fx", b->second / a->second);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Must follow the run, which fills the reporter's times.
  PrintComparison(reporter);
  benchmark::Shutdown();
  return 0;
}
