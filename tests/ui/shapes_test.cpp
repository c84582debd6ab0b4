// [ui][shapes] The phone, tablet and landscape shapes: at each size the board sits in the middle
// of the screen, the dims of resting panels stay out of sight, every in-level and panel button
// answers a tap over its whole picture, and a safe area keeps the HUD off the screen's edges.
#include "UiWorld.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/GameManager.h"
#include "board/SizeManager.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "ui/HoldButton.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

struct Shape {
  const char* name;
  int w, h;
};
// The names become part of the test names, where GoogleTest accepts no spaces or dashes, and each
// must be unique.
const Shape kShapes[] = {{"w360x640", 360, 640},   {"w540x960", 540, 960},   {"w1080x2340", 1080, 2340},
                         {"w1080x2400", 1080, 2400}, {"w768x1024", 768, 1024}, {"w1280x720", 1280, 720},
                         {"w1440x3200", 1440, 3200}};

// Carries only the shape. Each test builds its own UiWorld from it, as the size has to be known
// when the world is made.
class EveryShape : public ::testing::TestWithParam<Shape> {};

// The first yummy level laid out on a board of that size.
int FirstYummyLevelOfSize(int size) {
  for (std::size_t i = 0; i < LevelManager::yummyLevelsList.size(); ++i) {
    if (LevelManager::yummyLevelsList[i].size == size) return static_cast<int>(i) + 1;
  }
  // Levels count from 1, so 0 is free to mean that no level has this size; the caller must check
  // for it.
  return 0;
}

// Measures only the width: y and height are returned as 0, so the result is of no use for vertical
// checks. Cells without a tile or a sprite are skipped. On an empty board x0 and x1 keep their
// start values and the width comes out hugely negative.
eng::Rect TilesBox(const GameManager& GM) {
  float x0 = 1e9f, x1 = -1e9f;
  for (int x = 0; x < GM.gameTiles.size(); ++x) {
    for (int y = 0; y < GM.gameTiles.size(); ++y) {
      const Tiles* t = GM.gameTiles.At(x, y);
      if (!t || !t->thisSprite) continue;
      const eng::Rect r = UiWorld::PictureBox(*t->thisSprite);
      x0 = std::min(x0, r.x);
      x1 = std::max(x1, r.x + r.w);
    }
  }
  return {x0, 0, x1 - x0, 0};
}

TEST_P(EveryShape, BothBoardSizesSitInTheMiddleOfTheScreenAndOfTheirFrames) {
  UiWorld world(GetParam().w, GetParam().h);
  world.StartGame();
  for (int size : {4, 5}) {
    // Adds the board size to every failure message in this pass, as both sizes run the same
    // checks.
    SCOPED_TRACE("board of " + std::to_string(size));
    const int level = FirstYummyLevelOfSize(size);
    ASSERT_GT(level, 0);
    world.EnterLevel(1, level);
    const eng::Rect view = world.View();
    const eng::Rect frame = UiWorld::PictureBox(*world.main.board.SM->water);
    // Both margins are measured from the frame's edge to the view's edge. A view from -5 to 5 with
    // a frame from -4 to 4 gives 1 and 1; a frame shifted by 0.5 would give 1.5 and 0.5 and fail,
    // as the tolerance is a hundredth of their sum.
    const float left = frame.x - view.x, right = view.x + view.w - (frame.x + frame.w);
    EXPECT_GT(left, 0) << "the frame lies in the view";
    EXPECT_NEAR(left, right, 0.01f * (left + right)) << "frame margins left and right";
    const eng::Rect tiles = TilesBox(*world.GFM().GM);
    const float inLeft = tiles.x - frame.x, inRight = frame.x + frame.w - (tiles.x + tiles.w);
    EXPECT_NEAR(inLeft, inRight, 0.01f * frame.w) << "tiles centred in the frame";
    // The level is left and given time to clear before the next board is entered, so the second
    // size is not measured over the first.
    world.GFM().ShowLevelsMenu();
    world.Step(30);
  }
}

// The three dims and, for each, whether it may show now.
void ExpectDims(UiWorld& world, eng::Node* shown, const std::string& when) {
  UIManager& UIM = world.UIM();
  for (eng::Node* dim : {UIM.gameWonBackground, UIM.quitScreenBackground, UIM.pauseGameBackground}) {
    // The cast is unchecked, so the three backgrounds must be sprites.
    const eng::Rect box = UiWorld::PictureBox(static_cast<eng::Sprite&>(*dim));
    if (dim == shown) {
      // The view must lie inside the dim, not the other way round. With a null shown, no dim takes
      // this branch and all three must stay out of view.
      EXPECT_TRUE(Inside(world.View(), box)) << when << ": " << dim->name() << " covers the screen";
      const eng::Button* catcher = dim->GetComponentInChildren<eng::Button>();
      // A failed assertion here ends only this helper; the test that called it goes on.
      ASSERT_NE(catcher, nullptr);
      const eng::Vec3 s = catcher->lossyScale();
      // The button's size is in its own units, so the accumulated scale is needed to compare it
      // with the picture. The two must agree when the dim is stretched for a wide screen, or a
      // strip at the edge would be dimmed without catching taps.
      EXPECT_NEAR(catcher->size.x * s.x, box.w, 1e-3f) << when << ": the catcher is as wide as the dim";
      EXPECT_NEAR(catcher->size.y * s.y, box.h, 1e-3f) << when << ": the catcher is as high as the dim";
    } else {
      EXPECT_FALSE(Overlap(box, world.View())) << when << ": " << dim->name() << " veils the screen";
    }
  }
}

TEST_P(EveryShape, NoRestingPanelsDimReachesTheScreen) {
  UiWorld world(GetParam().w, GetParam().h);
  world.StartGame();
  ExpectDims(world, nullptr, "main menu");
  world.EnterLevel(0, 2);
  ExpectDims(world, nullptr, "level");
  world.Tap(*world.ui().pauseButton);
  // The slide needs time: the dim counts as covering the screen only once the panel has arrived.
  world.Step(40);
  ASSERT_TRUE(UIManager::Shown(world.UIM().pauseGame));
  ExpectDims(world, world.UIM().pauseGameBackground, "paused");
  world.Tap(*world.ui().resumeButton);
  world.Step(40);
  ExpectDims(world, nullptr, "resumed");
}

// Taps a button at its middle and near each edge of its picture; each tap must reach it.
void ExpectAnswersOverItsPicture(UiWorld& world, eng::Button& button, const eng::Sprite* picture,
                                 const std::string& what) {
  int heard = 0;
  // The button's own action is replaced by a counter, as the first real tap could close the panel
  // and leave nothing for the other taps to hit. The counter is a local captured by reference, so
  // the old handler must be put back before this function returns.
  std::function<void()> kept = button.onClick;
  button.onClick = [&heard] { ++heard; };
  const eng::Rect box = picture ? UiWorld::PictureBox(*picture) : eng::Rect{};
  std::vector<eng::Vec3> spots{button.position()};
  // Without a picture there is no box to measure and only the button's own position is tapped.
  if (picture) {
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // Four tenths of the size from the middle is close to the edge: on a picture 2 units wide the
    // taps land 0.8 to either side, 0.2 inside its border. With the middle that makes five taps,
    // and every one must be heard.
    for (const eng::Vec2 d : {eng::Vec2{-0.4f, 0}, eng::Vec2{0.4f, 0}, eng::Vec2{0, -0.4f}, eng::Vec2{0, 0.4f}}) {
      spots.push_back({cx + d.x * box.w, cy + d.y * box.h, 0});
    }
  }
  for (const eng::Vec3& at : spots) world.TapAt(world.backend->ScreenPointOf(at));
  EXPECT_EQ(heard, static_cast<int>(spots.size())) << what << " answers " << heard << " of " << spots.size() << " taps";
  button.onClick = kept;
}

// Null is allowed where the result goes to ExpectAnswersOverItsPicture, which then taps the middle
// only.
eng::Sprite* PictureOf(eng::Button& button) { return button.GetComponentInChildren<eng::Sprite>(); }

TEST_P(EveryShape, EveryHudAndPanelButtonAnswersATapOverItsPicture) {
  UiWorld world(GetParam().w, GetParam().h);
  world.StartGame();
  UIManager& UIM = world.UIM();
  InterfaceScene& ui = world.ui();

  // The quit panel is tried from the main menu and closed again before a level is entered, so that
  // its dim does not lie over the in-level buttons.
  UIM.StartRoutine(UIM.ShowHideQuitGame(true), "quit");
  world.Step(40);
  for (eng::Button* b : {ui.quitYesButton, ui.quitNoButton}) ExpectAnswersOverItsPicture(world, *b, PictureOf(*b), b->name());
  UIM.StartRoutine(UIM.ShowHideQuitGame(false), "quit");
  world.Step(40);

  world.EnterLevel(0, 2);
  for (eng::Button* b : {ui.backButton, UIM.restartGameBtn, UIM.hintsGameBtn, UIM.stepBackBtn, ui.pauseButton}) {
    ExpectAnswersOverItsPicture(world, *b, PictureOf(*b), "in-level " + b->name());
  }
  // The faster control is held: its press goes to the hold button.
  int held = 0;
  HoldButton& faster = *ui.faster;
  // As with the click handlers, the counter is a local and the real handler has to come back
  // before the test moves on.
  std::function<void()> kept = faster.onDown;
  faster.onDown = [&held] { ++held; };
  // Enabled by hand, so the tap does not depend on whether the board has already offered the
  // faster control.
  UIM.fasterBtn->enabled = true;
  world.Tap(*UIM.fasterBtn);
  EXPECT_EQ(held, 1) << "faster";
  faster.onDown = kept;

  world.Tap(*ui.pauseButton);
  world.Step(40);
  ASSERT_TRUE(UIManager::Shown(UIM.pauseGame));
  std::vector<eng::Button*> pauseButtons;
  // The buttons are collected from the panel itself, so one added to it later is tested without a
  // change here.
  UIM.pauseGame->GetComponentsInChildren<eng::Button>(pauseButtons);
  for (eng::Button* b : pauseButtons) {
    ExpectAnswersOverItsPicture(world, *b, PictureOf(*b), "pause " + b->name());
  }
  // The pause panel has to slide away first, or its dim would catch the taps meant for the result
  // panels.
  world.Tap(*ui.resumeButton);
  world.Step(40);

  world.Await(UIM.StartRoutine(UIM.ShowGameLost(), "lost"), 200, "the lost panel");
  // The lost and won panels share the levels and restart buttons; the lost one offers hints where
  // the won one offers next.
  for (eng::Button* b : {UIM.hintsWonPanel, UIM.levels, UIM.restart}) {
    ExpectAnswersOverItsPicture(world, *b, PictureOf(*b), "lost panel " + b->name());
  }
  world.Await(UIM.StartRoutine(UIM.ShowGameWon(), "won"), 200, "the won panel");
  for (eng::Button* b : {UIM.levels, UIM.restart, UIM.next}) {
    ExpectAnswersOverItsPicture(world, *b, PictureOf(*b), "won panel " + b->name());
  }
  // After a mode's last level the home button takes the next button's place.
  UIM.next->SetActive(false);
  UIM.home->SetActive(true);
  ExpectAnswersOverItsPicture(world, *UIM.home, PictureOf(*UIM.home), "won panel home");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Landscape, TheLargerBoardBesideTheHudPlaysAsTheDesignsDoes) {
  UiWorld world(1280, 720);
  world.StartGame();
  world.EnterLevel(1, 21);
  GameManager& GM = *world.GFM().GM;
  UIManager& UIM = world.UIM();
  // The board is drawn larger than in the design, the header left of it, the buttons right.
  const eng::Rect frame = UiWorld::PictureBox(*world.main.board.SM->water);
  // The board has to fill more than 70 percent of the view's height, with the header left of its
  // frame and the pause button right of it.
  EXPECT_GT(frame.h, 0.7f * world.View().h);
  EXPECT_LT(world.ScreenOf(*UIM.topPanels[1]).x, world.backend->ScreenPointOf({frame.x, 0, 0}).x);
  EXPECT_GT(world.ScreenOf(*world.ui().pauseButton).x, world.backend->ScreenPointOf({frame.x + frame.w, 0, 0}).x);
  // Its stored solution walks the runner over all three carrots, as on the design screen.
  const eng::Vec2 directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  // A quarter of the frame stands for one cell, which holds only for a board of four cells across.
  const float cell = frame.w / 4;
  for (const MovesHistory& m : world.GFM().HM->yummyHintList[20].moves) {
    // A move made while a tile still slides would start from a passing position. Waiting first
    // means that the place read below is where the tile rests.
    world.StepUntil([&] { return GM.playing && !GM.TileSliding(); }, 600, "the board settles");
    world.Step(5);
    // The hint names a tile by its id, and its place is looked up anew for each move because
    // earlier moves may have shifted it.
    const eng::Vec3 from = GM.FindGameObjectFromID(m.id)->position();
    const eng::Vec2 d = directions[m.move];
    // The finger travels 0.8 of a cell in the move's direction: move 1 ends 0.8 of a cell to the
    // right at the same height.
    world.Drag(world.backend->ScreenPointOf(from),
               world.backend->ScreenPointOf({from.x + d.x * 0.8f * cell, from.y + d.y * 0.8f * cell, 0}), 6);
  }
  world.StepUntil([&] { return UIManager::Shown(UIM.gameWon); }, 900, "the result panel");
  EXPECT_EQ(UIM.wonPanelHeader->text, "Level complete!");
  EXPECT_EQ(GM.collectedStars, 3);
}

TEST(SafeArea, KeepsTheHeaderAndTheButtonsOffTheNotchAndTheGestureBar) {
  UiWorld world(1080, 2340);
  // 120 pixels are kept free at the top and 90 at the bottom.
  world.engine.camera.SetSafeArea(120, 90);
  world.StartGame();
  world.EnterLevel(0, 2);
  UIManager& UIM = world.UIM();
  // The header's wood may run up to the edge; its numbers and carrots stay below the notch.
  float top = -1e9f;
  // Takes the highest of the three, so one comparison covers them all.
  for (eng::Node* n : {static_cast<eng::Node*>(UIM.levelNumText), static_cast<eng::Node*>(UIM.movesCountText),
                       UIM.topMrkvas[0]}) {
    top = std::max(top, n->position().y);
  }
  const eng::Rect view = world.View();
  // Turns the pixel insets into world units. If the view were 26 units high, there would be 90
  // pixels to a unit, making the notch 1.33 units and the bar exactly 1.
  const float pixelsPerUnit = 2340 / view.h;
  // These are the positions of the nodes and not their outlines, so half a unit more is left for
  // the height of the figures.
  EXPECT_LE(top, view.y + view.h - 120 / pixelsPerUnit - 0.5f) << "the header's numbers stay below the notch";
  for (eng::Button* b : {world.ui().backButton, world.ui().pauseButton}) {
    // Here the whole picture counts, so it is the lower edge that must clear the bar.
    const eng::Rect r = UiWorld::PictureBox(*PictureOf(*b));
    EXPECT_GE(r.y, view.y + 90 / pixelsPerUnit) << b->name() << " stays above the gesture bar";
  }
  // The water still reaches every edge.
  EXPECT_TRUE(Inside(view, UiWorld::PictureBox(static_cast<eng::Sprite&>(*UIM.gameBackground))));
}

}  // namespace
}  // namespace uitest
