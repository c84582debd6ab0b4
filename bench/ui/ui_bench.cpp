// Cost of the interface on the headless backend with the shipped assets: building the main
// scene (its 720 level buttons are most of it), a frame of a level selection page, still or
// dragged by a finger, with and without the software renderer drawing it, at two screen sizes,
// and laying the screen out again after a resize.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"
#include "engine/headless/HeadlessBackend.h"
#include "flow/GameFlowManager.h"
#include "scene/MainScene.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"

namespace {

const std::string kAssets = std::string(LILYPATH_SOURCE_DIR) + "/assets";

struct DataFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lilypath-ui-bench-" + std::to_string(::getpid()));
  DataFolder() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    eng::files::SetPersistentDataPath(path.string());
    eng::files::SetAssetsPath(kAssets);
    static const bool loaded = [] {
      std::string error;
      return eng::LoadSprites(kAssets, error);
    }();
    (void)loaded;
  }
  ~DataFolder() { std::filesystem::remove_all(path); }
};

// The game on a headless screen, started up to the main menu.
struct Game {
  eng::Engine engine;
  std::unique_ptr<eng::HeadlessBackend> backend;
  MainScene scene;

  Game(int width, int height) {
    ResetSharedRecords();
    backend = std::make_unique<eng::HeadlessBackend>(engine, width, height);
    scene = BuildMainScene(engine);
  }
  bool Start() {
    for (int i = 0; i < 600 && !(scene.flow.GFM->GameStarted() && !scene.flow.splash->activeSelf()); ++i) {
      backend->RunFrame();
    }
    backend->RunFrames(120);
    return scene.flow.GFM->GameStarted();
  }
};

void BM_BuildMainScene(benchmark::State& state) {
  DataFolder data;
  for (auto _ : state) {
    eng::Engine engine;
    eng::HeadlessBackend backend(engine, 540, 960);
    ResetSharedRecords();
    benchmark::DoNotOptimize(BuildMainScene(engine));
  }
}
BENCHMARK(BM_BuildMainScene)->Unit(benchmark::kMillisecond);

// Arguments: screen width (540 or 1080, 9:16), drawing (0 off, 1 every frame), a finger
// dragging the page up and down (0 still, 1 dragging).
void BM_LevelPageFrame(benchmark::State& state) {
  DataFolder data;
  const int width = static_cast<int>(state.range(0));
  Game game(width, width * 16 / 9);
  if (!game.Start()) {
    state.SkipWithError("the game did not start");
    return;
  }
  game.scene.flow.UIM->ShowMenu(UIManager::kYummyLevels);
  game.backend->RunFrame();
  const bool draw = state.range(1) == 1, drag = state.range(2) == 1;
  const float x = width * 0.5f, top = width * 0.6f, bottom = width * 1.2f;
  if (drag) game.backend->Down(x, bottom);
  int frame = 0;
  for (auto _ : state) {
    if (drag) {
      // Up and down over half a second each way.
      const float t = static_cast<float>(frame++ % 60) / 30.0f;
      game.backend->Move(x, t < 1 ? bottom - (bottom - top) * t : top + (bottom - top) * (t - 1));
    }
    game.backend->RunFrame();
    if (draw) game.backend->presentation().RenderNow();
  }
  if (drag) game.backend->Up(x, top);
  state.counters["drawn"] = draw ? game.backend->presentation().pass().drawn() : 0;
}
BENCHMARK(BM_LevelPageFrame)
    ->ArgsProduct({{540, 1080}, {0, 1}, {0, 1}})
    ->ArgNames({"width", "draw", "drag"})
    ->Unit(benchmark::kMicrosecond);

// A window changing between the design shape and 3:4 every frame.
void BM_RelayoutAfterResize(benchmark::State& state) {
  DataFolder data;
  Game game(540, 960);
  if (!game.Start()) {
    state.SkipWithError("the game did not start");
    return;
  }
  bool square = false;
  for (auto _ : state) {
    square = !square;
    game.engine.SetWindowSize(square ? 768 : 540, square ? 1024 : 960);
    game.backend->RunFrame();
  }
}
BENCHMARK(BM_RelayoutAfterResize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
