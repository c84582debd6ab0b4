// [ui][pages] The level selection pages: locks and carrots of the buttons by the next-level
// number, the special tenth levels, the lock of a mode and its unlock flag, the carrot counts,
// where a page scrolls to, and a page a finger drags, flings and taps.
#include "UiWorld.h"

#include <string>
#include <vector>

#include "board/GameManager.h"
#include "data/SaveManager.h"
#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/Row.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

// Sprite ids of the faces and carrots the pages use.
constexpr int kLocked = 27, kUnlocked = 26, kSpecialLocked = 61, kSpecialUnlocked = 20, kActive = 17, kInactive = 28;

// Levels count from 1 and each row holds four. Level 18 gives 17 / 4 = 4 and 17 % 4 = 1, the
// second button of the fifth row. The level must be at least 1: for 0 the remainder is -1, which
// turns into a huge index.
LevelSelectionButton& ButtonOf(LevelSelectionPage& page, int level) {
  return *page.soManyRows[static_cast<std::size_t>((level - 1) / 4)]->fourButtonsInRow[static_cast<std::size_t>((level - 1) % 4)];
}

// Counts carrots by their sprite and not by whether they show, so it also works for a locked
// button whose carrots are hidden.
int ActiveCarrots(const LevelSelectionButton& b) {
  int n = 0;
  for (const eng::Sprite* s : b.eachMrkva) n += s->spriteId == kActive;
  return n;
}

TEST_F(UiTest, NextLevelSeventeenOpensTheFirstSeventeenWithTheirCarrotsAndLocksTheRest) {
  YummyLevelManager& page = *world.ui().YLM;
  std::vector<OneSaveLevel> saved(240);
  // The index is the level less one: these are the records of levels 1, 10, 17 and 30. The first
  // field is the number of carrots.
  saved[0] = {3, 4, 0};
  saved[9] = {2, 6, 0};
  saved[16] = {5, 5, 0};  // more than three carrots
  saved[29] = {0, 0, 0};  // stored open, above the next level
  page.SetLevels(saved);
  page.nextYummyLevel = 17;
  page.Refresh();
  // The page works on the caller's own records, so the 5 stored for level 17 reads 3 here. The
  // vector therefore has to stay alive while the page uses it.
  EXPECT_EQ(saved[16].mrkvas, 3) << "corrected in the record itself";

  struct Case {
    int level;
    bool locked;
    int face, carrots;
    const char* number;
  };
  // Levels 17 and 18 are the two sides of the border. Level 30 has a record but stays locked, so
  // the next-level number decides and not the record. Every tenth level has its own pair of faces,
  // and numbers are padded to two digits, while 240 keeps its three.
  const Case cases[] = {{1, false, kUnlocked, 3, "01"},         {10, false, kSpecialUnlocked, 2, "10"},
                        {17, false, kUnlocked, 3, "17"},        {18, true, kLocked, 0, "18"},
                        {20, true, kSpecialLocked, 0, "20"},    {30, true, kSpecialLocked, 0, "30"},
                        {240, true, kSpecialLocked, 0, "240"}};
  for (const Case& c : cases) {
    const LevelSelectionButton& b = ButtonOf(page, c.level);
    EXPECT_EQ(b.id, c.level);
    EXPECT_EQ(b.mode, 1);
    EXPECT_EQ(b.locked, c.locked) << c.level;
    // The tap test further down taps col, so a locked level must have it disabled.
    EXPECT_EQ(b.col->enabled, !c.locked) << c.level;
    EXPECT_EQ(b.buttonSprite->spriteId, c.face) << c.level;
    EXPECT_EQ(b.lockSprite->activeSelf(), c.locked) << c.level;
    EXPECT_EQ(b.mrkvas->activeSelf(), !c.locked) << c.level;
    EXPECT_EQ(ActiveCarrots(b), c.carrots) << c.level;
    EXPECT_EQ(b.levelName->text, c.number);
  }
  EXPECT_EQ(ButtonOf(page, 18).eachMrkva[0]->spriteId, kInactive);
}

TEST_F(UiTest, TheLockOfAModeFollowsTheCarrotsOverAllModesAndTheLevelJustWon) {
  world.StartGame();
  ClassicLevelManager& page = *world.ui().CLM;
  GameFlowManager& GFM = world.GFM();
  GameManager& GM = *world.main.board.GM;
  struct Case {
    const char* name;
    int total, required, collected, next;
    bool shownLocked, unlockFlag;
    int nextAfter;
    const char* onLock;
  };
  // Carrots from the level just won are taken off to see whether the mode was open before it. With
  // 30 required, 30 - 2 = 28 means this win opened it, so the lock still shows and the flag is
  // raised for the unlock animation; 32 - 2 = 30 means it was open already. In the first row 0
  // carrots do not open a mode even when 0 are required. A null onLock leaves the text unchecked.
  const Case cases[] = {
      {"no carrots never open a mode", 0, 0, 0, 0, true, false, 0, "0 / 0"},
      {"below the threshold", 29, 30, 0, 0, true, false, 0, "29 / 30"},
      {"open at start-up", 30, 30, 0, 0, false, false, 1, nullptr},
      {"opened by the win just now", 30, 30, 2, 0, true, true, 1, "30 / 30"},
      {"open before the win", 32, 30, 2, 0, false, false, 1, nullptr},
      {"a level reached keeps it open", 30, 30, 2, 4, false, false, 4, nullptr},
  };
  for (const Case& c : cases) {
    // The fourth row leaves the flag raised, so each row clears it first. The text is emptied for
    // the same reason: an old count must not satisfy a later row.
    GFM.unlockClassicMode = false;
    page.mrkvasOnLock->text.clear();
    page.totalMrkvas = c.total;
    page.requiredMrkvas = c.required;
    page.nextClassicLevel = c.next;
    GM.collectedStars = c.collected;
    page.CheckLockAndBadge();
    EXPECT_EQ(page.lockPanel->activeSelf(), c.shownLocked) << c.name;
    EXPECT_EQ(page.unlockPanel->activeSelf(), !c.shownLocked) << c.name;
    EXPECT_EQ(GFM.unlockClassicMode, c.unlockFlag) << c.name;
    EXPECT_EQ(page.nextClassicLevel, c.nextAfter) << c.name;
    if (c.onLock) {
      EXPECT_EQ(page.mrkvasOnLock->text, c.onLock) << c.name;
    }
    // The first level opens together with the next-level number, even in the fourth row, where the
    // lock panel still covers the page.
    EXPECT_EQ(ButtonOf(page, 1).locked, c.nextAfter == 0) << c.name;
  }
  GFM.unlockClassicMode = false;
}

TEST_F(UiTest, ThePageAndTheMainMenuCountTheModesCarrotsAndTheBadgeShowsACompleteMode) {
  world.StartGame();
  ClassicLevelManager& page = *world.ui().CLM;
  page.totalClassicMrkvas = 57;
  page.totalMrkvas = 57;
  page.requiredMrkvas = 12;
  world.GFM().completedClassicLevels = false;
  page.CheckLockAndBadge();
  EXPECT_EQ(page.mrkvasInMenu->text, "57");
  // 720 is 240 levels with three carrots each.
  EXPECT_EQ(page.mrkvasInMainMenu->text, "57 / 720");
  EXPECT_FALSE(page.badge->activeSelf());
  // The count stays at 57 of 720, so the badge follows the completed flag alone.
  world.GFM().completedClassicLevels = true;
  page.CheckLockAndBadge();
  EXPECT_TRUE(page.badge->activeSelf());
}

TEST(LevelScroll, APageScrollsSoThatItsLatestLevelShows) {
  struct Case {
    int level;
    float fraction;
  };
  // The fractions are sixtieths, one for each row of four. Up to level 230 they fit level / 4 - 2
  // in whole numbers, never below 0: 12 gives 3 - 2 = 1 and 100 gives 25 - 2 = 23. From 231 on
  // they fit level / 4 + 1, so 230 and 231, both 57 after the division, give 55 and 58. Level 240
  // gives 61, a fraction just above 1.
  const Case cases[] = {{0, 0}, {1, 0}, {12, 1.0f / 60}, {100, 23.0f / 60}, {230, 55.0f / 60}, {231, 58.0f / 60}, {240, 61.0f / 60}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LevelScrollScript::FractionFor(c.level), c.fraction) << c.level;
}

TEST_F(UiTest, AtStartUpEachPageScrollsToItsNextLevel) {
  Save s;
  s.CreateClassicList(240);
  s.CreateYummyList(240);
  s.CreateMovingList(240);
  // nextStarLevel is the number the yummy page scrolls to, and 100 must give 23 / 60 as in the
  // table above. The save has to be in place before StartGame, because the fraction is read right
  // after it, before the page is opened.
  s.nextStarLevel = 100;
  for (int i = 0; i < 100; ++i) s.yummyLevelsSave[static_cast<std::size_t>(i)] = {1, 5, 0};
  s.totalYummyMrkvas = 100;
  SaveManager::ReturnSaveFile() = s;
  SaveManager::SaveSaveFile(s);
  world.engine.prefs.Set("firstRunOfTheGame", 0);
  world.StartGame();
  eng::ScrollArea& grid = *world.ui().YSS->yummyScrollableArea;
  EXPECT_FLOAT_EQ(grid.scrollFraction(), 23.0f / 60);
  world.UIM().ShowMenu(UIManager::kYummyLevels);
  world.Step();
  EXPECT_TRUE(world.AllPicturesInView(*ButtonOf(*world.ui().YLM, 100).buttonSprite)) << "level 100 shows";
  // A next level of 0 leaves the classic page at its top.
  EXPECT_EQ(world.ui().CSS->yummyScrollableArea->scrollFraction(), 0) << "classic has no level yet";
}

TEST_F(UiTest, AFingerDragsAndFlingsThePageWithoutOpeningALevelAndATapOpensOne) {
  world.StartGame();
  MovingLevelManager& page = *world.ui().MLM;
  page.nextMovingLevel = 40;
  page.Refresh();
  world.UIM().ShowMenu(UIManager::kMovingLevels);
  world.Step();
  eng::ScrollArea& grid = *world.ui().MSS->yummyScrollableArea;
  // The drag begins on a level's button, inside the forty that are open, so a drag mistaken for a
  // tap would open a level and raise the click count.
  const eng::Vec2 middle = world.ScreenOf(ButtonOf(page, 13));
  const int clicks = world.Clicks();

  world.Drag(middle, {middle.x, middle.y - 500}, 5);
  EXPECT_EQ(world.Clicks(), clicks) << "a drag is no tap";
  const float afterDrag = grid.scrollFraction();
  EXPECT_GT(afterDrag, 0);
  // No input arrives during these steps, so any further scrolling comes from the fling.
  world.Step(20);
  EXPECT_GT(grid.scrollFraction(), afterDrag) << "the fling goes on after the finger lifts";
  EXPECT_TRUE(world.UIM().menuObjects[UIManager::kMovingLevels]->activeSelf());

  // The fling has carried the page away, so it is scrolled back to where level 12 shows before the
  // tap.
  world.ui().MSS->SetAreaToLatestUnlockedLevel(12);
  world.Step();
  world.Tap(*ButtonOf(page, 12).col);
  EXPECT_EQ(world.Clicks(), clicks + 1);
  GameManager& GM = *world.main.board.GM;
  EXPECT_EQ(GM.typeOfThisLevel, 2);
  // thisLevelID counts from 0, one less than the number on the button.
  EXPECT_EQ(GM.thisLevelID, 11) << "moving level 12";
  EXPECT_TRUE(world.UIM().gameUI->activeSelf());
}

TEST_F(UiTest, TheMouseWheelScrollsThePageUnderThePointer) {
  world.StartGame();
  world.UIM().ShowMenu(UIManager::kYummyLevels);
  world.Step();
  eng::ScrollArea& grid = *world.ui().YSS->yummyScrollableArea;
  // Halfway leaves room in both directions, so a wheel that turned the page the wrong way would be
  // noticed.
  grid.SetScrollFraction(0.5f);
  // The middle of the screen, in the grid (window pixels from the bottom).
  const eng::Vec2 middle{540, 960};
  world.backend->presentation().Wheel(2, middle);
  world.Step();
  EXPECT_LT(grid.scrollFraction(), 0.5f) << "the wheel away from the user scrolls up";
}

}  // namespace
}  // namespace uitest
