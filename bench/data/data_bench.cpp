// Speed of the data files at full size: a levels file and a hints file of 720 levels (240 per
// mode), loaded from a working copy equal to the package (the usual start) or one that
// disagrees with it (checked line by line and copied again), and a save of 720 levels,
// encoded, decoded, written to disk and loaded back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "engine/Files.h"

namespace {

constexpr int kLevelsPerMode = 240;

// A temporary persistent folder holding full-size working copies of both data files.
class DataFolder {
 public:
  DataFolder() : root_(std::filesystem::temp_directory_path() / ("lilypath-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "localFiles");
    std::filesystem::create_directories(root_ / "assets" / "data");
    eng::files::SetPersistentDataPath(root_.string());
    eng::files::SetAssetsPath((root_ / "assets").string());
    std::string levels = "# generated for the benchmark\r\n";
    std::string hints;
    for (int mode = 0; mode < 3; ++mode) {
      for (int i = 0; i < kLevelsPerMode; ++i) {
        const int size = i % 2 == 0 ? 4 : 5;
        const std::string header = mode == 1 ? "1" + std::to_string(size) + "020711" + "00" : std::to_string(mode) + std::to_string(size) + "051000";
        std::string line = header;
        for (int k = 0; k < size * size; ++k) line += std::to_string(k % 6) + std::to_string(k % 4) + (k % 3 ? "1" : "0");
        levels += line + "\r\n";
        std::string hint = std::to_string(mode);
        for (int s = 0; s < 15; ++s) hint += (mode == 2 && s % 5 == 0) ? "423" : "0" + std::to_string(s % 10) + std::to_string(s % 4);
        hints += hint + "\r\n";
      }
    }
    eng::files::WriteAllText(LevelManager::GetFirstPath("BunLevels.dat"), levels);
    eng::files::WriteAllText(LevelManager::GetFirstPath("BunHints.dat"), hints);
    levels_ = levels;
    hints_ = hints;
    Restore(false);
  }
  // Working copies equal to the package, or each with one changed bound.
  void Restore(bool stale) const {
    std::string levels = levels_, hints = hints_;
    if (stale) {
      levels[levels.find('\n') + 2] = '9';  // a board size with no layout
      hints[3] = '7';  // a side no board has
    }
    eng::files::WriteAllText(LevelManager::GetPath("BunLevels.dat"), levels);
    eng::files::WriteAllText(LevelManager::GetPath("BunHints.dat"), hints);
  }
  ~DataFolder() { std::filesystem::remove_all(root_); }

 private:
  std::filesystem::path root_;
  std::string levels_, hints_;
};

DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

Save FullSave() {
  Save s;
  s.CreateClassicList(kLevelsPerMode);
  s.CreateYummyList(kLevelsPerMode);
  s.CreateMovingList(kLevelsPerMode);
  for (int i = 0; i < 150; ++i) s.yummyLevelsSave[static_cast<std::size_t>(i)] = {3, 10 + i, 0};
  return s;
}

// Argument 0: the working copy is the package's; 1: it disagrees and is repaired.
void BM_LoadLevels(benchmark::State& state) {
  const bool stale = state.range(0) == 1;
  Folder();
  LevelManager lm;
  for (auto _ : state) {
    state.PauseTiming();
    Folder().Restore(stale);
    state.ResumeTiming();
    LevelManager::classicLevelsList.clear();
    LevelManager::yummyLevelsList.clear();
    LevelManager::movingLevelsList.clear();
    lm.LoadLevels();
    benchmark::DoNotOptimize(LevelManager::movingLevelsList.data());
  }
  state.counters["levels"] = static_cast<double>(LevelManager::classicLevelsList.size() +
                                                 LevelManager::yummyLevelsList.size() + LevelManager::movingLevelsList.size());
}
BENCHMARK(BM_LoadLevels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadHints(benchmark::State& state) {
  const bool stale = state.range(0) == 1;
  Folder();
  HintsManager hm;
  for (auto _ : state) {
    state.PauseTiming();
    Folder().Restore(stale);
    state.ResumeTiming();
    hm.LoadHints();
    benchmark::DoNotOptimize(hm.movingHintList.data());
  }
  state.counters["hints"] = static_cast<double>(hm.classicHintList.size() + hm.yummyHintList.size() + hm.movingHintList.size());
}
BENCHMARK(BM_LoadHints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EncodeSave(benchmark::State& state) {
  const Save s = FullSave();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> out = nrbf::EncodeSave(s);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeSave(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(FullSave());
  for (auto _ : state) {
    const Save s = nrbf::DecodeSave(bytes);
    benchmark::DoNotOptimize(s.movingLevelsSave.data());
  }
}
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMicrosecond);

// The whole write as the game does it: encode, temporary file, flush to disk, rename.
void BM_SaveSaveFile(benchmark::State& state) {
  Folder();
  const Save s = FullSave();
  for (auto _ : state) SaveManager::SaveSaveFile(s);
}
BENCHMARK(BM_SaveSaveFile)->Unit(benchmark::kMicrosecond);

void BM_LoadSaveFile(benchmark::State& state) {
  Folder();
  SaveManager::SaveSaveFile(FullSave());
  for (auto _ : state) {
    SaveManager::LoadSaveFileNow(false);
    benchmark::DoNotOptimize(SaveManager::ReturnSaveFile().yummyLevelsSave.data());
  }
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
