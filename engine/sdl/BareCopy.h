// Copies a texture into a render target as its bare pixels (no blending, no tint), optionally
// reading the target back, and leaves the texture's own modes and the renderer's target as they
// were: the turned, stretched and boxed pictures all need the plain pixels of a picture that
// is drawn with blending and tints everywhere else.
#pragma once

#include <SDL.h>

namespace eng {

// Draws `source` into `target` at `dst` (the whole target when null); with `readBack`, then
// reads the whole target into it as ARGB8888 rows of `pitch` bytes. True when all of it worked.
inline bool BareCopy(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target, const SDL_Rect* dst,
                     void* readBack = nullptr, int pitch = 0) {
  SDL_Texture* before = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  const bool ok = SDL_SetRenderTarget(renderer, target) == 0 && SDL_RenderCopy(renderer, source, nullptr, dst) == 0 &&
                  (!readBack || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack, pitch) == 0);
  SDL_SetRenderTarget(renderer, before);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  return ok;
}

}  // namespace eng
