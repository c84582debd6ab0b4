// A stretch is drawn into a target texture with blending and tinting off, which makes SDL
// stretch the picture straight into it: the very pixels its own temporary surface would hold.
// Drawing the copy at its own size then blends and tints it as the stretched draw would.
#include "engine/sdl/SdlStretchedCopies.h"

#include <algorithm>
#include <cstdint>

#include "engine/sdl/BareCopy.h"
#include "engine/sdl/TextureSerial.h"

namespace eng {
namespace {

std::uint64_t KeyOf(std::uint64_t serial, int width, int height) {
  return (serial << 28) ^ (static_cast<std::uint64_t>(width & 0x3fff) << 14) ^ static_cast<std::uint64_t>(height & 0x3fff);
}

}  // namespace

void SdlStretchedCopies::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  bytes_ = 0;
  for (Scratch& s : scratch_) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s = {};
  }
  asked_.fill({});
}

void SdlStretchedCopies::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  std::size_t idle = 0;
  for (const auto& [key, entry] : entries_) {
    if (frame_ - entry.lastUse >= kKeepFrames) idle += entry.bytes;
  }
  // The copy drawn longest ago is an idle one while any is.
  while (idle > kIdleBytes) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    idle -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

bool SdlStretchedCopies::AskedSteadily(std::uint64_t key) {
  Asked* oldest = &asked_[0];
  for (Asked& a : asked_) {
    if (a.key == key && a.last != 0) {
      if (a.last + 1 < frame_) a.first = frame_;  // the run was broken
      a.last = frame_;
      return frame_ - a.first + 1 >= kSteadyFrames;
    }
    if (a.last < oldest->last) oldest = &a;
  }
  *oldest = {key, frame_, frame_};
  return false;
}

void SdlStretchedCopies::MakeRoom(std::size_t bytes) {
  while (!entries_.empty() && bytes_ + bytes > kMaxBytes) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

SDL_Texture* SdlStretchedCopies::ScratchFor(Uint32 format, int width, int height) {
  Scratch* slot = nullptr;
  for (Scratch& s : scratch_) {
    if (s.texture && s.format == format) slot = &s;
  }
  for (Scratch& s : scratch_) {
    if (!slot && !s.texture) slot = &s;
  }
  if (!slot) slot = &scratch_[0];  // more formats than slots: not seen in practice
  if (slot->format != format) {
    if (slot->texture) SDL_DestroyTexture(slot->texture);
    *slot = {};
  }
  if (slot->texture && slot->width >= width && slot->height >= height) return slot->texture;
  // Grown to the largest stretch seen, so that it is made a few times at most.
  const int w = std::max(width, slot->width), h = std::max(height, slot->height);
  if (slot->texture) SDL_DestroyTexture(slot->texture);
  *slot = {SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h), format, w, h};
  if (!slot->texture) *slot = {};
  return slot->texture;
}

bool SdlStretchedCopies::Stretch(SDL_Texture* source, SDL_Texture* target, int width, int height) const {
  const SDL_Rect dst{0, 0, width, height};
  return BareCopy(renderer_, source, target, &dst);
}

SdlStretchedCopies::Copy SdlStretchedCopies::Get(SDL_Texture* source, int width, int height) {
  if (!source || width <= 0 || height <= 0 || width > 0x3fff || height > 0x3fff ||
      static_cast<std::int64_t>(width) * height > kMaxPixels) {
    return {};
  }
  const std::uint64_t key = KeyOf(TextureSerial(source), width, height);
  const SDL_Rect part{0, 0, width, height};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUse = frame_;
    return {it->second.texture, part};
  }
  Uint32 format = 0;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
  SDL_GetTextureScaleMode(source, &scale);
  if (AskedSteadily(key)) {
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A copy of the same size left idle gives its texture and its place in the map: a lily pad
    // resting at a new angle costs no new picture.
    auto idle = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
      const Entry& x = e.second;
      return frame_ - x.lastUse >= kKeepFrames && x.width == width && x.height == height && x.format == format;
    });
    if (idle != entries_.end()) {
      auto node = entries_.extract(idle);
      node.key() = key;
      Entry& entry = node.mapped();
      entry.lastUse = frame_;
      if (Stretch(source, entry.texture, width, height)) {
        SDL_SetTextureScaleMode(entry.texture, scale);
        return {entries_.insert(std::move(node)).position->second.texture, part};
      }
      SDL_DestroyTexture(entry.texture);
      bytes_ -= entry.bytes;
    } else if (bytes <= kMaxBytes / 4) {
      MakeRoom(bytes);
      SDL_Texture* kept = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
      if (kept && Stretch(source, kept, width, height)) {
        SDL_SetTextureScaleMode(kept, scale);
        entries_[key] = Entry{kept, bytes, frame_, width, height, format};
        bytes_ += bytes;
        return {kept, part};
      }
      if (kept) SDL_DestroyTexture(kept);
    }
  }
  SDL_Texture* scratch = ScratchFor(format, width, height);
  if (!scratch || !Stretch(source, scratch, width, height)) return {};
  return {scratch, part};
}

}  // namespace eng
