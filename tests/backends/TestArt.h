// A throw-away assets folder for the backend tests: a few flat-coloured SVG sprites and clips
// written to a temporary folder and made the sprite collection in use, so pixel checks know
// exactly which colour belongs where.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Math.h"
#include "engine/SpriteCollection.h"

namespace eng::test {

// Sprite ids of the test collection.
enum TestSprite {
  kRed = 1,        // 1 x 1 red square, pivot in the middle
  kBlue = 2,       // 1 x 1 blue square
  kHalves = 3,     // 2 x 1: left half red, right half blue, pivot at the left edge
  kMissing = 4,    // its file does not exist
  kBroken = 5,     // its file is not an SVG
  kGreen = 6,      // 1 x 1 green square
  kPond = 7,       // 16 x 21.4, bigger than the view: gradients and rings, pivot in the middle
};

struct Rgb {
  int r, g, b;
};
inline constexpr Rgb kRedRgb{255, 0, 0}, kBlueRgb{0, 0, 255}, kGreenRgb{0, 255, 0}, kMagentaRgb{255, 0, 255};

class TestArt {
 public:
  TestArt();
  ~TestArt();
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// A software renderer drawing into a surface of its own, for pixel checks.
struct SoftwareTarget {
  SoftwareTarget(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// The colour of a pixel of a surface.
Rgb PixelAt(SDL_Surface* surface, int x, int y);
// True when two colours differ by at most tolerance per channel.
bool Near(Rgb a, Rgb b, int tolerance = 40);
// The render pass's background colour in 0..255.
Rgb BackgroundRgb();

}  // namespace eng::test
