// [ui][tour] Every screen of the interface at the design size: the main menu, the three level
// pages, settings, info, a level of each mode, the won, lost, pause and quit panels. What each
// screen must show lies in the view; with LILYPATH_SHOTS_DIR set, each is photographed.
#include "UiWorld.h"

#include "board/GameManager.h"
#include "data/LevelManager.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/Row.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

struct TourSize {
  const char* name;
  int w, h;
};
class Tour : public ::testing::TestWithParam<TourSize> {};

// Walks one world through all the screens in a fixed order, so each part has to close its panel or
// leave its level before the next begins. The steps after each change let slides and entrances
// finish, so that the picture shows the screen at rest.
TEST_P(Tour, EveryScreen) {
  UiWorld world(GetParam().w, GetParam().h);
  const std::string size = GetParam().name;
  world.StartGame();
  world.Shot(size + "_main_menu");
  UIManager& UIM = world.UIM();
  for (int page = 1; page <= 5; ++page) {
    UIM.ShowMenu(page);
    world.Step();
    world.Shot(size + "_" + "page_" + std::to_string(page));
  }
  UIM.ShowMenu(0);
  world.GFM().QuitButton(true);
  world.Step(40);
  world.Shot(size + "_" + "quit");
  world.GFM().QuitButton(false);
  world.Step(40);

  for (int mode = 0; mode < 3; ++mode) {
    world.EnterLevel(mode, 1);
    world.Step(90);
    world.Shot(size + "_level_" + std::to_string(mode));
    world.GFM().ShowLevelsMenu();
    world.Step(40);
  }
  // Looks for the first yummy level on a board of five and photographs only that one. If there is
  // none, the loop ends without a picture.
  for (std::size_t i = 0; i < LevelManager::yummyLevelsList.size(); ++i) {
    if (LevelManager::yummyLevelsList[i].size != 5) continue;
    world.EnterLevel(1, static_cast<int>(i) + 1);
    world.Step(90);
    world.Shot(size + "_level_5x5");
    world.GFM().ShowLevelsMenu();
    world.Step(40);
    break;
  }
  // Loads the level straight from the page's first button, without opening the page or tapping.
  world.GFM().LoadLevel(*world.ui().YLM->soManyRows[0]->fourButtonsInRow[0]);
  world.Step(60);
  world.GFM().PauseGame(true);
  world.Step(40);
  world.Shot(size + "_" + "pause");
  world.GFM().PauseGame(false);
  world.Step(40);
  // The carrots are set by hand, so the won panel can be shown with two of them without playing
  // the level.
  world.main.board.GM->collectedStars = 2;
  world.Await(UIM.StartRoutine(UIM.ShowGameWon(), "ShowGameWon"), 300, "the won panel");
  world.Shot(size + "_" + "won");
  // Restarting gives the lost panel a fresh level instead of bringing it up over the won one.
  world.GFM().Restart();
  world.Step(60);
  world.main.board.GM->collectedStars = 0;
  world.Await(UIM.StartRoutine(UIM.ShowGameLost(), "ShowGameLost"), 300, "the lost panel");
  world.Shot(size + "_" + "lost");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Tour,
                         ::testing::Values(TourSize{"design", 1080, 1920}, TourSize{"w800x1280", 800, 1280},
                                           TourSize{"w768x1024", 768, 1024}, TourSize{"w480x800", 480, 800},
                                           TourSize{"w320x480", 320, 480}, TourSize{"w240x320", 240, 320}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
