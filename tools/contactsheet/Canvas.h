// An RGBA picture to compose sprites on: rasterizes manifest sprites at a chosen scale, places
// them by their pivot, and writes small digit labels, so the art can be checked by eye.
#pragma once

#include "engine/SpriteManifest.h"

#include <map>
#include <string>
#include <utility>

struct SDL_Surface;

namespace sheet {

class Canvas {
 public:
  // A canvas of w x h pixels filled with an opaque colour (0xRRGGBB).
  Canvas(int w, int h, unsigned rgb);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const;
  int Height() const;

  // Fills a rectangle with an opaque colour.
  void Fill(int x, int y, int w, int h, unsigned rgb);
  // A checkerboard, so transparent parts of a sprite stand out.
  void Checker(int x, int y, int w, int h, int cell);
  // Blends a surface with its top-left corner at (x, y); flipX mirrors it.
  void Blit(SDL_Surface* image, int x, int y, bool flipX = false);
  // Writes a number in a blocky digit font; returns the width used.
  int Number(int value, int x, int y, int scale, unsigned rgb);

  // Writes the canvas as PNG; false with a message on failure.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  SDL_Surface* surface_;
};

// Rasterizes sprites of one manifest and caches the pictures by (id, pixels per unit).
class SpriteCache {
 public:
  SpriteCache(const std::string& artDir, const eng::SpriteManifest& manifest);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite at ppu pixels per world unit, or null (with the reason kept in Errors()).
  SDL_Surface* Get(const eng::SpriteDef& def, float ppu);
  // Draws a sprite with its pivot at canvas pixel (px, py); scale < 0 mirrors it.
  void Place(Canvas& canvas, const std::string& name, float px, float py, float ppu, float scale = 1);
  const std::string& Errors() const { return errors_; }

 private:
  std::string artDir_;
  const eng::SpriteManifest& manifest_;
  std::map<std::pair<int, int>, SDL_Surface*> cache_;
  std::string errors_;
};

}  // namespace sheet
