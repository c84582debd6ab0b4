// The three level selection pages: a header with the mode's name and carrots, a scrolling grid
// of 60 rows of four level buttons, the page's scroll positioner and a home button.
#include <string>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "flow/ButtonsManager.h"
#include "scene/GridCulling.h"
#include "scene/InterfaceBuild.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/Row.h"
#include "ui/UIManager.h"

namespace interface_scene {
namespace {

using eng::Vec3;

// The grid: row height, the buttons' centres across the area (its origin is the top-left
// corner of a 10-unit-wide box), and where a button's parts sit on its face.
constexpr float kRowHeight = 2.55f;
// Centres fall at 1.25, 3.75, 6.25 and 8.75, which spreads four 2.5-unit columns exactly over the
// 10-unit width.
constexpr float kFirstColumn = 1.25f, kColumnStep = 2.5f;
// A cell is 2.5 x 2.55, so this box leaves a 0.35 gap both ways and neighbouring touch boxes do
// not overlap.
constexpr eng::Vec2 kLevelBox{2.15f, 2.2f};
constexpr Vec3 kNumber{0, 0.25f, 0}, kCarrots{0, -0.57f, 0}, kPadlock{0, -0.56f, 0};
constexpr float kSmallCarrotStep = 0.42f, kSmallCarrotScale = 0.55f, kPadlockScale = 0.5f;
// The scene's own placement of the grid (the screen layouts replace it on other screens).
constexpr Vec3 kGridPosition{-5, 7, -0.1f}, kGridBoxCenter{5, -6.9f, 0.01f}, kGridBoxSize{10, 13.8f, 0.02f};
// Equals the height of kGridBoxSize; change the two together, or the scroll range no longer
// matches the window that culling tests.
constexpr float kGridVisible = 13.8f;

// The look of the level numbers.
const FontMaterial kUnlockedNumber{"Quicksand-Bold", colour::kInk};
const FontMaterial kLockedNumber{"Quicksand-Regular", colour::kGrey};

// What differs between the modes, so that one FillPage serves all three. The pointers refer to
// objects that already exist in the scene.
struct Page {
  LevelSelectionPage* page;
  LevelScrollScript* scroll;
  const char* name;
  std::vector<eng::TextMesh*> LocalizationManager::*titles;
};

// Builds one button at the row's own height; only the column sets its x. The number and pictures
// given here are starting values, and the parts are handed to the button through its fields.
LevelSelectionButton& MakeLevelButton(Build& b, eng::Node* row, int column) {
  Kit& kit = b.kit;
  const int base = order::kPageContent;
  LevelSelectionButton& button = kit.scene().Create<LevelSelectionButton>(row, "Level" + std::to_string(column));
  button.localPosition = {kFirstColumn + kColumnStep * static_cast<float>(column), 0, 0};
  eng::Button& col = kit.TouchBox(&button, "Touch", kLevelBox, base, {});
  // Set after creation because the handler passes on the very button that was touched. Capturing
  // col by reference is valid after this function returns, since it names the scene's object and
  // not a local.
  col.onClick = [&bm = b.BM, &col] { bm.LevelsLoadLevel(col); };
  button.col = &col;
  button.buttonSprite = &kit.Picture(&button, "Face", art::kLevelUnlocked, base);
  // Drawn two orders above the face, so the number also stays above the carrots and padlock at
  // base + 1.
  button.levelName = &kit.Text(&button, "Number", "00", {6.5f, colour::kInk}, base + 2, kNumber);
  button.unlockedFont = kUnlockedNumber;
  button.lockedFont = kLockedNumber;
  eng::Node& carrots = kit.Group(&button, "Carrots", kCarrots);
  // Using i - 1 centres the three carrots on their group: x is -0.42, 0 and 0.42.
  for (int i = 0; i < 3; ++i) {
    button.eachMrkva[static_cast<std::size_t>(i)] =
        &kit.Picture(&carrots, "Carrot" + std::to_string(i), art::kSmallCarrotInactive, base + 1,
                     {kSmallCarrotStep * static_cast<float>(i - 1), 0, 0}, kSmallCarrotScale);
  }
  button.mrkvas = &carrots;
  button.lockSprite = &kit.Picture(&button, "Padlock", art::kPadlockSmall, base + 1, kPadlock, kPadlockScale);
  return button;
}

// Fills a page whose manager and scroll script were made beforehand. The rows must be complete
// before the culling takes its list.
void FillPage(Build& b, const Page& p) {
  Kit& kit = b.kit;
  LevelSelectionPage& page = *p.page;
  MakePageBackground(b, &page);

  eng::Node& header = kit.Group(&page, "Header");
  b.fit.Pin(header, ViewFit::Edge::Top, 1.3f);
  eng::TextMesh& title = kit.Text(&header, "Title", "", {6, colour::kWhite}, order::kPageContent, {-1.0f, 0, 0});
  // The title joins the same label list as the mode's small name in the game header, so size is
  // set on each text by its scale: 1.6 here, 0.8 there.
  title.localScale = {1.6f, 1.6f, 1};
  (b.LcM.*p.titles).push_back(&title);
  kit.Picture(&header, "Carrot", art::kSmallCarrotActive, order::kPageContent, {3.45f, 0, 0}, 1.1f);
  page.mrkvasInMenu = &kit.Text(&header, "Carrots", "0",
                                {6.5f, colour::kWhite, eng::TextAnchor::MiddleLeft, eng::TextAlign::Left},
                                order::kPageContent, {3.95f, 0, 0});

  eng::ScrollArea& area = kit.scene().Create<eng::ScrollArea>(&page, "Grid");
  area.localPosition = kGridPosition;
  area.boxCenter = kGridBoxCenter;
  area.boxSize = kGridBoxSize;
  area.visibleLength = kGridVisible;
  // With 60 rows this is 153 units, of which 13.8 show, leaving 139.2 to scroll.
  area.contentLength = kRowHeight * LevelSelectionPage::kRows;
  eng::Node& content = kit.Group(&area, "Rows");
  area.content = &content;
  for (int k = 0; k < LevelSelectionPage::kRows; ++k) {
    Row& row = kit.scene().Create<Row>(&content, "Row" + std::to_string(k));
    // The half row puts the first centre at -1.275 and the last at -151.725, so the rows' outer
    // edges meet 0 and -153, the full content length.
    row.localPosition = {0, -(static_cast<float>(k) + 0.5f) * kRowHeight, 0};
    for (int j = 0; j < Row::kButtons; ++j) row.fourButtonsInRow[static_cast<std::size_t>(j)] = &MakeLevelButton(b, &row, j);
    // Added from top to bottom, so an index in this list is the row's place in the grid.
    page.soManyRows.push_back(&row);
  }
  GridCulling& culling = kit.scene().Create<GridCulling>(&page, "GridCulling");
  culling.area = &area;
  // This copies the list, so it has to follow the loop above; a row added to the page later would
  // not be culled.
  culling.rows = page.soManyRows;
  // Half the real row height, 1.275. At scroll offset 0, row 5 has its top edge at -12.75 and
  // shows, while row 6 starts at -15.3, below the window's -13.8, and is switched off.
  culling.rowHalfHeight = kRowHeight * 0.5f;
  p.scroll->yummyScrollableArea = &area;
  b.RM.scrollableAreas.push_back(&area);
  b.fit.Stretch(area);
  MakeHomeButton(b, &page);
}

}  // namespace

// The page managers in b.s must be set before this runs, as they become the parents of the scroll
// scripts. The scripts are created ahead of the table because it copies their pointers, and they
// stay in b.s for the flow object to be given later.
void BuildLevelPages(Build& b, eng::Node*) {
  eng::Scene& scene = b.kit.scene();
  InterfaceScene& s = b.s;
  s.CSS = &scene.Create<ClassicScrollScript>(s.CLM, "ScrollPositioner");
  s.YSS = &scene.Create<YummyScrollScript>(s.YLM, "ScrollPositioner");
  s.MSS = &scene.Create<MovingScrollScript>(s.MLM, "ScrollPositioner");
  const Page pages[] = {{s.CLM, s.CSS, "Classic", &LocalizationManager::UI_ClassicModeSmall},
                        {s.YLM, s.YSS, "Yummy", &LocalizationManager::UI_YummyModeSmall},
                        {s.MLM, s.MSS, "Moving", &LocalizationManager::UI_MovingModeSmall}};
  // The order of the table is also the order in which the scroll areas and home button labels join
  // their shared lists: classic, yummy, moving.
  for (const Page& p : pages) FillPage(b, p);
}

}  // namespace interface_scene
