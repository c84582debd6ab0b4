// [allocations] Drawing a steady screen allocates nothing: the main menu of the shipped game,
// drawn whole frame after frame on the headless software screen (its full-screen backdrop
// among the rest), makes no heap allocation once the pictures its entrance passed through are
// made. The headless clock steps 1/60 s a frame, so every run draws the same frames.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "MallocCounter.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/MainScene.h"

namespace {

class SteadyFrames : public ::testing::Test {
 protected:
  SteadyFrames() {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::files::SetPersistentDataPath(data.string());
    const std::string assets = std::string(LILYPATH_SOURCE_DIR) + "/assets";
    eng::files::SetAssetsPath(assets);
    std::string error;
    eng::LoadSprites(assets, error);
    // A tall phone screen: the backdrop is big enough for its opaque middle to be copied apart.
    backend = std::make_unique<eng::HeadlessBackend>(engine, 1080, 2340);
    ResetSharedRecords();
    engine.random.InitState(7);
    game = BuildMainScene(engine);
  }
  ~SteadyFrames() override {
    backend.reset();
    ResetSharedRecords();
    std::filesystem::remove_all(data);
  }
  // Runs frames drawn whole; the heap allocations the drawing made.
  std::size_t DrawnFrames(int n) {
    std::size_t allocations = 0;
    for (int i = 0; i < n; ++i) {
      backend->RunFrame();
      const std::size_t before = MallocCount();
      backend->presentation().RenderNow();
      allocations += MallocCount() - before;
    }
    return allocations;
  }
  void ToMainMenu() {
    for (int i = 0; i < 600 && !(game.flow.GFM->GameStarted() && !game.flow.splash->activeSelf()); ++i) backend->RunFrame();
    ASSERT_TRUE(game.flow.GFM->GameStarted());
  }

  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("lilypath-allocations-" + std::to_string(::getpid()));
  eng::Engine engine;
  // Made once the sprite collection is loaded: it takes its pictures from it.
  std::unique_ptr<eng::HeadlessBackend> backend;
  MainScene game;
};

// Past a few seconds (the entrance played, the pictures of its sizes made), the drawing of
// more frames than the two seconds after which idle pictures are looked at allocates nothing.
constexpr int kWarmUp = 900, kCounted = 300;

TEST_F(SteadyFrames, TheMainMenuDrawnWholeFrameAfterFrameAllocatesNothing) {
  ToMainMenu();
  DrawnFrames(kWarmUp);
  EXPECT_EQ(DrawnFrames(kCounted), 0u);
}

}  // namespace
