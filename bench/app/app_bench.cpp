// Cost of the whole game on the headless backend with the shipped assets: the time from
// starting the process to the first frame of the main menu (a first start from an empty data
// folder, and a later one), and one frame in the main menu and in a level, without drawing and
// with the software renderer drawing every frame, at the design size and on a tall phone
// screen, with the heap allocations each drawn frame makes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/GameManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"
#include "engine/headless/HeadlessBackend.h"
#include "MallocCounter.h"
#include "scene/MainScene.h"

namespace {

const std::string kAssets = std::string(LILYPATH_SOURCE_DIR) + "/assets";

// An empty persistent folder of its own.
struct DataFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lilypath-app-bench-" + std::to_string(::getpid()));
  DataFolder() { Reset(); }
  ~DataFolder() { std::filesystem::remove_all(path); }
  void Reset() const {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
};

// The folders and the sprite collection, set before the backend is made: it takes its
// pictures from the assets folder in use when it starts.
struct Folders {
  explicit Folders(const DataFolder& data) {
    eng::files::SetPersistentDataPath(data.path.string());
    eng::files::SetAssetsPath(kAssets);
    std::string error;
    eng::LoadSprites(kAssets, error);
  }
};

// The game in this process, as the executable builds it, on a headless screen.
struct Game {
  Folders folders;
  eng::Engine engine;
  eng::HeadlessBackend backend;
  MainScene scene;
  int menuFrame = 0;

  explicit Game(const DataFolder& data, int width = 540, int height = 960)
      : folders(data), backend(engine, width, height) {
    ResetSharedRecords();
    engine.random.InitState(7);
    scene = BuildMainScene(engine);
  }
  // Runs until the splash is gone and the main menu comes in; false when it never does.
  bool ToMainMenu() {
    for (int i = 0; i < 600; ++i) {
      backend.RunFrame();
      if (scene.flow.GFM->GameStarted() && !scene.flow.splash->activeSelf()) {
        menuFrame = backend.frame();
        return true;
      }
    }
    return false;
  }
  // Opens a level as its selection button does and lets its start-up end.
  bool OpenLevel(int mode, int number) {
    LevelSelectionButton& button = engine.scene.Create<LevelSelectionButton>(nullptr, "LevelButton");
    button.mode = mode;
    button.id = number;
    scene.flow.GFM->LoadLevel(button);
    for (int i = 0; i < 600 && scene.board.GM->counts.overlayOn; ++i) backend.RunFrame();
    backend.RunFrames(120);
    return scene.board.GM->playing;
  }
};

// The frame the main menu first shows in, found once by the in-process game.
int MainMenuFrame() {
  static const int frame = [] {
    DataFolder data;
    Game game(data);
    return game.ToMainMenu() ? game.menuFrame : 0;
  }();
  return frame;
}

// Arguments: 0 a first start (an empty data folder each time), 1 a later start.
void BM_ProcessStartToMainMenu(benchmark::State& state) {
  const int frames = MainMenuFrame();
  if (frames == 0) {
    state.SkipWithError("the main menu never came");
    return;
  }
  DataFolder data;
  const std::string cmd = "LILYPATH_ASSETS_DIR='" + kAssets + "' LILYPATH_DATA_DIR='" + data.path.string() +
                          "' '" LILYPATH_BINARY_DIR "/app/lilypath' --headless --frames " + std::to_string(frames) +
                          " >/dev/null 2>&1";
  if (state.range(0) == 1 && std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not start");
  for (auto _ : state) {
    if (state.range(0) == 0) {
      state.PauseTiming();
      data.Reset();
      state.ResumeTiming();
    }
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("the game did not start");
      break;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ProcessStartToMainMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The levels the frame is measured in, by the first argument (0 is the main menu): mode
// (0 classic, 1 yummy, 2 moving) and number; the second of each, as the first ones play their
// free hint and end by themselves.
struct LevelPlace {
  int mode, number;
};
constexpr LevelPlace kLevels[] = {{1, 2}, {0, 2}, {2, 2}};

// Arguments: where (0 the main menu, 1 a yummy level, 2 a classic one, 3 a moving one),
// drawing (0 off, 1 every frame drawn whole, 2 the window's render step as in play, which
// draws only a changed picture and, on the software surface, only the parts of it that
// changed), screen height (960 for 540 x 960, 2340 for 1080 x 2340).
void BM_Frame(benchmark::State& state) {
  const bool tall = state.range(2) == 2340;
  DataFolder data;
  auto game = std::make_unique<Game>(data, tall ? 1080 : 540, tall ? 2340 : 960);
  if (!game->ToMainMenu()) {
    state.SkipWithError("the main menu never came");
    return;
  }
  game->backend.RunFrames(120);  // the menu's entrance
  if (const auto where = state.range(0); where > 0 && !game->OpenLevel(kLevels[where - 1].mode, kLevels[where - 1].number)) {
    state.SkipWithError("the level did not start");
    return;
  }
  const int draw = static_cast<int>(state.range(1));
  eng::Presentation& presentation = game->backend.presentation();
  presentation.renderEveryFrame = draw == 2;
  presentation.RenderNow();  // pictures and texts made once, as in a running game
  auto frame = [&] {
    game->backend.RunFrame();
    if (draw == 1) presentation.RenderNow();
  };
  // Twenty seconds of play first: the pictures of the sizes the animations pass through are
  // made by then, and the turned lily pads have filled their cache, as in a running game.
  for (int i = 0; i < 1200; ++i) frame();
  const int drawnBefore = presentation.framesDrawn();
  std::size_t allocations = 0;
  double redrawn = 0;
  for (auto _ : state) {
    const std::size_t before = MallocCount();
    const int drawn = presentation.framesDrawn();
    frame();
    allocations += MallocCount() - before;
    if (presentation.framesDrawn() != drawn) redrawn += presentation.pass().redrawnPixels();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["drawn"] = draw ? presentation.pass().drawn() : 0;
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  const int drawnFrames = presentation.framesDrawn() - drawnBefore;
  state.counters["drawn frames"] = drawnFrames / frames;
  // The share of the screen a drawn frame draws again (1: whole frames).
  state.counters["redrawn"] = drawnFrames ? redrawn / drawnFrames / ((tall ? 1080.0 : 540.0) * (tall ? 2340 : 960)) : 0;
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}, {960, 2340}})
    ->ArgNames({"level", "draw", "h"})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
