// Text laid out and drawn glyph by glyph exactly as SDL_ttf's blended rendering with lines
// broken at '\n' draws it (shaped by HarfBuzz over FreeType with the same hinting, metrics and
// rounding), from glyphs rendered once per font file, size and glyph and kept: once its glyphs
// have been seen, a text that changes (a timer) is drawn again without any allocation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

class GlyphText {
 public:
  // One font file opened at one point size, with the glyphs rendered from it so far.
  struct Face;

  GlyphText();
  ~GlyphText();
  GlyphText(const GlyphText&) = delete;
  GlyphText& operator=(const GlyphText&) = delete;

  // False when the font library could not start: nothing can be drawn.
  bool ok() const;
  // The file at a point size: the file is read once for all its sizes. Null, with `error`
  // saying why, when it is not a font that can be drawn.
  Face* Open(const std::string& path, int pointSize, std::string& error);
  // Closes a face; its file stays read for the other sizes.
  void Close(Face* face);

  // Lays `text` out for Draw; false when it has no width (nothing to draw, as SDL_ttf draws
  // nothing for it). `width` x `height` is the block SDL_ttf would make.
  bool Layout(Face& face, TextAlign align, std::string_view text, int& width, int& height);
  // Draws the last layout into ARGB pixels (`pitch` pixels a row, at least the layout's size,
  // cleared to transparent white by the caller): each glyph's coverage is or-ed into alpha.
  void Draw(std::uint32_t* pixels, int pitch, int width, int height) const;

 private:
  struct Glyph;
  struct Placed {
    const Glyph* glyph;
    int x, y;
  };
  // One shaped line's box, as SDL_ttf measures it.
  struct Measure {
    int width = 0, height = 0, xstart = 0, ystart = 0;
  };
  // Shapes a line into the shaping buffer and measures it.
  Measure ShapeLine(Face& face, std::string_view line);
  // Places the glyphs of the line last shaped, its origin at (x, y) in the block.
  void PlaceLine(Face& face, int x, int y);
  // The glyph's metrics and coverage, rendered the first time it is asked for; null when the
  // font cannot render it.
  const Glyph* GlyphOf(Face& face, unsigned index);

  struct Library;
  std::unique_ptr<Library> library_;
  // The bytes of each font file read so far, by path.
  std::unordered_map<std::string, std::vector<unsigned char>> files_;
  std::vector<Placed> placed_;
  // Where each line starts and ends in the text, reused from layout to layout.
  std::vector<std::string_view> lines_;
};

}  // namespace eng
