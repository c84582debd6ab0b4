// The shipped sprite collection: the manifest parses, every picture exists, keeps to what the
// game's SVG rasterizer draws and rasterizes to visible pixels at its stated size, and every
// sprite id and clip the game asks for is there with sizes and pivots that do not make pictures
// jump when the game swaps them.
#include "engine/Files.h"
#include "engine/SpriteManifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace {

const std::string kArt = std::string(LILYPATH_SOURCE_DIR) + "/assets/art";

class ArtAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto text = eng::files::ReadAllText(kArt + "/sprites.txt");
    ASSERT_TRUE(text.has_value()) << "missing " << kArt << "/sprites.txt";
    std::string error;
    ASSERT_TRUE(eng::ParseSpriteManifest(*text, "sprites.txt", manifest, error)) << error;
  }
  static eng::SpriteManifest manifest;
};
eng::SpriteManifest ArtAssets::manifest;

// Pixels at least a quarter opaque (shadows and the dimmer are meant to be see-through).
int VisiblePixels(const SDL_Surface* s) {
  int count = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) count += row[x * 4 + 3] >= 64;
  }
  return count;
}

TEST_F(ArtAssets, EverySpriteRasterizesAtItsManifestSize) {
  constexpr float kPpu = 16;
  for (const eng::SpriteDef& s : manifest.sprites) {
    SCOPED_TRACE(s.name + " (" + s.file + ")");
    const std::string path = kArt + "/" + s.file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    ASSERT_NE(rw, nullptr);
    const int w = static_cast<int>(std::lround(s.width * kPpu)), h = static_cast<int>(std::lround(s.height * kPpu));
    SDL_Surface* image = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    // The rasterizer keeps the file's own aspect: a file drawn to another shape than the
    // manifest says would come out smaller than the box the game reserves for it.
    EXPECT_NEAR(image->w, w, 1);
    EXPECT_NEAR(image->h, h, 1);
    EXPECT_EQ(image->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_GT(VisiblePixels(image), 0);
    SDL_FreeSurface(image);
  }
}

TEST_F(ArtAssets, FilesUseOnlyWhatTheRasterizerDraws) {
  // The rasterizer silently skips these, so a picture using them would lose parts of itself.
  const char* kUnsupported[] = {"<text", "<filter", "<clipPath", "<mask", "<use", "<image", "<style",
                                "<pattern", "<symbol", "filter=", "clip-path=", "mask=", "href="};
  const std::regex paint(R"re((fill|stroke|stop-color)="([^"]*)")re");
  const std::regex colour(R"(#[0-9a-f]{6}|none|url\(#[A-Za-z0-9_]+\))");
  const std::regex reference(R"re(url\(#([A-Za-z0-9_]+)\))re");
  const std::regex definition(R"re(id="([A-Za-z0-9_]+)")re");
  std::set<std::string> files;
  for (const eng::SpriteDef& s : manifest.sprites) files.insert(s.file);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const auto text = eng::files::ReadAllText(kArt + "/" + file);
    ASSERT_TRUE(text.has_value());
    for (const char* tag : kUnsupported) EXPECT_EQ(text->find(tag), std::string::npos) << tag;
    for (auto it = std::sregex_iterator(text->begin(), text->end(), paint); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(std::regex_match((*it)[2].str(), colour)) << (*it)[0];
    }
    std::set<std::string> ids;
    for (auto it = std::sregex_iterator(text->begin(), text->end(), definition); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(ids.insert((*it)[1]).second) << "id defined twice: " << (*it)[1];
    }
    for (auto it = std::sregex_iterator(text->begin(), text->end(), reference); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(ids.count((*it)[1])) << "gradient not defined: " << (*it)[1];
    }
  }
}

// Sprite ids the game's objects name directly.
struct Required {
  int id;
  const char* what;
};
const Required kFixedIds[] = {
    {14, "goal marker, plain look"},        {62, "goal marker, bonus-hint look"},
    {27, "level button, locked"},           {26, "level button, unlocked"},
    {61, "level button, special, locked"},  {20, "level button, special, unlocked"},
    {17, "small carrot, earned"},           {28, "small carrot, not earned"},
};

// The tiles' sprite lists: four ids per kind, indexed by rotation; the fixed look 20 further on.
const std::pair<const char*, int> kTileLists[] = {
    {"empty", 110}, {"start", 114}, {"end", 118}, {"straight", 122}, {"corner", 126}};

TEST_F(ArtAssets, EverySpriteAndClipTheGameNamesExists) {
  for (const Required& r : kFixedIds) EXPECT_NE(manifest.Find(r.id), nullptr) << r.id << " " << r.what;
  for (const auto& [kind, first] : kTileLists) {
    for (int r = 0; r < 4; ++r) {
      for (const auto& [look, offset] : {std::pair{"movable", 0}, std::pair{"fixed", 20}}) {
        const eng::SpriteDef* s = manifest.Find(first + offset + r);
        ASSERT_NE(s, nullptr) << kind << " " << look << " rotation " << r;
        EXPECT_EQ(s->name, std::string("tile_") + look + "_" + kind + "_" + std::to_string(r));
      }
    }
  }
  // The walking clips loop; an eating clip must end by itself, since the runner goes back to
  // walking only once it has stopped; the explosion plays once before the fade.
  const std::pair<const char*, bool> kClips[] = {
      {"BunnyUp", true},     {"BunnySide", true},     {"BunnyDown", true},   {"BunnyUpEat", false},
      {"BunnySideEat", false}, {"BunnyDownEat", false}, {"BunnyExplode", false}};
  for (const auto& [name, loops] : kClips) {
    const eng::ClipDef* c = manifest.FindClip(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_GE(c->frames.size(), 2u) << name << " needs a still frame at index 1 and more";
    EXPECT_EQ(c->loop, loops) << name;
    EXPECT_GT(c->fps, 0) << name;
  }
}

bool SameBox(const eng::SpriteDef& a, const eng::SpriteDef& b) {
  return a.width == b.width && a.height == b.height && a.pivotX == b.pivotX && a.pivotY == b.pivotY;
}

TEST_F(ArtAssets, SwappedPicturesShareSizeAndPivot) {
  for (const eng::SpriteDef& s : manifest.sprites) {
    EXPECT_TRUE(s.width > 0.05f && s.width <= 25 && s.height > 0.05f && s.height <= 25) << s.name;
  }
  // A tile changes picture with its kind, turn and look; its shadow and the hint selector lie
  // on the same cell. None of them may shift against the others.
  const eng::SpriteDef* tile = manifest.FindByName("tile_movable_empty_0");
  ASSERT_NE(tile, nullptr);
  for (const eng::SpriteDef& s : manifest.sprites) {
    if (s.name.rfind("tile_", 0) == 0 || s.name == "hint_selector") {
      EXPECT_TRUE(SameBox(s, *tile)) << s.name;
    }
  }
  // The runner's animator switches frames across all clips and mirrors them about the pivot.
  const eng::SpriteDef* still = manifest.Find(manifest.FindClip("BunnyDown")->frames.at(1));
  ASSERT_NE(still, nullptr);
  for (const eng::ClipDef& c : manifest.clips) {
    for (int id : c.frames) EXPECT_TRUE(SameBox(*manifest.Find(id), *still)) << c.name << " frame " << id;
  }
  // The goal marker switches between its two looks in place.
  EXPECT_TRUE(SameBox(*manifest.Find(14), *manifest.Find(62)));
  EXPECT_TRUE(SameBox(*manifest.Find(26), *manifest.Find(27)));
  EXPECT_TRUE(SameBox(*manifest.Find(20), *manifest.Find(26)));
  EXPECT_TRUE(SameBox(*manifest.Find(61), *manifest.Find(26)));
}

}  // namespace
