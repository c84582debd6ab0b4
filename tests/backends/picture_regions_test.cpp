// [backends][pictures] Regions of SVG pictures rasterized on their own: bands of a big picture
// and the visible part of one bigger than the screen must give the pixels of the whole
// picture (but for the rasterizer's rounding), and land where the whole picture would.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestArt.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SvgRegions.h"

namespace eng {
namespace {

// Curves, strokes, a gradient and a view box that does not start at 0, so that a cut through
// any of them shows.
constexpr const char* kFixture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="214" viewBox="-8 -10.7 16 21.4">)svg"
    R"svg(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="-8" y1="-10" x2="8" y2="10">)svg"
    R"svg(<stop offset="0" stop-color="#84d6ec"/><stop offset="1" stop-color="#2f8fc2"/></linearGradient></defs>)svg"
    R"svg(<rect x="-8" y="-10.7" width="16" height="21.4" fill="url(#g)"/>)svg"
    R"svg(<circle cx="0.3" cy="0.2" r="4.1" fill="#f4c98f" stroke="#5a3" stroke-width="0.37"/>)svg"
    R"svg(<path d="M-7 9 C-3 -2 3 12 7.5 -9" fill="none" stroke="#fff" stroke-width="0.5"/></svg>)svg";

struct Differences {
  int largest = 0;  // the largest difference of one channel
  int off = 0;      // pixels with a channel more than 2 apart
};

// Compares a part rasterized on its own with the same rectangle of the whole picture.
Differences Compare(const std::string& svg, int w, int h, const SDL_Rect& part) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  EXPECT_TRUE(whole && whole->w == w && whole->h == h);
  std::vector<Uint8> pixels(static_cast<std::size_t>(part.w) * part.h * 4);
  std::string problem;
  EXPECT_TRUE(RasterizeSvgRegion(svg, w, h, part, pixels.data(), part.w * 4, problem)) << problem;
  Differences d;
  for (int y = 0; whole && y < part.h; ++y) {
    const Uint8* a = static_cast<const Uint8*>(whole->pixels) + (part.y + y) * whole->pitch + part.x * 4;
    const Uint8* b = pixels.data() + static_cast<std::size_t>(y) * part.w * 4;
    for (int x = 0; x < part.w; ++x) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a[x * 4 + c] - b[x * 4 + c]));
      d.largest = std::max(d.largest, worst);
      d.off += worst > 2;
    }
  }
  if (whole) SDL_FreeSurface(whole);
  return d;
}

TEST(PictureRegions, ARegionHasThePixelsOfTheSameRectangleOfTheWholePicture) {
  const std::string fixture = kFixture;
  const std::string splash = files::ReadAllText(LILYPATH_SOURCE_DIR "/assets/art/ui/splash.svg").value_or("");
  const std::string menu = files::ReadAllText(LILYPATH_SOURCE_DIR "/assets/art/ui/menu_background.svg").value_or("");
  ASSERT_FALSE(splash.empty());
  ASSERT_FALSE(menu.empty());
  struct Case {
    const char* what;
    const std::string& svg;
    int w, h;
    SDL_Rect part;
  };
  const Case cases[] = {
      {"the whole picture", fixture, 160, 214, {0, 0, 160, 214}},
      {"a band whose edge cuts the circle and its stroke", fixture, 160, 214, {0, 90, 160, 17}},
      {"one row", fixture, 160, 214, {0, 107, 160, 1}},
      {"the last band", fixture, 160, 214, {0, 200, 160, 14}},
      {"the middle of a picture wider than the view", fixture, 160, 214, {37, 20, 71, 150}},
      {"the right edge", fixture, 160, 214, {150, 0, 10, 214}},
      {"a band at twice the size", fixture, 320, 428, {100, 201, 150, 50}},
      {"the splash's visible middle at 1080 x 2340", splash, 1750, 2340, {331, 0, 1088, 2340}},
      {"the last of eight bands of the menu's backdrop", menu, 1750, 2340, {331, 2047, 1088, 293}},
  };
  for (const Case& c : cases) {
    const Differences d = Compare(c.svg, c.w, c.h, c.part);
    EXPECT_LE(d.largest, 16) << c.what;
    EXPECT_LE(d.off, 4 + c.part.w * c.part.h / 500) << c.what;
  }
}

TEST(PictureRegions, APictureThatCannotBeCutExactlyIsRefused) {
  std::vector<Uint8> pixels(64 * 4);
  std::string problem;
  struct Case {
    const char* what;
    std::string svg;
    int w, h;
  };
  const Case cases[] = {
      // The rasterizer keeps the aspect: 161 x 214 comes out 161 x 216 and is then stretched.
      {"a size of another aspect", kFixture, 161, 214},
      {"no view box", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='9' height='9'/></svg>", 10, 10},
      {"sizes in other units", "<svg width='10mm' height='10mm' viewBox='0 0 10 10'><rect width='9' height='9'/></svg>", 10, 10},
      {"not an SVG", "hello", 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(RasterizeSvgRegion(c.svg, c.w, c.h, SDL_Rect{0, 0, 8, 8}, pixels.data(), 32, problem)) << c.what;
  }
}

// The picture files a run left in the raster cache, by name.
std::vector<std::string> CachedPictures(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class BigPictures : public ::testing::Test {
 protected:
  test::TestArt art;
  Engine engine;
  std::string cache = art.folder() + "/pictures";
  Sprite& pond = engine.scene.Create<Sprite>(nullptr, "Pond", test::kPond, 0);

  // Draws the pond at each place in turn on a fresh screen (with an empty raster cache, or
  // the one left by the run before); returns the last frame's pixels.
  std::vector<Uint8> DrawPond(const std::vector<Vec3>& places, Vec3 scale = {1, 1, 1}, int w = 540, int h = 960,
                              bool emptyCache = true) {
    if (emptyCache) std::filesystem::remove_all(cache);
    HeadlessBackend backend(engine, w, h);
    backend.screen().renderer().SetPictureCacheFolder(cache);
    pond.localScale = scale;
    for (const Vec3& at : places) {
      pond.localPosition = at;
      backend.presentation().RenderNow();
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(backend.screen().surface(), SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint8> pixels(static_cast<const Uint8*>(s->pixels),
                              static_cast<const Uint8*>(s->pixels) + static_cast<std::size_t>(s->pitch) * s->h);
    SDL_FreeSurface(s);
    return pixels;
  }
};

TEST_F(BigPictures, OneMadeOnlyAsFarAsItShowsDrawsThePixelsOfTheWholeOne) {
  // Off the pixel grid on purpose: the part must land where the whole would, to the pixel.
  const Vec3 at{0.37f, -0.21f, 0};
  const std::vector<Uint8> part = DrawPond({at});
  const std::vector<std::string> madeInRegion = CachedPictures(cache);
  // Written to the raster cache from the texture, read back into one.
  EXPECT_TRUE(DrawPond({at}, {1, 1, 1}, 540, 960, false) == part) << "from the raster cache";
  // Moved, a picture is made whole: the same place then shows the whole picture.
  const std::vector<Uint8> whole = DrawPond({Vec3{1.5f, 0.5f, 0}, at});
  const std::vector<std::string> madeWhole = CachedPictures(cache);
  ASSERT_EQ(madeInRegion.size(), 1u);
  EXPECT_EQ(madeInRegion[0], "7-960x1284-183-145-548x968.rgba") << "the view and a 4-pixel margin";
  EXPECT_EQ(std::count(madeWhole.begin(), madeWhole.end(), "7-960x1284.rgba"), 1);
  EXPECT_TRUE(part == whole);
}

TEST_F(BigPictures, OnlyBigPicturesLargelyOutOfSightAreMadeInRegions) {
  struct Case {
    const char* what;
    Vec3 at, scale;
    int w, h;
    const char* made;
  };
  const Case cases[] = {
      {"a view wider than the picture: cut above and below only", {0, 0, 0}, {0.5f, 1, 1}, 1080, 1920,
       "7-960x2568-0-320-960x1928.rgba"},
      {"mostly out of sight on the left", {-8, 0, 0}, {1, 1, 1}, 540, 960, "7-960x1284-686-158-274x968.rgba"},
      {"all in sight", {0, 0, 0}, {0.56f, 0.74f, 1}, 1080, 1920, "7-1076x1901.rgba"},
      {"too small to be worth it", {3, 0, 0}, {0.3f, 0.3f, 1}, 540, 960, "7-288x386.rgba"},
  };
  for (const Case& c : cases) {
    DrawPond({c.at}, c.scale, c.w, c.h);
    EXPECT_EQ(CachedPictures(cache), std::vector<std::string>{c.made}) << c.what;
  }
}

TEST_F(BigPictures, ChangesDrawnOverOneMadeAsFarAsItShowsGiveThePixelsOfAWholeFrame) {
  HeadlessBackend backend(engine);
  backend.presentation().renderEveryFrame = true;
  pond.localPosition = {0.37f, -0.21f, 0};
  Sprite& red = engine.scene.Create<Sprite>(nullptr, "Red", test::kRed, 1);
  backend.RunFrames(2);
  SDL_Surface* screen = backend.screen().surface();
  const std::size_t bytes = static_cast<std::size_t>(screen->pitch) * static_cast<std::size_t>(screen->h);
  std::vector<Uint8> partly(bytes);
  for (const float x : {0.5f, 1.25f, 3.9f}) {  // the last one at the view's edge
    red.localPosition.x = x;
    backend.RunFrame();
    std::memcpy(partly.data(), screen->pixels, bytes);
    backend.presentation().RenderNow();
    EXPECT_EQ(0, std::memcmp(partly.data(), screen->pixels, bytes)) << "red at " << x;
  }
}

}  // namespace
}  // namespace eng
