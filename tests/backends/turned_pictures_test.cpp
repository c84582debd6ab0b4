// [backends][turned] Lily pads turned by our own code look as SDL's own turning draws them, for
// every flip and sense of turning; a picture made again is turned afresh, and a full cache that
// hands an old angle's texture to a new one never shows the old angle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "engine/sdl/SdlTurnedPictures.h"
#include "engine/sdl/TextureSerial.h"

namespace eng {
namespace {

constexpr int kSide = 96;
constexpr int kW = 40, kH = 28;

class TurnedPicturesTest : public ::testing::Test {
 protected:
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);

  void TearDown() override {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
  // A picture that shows which way it is turned and flipped: a clear margin, a red left half
  // over a green right half, a blue stripe along the top, soft alpha at the edges.
  SDL_Texture* Picture(Uint8 tint) {
    std::vector<Uint32> pixels(kW * kH, 0);
    for (int y = 2; y < kH - 2; ++y) {
      for (int x = 2; x < kW - 2; ++x) {
        const Uint32 a = (x == 2 || y == 2 || x == kW - 3 || y == kH - 3) ? 128 : 255;
        const Uint32 red = x < kW / 2 ? 230 : tint, green = x < kW / 2 ? 40 : 200, blue = y < 8 ? 250 : 20;
        pixels[y * kW + x] = a << 24 | red << 16 | green << 8 | blue;
      }
    }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_UpdateTexture(t, nullptr, pixels.data(), kW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }
  std::vector<Uint8> Pixels() const {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return {p, p + surface->pitch * surface->h};
  }
  void Clear() {
    SDL_SetRenderDrawColor(r, 30, 90, 150, 255);
    SDL_RenderClear(r);
  }
  // What SDL draws for the picture turned by `degrees` (counter-clockwise) about `pivot`, placed
  // at the middle of the screen.
  std::vector<Uint8> SdlsOwn(SDL_Texture* t, float degrees, int flip, SDL_FPoint pivot) {
    Clear();
    const SDL_FRect dst{kSide / 2.0f - pivot.x, kSide / 2.0f - pivot.y, float(kW), float(kH)};
    SDL_RenderCopyExF(r, t, nullptr, &dst, -degrees, &pivot, SDL_RendererFlip(flip));
    return Pixels();
  }
  std::vector<Uint8> Ours(SdlTurnedPictures& turned, SDL_Texture* t, float degrees, int flip, SDL_FPoint pivot,
                          SDL_Texture** drawn = nullptr) {
    const SdlTurnedPictures::Turned copy = turned.Get(t, kW, kH, flip, degrees, pivot);
    EXPECT_NE(copy.texture, nullptr);
    if (drawn) *drawn = copy.texture;
    Clear();
    if (!copy.texture) return Pixels();
    int w = 0, h = 0;
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
    const SDL_FRect dst{kSide / 2.0f - copy.pivot.x, kSide / 2.0f - copy.pivot.y, float(w), float(h)};
    SDL_RenderCopyF(r, copy.texture, nullptr, &dst);
    turned.EndFrame();
    return Pixels();
  }
};

// Differences in how each rounds and samples show only along edges: most pixels are close and
// none is far off, while a wrong sense of turning or flip moves whole coloured halves.
void ExpectClose(const std::vector<Uint8>& ours, const std::vector<Uint8>& sdls, const char* what) {
  ASSERT_EQ(ours.size(), sdls.size());
  int far = 0;
  double sum = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const int d = std::abs(int(ours[i]) - int(sdls[i]));
    sum += d;
    if (d > 90) ++far;
  }
  EXPECT_LT(sum / double(ours.size()), 2.5) << what;
  EXPECT_LT(far, int(ours.size() / 200)) << what;
}

TEST_F(TurnedPicturesTest, LookAsSdlTurnsThemForEveryFlipAndSense) {
  ASSERT_NE(r, nullptr);
  SDL_Texture* t = Picture(0);
  SdlTurnedPictures turned(r);
  struct Case {
    float degrees;
    int flip;
    SDL_FPoint pivot;
  };
  const Case cases[] = {{17, SDL_FLIP_NONE, {20, 14}}, {-24, SDL_FLIP_NONE, {20, 14}},
                        {90, SDL_FLIP_NONE, {20, 14}}, {-8, SDL_FLIP_HORIZONTAL, {12, 20}},
                        {31, SDL_FLIP_VERTICAL, {30, 6}}, {-150, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, {20, 14}}};
  for (const Case& c : cases) {
    const std::string what = "angle " + std::to_string(c.degrees) + " flip " + std::to_string(c.flip);
    ExpectClose(Ours(turned, t, c.degrees, c.flip, c.pivot), SdlsOwn(t, c.degrees, c.flip, c.pivot), what.c_str());
  }
  // A turned copy drawn again is the same one.
  EXPECT_EQ(turned.Get(t, kW, kH, 0, 17.2f, {20, 14}).texture, turned.Get(t, kW, kH, 0, 17, {20, 14}).texture);
  SDL_DestroyTexture(t);
}

TEST_F(TurnedPicturesTest, FollowTheirPictureAndNeverShowAnAngleThatGaveWay) {
  ASSERT_NE(r, nullptr);
  const SDL_FPoint pivot{20, 14};
  // Room for four turned copies (54 x 54 about this pivot): a fifth angle takes the texture of
  // the one drawn least recently.
  SdlTurnedPictures turned(r, 4 * 54 * 54 * 4 + 100);
  SDL_Texture* first = Picture(0);
  // A texture handed to another angle is another picture: it gets a new serial, so that what
  // was kept about the old angle (a stretched copy of it) is not taken for the new one.
  std::map<SDL_Texture*, std::pair<float, std::uint64_t>> angles;
  int handedOver = 0;
  for (float degrees : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 10.0f, 20.0f, 60.0f, 30.0f}) {
    const std::string what = "angle " + std::to_string(degrees);
    SDL_Texture* drawn = nullptr;
    ExpectClose(Ours(turned, first, degrees, 0, pivot, &drawn), SdlsOwn(first, degrees, 0, pivot), what.c_str());
    const std::uint64_t serial = TextureSerial(drawn);
    if (auto it = angles.find(drawn); it != angles.end() && it->second.first != degrees) {
      ++handedOver;
      EXPECT_NE(it->second.second, serial) << what;
    }
    angles[drawn] = {degrees, serial};
  }
  EXPECT_GT(handedOver, 0);
  SDL_DestroyTexture(first);
  SDL_Texture* second = Picture(255);  // green half turned yellow
  ExpectClose(Ours(turned, second, 20, 0, pivot), SdlsOwn(second, 20, 0, pivot), "the picture made again");
  SDL_DestroyTexture(second);
}

}  // namespace
}  // namespace eng
