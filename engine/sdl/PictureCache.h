// Rasterized sprite pictures kept on disk between runs, one file per sprite and pixel size, in
// a folder of the persistent data folder per screen size. A file is used only when it was made
// from the same SVG text (by digest) at the same size; a damaged or stale file reads as absent
// and is made again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

class PictureCache {
 public:
  // An empty folder turns the cache off: nothing is read or written.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& folder() const { return folder_; }

  // The digest a picture file is checked against.
  static std::uint64_t Digest(std::string_view svgText);
  // The stored picture (RGBA, 32 bits), or null when there is none that fits. Safe to call
  // from any thread.
  SDL_Surface* Load(int spriteId, int width, int height, std::uint64_t digest) const;
  // Stores the picture made for this size; a failure only means it is made again next time.
  // Safe to call from any thread (each sprite and size has its own file).
  void Store(int spriteId, int width, int height, std::uint64_t digest, SDL_Surface* picture) const;

 private:
  std::string PathOf(int spriteId, int width, int height) const;
  std::string folder_;
};

}  // namespace eng
