// Cost of the engine's frame: one frame with 2,000 live routines and 200 nodes carrying
// trigger areas (no rendering), and starting plus finishing routines in bulk. Every heap
// allocation in the binary is counted, to show that a steady frame makes none.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "anim/Tween.h"
#include "engine/Engine.h"
#include "engine/TriggerArea.h"

namespace {

using eng::Node;
using eng::Routine;

Routine EveryFrame(Node& node) {
  for (;;) {
    node.localPosition.z += 0.001f;
    co_await eng::NextFrame{};
  }
}

Routine EveryEndOfFrame(Node& node) {
  for (;;) {
    node.localRotation += 0.5f;
    co_await eng::EndOfFrame{};
  }
}

Routine Timer(int& ticks) {
  for (;;) {
    co_await eng::WaitSeconds{1};
    ++ticks;
  }
}

Routine WaitsForChild(Node& node) {
  for (;;) {
    co_await node.StartRoutine(Tween::MoveToLocalPosition(&node, node.localPosition, 0.1f), "move");
  }
}

// 200 nodes, each with a trigger area (boxes, and circles for the 20 that walk and listen),
// and ten routines on each: a mix of every kind of wait and the tween routines.
struct World {
  eng::Engine engine;
  int ticks = 0;
  int contacts = 0;

  World() {
    Node& root = engine.scene.Create<Node>(nullptr, "root");
    for (int i = 0; i < 200; ++i) {
      Node& n = engine.scene.Create<Node>(&root, "node" + std::to_string(i));
      n.localPosition = {2.05f * (i % 20), 1.85f * (i / 20), 0};
      n.SetTag(i % 10 == 0 ? "Player" : "straight");
      auto& area = engine.scene.Create<eng::TriggerArea>(&n, "area");
      if (i % 10 == 0) {
        area.SetCircle(0.3f);
        area.onEnter = [this](Node&, const std::string&) { ++contacts; };
        area.onExit = [this](Node&, const std::string&) { --contacts; };
        engine.AddFrameHandler([&n] { n.localPosition.x += 0.05f; }, &n);
      } else {
        area.SetBox({2.05f, 1.85f});
      }
      n.StartRoutine(EveryFrame(n), "frame");
      n.StartRoutine(EveryFrame(n), "frame");
      n.StartRoutine(EveryEndOfFrame(n), "end");
      n.StartRoutine(Timer(ticks), "timer");
      n.StartRoutine(Timer(ticks), "timer");
      n.StartRoutine(WaitsForChild(n), "parent");  // and its child: two routines
      n.StartRoutine(Tween::BounceLocalScale(&n, 0.1f, 1), "bounce");
      n.StartRoutine(Tween::ConstatRotation2D(&n, 20), "spin");
      n.StartRoutine(Tween::BouncePositionUpwards(&n, 0.01f, 0.5f), "bob");
    }
  }
};

void BM_FrameWith2000Routines(benchmark::State& state) {
  World world;
  for (int i = 0; i < 120; ++i) world.engine.RunFrame(1.0f / 60);  // warm up every list
  const std::size_t before = AllocationCount();
  for (auto _ : state) world.engine.RunFrame(1.0f / 60);
  const auto made = static_cast<double>(AllocationCount() - before);  // before the counters allocate
  state.counters["routines"] = world.engine.scheduler.count();
  state.counters["allocs_per_frame"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWith2000Routines);

Routine Quick(int& done) {
  ++done;
  co_await eng::NextFrame{};
  ++done;
}

void BM_Start100000Routines(benchmark::State& state) {
  eng::Engine engine;
  Node& node = engine.scene.Create<Node>(nullptr, "node");
  int done = 0;
  const auto round = [&] {
    for (int i = 0; i < 100000; ++i) node.StartRoutine(Quick(done), "quick");
    engine.RunFrame(1.0f / 60);  // every one finishes here
  };
  round();  // warm up: slots and pooled frames exist from now on
  const std::size_t before = AllocationCount();
  for (auto _ : state) round();
  const auto made = static_cast<double>(AllocationCount() - before);
  state.counters["allocs_per_round"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Start100000Routines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
