// Rasterized sprite pictures kept on disk between runs, one file per sprite and pixel size, in
// a folder of the persistent data folder per screen size. A file is used only when it was made
// from the same SVG text (by digest) at the same size; a damaged or stale file reads as absent
// and is made again. The cache stays bounded: only the few most recently used size folders are
// kept, under a cap on bytes, so a window dragged through many sizes or a phone turned over and
// over does not fill the disk.
#pragma once

#include <SDL_rect.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// How much of the cache is kept.
struct PictureCacheLimits {
  int folders = 2;                                   // this size and one other (a phone turned)
  std::uintmax_t bytes = std::uintmax_t{160} << 20;  // about two phone screens of pictures
};

class PictureCache {
 public:
  using Limits = PictureCacheLimits;

  // An empty folder turns the cache off: nothing is read or written. No limits apply.
  void SetFolder(std::string folder);
  // Uses the folder of one screen size under root (empty root: off), marks it as the most
  // recently used, and removes what exceeds the limits: the older size folders beyond the
  // newest few, then older ones while the total is over the cap, and last the oldest pictures
  // of this size. Only the cache's own folders and files are removed; links are not followed.
  // Pictures stored later are refused once the cap is reached. Not to be called while
  // pictures are being stored.
  void UseSizeFolder(const std::string& root, int width, int height, Limits limits = {});
  const std::string& folder() const { return folder_; }

  // The digest a picture file is checked against.
  static std::uint64_t Digest(std::string_view svgText);
  // The stored picture (RGBA, 32 bits), or null when there is none that fits. Safe to call
  // from any thread.
  SDL_Surface* Load(int spriteId, int width, int height, std::uint64_t digest) const;
  // Reads the stored part of the picture at this size (the whole picture when the part is all
  // of it) into RGBA pixels, rows `pitch` bytes apart; false when there is none that fits,
  // and the pixels may then hold anything.
  bool Load(int spriteId, int width, int height, std::uint64_t digest, const SDL_Rect& part, Uint8* pixels,
            int pitch) const;
  // Stores the picture made for this size; a failure only means it is made again next time.
  // Safe to call from any thread (each sprite and size has its own file).
  void Store(int spriteId, int width, int height, std::uint64_t digest, SDL_Surface* picture) const;
  // Stores a part of it, from RGBA pixels, or from 32-bit pixels with the red, green, blue
  // and alpha bytes at these shifts.
  void Store(int spriteId, int width, int height, std::uint64_t digest, const SDL_Rect& part, const Uint8* pixels,
             int pitch, const int* shifts = nullptr) const;

 private:
  std::string PathOf(int spriteId, int width, int height, const SDL_Rect& part) const;
  // Writes a picture file (to a temporary name, then renamed); counts its bytes against the cap.
  void Write(const std::string& path, int w, int h, std::uint64_t digest, const Uint8* pixels, int pitch,
             const int* shifts) const;
  std::string folder_;
  std::uintmax_t cap_ = UINTMAX_MAX;
  // Bytes in the kept folders, counted up by every file stored (from any thread).
  mutable std::atomic<std::uintmax_t> bytes_{0};
};

}  // namespace eng
