// A turned picture is sampled from its source's pixels (read back once) with bilinear
// filtering, as SDL's smooth turning does, into a square about the pivot: every angle of one
// picture has the same size, so when the cache is full the angle drawn least recently hands its
// texture to the new one and steady play makes no new pictures.
#include "engine/sdl/SdlTurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sdl/BareCopy.h"
#include "engine/sdl/TextureSerial.h"

namespace eng {
namespace {

std::uint64_t KeyOf(std::uint64_t serial, int width, int height, int flip, int step) {
  return (serial << 40) ^ (static_cast<std::uint64_t>(width & 0xfff) << 28) ^
         (static_cast<std::uint64_t>(height & 0xfff) << 16) ^ (static_cast<std::uint64_t>(flip & 3) << 14) ^
         static_cast<std::uint64_t>(step & 0x3fff);
}

constexpr int kMargin = 2;  // the smoothed edge

}  // namespace

SdlTurnedPictures::SdlTurnedPictures(SDL_Renderer* renderer, std::size_t maxBytes)
    : renderer_(renderer), maxBytes_(maxBytes) {
  // Buckets for every picture the cache holds at once, so that it never rehashes in play.
  entries_.reserve(1024);
}

void SdlTurnedPictures::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.turned.texture);
  entries_.clear();
  bytes_ = 0;
  for (Source& source : sources_) source.serial = 0;
}

void SdlTurnedPictures::MakeRoom(std::size_t bytes) {
  while (!entries_.empty() && bytes_ + bytes > maxBytes_) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    SDL_DestroyTexture(oldest->second.turned.texture);
    bytes_ -= static_cast<std::size_t>(oldest->second.side) * static_cast<std::size_t>(oldest->second.side) * 4;
    entries_.erase(oldest);
  }
}

const SdlTurnedPictures::Source* SdlTurnedPictures::SourceOf(SDL_Texture* texture, int width, int height) {
  const std::uint64_t serial = TextureSerial(texture);
  Source* slot = &sources_[0];
  for (Source& source : sources_) {
    if (source.serial == serial && source.width == width && source.height == height) {
      source.lastUse = frame_;
      return &source;
    }
    if (source.lastUse < slot->lastUse || source.serial == 0) slot = &source;
  }
  // Read back through a target: only the renderer knows a static texture's pixels.
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return nullptr;
  slot->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const bool ok = BareCopy(renderer_, texture, target, nullptr, slot->pixels.data(), width * 4);
  SDL_DestroyTexture(target);
  slot->serial = ok ? serial : 0;
  if (!ok) return nullptr;
  slot->width = width;
  slot->height = height;
  slot->lastUse = frame_;
  return slot;
}

void SdlTurnedPictures::Turn(const Source& source, int flip, int step, SDL_FPoint center, int side) {
  turned_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
  const double angle = static_cast<double>(step) * kStep * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
  const int w = source.width, h = source.height;
  const float pivot = static_cast<float>(side) / 2;
  const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  // A pixel outside the picture is clear: the turned edge fades out as SDL's smoothed one.
  auto at = [&](int x, int y) -> Uint32 {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return source.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < side; ++y) {
    const float v = static_cast<float>(y) + 0.5f - pivot;
    for (int x = 0; x < side; ++x) {
      const float u = static_cast<float>(x) + 0.5f - pivot;
      // Back from the screen into the flipped picture (turned counter-clockwise, y down), then
      // into the picture's own pixels, whose centres lie half a pixel in.
      float fx = u * c - v * s + center.x, fy = u * s + v * c + center.y;
      if (flipX) fx = static_cast<float>(w) - fx;
      if (flipY) fy = static_cast<float>(h) - fy;
      fx -= 0.5f, fy -= 0.5f;
      if (fx <= -1 || fy <= -1 || fx >= static_cast<float>(w) || fy >= static_cast<float>(h)) continue;
      const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
      const int ex = static_cast<int>((fx - static_cast<float>(x0)) * 256), ey = static_cast<int>((fy - static_cast<float>(y0)) * 256);
      const Uint32 p00 = at(x0, y0), p01 = at(x0 + 1, y0), p10 = at(x0, y0 + 1), p11 = at(x0 + 1, y0 + 1);
      Uint32 out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((p00 >> shift) & 0xff), b = static_cast<int>((p01 >> shift) & 0xff);
        const int d = static_cast<int>((p10 >> shift) & 0xff), e = static_cast<int>((p11 >> shift) & 0xff);
        const int top = a * 256 + (b - a) * ex, bottom = d * 256 + (e - d) * ex;
        const int value = (top * 256 + (bottom - top) * ey + (1 << 15)) >> 16;
        out |= static_cast<Uint32>(value) << shift;
      }
      turned_[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)] = out;
    }
  }
}

SdlTurnedPictures::Turned SdlTurnedPictures::Get(SDL_Texture* source, int width, int height, int flip, float rotation,
                                                 SDL_FPoint center) {
  const int step = static_cast<int>(std::lround(std::remainder(rotation, 360.0f) / kStep));
  const std::uint64_t key = KeyOf(TextureSerial(source), width, height, flip, step);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUse = frame_;
    return it->second.turned;
  }
  // A square about the pivot holding the picture at any angle.
  const float reach = std::hypot(std::max(center.x, static_cast<float>(width) - center.x),
                                 std::max(center.y, static_cast<float>(height) - center.y));
  const int side = 2 * (static_cast<int>(std::ceil(reach)) + kMargin);
  const std::size_t bytes = static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4;
  if (bytes > maxBytes_ / 4) return {};  // too big to be worth keeping
  const Source* pixels = SourceOf(source, width, height);
  if (!pixels) return {};
  Turn(*pixels, flip, step, center, side);
  const Turned placed{nullptr, {static_cast<float>(side) / 2, static_cast<float>(side) / 2}};
  if (bytes_ + bytes > maxBytes_) {
    // Full: the angle of the same size drawn least recently hands over its texture.
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.side == side && it->second.lastUse != frame_ &&
          (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse)) {
        oldest = it;
      }
    }
    if (oldest != entries_.end()) {
      auto node = entries_.extract(oldest);
      node.key() = key;
      Entry& entry = node.mapped();
      entry.lastUse = frame_;
      entry.turned.pivot = placed.pivot;
      if (SDL_UpdateTexture(entry.turned.texture, nullptr, turned_.data(), side * 4) != 0) {
        SDL_DestroyTexture(entry.turned.texture);
        bytes_ -= bytes;
        return {};
      }
      // Another angle now: a new serial, so that a stretched copy kept of the old angle is not
      // taken for it.
      SDL_SetTextureUserData(entry.turned.texture, nullptr);
      return entries_.insert(std::move(node)).position->second.turned;
    }
    MakeRoom(bytes);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, side, side);
  if (!texture) return {};
  if (SDL_UpdateTexture(texture, nullptr, turned_.data(), side * 4) != 0) {
    SDL_DestroyTexture(texture);
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const Turned turned{texture, placed.pivot};
  entries_.emplace(key, Entry{turned, side, frame_});
  bytes_ += bytes;
  return turned;
}

}  // namespace eng
