// [backends][redraw] The window's render step draws only a changed picture: a still scene is
// drawn once, and each kind of change (a move, a tint, new text, a lost window picture) draws
// it again, on a software surface only where it changed and with the very pixels of a whole
// frame; the on-disk picture cache gives back what was stored, refuses what does not fit and
// stays within its limits.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "TestArt.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/SdlStretchedCopies.h"

namespace eng {
namespace {

class RedrawTest : public ::testing::Test {
 protected:
  test::TestArt art;
  Engine engine;
  HeadlessBackend backend{engine};
  Sprite& sprite = engine.scene.Create<Sprite>(nullptr, "S", test::kRed, 0);
  TextMesh& text = engine.scene.Create<TextMesh>(nullptr, "T", "Level 1", 6.0f);

  void SetUp() override { backend.presentation().renderEveryFrame = true; }
  int DrawnAfterFrames(int n) {
    backend.RunFrames(n);
    return backend.presentation().framesDrawn();
  }
};

TEST_F(RedrawTest, StillSceneIsDrawnOnceAndEveryChangeDrawsAgain) {
  EXPECT_EQ(DrawnAfterFrames(10), 1);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"move", [&] { sprite.localPosition.x += 0.5f; }},
      {"tint", [&] { sprite.color.a = 0.5f; }},
      {"text", [&] { text.text = "Level 2"; }},
      {"hide", [&] { text.SetActive(false); }},
      {"lost picture", [&] { backend.presentation().Invalidate(); }},
  };
  int drawn = 1;
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(DrawnAfterFrames(5), ++drawn) << what;
  }
}

// Each change is drawn only where it happened, and the surface then holds exactly what a whole
// frame draws: what moved is gone from where it was, what lies under and over it shows again.
TEST_F(RedrawTest, DrawingOnlyTheChangesGivesThePixelsOfAWholeFrame) {
  Sprite& blue = engine.scene.Create<Sprite>(nullptr, "Blue", test::kBlue, 1);
  Sprite& green = engine.scene.Create<Sprite>(nullptr, "Green", test::kGreen, 2);
  Sprite& halves = engine.scene.Create<Sprite>(nullptr, "Halves", test::kHalves, 0);
  sprite.localScale = {2, 2, 1};
  blue.localPosition = {0.8f, 0.6f, 0};
  green.localPosition = {-2, -3, 0};
  green.localRotation = 20;
  halves.localPosition = {-3, 4, 0};
  text.localPosition = {0, -5, 0};
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a sprite moves over another", [&] { blue.localPosition.x -= 0.37f; }},
      {"a sprite fades", [&] { sprite.color.a = 0.4f; }},
      {"a text changes", [&] { text.text = "Level 12"; }},
      {"a text moves away", [&] { text.localPosition.y += 1.3f; }},
      {"a sprite goes", [&] { blue.SetActive(false); }},
      {"a sprite comes back", [&] { blue.SetActive(true); }},
      {"overlapping sprites swap places in the order", [&] { blue.sortingOrder = -1; }},
      {"a turned sprite turns", [&] { green.localRotation += 7; }},
      {"a sprite is stretched while it grows", [&] { halves.localScale = {1.37f, 1.1f, 1}; }},
      {"a sprite is flipped", [&] { halves.localScale.x = -1.37f; }},
      {"a new sprite comes over the others", [&] {
         engine.scene.Create<Sprite>(nullptr, "New", test::kGreen, 5).localPosition = {0.5f, 0.5f, 0};
       }},
  };
  backend.RunFrames(2);
  SDL_Surface* screen = backend.screen().surface();
  const std::size_t bytes = static_cast<std::size_t>(screen->pitch) * static_cast<std::size_t>(screen->h);
  std::vector<Uint8> partly(bytes);
  for (const auto& [what, change] : changes) {
    change();
    backend.RunFrame();
    EXPECT_LT(backend.presentation().pass().redrawnPixels(), 0.5 * screen->w * screen->h) << what << ": drawn whole";
    std::memcpy(partly.data(), screen->pixels, bytes);
    backend.presentation().RenderNow();
    EXPECT_EQ(0, std::memcmp(partly.data(), screen->pixels, bytes)) << what;
  }
}

TEST_F(RedrawTest, ScreenshotOfStillSceneIsStillTaken) {
  DrawnAfterFrames(3);
  const std::string shot = art.folder() + "/still.png";
  backend.ScreenshotAt(backend.frame() + 1, shot);
  backend.RunFrame();
  EXPECT_TRUE(std::filesystem::exists(shot));
}

// Nothing that lies wholly under an opaque picture is drawn: under one filling the view, and
// under the opaque box of a smaller one.
TEST_F(RedrawTest, NothingUnderAnOpaquePictureIsDrawn) {
  text.SetActive(false);
  Sprite& below = engine.scene.Create<Sprite>(nullptr, "Below", test::kBlue, -1);
  Sprite& above = engine.scene.Create<Sprite>(nullptr, "Above", test::kGreen, 1);
  sprite.localScale = {40, 40, 1};  // the red square over the whole view
  backend.RunFrames(2);
  EXPECT_EQ(backend.presentation().pass().drawn(), 2) << "the red cover and the green square over it";
  EXPECT_TRUE(test::Near(test::PixelAt(backend.screen().surface(), 5, 5), test::kRedRgb));
  sprite.color.a = 0.5f;  // a see-through cover hides nothing
  backend.RunFrame();
  EXPECT_EQ(backend.presentation().pass().drawn(), 3);
  sprite.color.a = 1;
  sprite.localScale = {2, 2, 1};  // an opaque picture that leaves part of the view free
  backend.RunFrame();
  EXPECT_EQ(backend.presentation().pass().drawn(), 2) << "the blue square lies wholly under the red one";
  below.localPosition.x = 1.2f;  // half out from under it
  backend.RunFrame();
  EXPECT_EQ(backend.presentation().pass().drawn(), 3);
  EXPECT_TRUE(test::Near(test::PixelAt(backend.screen().surface(), 0, 0), test::BackgroundRgb()));
  const Vec2 peeking = backend.ScreenPointOf({1.5f, 0, 0});
  EXPECT_TRUE(test::Near(test::PixelAt(backend.screen().surface(), static_cast<int>(peeking.x), static_cast<int>(peeking.y)),
                         test::kBlueRgb));
  (void)above;
}

// Pictures no frame draws for a while may be dropped (a full-screen one as soon as it is out of
// sight, others once the idle ones are many); shown again, they are drawn, made again if they
// went, not as the placeholder of a stale handle.
TEST_F(RedrawTest, PictureDroppedAfterAWhileIsMadeAgainWhenShownAgain) {
  text.SetActive(false);
  Sprite& mover = engine.scene.Create<Sprite>(nullptr, "Mover", test::kBlue, 1);
  mover.localPosition = {3, 3, 0};
  const struct {
    const char* what;
    float scale;
    int framesHidden;
  } cases[] = {{"small picture", 1, 300}, {"full-screen picture", 40, 3}};
  for (const auto& c : cases) {
    sprite.localScale = {c.scale, c.scale, 1};
    DrawnAfterFrames(2);
    sprite.SetActive(false);
    for (int i = 0; i < c.framesHidden; ++i) {  // every frame changes, so every frame is presented
      mover.localPosition.x = 3 + 0.01f * static_cast<float>(i % 2);
      backend.RunFrame();
    }
    sprite.SetActive(true);
    backend.RunFrame();
    const Vec2 at = backend.ScreenPointOf(sprite.position());
    EXPECT_TRUE(test::Near(test::PixelAt(backend.screen().surface(), static_cast<int>(at.x), static_cast<int>(at.y)),
                           test::kRedRgb))
        << c.what;
  }
}

// A stretched picture drawn from a copy stretched ahead has SDL's own stretched pixels, and a
// copy never outlives its picture: a picture made again, even where the old one lay in memory,
// is stretched again.
TEST(StretchedCopiesTest, HoldSdlsStretchedPixelsAndFollowTheirPicture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(r, nullptr);
  auto picture = [&](Uint8 red, Uint8 blue) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, red, Uint8(x * 50), blue, Uint8(60 + y * 90));
      }
    }
    // Made as SDL makes a texture first and fills it next: a picture made right after another
    // went then tends to take its place in memory.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 5, 3);
    SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(t, 200, 255, 120);
    return t;
  };
  auto pixels = [&] { return std::vector<Uint8>(static_cast<Uint8*>(surface->pixels), static_cast<Uint8*>(surface->pixels) + surface->pitch * surface->h); };
  auto clear = [&] {
    SDL_SetRenderDrawColor(r, 30, 90, 150, 255);
    SDL_RenderClear(r);
  };
  const SDL_Rect at{3, 4, 37, 22};
  SdlStretchedCopies copies(r);
  auto drawCopy = [&](SDL_Texture* t) {
    clear();
    const SdlStretchedCopies::Copy copy = copies.Get(t, at.w, at.h);
    if (!copy.texture) return false;
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy.texture, 200, 255, 120);
    SDL_RenderCopy(r, copy.texture, &copy.part, &at);
    copies.EndFrame();
    return true;
  };
  SDL_Texture* first = picture(255, 0);
  clear();
  SDL_RenderCopy(r, first, nullptr, &at);
  const std::vector<Uint8> sdls = pixels();
  for (std::uint64_t frame = 0; frame < SdlStretchedCopies::kSteadyFrames + 2; ++frame) {  // scratch, then kept
    ASSERT_TRUE(drawCopy(first));
    EXPECT_EQ(pixels(), sdls) << "frame " << frame;
  }
  SDL_DestroyTexture(first);
  SDL_Texture* second = picture(0, 255);
  clear();
  SDL_RenderCopy(r, second, nullptr, &at);
  const std::vector<Uint8> expected = pixels();
  ASSERT_TRUE(drawCopy(second));
  EXPECT_EQ(pixels(), expected) << "the copy of the picture that went";
  SDL_DestroyTexture(second);
  copies.Clear();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// A 3 x 2 picture with distinct pixels.
SDL_Surface* Picture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  for (int i = 0; i < 3 * 2 * 4; ++i) static_cast<Uint8*>(s->pixels)[(i / 12) * s->pitch + i % 12] = Uint8(i * 7);
  return s;
}

TEST(PictureCacheTest, GivesBackStoredPictureAndRefusesWhatDoesNotFit) {
  const std::string folder = test::TestArt().folder() + "-cache";
  PictureCache cache;
  cache.SetFolder(folder);
  const std::uint64_t digest = PictureCache::Digest("<svg>one</svg>");
  SDL_Surface* stored = Picture();
  cache.Store(7, 4, 2, digest, stored);
  SDL_Surface* back = cache.Load(7, 4, 2, digest);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 3);
  EXPECT_EQ(back->h, 2);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(0, std::memcmp(static_cast<Uint8*>(back->pixels) + y * back->pitch,
                             static_cast<Uint8*>(stored->pixels) + y * stored->pitch, 12));
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(stored);

  EXPECT_EQ(cache.Load(7, 4, 2, PictureCache::Digest("<svg>two</svg>")), nullptr) << "the art changed";
  EXPECT_EQ(cache.Load(7, 5, 2, digest), nullptr) << "another size";
  const std::string file = folder + "/7-4x2.rgba";
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, size - 1);
  EXPECT_EQ(cache.Load(7, 4, 2, digest), nullptr) << "cut short";
  std::ofstream(file, std::ios::binary) << "LPPIX01\n" << std::string(40, '\xff');
  EXPECT_EQ(cache.Load(7, 4, 2, digest), nullptr) << "garbage";
  PictureCache off;
  EXPECT_EQ(off.Load(7, 4, 2, digest), nullptr) << "no folder";
  std::filesystem::remove_all(folder);
}

// The cache on disk stays bounded: older screen sizes go, and nothing that is not the cache's
// own is touched, not even through a link.
class PictureCacheLimitsTest : public ::testing::Test {
 protected:
  std::filesystem::path root = test::TestArt().folder() + "-pictures";
  std::filesystem::path outside = test::TestArt().folder() + "-outside";
  std::filesystem::file_time_type start = std::filesystem::file_time_type::clock::now();

  // A file of `bytes` bytes, made `age` minutes ago (its folder too, when it is a size folder).
  std::filesystem::path Put(const std::filesystem::path& file, int bytes, int age) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'p');
    const auto when = start - std::chrono::minutes(age);
    std::filesystem::last_write_time(file, when);
    std::filesystem::last_write_time(file.parent_path(), when);
    return file;
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
    std::filesystem::remove_all(outside);
  }
};

TEST_F(PictureCacheLimitsTest, KeepsTheNewestSizesAndOnlyRemovesItsOwnFiles) {
  const auto oldest = Put(root / "100x100" / "1-10x10.rgba", 100, 30);
  const auto foreign = Put(root / "100x100" / "notes.txt", 10, 30);
  const auto older = Put(root / "200x200" / "1-10x10.rgba", 100, 20);
  const auto half = Put(root / "200x200" / "2-10x10.rgba.part", 50, 20);
  const auto newer = Put(root / "300x300" / "1-10x10.rgba", 100, 10);
  const auto other = Put(root / "mine" / "1-10x10.rgba", 100, 40);
  const auto linked = Put(outside / "1-10x10.rgba", 100, 50);
  std::filesystem::create_directory_symlink(outside, root / "50x50");
  const auto leftover = Put(root / "400x400" / "3-10x10.rgba.part", 50, 0);

  PictureCache cache;
  cache.UseSizeFolder(root.string(), 400, 400);
  EXPECT_EQ(cache.folder(), (root / "400x400").string());
  const std::pair<std::filesystem::path, bool> expected[] = {
      {oldest, false}, {foreign, true}, {older, false}, {half, false}, {root / "200x200", false},
      {newer, true},   {other, true},   {linked, true},  {root / "50x50", true}, {leftover, false},
  };
  for (const auto& [path, kept] : expected) {
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(path)), kept) << path;
  }
}

TEST_F(PictureCacheLimitsTest, ByteCapDropsOlderSizesThenOldestPicturesThenRefusesMore) {
  const auto other = Put(root / "200x200" / "1-10x10.rgba", 100, 5);
  const auto oldest = Put(root / "300x300" / "1-10x10.rgba", 100, 30);
  const auto newest = Put(root / "300x300" / "2-10x10.rgba", 100, 10);
  PictureCache cache;
  const std::size_t picture = 24 + 3 * 2 * 4;  // header and pixels of the 3 x 2 picture
  cache.UseSizeFolder(root.string(), 300, 300, {.folders = 3, .bytes = 100 + picture});
  EXPECT_FALSE(std::filesystem::exists(other)) << "another size over the cap";
  EXPECT_FALSE(std::filesystem::exists(oldest));
  EXPECT_TRUE(std::filesystem::exists(newest));

  SDL_Surface* s = Picture();
  const std::uint64_t digest = PictureCache::Digest("<svg/>");
  cache.Store(5, 3, 2, digest, s);
  cache.Store(6, 3, 2, digest, s);
  SDL_FreeSurface(s);
  SDL_Surface* fits = cache.Load(5, 3, 2, digest);
  EXPECT_NE(fits, nullptr);
  SDL_FreeSurface(fits);
  EXPECT_EQ(cache.Load(6, 3, 2, digest), nullptr) << "past the cap";
}

TEST_F(PictureCacheLimitsTest, NameTakenByALinkOrAFileTurnsTheCacheOff) {
  Put(outside / "keep.txt", 1, 0);
  std::filesystem::create_directories(root);
  std::filesystem::create_directory_symlink(outside, root / "10x10");
  PictureCache cache;
  cache.UseSizeFolder(root.string(), 10, 10);
  EXPECT_EQ(cache.folder(), "");
  SDL_Surface* s = Picture();
  cache.Store(1, 3, 2, PictureCache::Digest("x"), s);
  SDL_FreeSurface(s);
  EXPECT_FALSE(std::filesystem::exists(outside / "1-3x2.rgba"));
}

}  // namespace
}  // namespace eng
