// Making the day's level, for every day of a leap year in each mode: the median day and the
// worst one (its date named), since a player waits for the day's level before playing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "gen/Daily.h"

using namespace levelgen;

namespace {

void BM_DailyYear(benchmark::State& state) {
  const Mode mode = static_cast<Mode>(state.range(0));
  const int first = DayNumber({2028, 1, 1});
  std::vector<double> ms;
  int worstDay = first;
  for (auto _ : state) {
    ms.clear();
    double worst = -1;
    for (int d = 0; d < 366; ++d) {
      const auto start = std::chrono::steady_clock::now();
      const DailyLevel level = MakeDailyLevel(DateOfDay(first + d), mode);
      benchmark::DoNotOptimize(level.generated.optimum);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (ms.back() > worst) worst = ms.back(), worstDay = first + d;
    }
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_ms"] = sorted[sorted.size() / 2];
  state.counters["worst_ms"] = sorted.back();
  state.SetLabel(std::string(ModeName(mode)) + ", worst day " + DateText(DateOfDay(worstDay)));
}

BENCHMARK(BM_DailyYear)->DenseRange(0, kModeCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
