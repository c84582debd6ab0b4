// [backends][pictures] What the sprite pictures hold on to while a new screen's are made: a
// picture stretched to a shape other than its file's gets the very pixels of one rasterized
// and then stretched, made with no copy of its size beside it, and a new screen's big
// picture first lets go of every picture of the screen before that this frame did not ask for;
// a picture a screen asks for but never shows is let go once it is in the disk cache.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "TestArt.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"
#include "engine/sdl/SdlSpritePictures.h"

namespace eng {
namespace {

class SpritePictures : public ::testing::Test {
 protected:
  test::TestArt art;
  test::SoftwareTarget target{400, 300};
  SDL_Renderer* renderer = target.renderer;
  SdlSpritePictures pictures{renderer};

  void SetUp() override { pictures.SetCollection(&Sprites(), art.folder() + "/art"); }
  void TearDown() override { pictures.Clear(); }
  // The pixels of a texture, copied unblended onto a cleared surface and read back as RGBA.
  std::vector<Uint8> PixelsOf(SDL_Texture* texture, int w, int h) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Uint8> pixels(static_cast<std::size_t>(w) * h * 4);
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    return pixels;
  }
  SDL_Texture* Placeholder() { return pictures.Texture(SdlSpritePictures::kPlaceholder); }
};

TEST_F(SpritePictures, APictureOfAnotherShapeHasThePixelsOfTheFileRasterizedThenStretched) {
  const std::string svg = *files::ReadAllText(art.folder() + "/art/halves.svg");
  struct Case {
    const char* what;
    int w, h;
  };
  const Case cases[] = {{"its own shape", 200, 100}, {"wider", 300, 100}, {"taller", 200, 173}};
  for (const Case& c : cases) {
    // What the rasterizer makes of the file (its own aspect), stretched to the size asked for.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* made = IMG_LoadSizedSVG_RW(rw, c.w, c.h);
    SDL_RWclose(rw);
    ASSERT_NE(made, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* shaped = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (rgba->w == c.w && rgba->h == c.h) {
      SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(rgba, nullptr, shaped, nullptr);
    } else {
      ASSERT_EQ(SDL_SoftStretchLinear(rgba, nullptr, shaped, nullptr), 0);
    }
    SDL_Texture* expected = SDL_CreateTextureFromSurface(renderer, shaped);
    const std::vector<Uint8> want = PixelsOf(expected, c.w, c.h);
    SDL_DestroyTexture(expected);
    SDL_FreeSurface(shaped);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(made);

    const TextureId id = pictures.Get(test::kHalves, c.w, c.h);
    SDL_Texture* texture = pictures.Texture(id);
    ASSERT_NE(texture, Placeholder()) << c.what;
    EXPECT_TRUE(PixelsOf(texture, c.w, c.h) == want) << c.what;
  }
}

TEST_F(SpritePictures, ANewScreensBigPictureFirstLetsGoOfWhatTheScreenBeforeHeld) {
  const TextureId before = pictures.Get(test::kRed, 120, 120);
  const TextureId kept = pictures.Get(test::kBlue, 120, 120);
  ASSERT_NE(pictures.Texture(before), Placeholder());
  ASSERT_NE(pictures.Texture(kept), Placeholder());
  pictures.EndFrame();
  // The next screen: a full-screen picture and one small picture still shown.
  EXPECT_EQ(pictures.Get(test::kBlue, 120, 120), kept);
  const TextureId big = pictures.Get(test::kPond, 960, 1284);
  pictures.Finish();
  EXPECT_NE(pictures.Texture(big), Placeholder());
  EXPECT_NE(pictures.Texture(kept), Placeholder()) << "asked for in this frame";
  EXPECT_EQ(pictures.Texture(before), Placeholder()) << "the screen before's picture is gone";
  // A frame that makes only small pictures lets nothing go before its time.
  pictures.EndFrame();
  const TextureId small = pictures.Get(test::kGreen, 80, 80);
  pictures.Finish();
  EXPECT_NE(pictures.Texture(small), Placeholder());
  EXPECT_NE(pictures.Texture(kept), Placeholder());
}

TEST_F(SpritePictures, AHiddenPictureIsLetGoOnceOnDiskAndComesBackWhenDrawn) {
  // Big enough to be let go, too small to be cut into parts: a board under the menu.
  constexpr int kW = 500, kH = 600;
  pictures.SetCacheFolder(art.folder() + "/pictures", 400, 300);
  const TextureId first = pictures.Get(test::kPond, kW, kH);
  const std::vector<Uint8> want = PixelsOf(pictures.Texture(first), kW, kH);
  pictures.EndFrame();  // written to the disk cache from here
  pictures.Clear();     // waits for the writer

  // A screen that asks for it every frame but never draws it, beside a picture it draws.
  TextureId hidden = 0;
  for (int frame = 0; frame < 3; ++frame) {
    const TextureId id = pictures.Get(test::kPond, kW, kH);
    if (frame > 0) {
      EXPECT_EQ(id, hidden) << "the same handle, not a new picture each frame";
    }
    hidden = id;
    const TextureId shown = pictures.Get(test::kRed, 40, 40);
    pictures.Finish();
    pictures.Texture(shown);
    pictures.EndFrame();
    EXPECT_FALSE(pictures.Held(hidden)) << "frame " << frame;
    EXPECT_TRUE(pictures.Held(shown)) << "frame " << frame;
    EXPECT_NE(pictures.BoxesOf(hidden), nullptr) << "what covers what is still known";
  }
  SDL_Texture* back = pictures.Texture(hidden);
  ASSERT_NE(back, Placeholder());
  EXPECT_TRUE(PixelsOf(back, kW, kH) == want);
  // Once drawn, a few frames hidden do not send it back to the disk.
  for (int frame = 0; frame < 3; ++frame) {
    pictures.Get(test::kPond, kW, kH);
    pictures.EndFrame();
    EXPECT_TRUE(pictures.Held(hidden)) << "frame " << frame << " after it was drawn";
  }
}

TEST_F(SpritePictures, AHiddenPictureIsKeptWithoutADiskCacheToBringItBack) {
  const TextureId id = pictures.Get(test::kPond, 500, 600);
  pictures.Finish();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(pictures.Get(test::kPond, 500, 600), id);
    pictures.EndFrame();
  }
  EXPECT_TRUE(pictures.Held(id));
}

}  // namespace
}  // namespace eng
