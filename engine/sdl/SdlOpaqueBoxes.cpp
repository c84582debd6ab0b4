// The picture is copied unblended into a target and read back; its box is the largest one
// about its middle that holds only fully opaque pixels, found from each row's opaque run
// through the middle column.
#include "engine/sdl/SdlOpaqueBoxes.h"

#include <algorithm>
#include <vector>

#include "engine/sdl/BareCopy.h"
#include "engine/sdl/TextureSerial.h"

namespace eng {

const SdlOpaqueBoxes::Boxes& SdlOpaqueBoxes::Look(SDL_Texture* texture) {
  static const Boxes kNone;
  if (!texture) return kNone;
  const std::uint64_t serial = TextureSerial(texture);
  if (auto it = boxes_.find(serial); it != boxes_.end()) return it->second;
  // Pictures dropped and made again over a long run leave their entries behind.
  if (boxes_.size() > 4096) boxes_.clear();
  return boxes_.emplace(serial, Find(texture)).first->second;
}

SdlOpaqueBoxes::Boxes SdlOpaqueBoxes::Find(SDL_Texture* texture) {
  int w = 0, h = 0;
  Uint32 format = 0;
  SDL_QueryTexture(texture, &format, nullptr, &w, &h);
  if (w < kMinSide || h < kMinSide || !SDL_ISPIXELFORMAT_ALPHA(format)) return {};
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return {};
  // Not kept: a full-screen picture's pixels are 10 MB.
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const bool ok = BareCopy(renderer_, texture, target, nullptr, pixels.data(), w * 4);
  SDL_DestroyTexture(target);
  if (!ok) return {};
  return FromPixels(reinterpret_cast<const Uint8*>(pixels.data()), w * 4, w, h,
                    SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0);
}

SdlOpaqueBoxes::Boxes SdlOpaqueBoxes::FromPixels(const Uint8* pixels, int pitch, int w, int h, int alphaByte) {
  if (w < kMinSide || h < kMinSide) return {};
  auto alpha = [&](int x, int y) { return pixels[static_cast<std::ptrdiff_t>(y) * pitch + x * 4 + alphaByte]; };
  Boxes boxes;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  int cx0 = w, cy0 = h, cx1 = -1, cy1 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (alpha(x, y) == 0) continue;
      cx0 = std::min(cx0, x), cx1 = std::max(cx1, x), cy0 = std::min(cy0, y), cy1 = std::max(cy1, y);
    }
  }
  if (cx1 < 0) return {{}, {}};
  boxes.content = {static_cast<float>(cx0) / fw, static_cast<float>(cy0) / fh, static_cast<float>(cx1 + 1 - cx0) / fw,
                   static_cast<float>(cy1 + 1 - cy0) / fh};
  auto opaque = [&](int x, int y) { return alpha(x, y) == 0xff; };
  // Each row's opaque run through the middle column; then the rows about the middle whose
  // runs overlap the most.
  const int cx = w / 2, cy = h / 2;
  std::vector<int> left(static_cast<std::size_t>(h), -1), right(static_cast<std::size_t>(h), -1);
  for (int y = 0; y < h; ++y) {
    if (!opaque(cx, y)) continue;
    int l = cx, r = cx;
    while (l > 0 && opaque(l - 1, y)) --l;
    while (r < w - 1 && opaque(r + 1, y)) ++r;
    left[static_cast<std::size_t>(y)] = l;
    right[static_cast<std::size_t>(y)] = r;
  }
  if (left[static_cast<std::size_t>(cy)] < 0) return boxes;
  long best = 0;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
  int topLeft = 0, topRight = w - 1;
  for (int a = cy; a >= 0 && left[static_cast<std::size_t>(a)] >= 0; --a) {
    topLeft = std::max(topLeft, left[static_cast<std::size_t>(a)]);
    topRight = std::min(topRight, right[static_cast<std::size_t>(a)]);
    int l = topLeft, r = topRight;
    for (int b = cy; b < h && left[static_cast<std::size_t>(b)] >= 0; ++b) {
      l = std::max(l, left[static_cast<std::size_t>(b)]);
      r = std::min(r, right[static_cast<std::size_t>(b)]);
      const long area = static_cast<long>(r - l + 1) * (b - a + 1);
      if (area > best) best = area, x0 = l, x1 = r, y0 = a, y1 = b;
    }
  }
  if (best == 0) return boxes;
  boxes.opaque = {static_cast<float>(x0) / fw, static_cast<float>(y0) / fh, static_cast<float>(x1 + 1 - x0) / fw,
                  static_cast<float>(y1 + 1 - y0) / fh};
  return boxes;
}

}  // namespace eng
