// Pictures stretched ahead of drawing for SDL's software renderer, which otherwise stretches a
// tinted or blended picture through a temporary surface it allocates and frees on every draw
// (text blocks, pictures while their size changes, turned lily pads as they breathe).
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace eng {

class SdlStretchedCopies {
 public:
  // Pixels kept in all; past it the copies drawn least recently go.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
  // Bigger stretches (a full-screen panel growing in) are left to SDL.
  static constexpr int kMaxPixels = 1 << 20;
  // Copies not drawn for this many frames are idle (their picture may be gone). They are kept
  // while together they hold no more than kIdleBytes, those drawn longest ago going first: a
  // stretch an animation comes back to (a turned lily pad breathing) is then not made again.
  static constexpr std::uint64_t kKeepFrames = 120;
  static constexpr std::size_t kIdleBytes = std::size_t{2} << 20;
  // A stretch asked for in this many frames in a row is kept.
  static constexpr std::uint64_t kSteadyFrames = 16;

  // What to copy, at its own size: `part` of `texture`.
  struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_Rect part{};
  };

  explicit SdlStretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlStretchedCopies() { Clear(); }
  SdlStretchedCopies(const SdlStretchedCopies&) = delete;
  SdlStretchedCopies& operator=(const SdlStretchedCopies&) = delete;

  // `source` stretched to width x height pixels exactly as SDL stretches it while drawing (its
  // own scale mode, untinted, unblended). A stretch asked for in every frame for a while is
  // kept, so still texts and pictures stretch once; any other (a size that changes as a
  // picture breathes) is made in a scratch picture that the next call reuses: draw it before
  // asking again. Null texture when none is made.
  Copy Get(SDL_Texture* source, int width, int height);
  // Counts a frame; now and then drops the idle copies drawn longest ago, while they are many.
  void EndFrame();
  // Drops every copy.
  void Clear();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
    int width = 0, height = 0;
    Uint32 format = 0;
  };
  bool Stretch(SDL_Texture* source, SDL_Texture* target, int width, int height) const;
  // Counts the request; true when it was asked for in each of the last kSteadyFrames frames.
  bool AskedSteadily(std::uint64_t key);
  void MakeRoom(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  // The stretches asked for lately, with the first and last frame of their run of frames; a
  // new one takes the place of the one asked for longest ago. A fixed table, so that a picture
  // whose size changes every frame costs no allocation.
  struct Asked {
    std::uint64_t key = 0, first = 0, last = 0;
  };
  std::array<Asked, 64> asked_{};
  // One scratch picture per pixel format: SDL stretches between pictures of one format only.
  struct Scratch {
    SDL_Texture* texture = nullptr;
    Uint32 format = 0;
    int width = 0, height = 0;
  };
  SDL_Texture* ScratchFor(Uint32 format, int width, int height);
  std::array<Scratch, 4> scratch_{};
};

}  // namespace eng
