// [backends][input] Buttons and scroll areas driven by real touches through the headless
// backend and the engine's input snapshot.
#include <gtest/gtest.h>

#include "TestArt.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ScrollArea.h"
#include "engine/TouchRouter.h"
#include "engine/headless/HeadlessBackend.h"

namespace eng {
namespace {

class PointerTest : public ::testing::Test {
 protected:
  Engine engine;
  HeadlessBackend backend{engine};
  std::vector<std::string> clicks;

  Button& MakeButton(const std::string& name, Vec3 at, Vec2 size, int order = 0, Node* parent = nullptr) {
    Button& b = engine.scene.Create<Button>(parent, name, size, [this, name] { clicks.push_back(name); });
    b.localPosition = at;
    b.sortingOrder = order;
    return b;
  }
  // A tap: down, one frame, up, one frame, at a world point.
  void Tap(Vec3 world) {
    const Vec2 p = backend.ScreenPointOf(world);
    backend.Down(p.x, p.y);
    backend.RunFrame();
    backend.Up(p.x, p.y);
    backend.RunFrame();
  }
  // Down at from, moved to `to` in steps frames, held still for hold frames, then up.
  void Drag(Vec3 from, Vec3 to, int steps, int hold = 0) {
    Vec2 p = backend.ScreenPointOf(from);
    backend.Down(p.x, p.y);
    backend.RunFrame();
    for (int i = 1; i <= steps; ++i) {
      p = backend.ScreenPointOf(from + (to - from) * (static_cast<float>(i) / steps));
      backend.Move(p.x, p.y);
      backend.RunFrame();
    }
    backend.RunFrames(hold);
    backend.Up(p.x, p.y);
    backend.RunFrame();
  }
};

TEST_F(PointerTest, ATapClicksTheTopmostEnabledButtonUnderTheFinger) {
  MakeButton("low", {0, 0, 0}, {4, 4}, 1);
  Button& high = MakeButton("high", {1, 0, 0}, {2, 2}, 5);
  Button& later = MakeButton("later", {-1, 0, 0}, {2, 2}, 1);
  struct Case {
    Vec3 at;
    const char* clicked;  // "" for none
  };
  const Case cases[] = {
      {{1, 0, 0}, "high"},     // overlaps low: the higher order wins
      {{-1, 0, 0}, "later"},   // same order as low: the one made later wins
      {{0, 1.9f, 0}, "low"},   // only low
      {{3, 3, 0}, ""},         // nothing there
  };
  for (const Case& c : cases) {
    clicks.clear();
    Tap(c.at);
    if (*c.clicked) {
      ASSERT_EQ(clicks.size(), 1u) << c.clicked;
      EXPECT_EQ(clicks[0], c.clicked);
    } else {
      EXPECT_TRUE(clicks.empty());
    }
  }
  // Disabled or inactive buttons let the touch through to the one below.
  high.enabled = false;
  later.SetActive(false);
  clicks.clear();
  Tap({1, 0, 0});
  Tap({-1, 0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"low", "low"}));
}

TEST_F(PointerTest, APressClicksOnlyWhenReleasedOverTheSameButton) {
  MakeButton("a", {-2, 0, 0}, {2, 2});
  MakeButton("b", {2, 0, 0}, {2, 2});
  Drag({-2, 0, 0}, {2, 0, 0}, 4);  // down on a, up on b
  Drag({-2, 0, 0}, {-2.5f, 0.5f, 0}, 2);  // wobble within a
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(PointerTest, ABlockerWithoutHandlerSwallowsTapsOnButtonsBelow) {
  MakeButton("under", {0, 0, 0}, {2, 2}, 1);
  Button& blocker = engine.scene.Create<Button>(nullptr, "Blocker", Vec2{9, 16});
  blocker.sortingOrder = 100;
  Tap({0, 0, 0});
  EXPECT_TRUE(clicks.empty());
  blocker.SetActive(false);
  Tap({0, 0, 0});
  EXPECT_EQ(clicks, std::vector<std::string>{"under"});
}

class ScrollTest : public PointerTest {
 protected:
  // A page like the level pages: the area's origin is the top-left of a 10 x 8 view over 20
  // units of content.
  ScrollArea& area = engine.scene.Create<ScrollArea>(nullptr, "Area");
  Node& content = engine.scene.Create<Node>(&area, "Content");
  void SetUp() override {
    area.localPosition = {-4, 5, 0};
    area.content = &content;
    area.contentLength = 20;
    area.visibleLength = 8;
    area.boxCenter = {4, -4, 0};
    area.boxSize = {8, 8, 0};
  }
};

TEST_F(ScrollTest, TheFractionIsClampedAndPlacesTheContent) {
  const std::pair<float, float> cases[] = {{0, 0}, {0.5f, 0.5f}, {61.0f / 60, 1}, {-0.2f, 0}, {1, 1}};
  for (const auto& [asked, shown] : cases) {
    area.SetScrollFraction(asked);
    EXPECT_FLOAT_EQ(area.scrollFraction(), shown) << asked;
    EXPECT_FLOAT_EQ(content.localPosition.y, shown * 12) << asked;
  }
  area.contentLength = 5;  // shorter than the view: nothing to scroll
  area.SetScrollFraction(0.7f);
  EXPECT_FLOAT_EQ(content.localPosition.y, 0);
}

TEST_F(ScrollTest, ADragMovesTheContentUnderTheFingerAndTakesTheButtonsPress) {
  MakeButton("level", {4, -4, 0}, {2, 2}, 0, &content);
  // Finger up by 3 units, then held still so that it lets go without a fling.
  Drag({0, -1, 0}, {0, 2, 0}, 6, 10);
  EXPECT_TRUE(clicks.empty());
  EXPECT_NEAR(content.localPosition.y, 3, 0.05f);
  Tap(content.TransformPoint({4, -4, 0}));
  EXPECT_EQ(clicks, std::vector<std::string>{"level"}) << "a tap still clicks a button inside";
}

TEST_F(ScrollTest, AButtonScrolledOutOfTheViewCannotBeTapped) {
  MakeButton("hidden", {4, -10, 0}, {2, 2}, 0, &content);  // below the 8-unit view
  Tap(content.TransformPoint({4, -10, 0}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollTest, AFlingGoesOnAfterReleaseAndComesToRest) {
  Drag({0, -3, 0}, {0, 0, 0}, 3);  // a quick flick upwards
  const float released = content.localPosition.y;
  EXPECT_GT(area.velocity(), 0);
  backend.RunFrames(10);
  const float coasted = content.localPosition.y;
  EXPECT_GT(coasted, released);
  backend.RunFrames(600);
  EXPECT_EQ(area.velocity(), 0) << "the fling decelerates to rest";
  EXPECT_LE(area.scrollFraction(), 1);
}

TEST_F(ScrollTest, TheWheelScrollsOnlyOverTheArea) {
  const Vec2 over = backend.ScreenPointOf({0, 1, 0});
  const Vec2 outside = backend.ScreenPointOf({0, -6, 0});
  const float h = static_cast<float>(engine.camera.windowHeight());
  backend.presentation().Wheel(-2, {outside.x, h - outside.y});
  backend.RunFrame();
  EXPECT_FLOAT_EQ(area.scrollFraction(), 0);
  backend.presentation().Wheel(-2, {over.x, h - over.y});
  backend.RunFrame();
  EXPECT_FLOAT_EQ(content.localPosition.y, 2 * ScrollArea::kWheelStep);
}

// Each finger belongs to one layer from down to up: the interface when a button lies under it
// as it goes down, the world otherwise; in the world one receiver claims it; calling the world
// off tells the receivers and leaves those fingers to nobody until they lift.
TEST_F(PointerTest, EveryFingerHasOneLayerAndOneReceiver) {
  MakeButton("button", {0, 0, 0}, {2, 2});
  TouchRouter& router = engine.touches;
  int cancelled = 0;
  router.AddCancelListener([&] { ++cancelled; });
  const Vec2 onButton = backend.ScreenPointOf({0, 0, 0}), onWorld = backend.ScreenPointOf({0, 5, 0});
  backend.Down(onButton.x, onButton.y, 0);
  backend.Down(onWorld.x, onWorld.y, 1);
  backend.RunFrame();
  EXPECT_EQ(router.LayerOf(0), TouchLayer::Interface);
  EXPECT_EQ(router.LayerOf(1), TouchLayer::World);
  const int first = 0, second = 0;
  EXPECT_FALSE(router.Claim(0, &first)) << "a button's finger is not the world's";
  EXPECT_TRUE(router.Claim(1, &first));
  EXPECT_FALSE(router.Claim(1, &second)) << "one receiver per finger";
  EXPECT_TRUE(router.Owns(1, &first));

  // A button that appears under a world finger does not take it.
  Button& late = MakeButton("late", {0, 5, 0}, {2, 2});
  backend.Move(onWorld.x + 1, onWorld.y, 1);
  backend.RunFrame();
  EXPECT_EQ(router.LayerOf(1), TouchLayer::World);
  router.CancelWorld();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(router.LayerOf(1), TouchLayer::None);
  EXPECT_EQ(router.LayerOf(0), TouchLayer::Interface) << "the interface's fingers are not called off";
  backend.Up(onButton.x, onButton.y, 0);
  backend.Up(onWorld.x + 1, onWorld.y, 1);
  backend.RunFrame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"button"})) << "the late button never clicks";
  backend.RunFrame();
  EXPECT_EQ(router.LayerOf(1), TouchLayer::None) << "forgotten once lifted";
  (void)late;
}

}  // namespace
}  // namespace eng
