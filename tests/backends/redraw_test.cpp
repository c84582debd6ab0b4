// [backends][redraw] The window's render step draws only a changed picture: a still scene is
// drawn once, and each kind of change (a move, a tint, new text, a lost window picture) draws
// it again; the on-disk picture cache gives back what was stored and refuses what does not fit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TestArt.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/PictureCache.h"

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

TEST_F(RedrawTest, ScreenshotOfStillSceneIsStillTaken) {
  DrawnAfterFrames(3);
  const std::string shot = art.folder() + "/still.png";
  backend.ScreenshotAt(backend.frame() + 1, shot);
  backend.RunFrame();
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(RedrawTest, NothingUnderAnOpaquePictureFillingTheViewIsDrawn) {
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
  EXPECT_EQ(backend.presentation().pass().drawn(), 3);
  (void)below;
  (void)above;
}

// Pictures no frame draws for a while are dropped; shown again, they are made again, not
// drawn as the placeholder of a stale handle.
TEST_F(RedrawTest, PictureDroppedAfterAWhileIsMadeAgainWhenShownAgain) {
  text.SetActive(false);
  Sprite& mover = engine.scene.Create<Sprite>(nullptr, "Mover", test::kBlue, 1);
  mover.localPosition = {3, 3, 0};
  DrawnAfterFrames(2);
  sprite.SetActive(false);
  for (int i = 0; i < 300; ++i) {  // every frame changes, so every frame is presented
    mover.localPosition.x = 3 + 0.01f * static_cast<float>(i % 2);
    backend.RunFrame();
  }
  sprite.SetActive(true);
  backend.RunFrame();
  const Vec2 at = backend.ScreenPointOf(sprite.position());
  EXPECT_TRUE(test::Near(test::PixelAt(backend.screen().surface(), static_cast<int>(at.x), static_cast<int>(at.y)),
                         test::kRedRgb));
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

}  // namespace
}  // namespace eng
