// [ui][tour] Every screen of the interface at the design size: the main menu, the three level
// pages, settings, info, a level of each mode, the won, lost, pause and quit panels. What each
// screen must show lies in the view; with LILYPATH_SHOTS_DIR set, each is photographed.
#include "UiWorld.h"

#include "board/GameManager.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/Row.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

TEST_F(UiTest, Tour) {
  world.StartGame();
  world.Shot("main_menu");
  UIManager& UIM = world.UIM();
  for (int page = 1; page <= 5; ++page) {
    UIM.ShowMenu(page);
    world.Step();
    world.Shot("page_" + std::to_string(page));
  }
  UIM.ShowMenu(0);
  world.GFM().QuitButton(true);
  world.Step(40);
  world.Shot("quit");
  world.GFM().QuitButton(false);
  world.Step(40);

  LevelSelectionPage* pages[] = {world.ui().CLM, world.ui().YLM, world.ui().MLM};
  for (int mode = 0; mode < 3; ++mode) {
    LevelSelectionButton& first = *pages[mode]->soManyRows[0]->fourButtonsInRow[0];
    world.GFM().LoadLevel(first);
    world.Step(60);
    world.Shot("level_" + std::to_string(mode));
    world.GFM().ShowLevelsMenu();
    world.Step(40);
  }
  world.GFM().LoadLevel(*world.ui().YLM->soManyRows[0]->fourButtonsInRow[0]);
  world.Step(60);
  world.GFM().PauseGame(true);
  world.Step(40);
  world.Shot("pause");
  world.GFM().PauseGame(false);
  world.Step(40);
  world.main.board.GM->collectedStars = 2;
  world.Await(UIM.StartRoutine(UIM.ShowGameWon(), "ShowGameWon"), 300, "the won panel");
  world.Shot("won");
  world.GFM().Restart();
  world.Step(60);
  world.main.board.GM->collectedStars = 0;
  world.Await(UIM.StartRoutine(UIM.ShowGameLost(), "ShowGameLost"), 300, "the lost panel");
  world.Shot("lost");
}

}  // namespace
}  // namespace uitest
