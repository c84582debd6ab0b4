// The opaque inside of pictures for SDL's software renderer: the largest box, found once per
// picture, in which every pixel is fully opaque (a tile's face inside its rounded corners), so
// that what lies wholly under it need not be drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

class SdlOpaqueBoxes {
 public:
  // Pictures smaller than this on a side are not looked into: they hide little.
  static constexpr int kMinSide = 48;

  explicit SdlOpaqueBoxes(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The opaque box of a picture, as fractions of its width and height from its top-left
  // corner; empty when it has none (or is too small to look into).
  PixelRect Of(SDL_Texture* texture) { return Look(texture).opaque; }
  // The box that holds every pixel not fully clear, in the same fractions; the whole picture
  // when it is not looked into.
  PixelRect ContentOf(SDL_Texture* texture) { return Look(texture).content; }
  // Forgets every picture (they are gone).
  void Clear() { boxes_.clear(); }

  // Both boxes of a picture.
  struct Boxes {
    PixelRect opaque, content{0, 0, 1, 1};
  };
  // The boxes of a picture in memory, 4 bytes a pixel with alpha at byte `alphaByte`, rows
  // `pitch` bytes apart (a picture being made has them found where its pixels are, on a worker).
  static Boxes FromPixels(const Uint8* pixels, int pitch, int w, int h, int alphaByte);

 private:
  const Boxes& Look(SDL_Texture* texture);
  Boxes Find(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Boxes> boxes_;
};

}  // namespace eng
