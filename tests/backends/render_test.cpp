// [backends][render] The render pass on the headless software screen: where world points land
// at several screen sizes, draw order, flips, turns, tint, clipping by scroll areas, text, and
// placeholders for pictures that cannot be drawn.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "TestArt.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/headless/HeadlessBackend.h"

namespace eng {
namespace {

using test::Near;
using test::PixelAt;
using test::Rgb;

// Tests change the scene, call Draw, then read colours back with At; a change shows on the screen
// only after the next Draw or run frame. The members depend on their order: the backend holds on
// to the engine, so it is declared after it and goes first.
class RenderTest : public ::testing::Test {
 protected:
  test::TestArt art;
  Engine engine;
  // Held by pointer so that a test can replace it with a backend of another screen size while the
  // engine and its scene stay.
  std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(engine);

  // `at` is local: under a parent it counts from the parent, not from the world's origin. The
  // scene keeps the sprite; callers only get a reference to change it.
  Sprite& MakeSprite(int id, Vec3 at, int order = 0, Node* parent = nullptr) {
    Sprite& s = engine.scene.Create<Sprite>(parent, "S" + std::to_string(id), id, order);
    s.localPosition = at;
    return s;
  }
  // Draws one frame into the headless screen.
  void Draw() {
    backend->presentation().RenderNow();
  }
  // The screen point is cut down to a whole pixel, so tests probe a little away from the edges of
  // pictures, where one pixel more or less does not matter.
  Rgb At(Vec3 world) {
    const Vec2 p = backend->ScreenPointOf(world);
    return PixelAt(backend->screen().surface(), static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

TEST_F(RenderTest, WorldPointsLandWhereTheCameraMapsThemAtEveryScreenSize) {
  const std::pair<int, int> sizes[] = {{540, 960}, {1080, 1920}, {800, 600}, {600, 1400}, {333, 777}};
  Sprite& sprite = MakeSprite(test::kRed, {});
  for (const auto& [w, h] : sizes) {
    // Assigning the new backend alone would build it before the old one is destroyed, and the two
    // would overlap on one engine.
    backend.reset();  // one presentation per engine at a time
    backend = std::make_unique<HeadlessBackend>(engine, w, h);
    // The centre and two points far out towards opposite corners. The square reaches 0.5 from its
    // middle, so the probe at 0.6 is just outside: for x = 4 it reads 3.4, with the edge at 3.5.
    for (const Vec3 at : {Vec3{0, 0, 0}, Vec3{-3.9f, 7.4f, 0}, Vec3{4, -7.5f, 0}}) {
      sprite.localPosition = at;
      Draw();
      EXPECT_TRUE(Near(At(at), test::kRedRgb)) << w << "x" << h << " at " << at.x << "," << at.y;
      // Just beyond the half-unit edge (on the side of the centre) it is background again.
      EXPECT_TRUE(Near(At(at + Vec3{at.x > 0 ? -0.6f : 0.6f, 0, 0}), test::BackgroundRgb())) << w << "x" << h;
    }
    // Letterbox bars stay black where the 9:16 view does not reach.
    const Rect vp = engine.camera.viewport();
    // Only bars at least two pixels thick are probed. At 800 x 600 a 9:16 view is 337.5 wide,
    // which leaves about 231 pixels on either side; 540 x 960 has no bars at all.
    if (vp.x >= 2) {
      EXPECT_TRUE(Near(PixelAt(backend->screen().surface(), 0, h / 2), {0, 0, 0}, 2)) << w << "x" << h;
    }
    if (vp.y >= 2) {
      EXPECT_TRUE(Near(PixelAt(backend->screen().surface(), w / 2, 0), {0, 0, 0}, 2)) << w << "x" << h;
    }
  }
}

TEST_F(RenderTest, HigherOrdersDrawInFrontThenNearerThenLaterMade) {
  struct Case {
    int redOrder, blueOrder;
    float redZ, blueZ;
    Rgb seen;
  };
  const Case cases[] = {
      {2, 1, 0, 0, test::kRedRgb},       // order decides
      {1, 2, 0, 0, test::kBlueRgb},
      {1, 1, -1, 0, test::kRedRgb},      // same order: the nearer (smaller z) in front
      {1, 1, 0, 0, test::kBlueRgb},      // all equal: the one made later in front
  };
  // Red must be made before blue: the last case expects blue in front for that reason alone, and
  // the third shows that a nearer z outweighs it.
  Sprite& red = MakeSprite(test::kRed, {});
  Sprite& blue = MakeSprite(test::kBlue, {});
  for (const Case& c : cases) {
    red.sortingOrder = c.redOrder;
    blue.sortingOrder = c.blueOrder;
    red.localPosition.z = c.redZ;
    blue.localPosition.z = c.blueZ;
    Draw();
    EXPECT_TRUE(Near(At({0, 0, 0}), c.seen)) << c.redOrder << " " << c.blueOrder << " " << c.redZ;
  }
}

TEST_F(RenderTest, NegativeScaleMirrorsAboutThePivotAndRotationTurnsAboutIt) {
  // The halves sprite is 2 x 1 with its pivot on its left edge: red on [0,1], blue on [1,2].
  Sprite& s = MakeSprite(test::kHalves, {0, 0, 0});
  struct Case {
    const char* name;
    Vec3 scale;
    float rotation;
    Vec3 redAt, blueAt;
  };
  // Scale applies before rotation. Red's middle (0.5, 0) mirrored is (-0.5, 0), and turned 90
  // degrees counterclockwise it is (0, -0.5); turning first would leave it at (0, 0.5). In the
  // last case red covers x from 0 to 2, so 1.5, blue at plain size, is now red.
  const Case cases[] = {
      {"plain", {1, 1, 1}, 0, {0.5f, 0, 0}, {1.5f, 0, 0}},
      {"mirrored", {-1, 1, 1}, 0, {-0.5f, 0, 0}, {-1.5f, 0, 0}},
      {"turned 90", {1, 1, 1}, 90, {0, 0.5f, 0}, {0, 1.5f, 0}},
      {"mirrored and turned 90", {-1, 1, 1}, 90, {0, -0.5f, 0}, {0, -1.5f, 0}},
      {"twice as big", {2, 2, 1}, 0, {1.5f, 0.8f, 0}, {2.5f, -0.8f, 0}},
  };
  for (const Case& c : cases) {
    s.localScale = c.scale;
    s.localRotation = c.rotation;
    Draw();
    EXPECT_TRUE(Near(At(c.redAt), test::kRedRgb)) << c.name;
    EXPECT_TRUE(Near(At(c.blueAt), test::kBlueRgb)) << c.name;
  }
}

TEST_F(RenderTest, TintAlphaAndActivationDecideWhatShows) {
  Sprite& below = MakeSprite(test::kBlue, {}, 1);
  Sprite& s = MakeSprite(test::kRed, {}, 2);
  struct Case {
    const char* name;
    Color color;
    bool active;
    Rgb seen;
  };
  // The tint multiplies the picture's colour, so half of a full red is about 128. At half alpha
  // the red and the blue below each give half, hence (128, 0, 128).
  const Case cases[] = {
      {"white tint", {1, 1, 1, 1}, true, test::kRedRgb},
      {"grey tint", {0.5f, 0.5f, 0.5f, 1}, true, {128, 0, 0}},
      {"half alpha over blue", {1, 1, 1, 0.5f}, true, {128, 0, 128}},
      {"transparent", {1, 1, 1, 0}, true, test::kBlueRgb},
      {"inactive", {1, 1, 1, 1}, false, test::kBlueRgb},
  };
  for (const Case& c : cases) {
    s.color = c.color;
    s.SetActive(c.active);
    Draw();
    EXPECT_TRUE(Near(At({}), c.seen, 8)) << c.name;
  }
  // With blue hidden, the background can only show if the red sprite draws nothing. The last case
  // left red inactive, so it is switched on again; otherwise the check would pass without testing
  // the scale.
  below.SetActive(false);
  s.SetActive(true);
  s.localScale = {0, 0, 1};  // a tile waiting to rise
  Draw();
  EXPECT_TRUE(Near(At({}), test::BackgroundRgb())) << "scale 0 draws nothing";
}

TEST_F(RenderTest, AScrollAreaClipsItsContentToItsBox) {
  ScrollArea& area = engine.scene.Create<ScrollArea>(nullptr, "Area");
  area.localPosition = {-2, 2, 0};
  // The box centre is relative to the area: (-2, 2) + (2, -2) puts it at the world's origin, so
  // the box covers -2 to 2 both ways. The sprite, a child at (2, -2), lands there too.
  area.boxCenter = {2, -2, 0};
  area.boxSize = {4, 4, 0};
  Sprite& inside = MakeSprite(test::kRed, {2, -2, 0}, 0, &area);
  // It covers x from -3 to 3, so without clipping both probes at 2.5 would be red.
  inside.size = {6, 1};  // wider than the box
  Draw();
  EXPECT_TRUE(Near(At({0, 0, 0}), test::kRedRgb));
  EXPECT_TRUE(Near(At({-2.5f, 0, 0}), test::BackgroundRgb())) << "cut at the box's left side";
  EXPECT_TRUE(Near(At({2.5f, 0, 0}), test::BackgroundRgb())) << "cut at the box's right side";
}

TEST_F(RenderTest, MissingAndBrokenPicturesShowAPlaceholderAndNameTheirFile) {
  MakeSprite(test::kMissing, {-2, 0, 0});
  MakeSprite(test::kBroken, {2, 0, 0});
  MakeSprite(99, {0, 3, 0});  // not in the collection at all
  std::vector<std::string> logged;
  // The listener writes to a local vector, so it is removed before the test's checks, which may
  // return early.
  const int l = AddLogListener([&](const std::string& m, const std::string&) { logged.push_back(m); });
  Draw();
  // The second frame is there to catch a placeholder that reports itself again each time it is
  // drawn.
  Draw();
  RemoveLogListener(l);
  for (const Vec3 at : {Vec3{-2, 0, 0}, Vec3{2, 0, 0}, Vec3{0, 3, 0}}) {
    EXPECT_TRUE(Near(At(at), test::kMagentaRgb)) << at.x << "," << at.y;
  }
  ASSERT_EQ(logged.size(), 3u) << "one line per sprite, not one per frame";
  std::string all;
  for (const std::string& m : logged) all += m + "\n";
  EXPECT_NE(all.find("missing.svg"), std::string::npos) << all;
  EXPECT_NE(all.find("broken.svg"), std::string::npos) << all;
  EXPECT_NE(all.find("99"), std::string::npos) << all;
}

TEST_F(RenderTest, TextDrawsInItsColourAroundItsAnchor) {
  TextMesh& text = engine.scene.Create<TextMesh>(nullptr, "Text", "HHHH", 20.0f);
  text.color = {0, 1, 0, 1};
  // Finds whether any green pixel lies on a horizontal line through the world point.
  auto greenOnRow = [&](Vec3 from, Vec3 to) {
    for (float t = 0; t <= 1; t += 0.02f) {
      if (Near(At(from + (to - from) * t), test::kGreenRgb, 60)) return true;
    }
    return false;
  };
  Draw();
  EXPECT_TRUE(greenOnRow({-2, 0, 0}, {2, 0, 0})) << "centred on the node";
  text.anchor = TextAnchor::MiddleLeft;
  Draw();
  EXPECT_FALSE(greenOnRow({-3, 0, 0}, {-0.1f, 0, 0})) << "left anchor: nothing left of the node";
  EXPECT_TRUE(greenOnRow({0.1f, 0, 0}, {3, 0, 0}));
  text.text.clear();
  Draw();
  EXPECT_FALSE(greenOnRow({-3, 0, 0}, {3, 0, 0})) << "empty text draws nothing";
}

TEST_F(RenderTest, TextsTooSmallForTheScreenAreDrawnAtTheReadableFloor) {
  // Rows of the screen with green in them, around the centre.
  auto greenRows = [&] {
    // Counts rows, not pixels: the first green pixel settles a row. The result is the height of
    // the strokes, within 30 pixels above and below the node.
    const Vec2 c = backend->ScreenPointOf({0, 0, 0});
    int rows = 0;
    for (int y = static_cast<int>(c.y) - 30; y <= static_cast<int>(c.y) + 30; ++y) {
      for (int x = static_cast<int>(c.x) - 40; x <= static_cast<int>(c.x) + 40; ++x) {
        if (Near(PixelAt(backend->screen().surface(), x, y), test::kGreenRgb, 60)) {
          ++rows;
          break;
        }
      }
    }
    return rows;
  };
  TextMesh& text = engine.scene.Create<TextMesh>(nullptr, "Text", "HHHH", 1.0f);
  text.color = {0, 1, 0, 1};
  // If the text were already above the floor, both draws would give the same height and the
  // comparison would mean nothing.
  const float emPixels = 1.0f * TextMesh::kWorldUnitsPerPoint * engine.camera.pixelsPerUnit();
  ASSERT_LT(emPixels, 8) << "the text is meant to be smaller than the floor";
  Draw();
  const int floored = greenRows();
  // A minimum of 0 switches the floor off, so the next draw uses the text's real size.
  backend->presentation().pass().minTextPixels = 0;
  Draw();
  const int unfloored = greenRows();
  // An H's strokes span about 70 % of the em: at least 8 rows at 12 px.
  EXPECT_GE(floored, 8);
  // Below 8 pixels of em, strokes of about 70 % span less than 5.6 pixels, clearly fewer rows than
  // the 8.4 of a 12-pixel em.
  EXPECT_LT(unfloored, floored);
}

TEST_F(RenderTest, ScreenshotsAreTakenOnTheirFrameOnly) {
  MakeSprite(test::kRed, {});
  const std::string dir = art.folder();
  backend->ScreenshotAt(2, dir + "/two.png");
  // The folder does not exist, so writing this one must fail, and the failure must reach the log.
  backend->ScreenshotAt(4, dir + "/no_such_folder/four.png");
  std::vector<std::string> logged;
  const int l = AddLogListener([&](const std::string& m, const std::string&) { logged.push_back(m); });
  backend->RunFrames(1);
  EXPECT_FALSE(std::filesystem::exists(dir + "/two.png"));
  // Three more frames bring the count to 4, past both requested frames.
  backend->RunFrames(3);
  RemoveLogListener(l);
  ASSERT_TRUE(std::filesystem::exists(dir + "/two.png"));
  SDL_Surface* shot = IMG_Load((dir + "/two.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 540);
  // The middle of the 540 x 960 screen is the world's origin, where the red square stands.
  EXPECT_TRUE(Near(PixelAt(shot, 270, 480), test::kRedRgb));
  SDL_FreeSurface(shot);
  // Exactly one line also means that the screenshot that worked logged nothing.
  ASSERT_EQ(logged.size(), 1u) << "an unwritable screenshot is reported";
  EXPECT_NE(logged[0].find("four.png"), std::string::npos);
}

}  // namespace
}  // namespace eng
