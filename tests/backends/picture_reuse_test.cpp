// [backends][pictures] Pictures an animation comes back to are still there: a sprite picture
// idle a while is kept while the idle ones are few, the longest idle going first, and one
// asked for but hidden is not idle; a stretched copy left idle gives its texture to the next
// stretch of its size and never shows its old picture again.
#include <gtest/gtest.h>

#include <SDL.h>

#include "TestArt.h"
#include "engine/SpriteCollection.h"
#include "engine/sdl/SdlSpritePictures.h"
#include "engine/sdl/SdlStretchedCopies.h"

namespace eng {
namespace {

class PictureReuseTest : public ::testing::Test {
 protected:
  test::TestArt art;
  test::SoftwareTarget target{64, 64};
  SDL_Surface* surface = target.surface;
  SDL_Renderer* r = target.renderer;
  // The colour `part` of a texture shows in its middle, drawn unblended.
  test::Rgb Shows(SDL_Texture* t, const SDL_Rect& part) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, &part, &part);
    SDL_RenderFlush(r);
    return test::PixelAt(surface, part.w / 2, part.h / 2);
  }
};

// A presented frame that draws the given pictures and asks for the others.
struct Frame {
  SdlSpritePictures& pictures;
  void operator()(std::initializer_list<TextureId> drawn, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      for (TextureId id : drawn) pictures.Texture(id);
      pictures.EndFrame();
    }
  }
};

TEST_F(PictureReuseTest, APictureComingBackAfterAWhileIsNotMadeAgain) {
  ASSERT_NE(r, nullptr);
  SdlSpritePictures pictures(r);
  pictures.SetCollection(&Sprites(), ArtFolder(art.folder()));
  Frame frame{pictures};
  // A sprite resting at one size, then breathing at another for a while.
  const TextureId resting = pictures.Get(test::kBlue, 50, 50);
  frame({resting}, 10);
  for (int i = 0; i < 400; ++i) frame({pictures.Get(test::kBlue, 60, 60)});
  EXPECT_EQ(pictures.Get(test::kBlue, 50, 50), resting);
  EXPECT_NE(pictures.Texture(resting), pictures.Texture(SdlSpritePictures::kPlaceholder));
}

TEST_F(PictureReuseTest, IdlePicturesBeyondTheirShareGoTheLongestIdleFirstWhileHiddenOnesStay) {
  ASSERT_NE(r, nullptr);
  SdlSpritePictures pictures(r);
  pictures.SetCollection(&Sprites(), ArtFolder(art.folder()));
  Frame frame{pictures};
  // Pictures each of which idle pictures may hold, but not two.
  constexpr int kSide = 900;
  static_assert(std::size_t{2} * kSide * kSide * 4 > SdlSpritePictures::kIdleBytes &&
                std::size_t{kSide} * kSide * 4 <= SdlSpritePictures::kIdleBytes && kSide * kSide < SdlSpritePictures::kLargePixels);
  // A lily pad under a tile: asked for in every frame, drawn in none. It is not idle: it shows
  // again as soon as the tile moves.
  const TextureId hidden = pictures.Get(test::kGreen, kSide, kSide);
  pictures.Finish();
  const TextureId older = pictures.Get(test::kRed, kSide, kSide);
  frame({older}, 5);
  const TextureId newer = pictures.Get(test::kBlue, kSide, kSide);
  frame({newer}, 5);
  const TextureId small = pictures.Get(test::kRed, 10, 10);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(pictures.Get(test::kGreen, kSide, kSide), hidden);
    frame({small});
  }
  EXPECT_NE(pictures.Texture(hidden), pictures.Texture(SdlSpritePictures::kPlaceholder));
  EXPECT_EQ(pictures.Texture(older), pictures.Texture(SdlSpritePictures::kPlaceholder));
  EXPECT_EQ(pictures.Get(test::kBlue, kSide, kSide), newer);
  EXPECT_NE(pictures.Get(test::kRed, kSide, kSide), older);  // made again
}

TEST_F(PictureReuseTest, AnIdleStretchedCopyServesTheNextStretchOfItsSizeWithItsOwnPixels) {
  ASSERT_NE(r, nullptr);
  auto solid = [&](Uint8 red, Uint8 blue) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 5, 3);
    const Uint32 pixel = SDL_MapRGBA(surface->format, red, 0, blue, 255);
    const Uint32 pixels[15] = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel,
                               pixel, pixel, pixel, pixel, pixel, pixel, pixel};
    SDL_UpdateTexture(t, nullptr, pixels, 5 * 4);
    return t;
  };
  SDL_Texture* red = solid(255, 0);
  SDL_Texture* blue = solid(0, 255);
  SdlStretchedCopies copies(r);
  // Asked for in frame after frame: kept.
  auto steadily = [&](SDL_Texture* source) {
    SdlStretchedCopies::Copy copy;
    for (std::uint64_t i = 0; i < SdlStretchedCopies::kSteadyFrames; ++i) {
      copy = copies.Get(source, 40, 30);
      copies.EndFrame();
    }
    return copy;
  };
  const SdlStretchedCopies::Copy kept = steadily(red);
  ASSERT_NE(kept.texture, nullptr);
  for (std::uint64_t i = 0; i < SdlStretchedCopies::kKeepFrames + 30; ++i) copies.EndFrame();
  const SdlStretchedCopies::Copy next = steadily(blue);
  EXPECT_EQ(next.texture, kept.texture);
  EXPECT_TRUE(test::Near(Shows(next.texture, next.part), test::kBlueRgb, 0));
  // The red stretch asked for again is made afresh, not found in the texture that went blue.
  const SdlStretchedCopies::Copy again = copies.Get(red, 40, 30);
  ASSERT_NE(again.texture, nullptr);
  EXPECT_NE(again.texture, next.texture);
  EXPECT_TRUE(test::Near(Shows(again.texture, again.part), test::kRedRgb, 0));
  SDL_DestroyTexture(red);
  SDL_DestroyTexture(blue);
}

}  // namespace
}  // namespace eng
