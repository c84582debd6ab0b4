// Cost of one frame of the whole main scene while the runner walks a won classic level: the
// contact pass that hands it from tile to tile, its walk along the curve, the turns and the
// goal marker, beside everything else a level frame runs (rendering aside). Every heap
// allocation of those frames is counted; once two walks have warmed the scene up, a walk
// makes none.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "../engine/AllocationCounter.h"
#include "board/GameManager.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"
#include "scene/MainScene.h"
#include "ui/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Classic level 37 of the shipped file: a path of several tiles, several moves to make, no
// bonus hint (collecting one writes the save file).
constexpr int kLevel = 37;

// The undo vectors read forward: a move toward side s slides by this.
constexpr eng::Vec2 kSlides[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

struct WalkingGame {
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("lilypath-runner-bench-" + std::to_string(::getpid()));
  eng::Engine engine;
  MainScene game;
  LevelSelectionButton* button = nullptr;

  WalkingGame() {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::files::SetPersistentDataPath(data.string());
    eng::files::SetAssetsPath(std::string(LILYPATH_SOURCE_DIR) + "/assets");
    std::string error;
    if (!eng::LoadSprites(eng::files::AssetsPath(), error)) throw std::runtime_error(error);
    SaveManager::ReturnSaveFile() = Save();
    game = BuildMainScene(engine);
    button = &engine.scene.Create<LevelSelectionButton>(game.root, "Button");
    button->mode = GameManager::kClassic;
    button->id = kLevel;
    FramesUntil([this] { return game.flow.GFM->GameStarted(); });
    Frames(120);
    // Without the music: its song changes come at their own times and grow the routine pools
    // once, in whichever frame they fall.
    game.flow.AM->StartOrStopMusic(false);
  }
  ~WalkingGame() { std::filesystem::remove_all(data); }

  GameManager& GM() { return *game.board.GM; }
  Bunny& runner() { return *game.runner.bunny; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  template <class Done>
  void FramesUntil(Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) engine.RunFrame(kFrame);
  }

  // Opens the level afresh, makes its stored solution's moves and lets the won walk begin.
  void StartWalk() {
    if (GM().playing || GM().tileID >= 0) GM().StopPlaying();
    // The same lilies every time: each walk then meets the scene exactly as the last one did.
    engine.random.InitState(1);
    game.flow.GFM->LoadLevel(*button);
    FramesUntil([this] { return !GM().counts.overlayOn; });
    for (const MovesHistory& m : game.flow.HM->classicHintList[kLevel - 1].moves) {
      GM().FindGameObjectFromID(m.id)->MoveMe(kSlides[m.move], true, &GM());
      FramesUntil([this] { return !GM().TileSliding(); });
    }
    if (GM().PathFinder()) GM().LevelWon();
    // From the end of the interface's "path complete" banner on: its end switches nodes off,
    // which allocates in the engine (a list of the nodes that changed), not in the walk.
    const eng::Node* banner = game.flow.UIM->pathCompleteText;
    FramesUntil([this, banner] { return runner().moving && runner().tileProgress >= 1 && !banner->activeInHierarchy(); });
  }
};

void BM_FrameWhileTheRunnerWalks(benchmark::State& state) {
  WalkingGame g;
  // Warm-up walks: the first in a fresh scene, the second after a won panel, as every later
  // one is; their routines' frames fill the pools that the measured walks then reuse.
  for (int walk = 0; walk < 2; ++walk) {
    g.StartWalk();
    g.FramesUntil([&] { return !g.runner().moving; });
  }
  if (g.game.runner.spline->ReturnCount() < 3) state.SkipWithError("the level was not won");
  g.StartWalk();
  std::size_t allocations = 0;
  for (auto _ : state) {
    if (!g.runner().moving) {
      state.PauseTiming();
      g.StartWalk();
      state.ResumeTiming();
    }
    const std::size_t before = AllocationCount();
    g.engine.RunFrame(kFrame);
    allocations += AllocationCount() - before;
  }
  state.counters["pathCount"] = g.GM().pathCount;
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) state.SkipWithError("a frame of the walk allocated");
}
BENCHMARK(BM_FrameWhileTheRunnerWalks);

}  // namespace

BENCHMARK_MAIN();
