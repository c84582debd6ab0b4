// Making the day's level, for every day of a leap year in each mode, in one call and in the
// game's slices one Step() a frame: the median and the worst day both ways and their ratio,
// the longest single Step() (the most a frame waits for generation), and how long a player
// waits for the longest day at 60 frames a second, one Step() a frame or, with StepWhile,
// as many as fit in 6 ms of each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "gen/Daily.h"
#include "gen/DailyMaker.h"
#include "gen/LevelFiles.h"

using namespace levelgen;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_DailyYear(benchmark::State& state) {
  const Mode mode = static_cast<Mode>(state.range(0));
  const int first = DayNumber({2028, 1, 1});
  std::vector<double> whole, sliced, longestStep, steps;
  std::size_t mostSteps = 0, mostFrames = 0;
  int worstDay = first;
  for (auto _ : state) {
    whole.clear(), sliced.clear(), longestStep.clear(), steps.clear();
    for (int d = 0; d < 366; ++d) {
      const Date date = DateOfDay(first + d);
      const Clock::time_point start = Clock::now();
      const DailyLevel level = MakeDailyLevel(date, mode);
      whole.push_back(MsSince(start));
      if (whole.back() >= *std::max_element(whole.begin(), whole.end())) worstDay = first + d;

      DailyMaker maker(date, mode);
      double total = 0, longest = 0;
      const std::size_t before = steps.size();
      for (bool ready = false; !ready;) {
        const Clock::time_point stepStart = Clock::now();
        ready = maker.Step();
        const double ms = MsSince(stepStart);
        total += ms;
        longest = std::max(longest, ms);
        steps.push_back(ms);
      }
      sliced.push_back(total);
      mostSteps = std::max(mostSteps, steps.size() - before);

      // Slices while the frame has time: a slice started before 6 ms ends by about 10 ms.
      DailyMaker framed(date, mode);
      std::size_t frames = 1;
      for (;; ++frames) {
        const Clock::time_point frameStart = Clock::now();
        if (framed.StepWhile([&] { return MsSince(frameStart) < 6; })) break;
      }
      mostFrames = std::max(mostFrames, frames);
      longestStep.push_back(longest);
      if (WriteLevelLine(maker.Level().generated.level) != WriteLevelLine(level.generated.level))
        return state.SkipWithError("the sliced level differs from the one made in one call");
    }
  }
  const double wholeMedian = Median(whole), slicedMedian = Median(sliced);
  const double wholeWorst = *std::max_element(whole.begin(), whole.end());
  const double slicedWorst = *std::max_element(sliced.begin(), sliced.end());
  std::sort(steps.begin(), steps.end());
  state.counters["median_ms"] = wholeMedian;
  state.counters["worst_ms"] = wholeWorst;
  state.counters["sliced_median_ms"] = slicedMedian;
  state.counters["sliced_worst_ms"] = slicedWorst;
  state.counters["ratio_median"] = slicedMedian / wholeMedian;
  state.counters["ratio_worst"] = slicedWorst / wholeWorst;
  // Per day its longest Step(): the median day's, and the longest of the year; and the 99th
  // percentile of all steps, which a busy machine's preemptions do not reach.
  state.counters["step_median_ms"] = Median(longestStep);
  state.counters["step_p99_ms"] = steps[steps.size() * 99 / 100];
  state.counters["step_max_ms"] = steps.back();
  // The day with the most slices, and how long a player waits for it at one Step() a frame.
  state.counters["most_steps"] = static_cast<double>(mostSteps);
  state.counters["wait_s_at_60Hz"] = static_cast<double>(mostSteps) / 60;
  state.counters["wait_s_6ms_frames"] = static_cast<double>(mostFrames) / 60;
  state.SetLabel(std::string(ModeName(mode)) + ", worst day " + DateText(DateOfDay(worstDay)));
}

BENCHMARK(BM_DailyYear)->DenseRange(0, kModeCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
