// Turned copies of sprite pictures for SDL's software renderer, one per picture, size, flip and
// step of angle, turned by our own code into pictures that are kept and reused: SDL's software
// renderer turns a picture through temporary surfaces every time it is drawn (the swaying lily
// pads, every frame), and a new angle would cost a new picture.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class SdlTurnedPictures {
 public:
  // Angles are rounded to this step (degrees): a smaller turn than this does not show.
  static constexpr float kStep = 1.0f;
  // Pixels kept in all by default; past it the pictures drawn least recently go.
  static constexpr std::size_t kMaxBytes = std::size_t{24} << 20;

  struct Turned {
    SDL_Texture* texture = nullptr;
    // Where the pivot lies in the turned picture, in its pixels.
    SDL_FPoint pivot{};
  };

  explicit SdlTurnedPictures(SDL_Renderer* renderer, std::size_t maxBytes = kMaxBytes);
  ~SdlTurnedPictures() { Clear(); }
  SdlTurnedPictures(const SdlTurnedPictures&) = delete;
  SdlTurnedPictures& operator=(const SdlTurnedPictures&) = delete;

  // `source` (width x height) flipped, then turned by `rotation` degrees counter-clockwise about
  // `center` (pixels from its top-left corner), as SDL would draw it turned. Null texture when
  // none can be made: the caller then draws it turned itself.
  Turned Get(SDL_Texture* source, int width, int height, int flip, float rotation, SDL_FPoint center);
  // Counts a frame, for choosing which pictures go when the cache is full.
  void EndFrame() { ++frame_; }
  // Drops every turned picture (their sources are gone or changed).
  void Clear();

 private:
  struct Entry {
    Turned turned;
    int side = 0;
    std::uint64_t lastUse = 0;
  };
  // A source picture's own pixels, read back once.
  struct Source {
    std::uint64_t serial = 0;
    int width = 0, height = 0;
    std::uint64_t lastUse = 0;
    std::vector<Uint32> pixels;
  };
  const Source* SourceOf(SDL_Texture* source, int width, int height);
  void Turn(const Source& source, int flip, int step, SDL_FPoint center, int side);
  void MakeRoom(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::size_t maxBytes_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  // The pictures turned lately; the one used longest ago gives its place (and its buffer).
  std::array<Source, 16> sources_{};
  std::vector<Uint32> turned_;
};

}  // namespace eng
