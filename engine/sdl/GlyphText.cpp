// Follows SDL_ttf 2.20's blended wrapped rendering step by step (wrap length 0, its default
// hinting, no styles), so that a block made here is the block SDL_ttf makes, pixel for pixel:
// - the block's width is the whole text's measure for one line, the widest line's for more;
//   its height the whole text's measure (at least a line skip) plus a line skip a line;
// - a line is shaped alone (left to right, no script named) and each glyph lands at the floor
//   of its pen position plus its bitmap's offsets, the line moved right and down when a glyph
//   would poke out, and moved by the alignment's share of the spare width;
// - coverage is or-ed into the alpha of white pixels, clipped to the block.
#include "engine/sdl/GlyphText.h"

#if LILYPATH_GLYPH_TEXT

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

// SDL_ttf's conversions from 26.6 fixed point.
constexpr int Floor26(long x) { return static_cast<int>((x & -64) / 64); }
constexpr int Ceil26(long x) { return Floor26(x + 63); }

// SDL_ttf's default hinting, for shaping and for rendering alike.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// The character map SDL_ttf picks: a full Unicode one first, then any Unicode or symbol one.
void PickCharmap(FT_Face face) {
  for (int i = 0; i < face->num_charmaps; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if (map->platform_id == 3 && map->encoding_id == 10) {
      FT_Set_Charmap(face, map);
      return;
    }
  }
  for (int i = 0; i < face->num_charmaps; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
        (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
      FT_Set_Charmap(face, map);
      return;
    }
  }
}

}  // namespace

struct GlyphText::Library {
  FT_Library ft = nullptr;
  hb_buffer_t* buffer = nullptr;
  ~Library() {
    if (buffer) hb_buffer_destroy(buffer);
    if (ft) FT_Done_FreeType(ft);
  }
};

struct GlyphText::Glyph {
  bool ok = false;
  // The box SDL_ttf measures with (from loading) and the coverage it draws (from rendering).
  int boxLeft = 0, boxTop = 0, boxWidth = 0, boxRows = 0;
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<std::uint8_t> coverage;
};

struct GlyphText::Face {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int ascent = 0, height = 0, lineskip = 0;
  bool color = false;
  std::unordered_map<unsigned, Glyph> glyphs;
  ~Face() {
    if (font) hb_font_destroy(font);
    if (face) FT_Done_Face(face);
  }
};

GlyphText::GlyphText() : library_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&library_->ft) != 0) {
    library_->ft = nullptr;
    return;
  }
  library_->buffer = hb_buffer_create();
  placed_.reserve(256);
  lines_.reserve(16);
}

GlyphText::~GlyphText() = default;

bool GlyphText::ok() const { return library_->ft && hb_buffer_allocation_successful(library_->buffer); }

GlyphText::Face* GlyphText::Open(const std::string& path, int pointSize, std::string& error) {
  if (!ok()) {
    error = "the font library did not start";
    return nullptr;
  }
  auto file = files_.find(path);
  if (file == files_.end()) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      error = "it cannot be read";
      return nullptr;
    }
    file = files_.emplace(path, std::move(bytes)).first;
  }
  const std::vector<unsigned char>& bytes = file->second;
  auto face = std::make_unique<Face>();
  if (bytes.empty() || FT_New_Memory_Face(library_->ft, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face->face) != 0) {
    face->face = nullptr;
    error = "it is not a font";
    return nullptr;
  }
  FT_Face f = face->face;
  if (!FT_IS_SCALABLE(f) || FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(pointSize) * 64, 0, 0) != 0) {
    error = "it cannot be scaled to " + std::to_string(pointSize) + " points";
    return nullptr;
  }
  PickCharmap(f);
  const FT_Fixed scale = f->size->metrics.y_scale;
  face->ascent = Ceil26(FT_MulFix(f->ascender, scale));
  face->height = Ceil26(FT_MulFix(f->ascender - f->descender, scale));
  face->lineskip = Ceil26(FT_MulFix(f->height, scale));
  face->color = FT_HAS_COLOR(f);
  // Shaping asks FreeType for hinted advances, as rendering uses them.
  face->font = hb_ft_font_create(f, nullptr);
  hb_ft_font_set_load_flags(face->font, kLoadFlags);
  face->glyphs.reserve(128);
  return face.release();
}

void GlyphText::Close(Face* face) { delete face; }

const GlyphText::Glyph* GlyphText::GlyphOf(Face& face, unsigned index) {
  auto [it, made] = face.glyphs.try_emplace(index);
  Glyph& g = it->second;
  if (!made) return g.ok ? &g : nullptr;
  FT_Face f = face.face;
  if (FT_Load_Glyph(f, index, kLoadFlags) != 0) return nullptr;
  FT_GlyphSlot slot = f->glyph;
  g.boxLeft = slot->bitmap_left;
  g.boxTop = slot->bitmap_top;
  g.boxRows = static_cast<int>(slot->bitmap.rows);
  g.boxWidth = static_cast<int>(slot->bitmap.width);
  if (g.boxLeft == 0 && g.boxTop == 0 && g.boxRows == 0 && g.boxWidth == 0) {
    // An older FreeType leaves the bitmap's box unset until rendering: from the metrics then.
    const FT_Glyph_Metrics& m = slot->metrics;
    const int minx = Floor26(m.horiBearingX), maxx = Ceil26(m.horiBearingX + m.width);
    const int maxy = Floor26(m.horiBearingY), miny = maxy - Ceil26(m.height);
    g.boxLeft = minx, g.boxTop = maxy, g.boxRows = maxy - miny, g.boxWidth = maxx - minx;
  }
  // Drawing loads glyphs in colour where the font has any.
  if (face.color && FT_Load_Glyph(f, index, kLoadFlags | FT_LOAD_COLOR) != 0) return nullptr;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
  const FT_Bitmap& src = slot->bitmap;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(src.width);
  g.rows = g.width == 0 ? 0 : static_cast<int>(src.rows);
  g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows), 0);
  for (int y = 0; y < g.rows; ++y) {
    const unsigned char* row = src.buffer + static_cast<long>(y) * src.pitch;
    std::uint8_t* out = g.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width);
    for (int x = 0; x < g.width; ++x) {
      switch (src.pixel_mode) {
        case FT_PIXEL_MODE_MONO: out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0; break;
        case FT_PIXEL_MODE_GRAY2: {
          const int v = (row[x / 4] >> (6 - 2 * (x % 4))) & 3;
          out[x] = static_cast<std::uint8_t>(v ? 256 * v / 3 - 1 : 0);
          break;
        }
        case FT_PIXEL_MODE_GRAY4: {
          const int v = (row[x / 2] >> (4 - 4 * (x % 2))) & 15;
          out[x] = static_cast<std::uint8_t>(v ? 256 * v / 15 - 1 : 0);
          break;
        }
        // Colour glyphs (emoji) are drawn by their alpha alone, white like the rest.
        case FT_PIXEL_MODE_BGRA: out[x] = row[4 * x + 3]; break;
        default: out[x] = row[x]; break;
      }
    }
  }
  g.ok = true;
  return &g;
}

GlyphText::Measure GlyphText::ShapeLine(Face& face, std::string_view line) {
  hb_buffer_t* buffer = library_->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
  hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), 0, static_cast<int>(line.size()));
  hb_shape(face.font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  long x = 0, y = 0;
  int minx = 0, maxx = 0, miny = 0, maxy = face.height;
  for (unsigned i = 0; i < count; ++i) {
    const Glyph* g = GlyphOf(face, info[i].codepoint);
    if (!g) continue;
    const int px = Floor26(x + pos[i].x_offset) + g->boxLeft;
    const int py = Floor26(y + 64L * face.ascent - pos[i].y_offset) - g->boxTop;
    minx = std::min(minx, px), maxx = std::max(maxx, px + g->boxWidth);
    miny = std::min(miny, py), maxy = std::max(maxy, py + g->boxRows);
    x += pos[i].x_advance;
    y += pos[i].y_advance;
  }
  // A line of spaces is as wide as its advances.
  maxx = std::max(maxx, Floor26(x));
  return {maxx - minx, maxy - miny, minx < 0 ? -minx : 0, miny < 0 ? -miny : 0};
}

void GlyphText::PlaceLine(Face& face, int x0, int y0) {
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(library_->buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(library_->buffer, &count);
  long x = 0, y = 0;
  for (unsigned i = 0; i < count; ++i) {
    if (const Glyph* g = GlyphOf(face, info[i].codepoint)) {
      placed_.push_back({g, x0 + Floor26(x + pos[i].x_offset) + g->left,
                         y0 + Floor26(y + 64L * face.ascent - pos[i].y_offset) - g->top});
    }
    x += pos[i].x_advance;
    y += pos[i].y_advance;
  }
}

bool GlyphText::Layout(Face& face, TextAlign align, std::string_view text, int& width, int& height) {
  placed_.clear();
  // SDL_ttf takes the text as a C string.
  text = text.substr(0, text.find('\0'));
  const Measure whole = ShapeLine(face, text);
  if (whole.width == 0) return false;
  // Lines end at '\n'; one that ends the text starts no new line.
  lines_.clear();
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines_.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos || end + 1 == text.size()) break;
    start = end + 1;
  }
  width = whole.width;
  if (lines_.size() > 1) {
    width = 0;
    for (std::string_view line : lines_) width = std::max(width, ShapeLine(face, line).width);
  }
  const int rows = static_cast<int>(lines_.size());
  height = std::max(whole.height, face.lineskip) + face.lineskip * (rows - 1);
  for (int i = 0; i < rows; ++i) {
    const Measure line = ShapeLine(face, lines_[static_cast<std::size_t>(i)]);
    const int spare = width - line.width;
    const int xoffset = std::max(0, align == TextAlign::Right ? spare : align == TextAlign::Center ? spare / 2 : 0);
    PlaceLine(face, line.xstart + xoffset, line.ystart + i * face.lineskip);
  }
  return true;
}

void GlyphText::Draw(std::uint32_t* pixels, int pitch, int width, int height) const {
  for (const Placed& p : placed_) {
    const Glyph& g = *p.glyph;
    const int x0 = std::max(0, p.x), x1 = std::min(width, p.x + g.width);
    const int y0 = std::max(0, p.y), y1 = std::min(height, p.y + g.rows);
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* src = g.coverage.data() + static_cast<std::size_t>(y - p.y) * static_cast<std::size_t>(g.width);
      std::uint32_t* dst = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
      for (int x = x0; x < x1; ++x) dst[x] |= static_cast<std::uint32_t>(src[x - p.x]) << 24;
    }
  }
}

}  // namespace eng

#endif  // LILYPATH_GLYPH_TEXT
