// The file, named after the sprite and the size asked for: an 8-byte mark, the picture's width
// and height (32 bits each), the SVG digest (64 bits), then the pixels row by row, 4 bytes each. Written to a temporary name and renamed, so a run that stops
// half-way leaves no half file under the real name.
#include "engine/sdl/PictureCache.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {
namespace {

constexpr char kMark[8] = {'L', 'P', 'P', 'I', 'X', '0', '1', '\n'};
constexpr std::size_t kHeader = sizeof(kMark) + 4 + 4 + 8;

struct Header {
  std::uint32_t width, height;
  std::uint64_t digest;
};

struct File {
  std::FILE* f;
  explicit File(std::FILE* file) : f(file) {}
  ~File() {
    if (f) std::fclose(f);
  }
};

}  // namespace

std::uint64_t PictureCache::Digest(std::string_view svgText) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : svgText) h = (h ^ c) * 1099511628211ULL;
  return (h ^ svgText.size()) * 1099511628211ULL;
}

std::string PictureCache::PathOf(int spriteId, int width, int height) const {
  return folder_ + "/" + std::to_string(spriteId) + "-" + std::to_string(width) + "x" + std::to_string(height) +
         ".rgba";
}

SDL_Surface* PictureCache::Load(int spriteId, int width, int height, std::uint64_t digest) const {
  if (folder_.empty()) return nullptr;
  File file(std::fopen(PathOf(spriteId, width, height).c_str(), "rb"));
  if (!file.f) return nullptr;
  char mark[sizeof(kMark)];
  Header h{};
  if (std::fread(mark, 1, sizeof(mark), file.f) != sizeof(mark) || std::memcmp(mark, kMark, sizeof(kMark)) != 0 ||
      std::fread(&h.width, 4, 1, file.f) != 1 || std::fread(&h.height, 4, 1, file.f) != 1 ||
      std::fread(&h.digest, 8, 1, file.f) != 1) {
    return nullptr;
  }
  // The rasterizer keeps the picture's own aspect, so its sides may fall short of the ones
  // asked for, never beyond them.
  if (h.digest != digest || h.width == 0 || h.height == 0 || h.width > static_cast<std::uint32_t>(width) ||
      h.height > static_cast<std::uint32_t>(height)) {
    return nullptr;
  }
  const int w = static_cast<int>(h.width), rows = static_cast<int>(h.height);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, rows, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  bool ok = true;
  for (int y = 0; y < rows && ok; ++y) {
    ok = std::fread(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch, 1, row, file.f) == row;
  }
  // Exactly the pixels, nothing after them: a longer file is not ours either.
  if (!ok || std::fgetc(file.f) != EOF) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

void PictureCache::Store(int spriteId, int width, int height, std::uint64_t digest, SDL_Surface* picture) const {
  if (folder_.empty() || !picture) return;
  SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                          ? picture
                          : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::string path = PathOf(spriteId, width, height);
  const std::string temporary = path + ".part";
  bool ok = false;
  {
    File file(std::fopen(temporary.c_str(), "wb"));
    const Header h{static_cast<std::uint32_t>(rgba->w), static_cast<std::uint32_t>(rgba->h), digest};
    ok = file.f && std::fwrite(kMark, 1, sizeof(kMark), file.f) == sizeof(kMark) &&
         std::fwrite(&h.width, 4, 1, file.f) == 1 && std::fwrite(&h.height, 4, 1, file.f) == 1 &&
         std::fwrite(&h.digest, 8, 1, file.f) == 1;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h && ok; ++y) {
      ok = std::fwrite(static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, 1, row,
                       file.f) == row;
    }
    if (file.f && std::fclose(file.f) != 0) ok = false;
    file.f = nullptr;
  }
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) std::filesystem::remove(temporary, ec);
  if (rgba != picture) SDL_FreeSurface(rgba);
  static_assert(kHeader == 24);
}

}  // namespace eng
