// [backends][pictures] Big pictures on their way out, kept at half their pixels per side: the
// full picture goes the moment its half is made, the half stands for the very part the full
// one held, a small picture is never halved, and the strips the software renderer stretches
// it in give the pixels of one whole stretch. Pictures under an opaque one filling the view
// are not made until they show.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestArt.h"
#include "engine/Engine.h"
#include "engine/SpriteCollection.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/BareCopy.h"
#include "engine/sdl/SdlHalvedPictures.h"
#include "engine/sdl/SdlSpritePictures.h"

namespace eng {
namespace {

// A software renderer drawing into a surface of its own.
struct SoftwareScreen {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SoftwareScreen(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareScreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<Uint8> Pixels() const {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return {p, p + static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h)};
  }
};

TEST(HalvedPictures, StretchedInStripsTheyGiveThePixelsOfOneWholeStretch) {
  SoftwareScreen screen(160, 300);
  // Every pixel differs from its neighbours, alpha included, so that a row smoothed from the
  // wrong neighbours or a strip one row off shows.
  const int tw = 61, th = 137;
  SDL_Texture* half = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
  ASSERT_NE(half, nullptr);
  std::vector<Uint32> pattern(static_cast<std::size_t>(tw) * th);
  for (int y = 0; y < th; ++y) {
    for (int x = 0; x < tw; ++x) {
      const Uint32 a = 96 + (x * 7 + y * 13) % 160, r = (x * 37 + y * 11) % 256, g = (y * y * 3 + x) % 256;
      pattern[static_cast<std::size_t>(y * tw + x)] = a << 24 | r << 16 | g << 8 | ((x ^ y) * 5 % 256);
    }
  }
  SDL_UpdateTexture(half, nullptr, pattern.data(), tw * 4);
  SDL_SetTextureBlendMode(half, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(half, SDL_ScaleModeLinear);
  SDL_SetTextureAlphaMod(half, 200);
  SDL_SetTextureColorMod(half, 250, 230, 255);
  // Partly off the surface, a clip that starts on an odd row, and the part it stands for one
  // pixel short of twice the half on the right and at the bottom.
  const int x = -7, y = 4;
  const SDL_Rect clip{3, 5, 150, 290}, cut{x, y, 2 * tw - 1, 2 * th - 1};
  auto background = [&] {
    SDL_RenderSetClipRect(screen.renderer, nullptr);
    SDL_SetRenderDrawColor(screen.renderer, 30, 120, 60, 255);
    SDL_RenderClear(screen.renderer);
    SDL_RenderSetClipRect(screen.renderer, &clip);
  };
  background();
  SdlHalvedPictures halved(screen.renderer);
  halved.Draw(half, x, y, cut);
  const std::vector<Uint8> strips = screen.Pixels();

  background();
  SDL_Texture* whole = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 2 * tw, 2 * th);
  ASSERT_TRUE(BareCopy(screen.renderer, half, whole, nullptr));
  SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(whole, 200);
  SDL_SetTextureColorMod(whole, 250, 230, 255);
  SDL_Rect shown;
  SDL_IntersectRect(&clip, &cut, &shown);
  SDL_RenderSetClipRect(screen.renderer, &shown);
  const SDL_Rect at{x, y, 2 * tw, 2 * th};
  SDL_RenderCopy(screen.renderer, whole, nullptr, &at);
  ASSERT_GT(2 * th, 3 * SdlHalvedPictures::kStripRows) << "several strips";
  EXPECT_TRUE(strips == screen.Pixels());
  SDL_DestroyTexture(whole);
  SDL_DestroyTexture(half);
}

class HalvedSprite : public ::testing::Test {
 protected:
  test::TestArt art;
  SoftwareScreen screen{540, 960};
  SdlSpritePictures pictures{screen.renderer};
  // The pond (960 x 1284) as it shows on a 540 x 960 screen: a big picture made in part.
  const SDL_Rect shown{210, 162, 540, 960};

  void SetUp() override { pictures.SetCollection(&Sprites(), art.folder() + "/art"); }
  SDL_Texture* Placeholder() { return pictures.Texture(SdlSpritePictures::kPlaceholder); }
};

TEST_F(HalvedSprite, TheFullPictureGoesTheMomentItsHalfIsMadeAndTheHalfHoldsTheSamePart) {
  const TextureId full = pictures.Get(test::kPond, 960, 1284, &shown);
  pictures.Finish();
  ASSERT_NE(pictures.Texture(full), Placeholder());
  ASSERT_NE(pictures.RegionOf(full), nullptr);
  const SdlSpritePictures::Region part = *pictures.RegionOf(full);
  int fw = 0, fh = 0;
  SDL_QueryTexture(pictures.Texture(full), nullptr, nullptr, &fw, &fh);
  const bool opaque = pictures.Opaque(full);

  const TextureId half = pictures.Halved(test::kPond, 960, 1284, &shown);
  ASSERT_NE(half, full);
  EXPECT_EQ(pictures.Texture(full), Placeholder()) << "the full picture is gone";
  int hw = 0, hh = 0;
  SDL_QueryTexture(pictures.Texture(half), nullptr, nullptr, &hw, &hh);
  EXPECT_EQ(hw, (fw + 1) / 2);
  EXPECT_EQ(hh, (fh + 1) / 2);
  const SdlSpritePictures::Region* held = pictures.RegionOf(half);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->halved);
  EXPECT_TRUE(SDL_RectEquals(&held->rect, &part.rect));
  EXPECT_EQ(pictures.Opaque(half), opaque);
  EXPECT_EQ(pictures.Halved(test::kPond, 960, 1284, &shown), half) << "made once, not in every frame";
}

TEST_F(HalvedSprite, OnlyABigPictureAlreadyMadeIsHalved) {
  // Not made yet: the full picture for now (made with the others of the frame).
  const TextureId first = pictures.Halved(test::kPond, 960, 1284, &shown);
  pictures.Finish();
  ASSERT_NE(pictures.Texture(first), Placeholder());
  EXPECT_FALSE(pictures.RegionOf(first)->halved);
  EXPECT_NE(pictures.Halved(test::kPond, 960, 1284, &shown), first) << "halved once it is there";
  // Small: it would only look soft.
  const TextureId small = pictures.Get(test::kRed, 300, 300);
  pictures.Finish();
  EXPECT_EQ(pictures.Halved(test::kRed, 300, 300), small);
}

// The picture files a run left in the raster cache, by name.
std::vector<std::string> CachedPictures(const std::string& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class HalvedOnScreen : public ::testing::Test {
 protected:
  test::TestArt art;
  Engine engine;
  std::string cache = art.folder() + "/pictures";
  Sprite& pond = engine.scene.Create<Sprite>(nullptr, "Pond", test::kPond, 1);

  std::vector<Uint8> Shot(HeadlessBackend& backend) {
    backend.presentation().RenderNow();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(backend.screen().surface(), SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint8> pixels(static_cast<const Uint8*>(s->pixels),
                              static_cast<const Uint8*>(s->pixels) + static_cast<std::size_t>(s->pitch) * s->h);
    SDL_FreeSurface(s);
    return pixels;
  }
};

TEST_F(HalvedOnScreen, AHalvedPictureLandsWhereTheFullOneWasAndLooksAlike) {
  HeadlessBackend backend(engine, 540, 960);
  pond.localPosition = {0.37f, -0.21f, 0};  // off the pixel grid
  pond.color.a = 0.9f;
  const std::vector<Uint8> full = Shot(backend);
  pond.halvedPicture = true;
  const std::vector<Uint8> half = Shot(backend);
  ASSERT_EQ(full.size(), half.size());
  // Softer at the rings' edges only: a half drawn a pixel off or at the wrong scale would
  // differ all along them and across the gradient.
  long sum = 0, off = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const int d = std::abs(full[i] - half[i]);
    sum += d;
    off += d > 24;
  }
  EXPECT_LT(static_cast<double>(sum) / static_cast<double>(full.size()), 0.5);
  EXPECT_LT(static_cast<double>(off) / static_cast<double>(full.size()), 0.005);
}

TEST_F(HalvedOnScreen, WhatLiesUnderAnOpaquePictureFillingTheViewIsMadeOnlyOnceItShows) {
  Sprite& below = engine.scene.Create<Sprite>(nullptr, "Below", test::kRed, 0);
  below.localScale = {3, 3, 1};
  auto madeBelow = [&] {
    const std::vector<std::string> names = CachedPictures(cache);
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.rfind("1-", 0) == 0; });
  };
  {
    HeadlessBackend backend(engine, 540, 960);
    backend.screen().renderer().SetPictureCacheFolder(cache);
    backend.presentation().RenderNow();
    backend.presentation().RenderNow();
  }
  ASSERT_FALSE(CachedPictures(cache).empty()) << "the pond";
  EXPECT_FALSE(madeBelow()) << "hidden under the pond, opaque to its edges";
  {
    HeadlessBackend backend(engine, 540, 960);
    backend.screen().renderer().SetPictureCacheFolder(cache);
    pond.color.a = 0.97f;
    backend.presentation().RenderNow();
  }
  EXPECT_TRUE(madeBelow()) << "showing through";
}

}  // namespace
}  // namespace eng
