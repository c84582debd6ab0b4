// Cost of the flow's heavy steps with the shipped data (240 levels per mode): a whole first
// start on the headless engine (both files copied and parsed, a new save written, the menus
// filled) until the splash can fade; the recording of a won level with the menu reload that
// follows (two writes of a 720-level save); and one frame in a level while the hint timer,
// the back-key check and a hint's gliding hand run, with its heap allocations counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "../engine/AllocationCounter.h"
#include "board/GameManager.h"
#include "data/LevelManager.h"
#include "data/Modes.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "scene/BoardScene.h"
#include "scene/FlowScene.h"
#include "scene/RunnerScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh installation: an empty persistent folder beside the shipped package.
struct Installation {
  std::filesystem::path data;
  Installation() {
    data = std::filesystem::temp_directory_path() / ("lilypath-flow-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::files::SetPersistentDataPath(data.string());
    eng::files::SetAssetsPath(std::string(LILYPATH_SOURCE_DIR) + "/assets");
    eng::Localization::Shared().Open(std::string(LILYPATH_SOURCE_DIR) + "/assets/lang");
  }
  ~Installation() { std::filesystem::remove_all(data); }
};

// The main scene's board and flow parts on a headless engine.
struct Game {
  eng::Engine engine;
  BoardScene board;
  RunnerScene runner;
  FlowScene flow;
  int startUpFrames = 0;

  Game() {
    LevelManager::classicLevelsList.clear();
    LevelManager::yummyLevelsList.clear();
    LevelManager::movingLevelsList.clear();
    SaveManager::ReturnSaveFile() = Save();
    eng::Node& parent = engine.scene.Create<eng::Node>(nullptr, "GameParent");
    board = BuildBoardScene(engine.scene, &parent);
    runner = BuildRunnerScene(engine.scene, board);
    flow = BuildFlowScene(engine.scene, &parent, board);
    engine.scene.FinishLoading();
  }
  void StartUp() {
    while (!flow.GFM->GameStarted() && startUpFrames < 1000) {
      engine.RunFrame(kFrame);
      ++startUpFrames;
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
};

void BM_FirstStart(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto installation = std::make_unique<Installation>();
    auto game = std::make_unique<Game>();
    state.ResumeTiming();
    game->StartUp();
    frames = game->startUpFrames;
    state.PauseTiming();
    game.reset();
    installation.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

void BM_RecordWinAndReloadMenus(benchmark::State& state) {
  Installation installation;
  Game game;
  game.StartUp();
  GameFlowManager& GFM = *game.flow.GFM;
  GameManager& GM = *game.board.GM;
  GM.typeOfThisLevel = 1;
  GM.thisLevelID = 0;
  GM.collectedStars = 3;
  for (auto _ : state) {
    const eng::RoutineHandle record = GFM.StartRoutine(GFM.SaveResult(modes::kYummy), "SaveResult");
    while (record.IsRunning()) game.engine.RunFrame(kFrame);
    const eng::RoutineHandle reload = GFM.StartRoutine(GFM.ReloadLevelMenus(), "ReloadLevelMenus");
    while (reload.IsRunning()) game.engine.RunFrame(kFrame);
  }
}
BENCHMARK(BM_RecordWinAndReloadMenus)->Unit(benchmark::kMillisecond);

void BM_FrameDuringAHint(benchmark::State& state) {
  Installation installation;
  Game game;
  game.StartUp();
  game.Frames(120);
  LevelSelectionButton& button = game.engine.scene.Create<LevelSelectionButton>(nullptr, "Button");
  button.mode = 0;
  button.id = 1;
  game.flow.GFM->LoadLevel(button);
  game.Frames(120);
  game.flow.GFM->ShowHint();
  game.Frames(60);
  if (!game.board.GM->enabledHint) state.SkipWithError("no hint is playing");
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    game.engine.RunFrame(kFrame);
    allocations += AllocationCount() - before;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameDuringAHint);

}  // namespace

BENCHMARK_MAIN();
