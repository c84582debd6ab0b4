// Cost of the board's hot paths: one path search over a full 5 x 5 board, and one whole swipe
// from the finger going down to the end of the move routine. Every heap allocation of the
// binary is counted: the path search must make none.
#include <benchmark/benchmark.h>

#include "../engine/AllocationCounter.h"
#include "data/LevelManager.h"
#include "engine/Engine.h"
#include "scene/BoardScene.h"

namespace {

// Levels-file lines. A 5 x 5 classic board whose path snakes through all 25 cells, from the
// start at the top left to the end at the bottom right: rows of straights (410) joined by
// corners (5r0) at alternate ends.
const char* kSnake =
    "05050800"
    "210410410410510"
    "500410410410520"
    "530410410410510"
    "500410410410520"
    "530410410410310";
// A 4 x 4 classic board with a movable straight (411) at (0, 2) and water to its right.
const char* kSlide = "04050800210000000000411000000000000000000000000000000000";

struct Board {
  eng::Engine engine;
  BoardScene scene;

  explicit Board(const char* line) {
    scene = BuildBoardScene(engine.scene, nullptr);
    engine.scene.FinishLoading();
    LevelManager::classicLevelsList.clear();
    LevelManager::classicLevelsList.emplace_back(line);
    scene.GM->InitiateLevel(0, 1);
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60);
  }
  eng::Vec2 Screen(int x, int y, float dx) const {
    const eng::Vec3 local{2.05f * static_cast<float>(x) + dx, 1.85f * static_cast<float>(y), 0};
    return engine.camera.WorldToScreenPoint(scene.GameParent->TransformPoint(local));
  }
};

void BM_PathFinderFiveByFive(benchmark::State& state) {
  Board board(kSnake);
  GameManager& GM = *board.scene.GM;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    benchmark::DoNotOptimize(GM.PathFinder());
    allocations += AllocationCount() - before;
  }
  state.counters["pathCount"] = GM.pathCount;
  state.counters["allocs/walk"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) state.SkipWithError("the path search allocated");
}
BENCHMARK(BM_PathFinderFiveByFive);

// One swipe: down on the tile, two moves that decide and commit, up, then frames until the
// move routine has ended. Each iteration swipes the tile right or back left.
void BM_SwipeToEndOfMove(benchmark::State& state) {
  Board board(kSlide);
  eng::Engine& engine = board.engine;
  SwipeManager& swipe = *board.scene.swipe;
  GameManager& GM = *board.scene.GM;
  std::size_t allocations = 0;
  int frames = 0, column = 0;
  for (auto _ : state) {
    const float way = column == 0 ? 1.0f : -1.0f;
    const std::size_t before = AllocationCount();
    engine.input.FingerDown(0, board.Screen(column, 2, 0));
    engine.RunFrame(1.0f / 60);
    engine.input.FingerMove(0, board.Screen(column, 2, 0.4f * way));
    engine.RunFrame(1.0f / 60);
    engine.input.FingerMove(0, board.Screen(column, 2, 1.0f * way));
    engine.RunFrame(1.0f / 60);
    engine.input.FingerUp(0, board.Screen(column, 2, 1.0f * way));
    engine.RunFrame(1.0f / 60);
    frames += 4;
    while (swipe.ExecMoveRunning()) {
      engine.RunFrame(1.0f / 60);
      ++frames;
    }
    allocations += AllocationCount() - before;
    column = 1 - column;
    if (GM.movesHistory.size() > 400) GM.movesHistory.clear();
  }
  state.counters["frames/swipe"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["allocs/swipe"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (GM.movesHistory.empty()) state.SkipWithError("no move was made");
}
BENCHMARK(BM_SwipeToEndOfMove);

}  // namespace

BENCHMARK_MAIN();
