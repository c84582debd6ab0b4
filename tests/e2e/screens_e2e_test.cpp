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
  // The splash has grass along its top edge; the menu has water there and in every corner.
  const Rgb grass = splash.Mean(0, 0, 540, 24);
  EXPECT_GT(grass.g, grass.b) << grass.r << "," << grass.g << "," << grass.b;
  const int corners[][2] = {{0, 0}, {500, 0}, {0, 920}, {500, 920}};
  for (const auto& c : corners) {
    const Rgb water = menu.Mean(c[0], c[1], c[0] + 40, c[1] + 40);
    EXPECT_GT(water.b, water.r + 60) << "water at " << c[0] << "," << c[1] << ": " << water.r << "," << water.g << ","
                                     << water.b;
    EXPECT_GT(water.b, water.g) << c[0] << "," << c[1];
  }
}

}  // namespace
}  // namespace e2e
