// [ui][layout] The screen layouts: which rule a window size matches, what the 3:4 layout moves,
// a window resized while the game runs, and at the design size and each layout's size the
// screens' parts (and the main menu's touch boxes) lying in the view without covering each other.
#include "UiWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/GameManager.h"
#include "board/Tiles.h"
#include "board/LoadedLevelManager.h"
#include "data/LevelManager.h"
#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "scene/BoardScene.h"
#include "scene/InterfaceScene.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

using Layout = ResolutionManager::Layout;
using eng::Vec3;

// The rules overlap, so their order counts: 300 x 400 is exactly 3:4, yet the rule for narrow
// windows takes it first.
TEST(ScreenLayouts, TheFirstMatchingRuleChoosesTheLayout) {
  struct Case {
    int w, h;
    Layout layout;
  };
  // Several rows sit next to a limit: 479 wide still gets the 320 layout, and 480 x 854 falls back
  // to the scene's own where 480 x 800 does not. 800 x 1000 (0.8) and 700 x 1000 (0.7) lie on
  // either side of 0.75 and match no rule.
  const Case cases[] = {
      {300, 400, Layout::For240px},  {300, 1000, Layout::For240px}, {320, 480, Layout::For320px},
      {479, 854, Layout::For320px},  {480, 800, Layout::For480px},  {480, 854, Layout::Scene},
      {768, 1024, Layout::For3to4},  {800, 1280, Layout::For10to16}, {1080, 1920, Layout::Scene},
      {800, 1000, Layout::Scene},    {700, 1000, Layout::Scene},    {1440, 1920, Layout::For3to4},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolutionManager::Choose(c.w, c.h), c.layout) << c.w << "x" << c.h;
}

TEST(ScreenLayouts, TheThreeToFourLayoutMovesAndScalesEachGroup) {
  // Each test here builds its own world, because the window size has to be known before the
  // interface starts.
  UiWorld world(768, 1024);
  world.StartGame();
  ResolutionManager& RM = *world.ui().RM;
  EXPECT_EQ(RM.applied(), Layout::For3to4);
  EXPECT_TRUE(std::find(world.log.begin(), world.log.end(), "Detected width of device: 768px") != world.log.end());
  EXPECT_EQ(world.UIM().logoPos, (Vec3{0, 4.5f, 0}));
  EXPECT_EQ(world.UIM().logo->localPosition, world.UIM().logoPos) << "the entrance takes the logo to the new place";
  EXPECT_EQ(RM.titleLogo[0]->localScale, (Vec3{0.8f, 0.8f, 1}));
  EXPECT_EQ(RM.mainMenuButtonsParent->localScale, (Vec3{0.7f, 0.7f, 1}));
  for (eng::ScrollArea* area : RM.scrollableAreas) {
    EXPECT_EQ(area->localPosition, (Vec3{-5, 5.2f, -0.1f}));
    EXPECT_EQ(area->boxSize, (Vec3{10, 9, 0.02f}));
    EXPECT_EQ(area->visibleLength, 9.5f);
  }
  // The layout has to hold the very node that carries the board, or scaling it would leave the
  // tiles as they were.
  EXPECT_EQ(RM.gameParent, world.main.gameParent);
  EXPECT_EQ(world.main.gameParent->localScale, (Vec3{0.65f, 0.65f, 1}));
  EXPECT_EQ(RM.gameArea->localScale, world.main.gameParent->localScale);
  EXPECT_EQ(RM.infoScrollableArea->visibleLength, 10);
  EXPECT_EQ(RM.moreLanguageButtons.size(), 4u);
  EXPECT_EQ(RM.moreLanguageButtons[3]->localPosition, (Vec3{2.5f, -4, 0}));
}

TEST(ScreenLayouts, AResizedWindowGetsItsLayoutAndGoingBackRestoresTheScenes) {
  UiWorld world(1080, 1920);
  world.StartGame();
  ResolutionManager& RM = *world.ui().RM;
  UIManager& UIM = world.UIM();
  ASSERT_EQ(RM.applied(), Layout::Scene);
  // These are copies, not references, so they keep the scene's own values while the layout moves
  // the originals.
  const Vec3 logoPos = UIM.logoPos;
  const float visible = RM.scrollableAreas[0]->visibleLength;
  const Vec3 board = world.main.gameParent->localPosition;

  // The new size is acted on in the next frame, hence the Step before anything is read.
  world.engine.SetWindowSize(768, 1024);
  world.Step();
  EXPECT_EQ(RM.applied(), Layout::For3to4);
  EXPECT_EQ(UIM.logo->localPosition, (Vec3{0, 4.5f, 0})) << "a logo at rest follows its place";
  EXPECT_TRUE(world.AllPicturesInView(*UIM.thirdModeButton));

  world.engine.SetWindowSize(1080, 1920);
  world.Step();
  EXPECT_EQ(RM.applied(), Layout::Scene);
  EXPECT_EQ(UIM.logoPos, logoPos);
  EXPECT_EQ(UIM.logo->localPosition, logoPos);
  // Going back has to restore the saved value itself. Undoing a scale by arithmetic could miss an
  // exact comparison.
  EXPECT_EQ(RM.scrollableAreas[0]->visibleLength, visible);
  EXPECT_EQ(world.main.gameParent->localPosition, board);
}

// The box around the pictures of some sprites.
template <class Sprites>
eng::Rect Around(const Sprites& sprites) {
  // Grows one box over all pictures. Without the flag the empty starting box would pull in the
  // origin: pictures at x 2 to 3 and 5 to 7 would give 0 to 7 in place of 2 to 7. An empty list
  // gives a zero box at the origin.
  eng::Rect box{};
  bool first = true;
  for (const eng::Sprite* s : sprites) {
    const eng::Rect r = UiWorld::PictureBox(*s);
    // All four edges are worked out before the box is written, since the right and top edges still
    // need its old position.
    const float x0 = first ? r.x : std::min(box.x, r.x), y0 = first ? r.y : std::min(box.y, r.y);
    const float x1 = first ? r.x + r.w : std::max(box.x + box.w, r.x + r.w);
    const float y1 = first ? r.y + r.h : std::max(box.y + box.h, r.y + r.h);
    box = {x0, y0, x1 - x0, y1 - y0};
    first = false;
  }
  return box;
}

// The pictures under a node, as one box.
eng::Rect BoxOf(eng::Node& node) {
  std::vector<eng::Sprite*> sprites;
  node.GetComponentsInChildren<eng::Sprite>(sprites);
  return Around(sprites);
}

// The part of a box that shows in the view (for pictures meant to run off the screen's edges).
eng::Rect Clipped(const eng::Rect& r, const eng::Rect& view) {
  // A header from x = -6 to 6 in a view from -5 to 5 becomes x = -5 with a width of 10. A box
  // wholly outside would get a negative width, which the max turns into 0.
  const float x0 = std::max(r.x, view.x), y0 = std::max(r.y, view.y);
  const float x1 = std::min(r.x + r.w, view.x + view.w), y1 = std::min(r.y + r.h, view.y + view.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The tiles on the board, as one box.
eng::Rect TilesBox(const GameManager& GM) {
  std::vector<const eng::Sprite*> sprites;
  for (int x = 0; x < GM.gameTiles.size(); ++x) {
    for (int y = 0; y < GM.gameTiles.size(); ++y) {
      const Tiles* t = GM.gameTiles.At(x, y);
      // Open cells hold no tile, and a tile without a sprite has no picture to measure.
      if (t && t->thisSprite) sprites.push_back(t->thisSprite);
    }
  }
  return Around(sprites);
}

// A button's touch box in the world.
eng::Rect TouchBoxOf(const eng::Button& button) {
  // Carries two opposite corners into the world, so the scale of every parent counts: a 4 x 2 box
  // under a scale of 0.7 becomes 2.8 x 1.4. The min and abs keep the box upright when a negative
  // scale swaps the corners. Two corners are enough only for a button that is not tilted.
  const Vec3 a = button.TransformPoint({button.center.x - button.size.x / 2, button.center.y - button.size.y / 2, 0});
  const Vec3 b = button.TransformPoint({button.center.x + button.size.x / 2, button.center.y + button.size.y / 2, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A scroll area's touch box in the world.
eng::Rect BoxOf(const eng::ScrollArea& area) {
  eng::Vec2 lo, hi;
  // WorldBox fills both corners, and the rectangle is their difference. This is the area that
  // takes touches, not the pictures inside it.
  area.WorldBox(lo, hi);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Each part lies in the view and no two of them overlap.
void ExpectLaidOut(const UiWorld& world, const std::vector<std::pair<std::string, eng::Rect>>& parts,
                   const std::string& screen) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(Inside(parts[i].second, world.View())) << screen << ": " << parts[i].first << " leaves the view";
    // Starting at i + 1 compares each pair once and no part with itself: five parts make ten
    // pairs. The checks do not stop the test, so one run reports every clash.
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << screen << ": " << parts[i].first << " covers "
                                                              << parts[j].first;
    }
  }
}

// The first level of a mode laid out on a board of that size.
int FirstLevelOfSize(int size) {
  // Searches the yummy list only and returns the number counted from one that EnterLevel takes, so
  // 0 is free to mean that no level has this size.
  for (std::size_t i = 0; i < LevelManager::yummyLevelsList.size(); ++i) {
    if (LevelManager::yummyLevelsList[i].size == size) return static_cast<int>(i) + 1;
  }
  return 0;
}

struct WindowSize {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int w, h;
};
class EveryLayout : public ::testing::TestWithParam<WindowSize> {};

TEST_P(EveryLayout, EachScreensPartsLieInTheViewWithoutCoveringEachOther) {
  UiWorld world(GetParam().w, GetParam().h);
  world.StartGame();
  UIManager& UIM = world.UIM();
  InterfaceScene& ui = world.ui();
  // The main menu is measured first, as StartGame leaves it, before any other page is opened.
  eng::Node& home = *UIM.menuObjects[UIManager::kHome];
  ExpectLaidOut(world,
                {{"logo", BoxOf(*UIM.logo)},
                 {"first mode", BoxOf(*UIM.firstModeButton)},
                 {"second mode", BoxOf(*UIM.secondModeButton)},
                 {"third mode", BoxOf(*UIM.thirdModeButton)},
                 {"bottom buttons", BoxOf(*home.FindChild("BottomButtons"))}},
                "main menu");
  // The daily entries beside the mode buttons: boxes apart from the modes' own, each at least
  // as wide and tall as a mode button is tall.
  std::vector<std::pair<std::string, eng::Rect>> touches;
  // Second, first, third: the order of dailyButtons, so that each daily entry is measured against
  // the mode beside it.
  const eng::Node* modes[] = {UIM.secondModeButton, UIM.firstModeButton, UIM.thirdModeButton};
  for (std::size_t m = 0; m < 3; ++m) {
    const eng::Rect daily = TouchBoxOf(*ui.dailyButtons[m]);
    const eng::Rect mode = TouchBoxOf(*modes[m]->FindChild("Unlocked")->FindChild("Touch")->As<eng::Button>());
    touches.push_back({"daily entry " + std::to_string(m), daily});
    touches.push_back({"mode " + std::to_string(m), mode});
    // The smaller side is the one compared, so an entry that is wide but flat fails as well.
    EXPECT_GE(std::min(daily.w, daily.h), mode.h) << "daily entry " << m;
  }
  // All six boxes go in together, so a daily entry is also checked against the modes it does not
  // belong to.
  ExpectLaidOut(world, touches, "main menu touch boxes");

  LevelSelectionPage* pages[] = {ui.CLM, ui.YLM, ui.MLM};
  for (int p = 0; p < 3; ++p) {
    // Page 0 is the main menu, so the three level pages are 1 to 3, in the order of the array
    // above.
    UIM.ShowMenu(p + 1);
    world.Step();
    ExpectLaidOut(world,
                  {{"header", BoxOf(*pages[p]->FindChild("Header"))},
                   {"grid", BoxOf(*ui.RM->scrollableAreas[static_cast<std::size_t>(p)])},
                   {"home", BoxOf(*pages[p]->FindChild("HomeButton"))}},
                  "level page " + std::to_string(p + 1));
  }

  UIM.ShowMenu(UIManager::kSettings);
  world.Step();
  std::vector<std::pair<std::string, eng::Rect>> settings;
  // Takes whatever children the group has, so a row or a language added later is checked without a
  // change here. Their node names appear in the failure text.
  for (eng::Node* row : ui.RM->musicButtons->children()) settings.push_back({row->name(), BoxOf(*row)});
  for (eng::Node* language : ui.RM->languageButtons->children()) settings.push_back({language->name(), BoxOf(*language)});
  settings.push_back({"home", BoxOf(*UIM.menuObjects[UIManager::kSettings]->FindChild("HomeButton"))});
  ExpectLaidOut(world, settings, "settings");

  UIM.ShowMenu(UIManager::kInfo);
  world.Step();
  ExpectLaidOut(world,
                {{"text", BoxOf(*ui.infoArea)}, {"home", BoxOf(*UIM.menuObjects[UIManager::kInfo]->FindChild("HomeButton"))}},
                "info");

  // One level of each board size, because the tiles cover a different area on each.
  for (int size : {4, 5}) {
    const int level = FirstLevelOfSize(size);
    // Level 0 does not exist, so the test stops here rather than enter it.
    ASSERT_GT(level, 0) << size;
    UIM.ShowMenu(UIManager::kYummyLevels);
    world.EnterLevel(1, level);
    world.Step(60);
    const std::string screen = std::to_string(size) + " x " + std::to_string(size) + " level";
    // The header runs off the top and the sides on purpose.
    ExpectLaidOut(world,
                  {{"header", Clipped(BoxOf(*UIM.gameUI->FindChild("Header")), world.View())},
                   {"tiles", TilesBox(*world.main.board.GM)},
                   {"buttons", BoxOf(*UIM.gameUI->FindChild("Buttons"))}},
                  screen);
    // Leaves the level and lets the change finish, so that the next size starts from the level
    // page again.
    world.GFM().ShowLevelsMenu();
    world.Step(40);
  }

  world.EnterLevel(1, 2);
  world.main.board.GM->collectedStars = 1;
  world.Await(UIM.StartRoutine(UIM.ShowGameWon(), "ShowGameWon"), 300, "the won panel");
  // Only checked against the view, not for overlap: the panel is meant to lie over the level.
  EXPECT_TRUE(Inside(BoxOf(*UIM.gameWon->FindChild("Paper")), world.View())) << "won panel";
  // Opened without closing the won panel first, which does not matter here, since only the pause
  // panel's own place is measured.
  world.GFM().PauseGame(true);
  world.Step(40);
  EXPECT_TRUE(Inside(BoxOf(*UIM.pauseGame->FindChild("Paper")), world.View())) << "pause panel";
  // Takes the pause back before the world goes away.
  world.GFM().PauseGame(false);
  world.Step(40);
}

// Runs the whole test once for each window. The last argument puts the window's name in place of a
// running number, so a failure says threeByFour and not 2.
INSTANTIATE_TEST_SUITE_P(Screens, EveryLayout,
                         ::testing::Values(WindowSize{"design", 1080, 1920}, WindowSize{"tenBySixteen", 800, 1280},
                                           WindowSize{"threeByFour", 768, 1024}, WindowSize{"w480x800", 480, 800},
                                           WindowSize{"w320", 320, 480}, WindowSize{"w240", 240, 320},
                                           WindowSize{"tall", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
