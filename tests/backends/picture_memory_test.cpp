// [backends][pictures] What the sprite pictures hold on to while a new screen's are made: a
// picture stretched to a shape other than its file's gets the very pixels of one rasterized
// and then stretched, made with no copy of its size beside it, and a new screen's big
// picture first lets go of every picture of the screen before that this frame did not ask for.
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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SdlSpritePictures pictures{renderer};

  void SetUp() override { pictures.SetCollection(&Sprites(), art.folder() + "/art"); }
  void TearDown() override {
    pictures.Clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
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

}  // namespace
}  // namespace eng
