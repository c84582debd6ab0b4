// The shipped font: every letter the six interface languages write is in it, in each weight,
// and its licence travels with it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kFonts = std::string(LILYPATH_SOURCE_DIR) + "/assets/fonts";

// Code points of a UTF-8 string (the test's own text, so it is known to be well formed).
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TEST(Font, CoversTheLettersOfEveryInterfaceLanguage) {
  const char* const kLetters[] = {
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?'\"()%+-/",
      "ÄÖÜäöüß„“",                       // German
      "ÁÉÍÓÚÑÜáéíóúñü¡¿",                // Spanish
      "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸàâæçèéêëîïôœùûüÿ«»",  // French
      "ÀÈÉÌÍÒÓÙÚàèéìíòóùú",              // Italian
      "ÁÂÃÀÇÉÊÍÓÔÕÚáâãàçéêíóôõú",        // Brazilian Portuguese
      "…–—‘’“”•€",                       // typography shared by all
  };
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  for (const char* file : {"Quicksand-Regular.ttf", "Quicksand-Bold.ttf"}) {
    SCOPED_TRACE(file);
    TTF_Font* font = TTF_OpenFont((kFonts + "/" + file).c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    std::string missing;
    for (const char* line : kLetters) {
      for (const char32_t cp : CodePoints(line)) {
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) {
          char name[16];
          std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(cp));
          missing += name;
        }
      }
    }
    EXPECT_EQ(missing, "") << "letters without a glyph";
    TTF_CloseFont(font);
  }
  TTF_Quit();
  EXPECT_TRUE(std::filesystem::exists(kFonts + "/OFL.txt"));
}

}  // namespace
