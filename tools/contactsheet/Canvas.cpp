// Pixel work for the contact sheet: SVG rasterizing through SDL_image, blending, digits.
#include "tools/contactsheet/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>

namespace sheet {
namespace {

// 3 x 5 digit glyphs, one row per 3 bits, top row first.
const unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

Uint32 Rgb(const SDL_Surface* s, unsigned rgb) {
  return SDL_MapRGBA(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
}

// Returns a new surface that the caller must free, or null when it cannot be created. Pixels are
// copied as whole 32-bit values without conversion, so src must hold 32-bit pixels in the channel
// order of RGBA32.
SDL_Surface* Mirrored(SDL_Surface* src) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  for (int y = 0; y < src->h; ++y) {
    // pitch counts bytes and may exceed 4 * w, so the row start is found on a byte pointer before
    // the cast.
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < src->w; ++x) row[x] = in[src->w - 1 - x];
  }
  return out;
}

}  // namespace

Canvas::Canvas(int w, int h, unsigned rgb)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
  // After a failed creation surface_ stays null: drawing then does nothing, the size reads 0 x 0
  // and SavePng reports the error.
  if (surface_) SDL_FillRect(surface_, nullptr, Rgb(surface_, rgb));
}

Canvas::~Canvas() { SDL_FreeSurface(surface_); }

int Canvas::Width() const { return surface_ ? surface_->w : 0; }
int Canvas::Height() const { return surface_ ? surface_->h : 0; }

void Canvas::Fill(int x, int y, int w, int h, unsigned rgb) {
  if (!surface_) return;
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(surface_, &r, Rgb(surface_, rgb));
}

void Canvas::Checker(int x, int y, int w, int h, int cell) {
  for (int cy = 0; cy < h; cy += cell) {
    for (int cx = 0; cx < w; cx += cell) {
      const bool dark = ((cx / cell) + (cy / cell)) % 2;
      // The last column and row are cut to fit: with w 70 and cell 12, the cell at 60 is 10 wide.
      Fill(x + cx, y + cy, std::min(cell, w - cx), std::min(cell, h - cy), dark ? 0x9aa6b2 : 0xb4bec8);
    }
  }
}

void Canvas::Blit(SDL_Surface* image, int x, int y, bool flipX) {
  if (!surface_ || !image) return;
  SDL_Surface* src = flipX ? Mirrored(image) : image;
  if (!src) return;
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_Rect at{x, y, src->w, src->h};
  SDL_BlitSurface(src, nullptr, surface_, &at);
  // Only the mirrored copy belongs to this call; image stays with its owner.
  if (src != image) SDL_FreeSurface(src);
}

int Canvas::Number(int value, int x, int y, int scale, unsigned rgb) {
  const std::string text = std::to_string(value);
  int cx = x;
  for (char ch : text) {
    if (ch == '-') {
      Fill(cx, y + 2 * scale, 3 * scale, scale, rgb);
    } else {
      const unsigned char* glyph = kDigits[ch - '0'];
      for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
          // Bit 4 is the left column and bit 1 the right, so a row value of 6 fills the left and
          // middle blocks.
          if (glyph[row] & (4 >> col)) Fill(cx + col * scale, y + row * scale, scale, scale, rgb);
        }
      }
    }
    // Three columns plus a blank one, so the returned width includes the gap after the last
    // character: 42 at scale 4 takes 32 pixels.
    cx += 4 * scale;
  }
  return cx - x;
}

bool Canvas::SavePng(const std::string& path, std::string& error) const {
  if (!surface_) {
    error = "no canvas to save";
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

SpriteCache::SpriteCache(const std::string& artDir, const eng::SpriteManifest& manifest)
    : artDir_(artDir), manifest_(manifest) {}

SpriteCache::~SpriteCache() {
  for (auto& entry : cache_) SDL_FreeSurface(entry.second);
}

SDL_Surface* SpriteCache::Get(const eng::SpriteDef& def, float ppu) {
  const auto key = std::make_pair(def.id, static_cast<int>(std::lround(ppu * 100)));
  // Failed loads are cached as null too, so a broken sprite is reported once per key rather than
  // on every call.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  const std::string path = artDir_ + "/" + def.file;
  SDL_Surface* image = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
    const int w = std::max(1, static_cast<int>(std::lround(def.width * ppu)));
    const int h = std::max(1, static_cast<int>(std::lround(def.height * ppu)));
    image = IMG_LoadSizedSVG_RW(rw, w, h);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
  }
  if (!image) errors_ += "sprite " + std::to_string(def.id) + " (" + path + "): " + IMG_GetError() + "\n";
  cache_[key] = image;
  return image;
}

void SpriteCache::Place(Canvas& canvas, const std::string& name, float px, float py, float ppu, float scale) {
  const eng::SpriteDef* def = manifest_.FindByName(name);
  if (!def) {
    errors_ += "no sprite named " + name + "\n";
    return;
  }
  const float size = std::fabs(scale);
  // Rasterizing at the final size, 51.2 pixels per unit for ppu 64 and scale -0.8, means Blit
  // never has to stretch.
  SDL_Surface* image = Get(*def, ppu * size);
  if (!image) return;
  // The pivot is measured from the lower left; a mirrored sprite mirrors its pivot too.
  const float pivotX = scale < 0 ? 1 - def->pivotX : def->pivotX;
  const int x = static_cast<int>(std::lround(px - pivotX * image->w));
  // Canvas y grows downward, so the part above the pivot sets the top edge: an image 100 pixels
  // high with pivotY 0.25 starts 75 pixels above py.
  const int y = static_cast<int>(std::lround(py - (1 - def->pivotY) * image->h));
  canvas.Blit(image, x, y, scale < 0);
}

}  // namespace sheet
