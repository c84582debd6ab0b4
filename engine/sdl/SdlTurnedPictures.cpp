// A turned picture is drawn once into a transparent target texture just large enough for it,
// with blending off, so that it holds exactly the pixels a turned copy would bring; drawing it
// later is a plain blended copy at its own size.
#include "engine/sdl/SdlTurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

std::uint64_t KeyOf(TextureId id, int width, int height, int flip, int step) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 40) ^
         (static_cast<std::uint64_t>(width & 0xfff) << 28) ^ (static_cast<std::uint64_t>(height & 0xfff) << 16) ^
         (static_cast<std::uint64_t>(flip & 3) << 14) ^ static_cast<std::uint64_t>(step & 0x3fff);
}

}  // namespace

void SdlTurnedPictures::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.turned.texture);
  entries_.clear();
  bytes_ = 0;
}

void SdlTurnedPictures::MakeRoom(std::size_t bytes) {
  while (!entries_.empty() && bytes_ + bytes > kMaxBytes) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    SDL_DestroyTexture(oldest->second.turned.texture);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

SdlTurnedPictures::Turned SdlTurnedPictures::Get(TextureId id, SDL_Texture* source, int width, int height, int flip,
                                                 float rotation, SDL_FPoint center) {
  const int step = static_cast<int>(std::lround(std::remainder(rotation, 360.0f) / kStep));
  const std::uint64_t key = KeyOf(id, width, height, flip, step);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUse = frame_;
    return it->second.turned;
  }
  // The box the turned rectangle covers, about the pivot: the union of the boxes of both senses
  // of turning holds it whichever way SDL turns.
  const double a = static_cast<double>(step) * kStep * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (double sense : {1.0, -1.0}) {
    for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
      const double x = cx * width - center.x, y = cy * height - center.y;
      const double tx = x * c - sense * y * s, ty = sense * x * s + y * c;
      x0 = std::min(x0, tx), x1 = std::max(x1, tx), y0 = std::min(y0, ty), y1 = std::max(y1, ty);
    }
  }
  constexpr int kMargin = 2;  // the smoothed edge
  const int left = static_cast<int>(std::ceil(-x0)) + kMargin, top = static_cast<int>(std::ceil(-y0)) + kMargin;
  const int w = left + static_cast<int>(std::ceil(x1)) + kMargin, h = top + static_cast<int>(std::ceil(y1)) + kMargin;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (bytes > kMaxBytes / 4) return {};  // too big to be worth keeping
  MakeRoom(bytes);
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return {};
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return {};
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  const SDL_FRect dst{static_cast<float>(left) - center.x, static_cast<float>(top) - center.y,
                      static_cast<float>(width), static_cast<float>(height)};
  // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, source, nullptr, &dst, -static_cast<double>(step) * kStep, &center,
                    static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  const Turned turned{target, {static_cast<float>(left), static_cast<float>(top)}};
  entries_[key] = Entry{turned, bytes, frame_};
  bytes_ += bytes;
  return turned;
}

}  // namespace eng
