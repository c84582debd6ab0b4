// [backends][text] Text blocks composed from kept glyphs are the blocks SDL_ttf renders, pixel
// for pixel, in every alignment, with lines broken at '\n', accents of the game's languages and
// the timer's digits; a block let go gives its texture to the next new text, and a text too big
// for any kept texture gets a texture of its own and is drawn whole; a text changing size is
// drawn from steps of size and at its own size once still; and once its glyphs and sizes have
// been seen, a timer ticking and a text growing and shrinking allocate nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/TextureSerial.h"
#if LILYPATH_COUNTS_MALLOC
#include "bench/app/MallocCounter.h"
#endif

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
  // The block's pixels as its texture holds them (a plain copy, no blending); with `slack`, the
  // whole texture's.
  std::vector<Uint32> Pixels(const SdlTextCache::Block& block, bool slack = false) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_NONE);
    const int w = slack ? block.textureWidth : block.width, h = slack ? block.textureHeight : block.height;
    const SDL_Rect part{0, 0, w, h};
    SDL_RenderCopy(r, block.texture, &part, &part);
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> out;
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + w);
    }
    return out;
  }
  // Pixels of the block that differ from SDL_ttf's rendering of the same text (any difference
  // in size counts every pixel); pixels around the block within its texture must be clear.
  int Differences(const SdlTextCache::Block& block, int point, TextAlign align, const std::string& text) {
    int w = 0, h = 0;
    const std::vector<Uint32> expected = SdlTtfs("Quicksand-Bold", point, align, text, w, h);
    if (block.width != w || block.height != h) return w * h;
    const std::vector<Uint32> got = Pixels(block, true);
    int off = 0;
    for (int y = 0; y < block.textureHeight; ++y) {
      for (int x = 0; x < block.textureWidth; ++x) {
        const Uint32 want = x < w && y < h ? expected[static_cast<std::size_t>(y * w + x)] : 0;
        const Uint32 have = got[static_cast<std::size_t>(y * block.textureWidth + x)];
        if (have != want && ((have | want) >> 24) != 0) ++off;
      }
    }
    return off;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) cache.EndFrame();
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

TEST_F(TextBlocksTest, ABlockLetGoGivesItsTextureToTheNextTextAndAGrownTextGetsItsOwn) {
  const SdlTextCache::Block* first = cache.Get("Quicksand-Bold", 26, TextAlign::Center, "(10:08)");
  ASSERT_NE(first, nullptr);
  SDL_Texture* texture = first->texture;
  const std::uint64_t serial = TextureSerial(texture);
  Frames(2 * static_cast<int>(SdlTextCache::kKeepFrames));

  // A narrower text in the wider one's texture: none of the old digits may show through.
  const SdlTextCache::Block* next = cache.Get("Quicksand-Bold", 26, TextAlign::Center, "(1:07)");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->texture, texture);
  EXPECT_NE(TextureSerial(texture), serial) << "stretched copies of the old text would be drawn for the new one";
  EXPECT_EQ(Differences(*next, 26, TextAlign::Center, "(1:07)"), 0);

  Frames(2 * static_cast<int>(SdlTextCache::kKeepFrames));
  const std::string longer = "(1:07) and then a good deal more";
  const SdlTextCache::Block* grown = cache.Get("Quicksand-Bold", 26, TextAlign::Center, longer);
  ASSERT_NE(grown, nullptr);
  EXPECT_GE(grown->textureWidth, grown->width);
  EXPECT_EQ(Differences(*grown, 26, TextAlign::Center, longer), 0);
}

TEST_F(TextBlocksTest, ATextChangingSizeIsDrawnFromStepsAndAtItsOwnSizeOnceStill) {
  struct Ask {
    int point, drawnAt;
  };
  // A text appears, grows for three frames, then holds still; meanwhile another shows the same
  // text at two sizes, both still, in every frame.
  const Ask growing[] = {{12, 12}, {25, 25}, {29, SdlTextCache::SizeStep(29)}, {34, SdlTextCache::SizeStep(34)},
                         {34, 34}, {34, 34}};
  for (const Ask& ask : growing) {
    SCOPED_TRACE(ask.point);
    const SdlTextCache::Block* block = cache.Get("Quicksand-Bold", float(ask.point), TextAlign::Center, "?!");
    const SdlTextCache::Block* small = cache.Get("Quicksand-Bold", 20, TextAlign::Center, "7");
    const SdlTextCache::Block* large = cache.Get("Quicksand-Bold", 41, TextAlign::Center, "7");
    ASSERT_TRUE(block && small && large);
    EXPECT_EQ(block->pointSize, ask.drawnAt);
    EXPECT_GE(block->pointSize, ask.point);
    EXPECT_EQ(small->pointSize, 20);
    EXPECT_EQ(large->pointSize, 41);
    cache.EndFrame();
  }
  EXPECT_EQ(SdlTextCache::SizeStep(29), SdlTextCache::SizeStep(31)) << "steps are a quarter apart";
}

#if LILYPATH_COUNTS_MALLOC
std::string Timer(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "(%d:%02d)", seconds / 60, seconds % 60);
  return text;
}

TEST_F(TextBlocksTest, ATickingTimerAndATextGrowingAndShrinkingAllocateNothingOnceSeen) {
  // A minute of a timer ticking each second, and a text growing in and shrinking away in it.
  auto minute = [&] {
    for (int second = 59; second >= 0; --second) {
      for (int frame = 0; frame < 60; ++frame) {
        ASSERT_NE(cache.Get("Quicksand-Bold", 26, TextAlign::Center, Timer(second)), nullptr);
        const float rise = second % 20 == 0 ? 12.0f + 4.5f * frame : second % 20 == 10 ? 282.0f - 4.5f * frame : 0;
        if (rise >= 12 && rise <= 67) {
          ASSERT_NE(cache.Get("Quicksand-Bold", rise, TextAlign::Center, "?!"), nullptr);
        }
        cache.EndFrame();
      }
    }
  };
  minute();
  const std::size_t before = MallocCount();
  minute();
  EXPECT_EQ(MallocCount() - before, 0u);
}
#endif

}  // namespace
}  // namespace eng
