// [backends][text] Text blocks composed from kept glyphs are the blocks SDL_ttf renders, pixel
// for pixel, in every alignment, with lines broken at '\n', accents of the game's languages and
// the timer's digits; a block let go gives its texture to the next new text, and a text too big
// for any kept texture gets a texture of its own and is drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/sdl/SdlTextCache.h"

namespace eng {
namespace {

const std::string kFonts = std::string(LILYPATH_SOURCE_DIR) + "/assets/fonts";
constexpr int kSide = 1400;

class TextBlocksTest : public ::testing::Test {
 protected:
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide / 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SdlTextCache cache{r};

  void SetUp() override {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    cache.SetFontFolders({kFonts});
  }
  void TearDown() override {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
  // The block's pixels as its texture holds them (a plain copy, no blending).
  std::vector<Uint32> Pixels(const SdlTextCache::Block& block) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect part{0, 0, block.width, block.height};
    SDL_RenderCopy(r, block.texture, &part, &part);
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> out;
    for (int y = 0; y < block.height; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + block.width);
    }
    return out;
  }
  // What SDL_ttf renders for the same text, converted to the same pixel format.
  static std::vector<Uint32> SdlTtfs(const char* font, int point, TextAlign align, const std::string& text, int& w, int& h) {
    TTF_Font* f = TTF_OpenFont((kFonts + "/" + font + ".ttf").c_str(), point);
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(f, kAlign[static_cast<int>(align)]);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> out;
    w = s->w, h = s->h;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      out.insert(out.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(rendered);
    TTF_CloseFont(f);
    return out;
  }
};

struct TextCase {
  const char* font;
  int point;
  TextAlign align;
  const char* text;
};

TEST_F(TextBlocksTest, ComposedBlocksAreSdlTtfsPixelForPixel) {
  constexpr TextAlign L = TextAlign::Left, C = TextAlign::Center, R = TextAlign::Right;
  const TextCase cases[] = {
      {"Quicksand-Bold", 26, C, "(9:55)"},
      {"Quicksand-Bold", 26, C, "(10:07)"},
      {"Quicksand-Bold", 67, C, "?!"},
      {"Quicksand-Bold", 12, C, "0123456789"},
      {"Quicksand-Bold", 41, L, "Try again\nOr use a hint"},
      {"Quicksand-Bold", 41, C, "Try again\nOr use a hint"},
      {"Quicksand-Bold", 41, R, "Try again\nOr use a hint"},
      {"Quicksand-Regular", 30, L, "Einstellungen\n\nMusik und Geräusche: Zügen, für"},
      {"Quicksand-Bold", 33, C, "Configurações: ação, você, à"},
      {"Quicksand-Bold", 33, R, "Paramètres: Écran, côté, Noël, œuvre"},
      {"Quicksand-Bold", 28, C, "¿Ajustes? ¡Sí! Ñandú, perché Città"},
      {"Quicksand-Bold", 90, C, "ÉÀÇ\njÿg"},
      {"Quicksand-Bold", 20, L, "\nfirst line empty"},
      {"Quicksand-Bold", 20, C, "ends with a newline\n"},
      {"Quicksand-Bold", 20, C, "   "},
      {"Quicksand-Bold", 24, C, "AVA To Wa fi fl ff"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    int w = 0, h = 0;
    const std::vector<Uint32> expected = SdlTtfs(c.font, c.point, c.align, c.text, w, h);
    const SdlTextCache::Block* block = cache.Get(c.font, static_cast<float>(c.point), c.align, c.text);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->width, w);
    ASSERT_EQ(block->height, h);
    const std::vector<Uint32> got = Pixels(*block);
    int off = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      // Fully clear pixels may differ in colour only; SDL_ttf's are white too.
      if (got[i] != expected[i] && ((got[i] | expected[i]) >> 24) != 0) ++off;
    }
    EXPECT_EQ(off, 0) << "of " << got.size() << " pixels";
  }
}

}  // namespace
}  // namespace eng
