// GlyphText for builds whose SDL_ttf has no HarfBuzz (the browser's): SDL_ttf lays out and
// renders each block itself, allocating as it does, and the block is copied out of its surface.
#include "engine/sdl/GlyphText.h"

#if !LILYPATH_GLYPH_TEXT

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace eng {

struct GlyphText::Library {
  bool ok = false;
  // The last block laid out.
  SDL_Surface* block = nullptr;
  ~Library() {
    if (block) SDL_FreeSurface(block);
  }
};

struct GlyphText::Face {
  TTF_Font* font = nullptr;
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

GlyphText::GlyphText() : library_(std::make_unique<Library>()) {
  library_->ok = TTF_WasInit() || TTF_Init() == 0;
}

GlyphText::~GlyphText() = default;

bool GlyphText::ok() const { return library_->ok; }

GlyphText::Face* GlyphText::Open(const std::string& path, int pointSize, std::string& error) {
  TTF_Font* font = library_->ok ? TTF_OpenFont(path.c_str(), pointSize) : nullptr;
  if (!font) {
    error = TTF_GetError();
    return nullptr;
  }
  return new Face{font};
}

void GlyphText::Close(Face* face) { delete face; }

bool GlyphText::Layout(Face& face, TextAlign align, std::string_view text, int& width, int& height) {
  static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  TTF_SetFontWrappedAlign(face.font, kAlign[static_cast<int>(align)]);
  if (library_->block) SDL_FreeSurface(library_->block);
  const std::string copy(text);
  // Wrap length 0: lines break at '\n' only.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face.font, copy.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  library_->block = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!library_->block) return false;
  width = library_->block->w;
  height = library_->block->h;
  return true;
}

void GlyphText::Draw(std::uint32_t* pixels, int pitch, int width, int height) const {
  const SDL_Surface* block = library_->block;
  if (!block) return;
  for (int y = 0; y < std::min(height, block->h); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(block->pixels) + y * block->pitch);
    std::uint32_t* out = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    for (int x = 0; x < std::min(width, block->w); ++x) out[x] |= row[x] & 0xFF000000u;
  }
}

}  // namespace eng

#endif  // !LILYPATH_GLYPH_TEXT
