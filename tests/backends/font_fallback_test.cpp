// [backends][fonts] A font file that cannot be loaded, whatever is wrong with it, gives way to
// a font the game packages: texts stay readable and the log names what happened.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Log.h"
#include "engine/sdl/SdlTextCache.h"

namespace eng {
namespace {

// Each value is a state of the Quicksand-Bold file that the test sets up before the cache looks
// for it.
enum class FontDamage { Missing, Empty, Truncated, RandomBytes, Directory, Huge };
struct FontCase {
  // Becomes part of both the test's name and its folder's name, so it must be unique and hold only
  // letters, digits or underscores, as GoogleTest asks.
  const char* name;
  FontDamage damage;
};

class FontFallbackTest : public ::testing::TestWithParam<FontCase> {
 protected:
  void SetUp() override {
    // Process id and case name keep test processes running side by side out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() /
             ("lilypath-fonts-" + std::to_string(::getpid()) + "-" + GetParam().name);
    // Leftovers of a broken-off run would make copy_file fail, and would give the Missing case a
    // file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    listener = AddLogListener([this](const std::string& m, const std::string&) { logged.push_back(m); });
  }
  void TearDown() override {
    RemoveLogListener(listener);
    // The renderer draws into the surface, so it goes first. The text cache, a local of the test
    // body, is already gone by then.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(folder);
  }
  bool LogHas(const std::string& part) const {
    for (const std::string& line : logged) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path folder;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  int listener = 0;
  std::vector<std::string> logged;
};

TEST_P(FontFallbackTest, TextsAreDrawnWithAPackagedFont) {
  const std::filesystem::path fonts = std::filesystem::path(LILYPATH_SOURCE_DIR) / "assets" / "fonts";
  // The one sound font in the folder, there to stand in for the damaged one.
  std::filesystem::copy_file(fonts / "Quicksand-Regular.ttf", folder / "Quicksand-Regular.ttf");
  const std::filesystem::path damaged = folder / "Quicksand-Bold.ttf";
  std::ifstream in(fonts / "Quicksand-Bold.ttf", std::ios::binary);
  const std::string good(std::istreambuf_iterator<char>(in), {});
  // A fixed seed writes the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(99);
  switch (GetParam().damage) {
    case FontDamage::Missing: break;
    // Opening the stream creates the file, and the temporary closes it at once with nothing
    // written.
    case FontDamage::Empty: std::ofstream(damaged, std::ios::binary); break;
    // Keeps the start of a real font, so its first bytes look right and the rest is cut off.
    case FontDamage::Truncated: std::ofstream(damaged, std::ios::binary) << good.substr(0, good.size() / 3); break;
    case FontDamage::RandomBytes: {
      std::string bytes(4096, '\0');
      for (char& b : bytes) b = static_cast<char>(random() & 0xff);
      std::ofstream(damaged, std::ios::binary) << bytes;
      break;
    }
    // Creating the inner folder makes the font's own path a directory, and not an empty one.
    case FontDamage::Directory: std::filesystem::create_directories(damaged / "inside"); break;
    case FontDamage::Huge:
      std::ofstream(damaged, std::ios::binary) << good;
      // The file still begins with the whole good font and grows to 67,108,864 bytes, so its size
      // is what sets it apart. The stream above closed at the end of its statement, so the font's
      // bytes are written before the resize.
      std::filesystem::resize_file(damaged, 64u << 20);  // sparse: no disk is used
      break;
  }
  SdlTextCache cache(renderer);
  cache.SetFontFolders({folder.string()});
  const SdlTextCache::Block* block = cache.Get("Quicksand-Bold", 20, TextAlign::Center, "Lily Path");
  ASSERT_NE(block, nullptr);
  EXPECT_GT(block->width, 0);
  // The log must name the font asked for; which font replaces it is left open, as the text stops
  // just before that name.
  EXPECT_TRUE(LogHas("Font Quicksand-Bold cannot be loaded; its texts are drawn with")) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Damage, FontFallbackTest,
                         ::testing::Values(FontCase{"missing", FontDamage::Missing}, FontCase{"empty", FontDamage::Empty},
                                           FontCase{"truncated", FontDamage::Truncated},
                                           FontCase{"randomBytes", FontDamage::RandomBytes},
                                           FontCase{"directory", FontDamage::Directory},
                                           FontCase{"huge", FontDamage::Huge}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
