// [flow][boot] The boot step: texture detail by the device's graphics memory, processors and
// screen height, then the main scene asked for at the end of the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/FirstSceneLoad.h"

namespace {

// Some rows form pairs that pin one limit: at 256 MB and 800 px, 2 processors give a reduction of
// 1 and 3 give 0; at 128 MB with 8 processors, 800 px gives 1 and 480 px gives 2.
TEST(FirstSceneLoad, TextureReductionByGraphicsMemoryProcessorsAndScreen) {
  struct Case {
    DeviceInfo device;
    int reduction;
  } cases[] = {
      {{4, 1024, 1920}, 0}, {{2, 1024, 1920}, 0}, {{2, 256, 800}, 1}, {{3, 256, 800}, 0}, {{1, 129, 480}, 1},
      {{8, 128, 800}, 1},   {{8, 128, 480}, 2},   {{1, 64, 320}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstSceneLoad::TextureReductionFor(c.device), c.reduction)
        << c.device.processorCount << " processors, " << c.device.graphicsMemoryMB << " MB, " << c.device.screenHeight
        << " px";
  }
}

// Two frames are run although the load belongs to the first: the list must still hold the single
// index 1, so a request repeated in the second frame would fail the test.
TEST(FirstSceneLoad, LogsTheProcessorCountAndLoadsTheMainSceneAtTheEndOfTheFirstFrame) {
  std::vector<std::string> log;
  const int listener = eng::AddLogListener([&](const std::string& m, const std::string&) { log.push_back(m); });
  eng::Engine engine;
  FirstSceneLoad& boot = engine.scene.Create<FirstSceneLoad>(nullptr, "FirstSceneLoad");
  boot.device = {6, 96, 480};
  // Starts at a value that is no valid reduction, so a callback that never ran cannot pass for a
  // result.
  int reduction = -1;
  std::vector<int> scenes;
  boot.setTextureReduction = [&](int r) { reduction = r; };
  boot.loadSceneAsync = [&](int index) { scenes.push_back(index); };
  engine.scene.FinishLoading();
  engine.RunFrame(1.0f / 60.0f);
  engine.RunFrame(1.0f / 60.0f);
  eng::RemoveLogListener(listener);
  EXPECT_EQ(reduction, 2);
  EXPECT_EQ(scenes, std::vector<int>{1});
  // Stops the test here when nothing was logged, since front() on an empty vector is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "6");
}

}  // namespace
