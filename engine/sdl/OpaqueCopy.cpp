// Rows of the same layout are copied whole; another 32-bit layout (a window's surface without
// alpha) gets each pixel's channels moved to their places.
#include "engine/sdl/OpaqueCopy.h"

#include <cstring>

namespace eng {
namespace {

// Where the four 8-bit channels (red, green, blue, alpha) of a 32-bit layout lie; a layout
// without alpha has `alpha` false.
struct Layout {
  int shift[4] = {};
  bool alpha = true;
};

bool LayoutOf(Uint32 format, Layout& layout) {
  int bpp = 0;
  Uint32 masks[4] = {};
  if (!SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]) || bpp != 32) return false;
  for (int c = 0; c < 4; ++c) {
    if (masks[c] == 0 && c == 3) {
      layout.alpha = false;
      continue;
    }
    int shift = 0;
    while (shift < 32 && !((masks[c] >> shift) & 1)) ++shift;
    if (shift > 24 || masks[c] != Uint32{0xff} << shift) return false;
    layout.shift[c] = shift;
  }
  return true;
}

}  // namespace

bool CopyOpaque(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* source, int x, int y, const SDL_Rect& clip) {
  Uint32 format = 0;
  int width = 0, height = 0;
  Layout from, to;
  if (!target || SDL_MUSTLOCK(target) || SDL_QueryTexture(source, &format, nullptr, &width, &height) != 0 ||
      !LayoutOf(format, from) || !from.alpha || !LayoutOf(target->format->format, to)) {
    return false;
  }
  const SDL_Rect placed{x, y, width, height}, surface{0, 0, target->w, target->h};
  SDL_Rect shown, area;
  if (!SDL_IntersectRect(&placed, &clip, &shown) || !SDL_IntersectRect(&shown, &surface, &area)) return true;
  void* pixels = nullptr;
  int pitch = 0;
  // What was drawn before must be on the surface before these rows go over it.
  if (SDL_RenderFlush(renderer) != 0 || SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return false;
  const bool same = format == target->format->format;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                      static_cast<std::ptrdiff_t>(row - y) * pitch) +
                     (area.x - x);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                          static_cast<std::ptrdiff_t>(row) * target->pitch) +
                area.x;
    if (same) {
      std::memcpy(out, in, static_cast<std::size_t>(area.w) * 4);
      continue;
    }
    for (int i = 0; i < area.w; ++i) {
      const Uint32 v = in[i];
      Uint32 o = ((v >> from.shift[0]) & 0xff) << to.shift[0] | ((v >> from.shift[1]) & 0xff) << to.shift[1] |
                 ((v >> from.shift[2]) & 0xff) << to.shift[2];
      if (to.alpha) o |= ((v >> from.shift[3]) & 0xff) << to.shift[3];
      out[i] = o;
    }
  }
  SDL_UnlockTexture(source);
  return true;
}

}  // namespace eng
