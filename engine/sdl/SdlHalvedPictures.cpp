// Halving goes through SDL's own smoothed stretch into a render target: at exactly half the
// size it averages each 2 x 2 block, on the CPU and on a GPU alike, in a few milliseconds for
// a full-screen picture.
#include "engine/sdl/SdlHalvedPictures.h"

#include <algorithm>
#include <cstring>

#include "engine/sdl/BareCopy.h"

namespace eng {

SdlHalvedPictures::SdlHalvedPictures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

SdlHalvedPictures::~SdlHalvedPictures() {
  if (strip_) SDL_DestroyTexture(strip_);
}

SDL_Texture* SdlHalvedPictures::Halve(SDL_Renderer* renderer, SDL_Texture* full) {
  Uint32 format = 0;
  int w = 0, h = 0;
  if (!full || SDL_QueryTexture(full, &format, nullptr, &w, &h) != 0 || w < 2 || h < 2) return nullptr;
  SDL_Texture* half = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, (w + 1) / 2, (h + 1) / 2);
  if (!half) return nullptr;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(full, &scale);
  SDL_SetTextureScaleMode(full, SDL_ScaleModeLinear);
  const bool ok = BareCopy(renderer, full, half, nullptr);
  SDL_SetTextureScaleMode(full, scale);
  if (!ok) {
    SDL_DestroyTexture(half);
    return nullptr;
  }
  SDL_SetTextureBlendMode(half, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(half, SDL_ScaleModeLinear);
  return half;
}

SDL_Texture* SdlHalvedPictures::StripFor(Uint32 format, int width, int height) {
  if (strip_ && stripFormat_ == format && stripWidth_ >= width && stripHeight_ >= height) return strip_;
  const int w = stripFormat_ == format ? std::max(width, stripWidth_) : width;
  const int h = stripFormat_ == format ? std::max(height, stripHeight_) : height;
  if (strip_) SDL_DestroyTexture(strip_);
  strip_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  stripFormat_ = format;
  stripWidth_ = strip_ ? w : 0;
  stripHeight_ = strip_ ? h : 0;
  return strip_;
}

void SdlHalvedPictures::Draw(SDL_Texture* half, int x, int y, const SDL_Rect& cut) {
  Uint32 format = 0;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(half, &format, nullptr, &tw, &th) != 0) return;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  if (SDL_RectEmpty(&clip)) SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
  SDL_Rect shown;
  if (!SDL_IntersectRect(&clip, &cut, &shown)) return;
  drawn_ = true;
  const SDL_Rect whole{x, y, 2 * tw, 2 * th};
  if (!software_) {
    // A GPU stretches while it draws, at no cost in memory.
    SDL_RenderSetClipRect(renderer_, &shown);
    SDL_RenderCopy(renderer_, half, nullptr, &whole);
    SDL_RenderSetClipRect(renderer_, &clip);
    return;
  }
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(half, &blend);
  SDL_GetTextureColorMod(half, &r, &g, &b);
  SDL_GetTextureAlphaMod(half, &a);
  for (int row = shown.y; row < shown.y + shown.h; row += kStripRows) {
    const int end = std::min(row + kStripRows, shown.y + shown.h);
    // The rows of the half picture under these screen rows, and one more on each side.
    const int from0 = std::max(0, (row - y) / 2 - 1), from1 = std::min(th, (end - y + 1) / 2 + 1);
    const SDL_Rect from{0, from0, tw, from1 - from0}, to{0, 0, 2 * tw, 2 * (from1 - from0)};
    SDL_Texture* strip = StripFor(format, to.w, to.h);
    if (!strip || !BareCopy(renderer_, half, strip, &to, nullptr, 0, &from)) {
      // No strip to stretch into: SDL stretches it itself.
      SDL_RenderSetClipRect(renderer_, &shown);
      SDL_RenderCopy(renderer_, half, nullptr, &whole);
      SDL_RenderSetClipRect(renderer_, &clip);
      return;
    }
    SDL_SetTextureBlendMode(strip, blend);
    SDL_SetTextureColorMod(strip, r, g, b);
    SDL_SetTextureAlphaMod(strip, a);
    const SDL_Rect src{shown.x - x, row - y - 2 * from0, shown.w, end - row}, dst{shown.x, row, shown.w, end - row};
    SDL_RenderCopy(renderer_, strip, &src, &dst);
  }
}

void SdlHalvedPictures::EndFrame() {
  if (!drawn_ && strip_) {
    SDL_DestroyTexture(strip_);
    strip_ = nullptr;
    stripWidth_ = stripHeight_ = 0;
  }
  drawn_ = false;
}

}  // namespace eng
