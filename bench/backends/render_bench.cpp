// Cost of drawing one frame in software on the headless screen: 200 sprites from SVG pictures
// (already rasterized, as in a running game) spread over a 540 x 960 screen. Arguments: the
// number of text labels, and whether the sprites are plain (0) or a mix (1) in which every
// sprite is turned, every fifth mirrored and every third half transparent.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/SpriteCollection.h"
#include "engine/TextMesh.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// A temporary assets folder with a few tile-sized pictures.
std::string MakeArt() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lilypath_bench_art_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "art");
  const char* colours[] = {"#4caf50", "#ff9800", "#03a9f4", "#e91e63"};
  std::ofstream manifest(dir / "art/sprites.txt");
  for (int i = 0; i < 4; ++i) {
    std::ofstream(dir / ("art/tile" + std::to_string(i) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
           "<rect x='5' y='5' width='90' height='90' rx='18' fill='"
        << colours[i] << "' stroke='#333333' stroke-width='4'/><circle cx='50' cy='50' r='20' fill='#ffffff'/></svg>";
    manifest << "sprite " << i + 1 << " tile" << i << " tile" << i << ".svg 1.9 1.9 0.5 0.5\n";
  }
  return dir.string();
}

void RenderFrame(benchmark::State& state) {
  const std::string art = MakeArt();
  eng::files::SetAssetsPath(art);
  std::string error;
  eng::LoadSprites(art, error);
  {
    eng::Engine engine;
    eng::HeadlessBackend backend(engine, 540, 960);
    for (int i = 0; i < 200; ++i) {
      eng::Sprite& s = engine.scene.Create<eng::Sprite>(nullptr, "S", 1 + i % 4, i % 7);
      s.localPosition = {-4 + (i % 10) * 0.9f, -7.5f + (i / 10) * 0.78f, 0};
      if (!state.range(1)) continue;
      s.localRotation = static_cast<float>((i * 37) % 90);
      if (i % 5 == 0) s.localScale = {-1, 1, 1};
      if (i % 3 == 0) s.color = {1, 1, 1, 0.6f};
    }
    const int texts = static_cast<int>(state.range(0));
    for (int i = 0; i < texts; ++i) {
      eng::TextMesh& t = engine.scene.Create<eng::TextMesh>(nullptr, "T", "Level " + std::to_string(i + 1), 6.0f);
      t.localPosition = {-3 + (i % 4) * 2.0f, -6 + (i / 4) * 3.0f, 0};
    }
    backend.presentation().RenderNow();  // rasterize the pictures and texts once
    for (auto _ : state) {
      backend.presentation().RenderNow();
      benchmark::DoNotOptimize(backend.screen().surface());
    }
    state.counters["drawn"] = backend.presentation().pass().drawn();
  }
  std::filesystem::remove_all(art);
}
BENCHMARK(RenderFrame)->Args({0, 0})->Args({0, 1})->Args({20, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
