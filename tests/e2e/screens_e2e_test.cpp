// [e2e][screens] What the game shows headless: the splash during start-up, then the main menu
// over the water that fills the whole 9:16 screen.
#include <string>

#include "GameRun.h"

namespace e2e {
namespace {

class ScreensRun : public GameRun {};

TEST_F(ScreensRun, TheSplashCoversStartUpAndTheMainMenuLiesOnWater) {
  const Outcome run = Run("--frames 160 --screenshot 3:'" + Here("splash.png").string() + "' --screenshot 160:'" +
                          Here("menu.png").string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  Picture splash(Here("splash.png")), menu(Here("menu.png"));
  ASSERT_TRUE(splash.ok() && menu.ok());
  EXPECT_EQ(menu.width(), 540);
  EXPECT_EQ(menu.height(), 960);
  // The splash shows a board where the menu has the open yummy mode's orange button.
  const Rgb button = menu.Mean(340, 450, 360, 470), underSplash = splash.Mean(340, 450, 360, 470);
  EXPECT_GT(button.r, button.b + 90) << button.r << "," << button.g << "," << button.b;
  EXPECT_LT(underSplash.r, underSplash.b + 90) << "the splash covers the menu while the game loads";
  // Water reaches both edges of the 9:16 screen between the banks.
  const int edges[][2] = {{0, 600}, {510, 280}};
  for (const auto& e : edges) {
    const Rgb water = menu.Mean(e[0], e[1], e[0] + 30, e[1] + 40);
    EXPECT_GT(water.b, water.r + 60) << "water at " << e[0] << "," << e[1] << ": " << water.r << "," << water.g << ","
                                     << water.b;
    EXPECT_GT(water.b, water.g) << e[0] << "," << e[1];
  }
}

TEST_F(ScreensRun, ASafeAreaMovesTheHudOffTheNotchAndTheGestureBarWhileTheWaterFillsThem) {
  const std::string plain = Here("plain.png").string(), safe = Here("safe.png").string();
  const std::string level = "--window 1080x2340 --level classic:2 --frames 300 --screenshot 300:'";
  ASSERT_EQ(Run(level + plain + "'").status, 0);
  ASSERT_EQ(Run(level + safe + "' --safe-area 160,140").status, 0);
  Picture without(plain), with(safe);
  ASSERT_TRUE(without.ok() && with.ok());
  const auto isWater = [](Rgb c) { return c.b > c.r + 60; };
  // The header's wood and the pause button at the edges without a safe area; water there with one.
  const Rgb woodAtTop = without.Mean(520, 20, 560, 60), topWithSafeArea = with.Mean(520, 20, 560, 60);
  EXPECT_FALSE(isWater(woodAtTop)) << woodAtTop.r << "," << woodAtTop.g << "," << woodAtTop.b;
  EXPECT_TRUE(isWater(topWithSafeArea)) << topWithSafeArea.r << "," << topWithSafeArea.g << "," << topWithSafeArea.b;
  const Rgb bottomWithSafeArea = with.Mean(500, 2300, 580, 2330);
  EXPECT_TRUE(isWater(bottomWithSafeArea)) << "nothing but water in the gesture bar";
}

}  // namespace
}  // namespace e2e
