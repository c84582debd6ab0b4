// Turned copies of sprite pictures for SDL's software renderer, one per picture, size, flip and
// step of angle, made once and kept: the software renderer otherwise turns a picture through
// temporary surfaces every time it is drawn (the swaying lily pads, every frame).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/Renderer.h"

namespace eng {

class SdlTurnedPictures {
 public:
  // Angles are rounded to this step (degrees): a smaller turn than this does not show.
  static constexpr float kStep = 1.0f;
  // Pixels kept in all; past it the pictures drawn least recently go.
  static constexpr std::size_t kMaxBytes = std::size_t{24} << 20;

  struct Turned {
    SDL_Texture* texture = nullptr;
    // Where the pivot lies in the turned picture, in its pixels.
    SDL_FPoint pivot{};
  };

  explicit SdlTurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTurnedPictures() { Clear(); }
  SdlTurnedPictures(const SdlTurnedPictures&) = delete;
  SdlTurnedPictures& operator=(const SdlTurnedPictures&) = delete;

  // The picture `id` (whose texture is `source`) drawn at `size`, flipped, then turned by
  // `rotation` degrees counter-clockwise about `center` (pixels from its top-left corner).
  // Null texture when none can be made: the caller then draws it turned itself.
  Turned Get(TextureId id, SDL_Texture* source, int width, int height, int flip, float rotation, SDL_FPoint center);
  // Counts a frame, for choosing which pictures go when the cache is full.
  void EndFrame() { ++frame_; }
  // Drops every turned picture (their sources are gone or changed).
  void Clear();

 private:
  struct Entry {
    Turned turned;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };
  void MakeRoom(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace eng
