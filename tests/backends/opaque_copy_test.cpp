// [backends][pictures] The opaque middle of a big picture copied by our own rows gives the very
// pixels SDL's blended copy gives, into every 32-bit surface layout, placed partly off the
// surface and clipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/OpaqueCopy.h"

namespace eng {
namespace {

constexpr int kW = 64, kH = 48, kPictureW = 40, kPictureH = 30;

// A surface's pixels as RGBA bytes (a layout without alpha reads as opaque).
std::vector<Uint8> Rgba(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<Uint8> out(static_cast<std::size_t>(kW * kH * 4));
  for (int y = 0; y < kH; ++y) {
    std::memcpy(out.data() + y * kW * 4, static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch, kW * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(OpaqueCopy, GivesThePixelsOfSdlsBlendedCopyInEveryLayout) {
  struct Case {
    Uint32 target, source;
    int x, y;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, 3, 5, {0, 0, kW, kH}},
      {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, -7, -4, {2, 3, 50, 40}},     // off the top left
      {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32, 30, 25, {0, 0, kW, kH}},   // off the bottom right
      {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32, 10, 6, {12, 9, 20, 17}},     // a window without alpha
      {SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_ARGB8888, -3, 20, {0, 22, kW, 9}},
      {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, 50, 5, {0, 0, 20, kH}},      // clipped away
  };
  for (const Case& c : cases) {
    const std::string what = std::string(SDL_GetPixelFormatName(c.target)) + " from " + SDL_GetPixelFormatName(c.source) +
                             " at " + std::to_string(c.x) + "," + std::to_string(c.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.target);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr) << what;
    // Something under the picture in every pixel, and a picture of many colours.
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
            SDL_MapRGBA(surface->format, Uint8(x * 4), Uint8(y * 5), 90, 255);
      }
    }
    SDL_Surface* under = SDL_DuplicateSurface(surface);
    SDL_PixelFormat* format = SDL_AllocFormat(c.source);
    std::vector<Uint32> picture(kPictureW * kPictureH);
    for (int y = 0; y < kPictureH; ++y) {
      for (int x = 0; x < kPictureW; ++x) {
        picture[y * kPictureW + x] = SDL_MapRGBA(format, Uint8(200 - x * 3), Uint8(x * y), Uint8(y * 8), 255);
      }
    }
    SDL_FreeFormat(format);
    SDL_Texture* t = SDL_CreateTexture(r, c.source, SDL_TEXTUREACCESS_STREAMING, kPictureW, kPictureH);
    SDL_UpdateTexture(t, nullptr, picture.data(), kPictureW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);

    SDL_RenderSetClipRect(r, &c.clip);
    const SDL_Rect at{c.x, c.y, kPictureW, kPictureH};
    SDL_RenderCopy(r, t, nullptr, &at);
    SDL_RenderFlush(r);
    const std::vector<Uint8> sdls = Rgba(surface);
    SDL_BlitSurface(under, nullptr, surface, nullptr);
    ASSERT_TRUE(CopyOpaque(r, surface, t, c.x, c.y, c.clip)) << what;
    EXPECT_TRUE(Rgba(surface) == sdls) << what;

    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(under);
    SDL_FreeSurface(surface);
  }
}

// Pictures SDL keeps in other ways are left to SDL: a static texture has no rows to read.
TEST(OpaqueCopy, RefusesTexturesItCannotRead) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(r, nullptr);
  SDL_Texture* fixed = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
  SDL_Texture* opaque = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 8, 8);
  const SDL_Rect all{0, 0, kW, kH};
  EXPECT_FALSE(CopyOpaque(r, surface, fixed, 0, 0, all));
  EXPECT_FALSE(CopyOpaque(r, surface, opaque, 0, 0, all));
  SDL_DestroyTexture(fixed);
  SDL_DestroyTexture(opaque);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace eng
