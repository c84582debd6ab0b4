// The file, named after the sprite and the size asked for (and, for a part of a picture, where
// the part lies): an 8-byte mark, the picture's width and height (32 bits each), the SVG digest
// (64 bits), then the pixels row by row, 4 bytes each. Written to a temporary name and renamed,
// so a run that stops half-way leaves no half file under the real name.
#include "engine/sdl/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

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

// A size folder is named "<width>x<height>"; nothing else under the root is ours.
bool IsSizeName(const std::string& name) {
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.size() <= 5 && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const auto x = name.find('x');
  return x != std::string::npos && digits(std::string_view(name).substr(0, x)) &&
         digits(std::string_view(name).substr(x + 1));
}

bool IsPictureName(const std::string& name) { return name.ends_with(".rgba") || name.ends_with(".rgba.part"); }

fs::file_type TypeOf(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();  // a link is a link, whatever it points at
}

struct Entry {
  fs::path path;
  fs::file_time_type time;
  std::uintmax_t bytes = 0;
};

// The picture files in a folder (plain files only), oldest first.
std::vector<Entry> PicturesIn(const fs::path& folder) {
  std::vector<Entry> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsPictureName(it->path().filename().string()) || TypeOf(it->path()) != fs::file_type::regular) continue;
    std::error_code e;
    Entry entry{it->path(), fs::last_write_time(it->path(), e), fs::file_size(it->path(), e)};
    if (!e) out.push_back(std::move(entry));
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  return out;
}

std::uintmax_t BytesOf(const std::vector<Entry>& files) {
  std::uintmax_t total = 0;
  for (const Entry& f : files) total += f.bytes;
  return total;
}

// Removes the pictures of a size folder, then the folder if nothing else is left in it.
void RemoveSizeFolder(const fs::path& folder) {
  std::error_code ec;
  for (const Entry& f : PicturesIn(folder)) fs::remove(f.path, ec);
  fs::remove(folder, ec);  // refuses a folder that is not empty
}

}  // namespace

void PictureCache::SetFolder(std::string folder) {
  folder_ = std::move(folder);
  cap_ = UINTMAX_MAX;
  bytes_ = 0;
}

void PictureCache::UseSizeFolder(const std::string& root, int width, int height, Limits limits) {
  SetFolder(root.empty() ? "" : root + "/" + std::to_string(width) + "x" + std::to_string(height));
  if (folder_.empty()) return;
  cap_ = limits.bytes;
  const fs::path current(folder_);
  const fs::file_type type = TypeOf(current);
  if (type != fs::file_type::not_found && type != fs::file_type::directory) {
    folder_.clear();  // something else holds the name: no cache rather than writing through it
    return;
  }
  std::error_code ec;
  if (type == fs::file_type::directory) fs::last_write_time(current, fs::file_time_type::clock::now(), ec);

  // This size first: files left half-written go, then the oldest pictures while over the cap.
  std::uintmax_t total = 0;
  for (const Entry& f : PicturesIn(current)) {
    if (f.path.extension() == ".part") {
      fs::remove(f.path, ec);
    } else {
      total += f.bytes;
    }
  }
  for (const Entry& f : PicturesIn(current)) {
    if (total <= cap_) break;
    if (fs::remove(f.path, ec)) total -= f.bytes;
  }

  // The other sizes, newest first: kept while they fit in the count and the cap.
  std::vector<Entry> others;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->path() == current || !IsSizeName(name) || TypeOf(it->path()) != fs::file_type::directory) continue;
    std::error_code e;
    Entry entry{it->path(), fs::last_write_time(it->path(), e), 0};
    if (!e) others.push_back(std::move(entry));
  }
  std::sort(others.begin(), others.end(), [](const Entry& a, const Entry& b) { return a.time > b.time; });
  int kept = 1;
  bool full = false;
  for (const Entry& folder : others) {
    const std::uintmax_t bytes = BytesOf(PicturesIn(folder.path));
    full = full || kept >= limits.folders || total + bytes > cap_;
    if (full) {
      RemoveSizeFolder(folder.path);
    } else {
      total += bytes;
      ++kept;
    }
  }
  bytes_ = total;
}

std::uint64_t PictureCache::Digest(std::string_view svgText) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : svgText) h = (h ^ c) * 1099511628211ULL;
  return (h ^ svgText.size()) * 1099511628211ULL;
}

std::string PictureCache::PathOf(int spriteId, int width, int height, const SDL_Rect& part) const {
  std::string path = folder_ + "/" + std::to_string(spriteId) + "-" + std::to_string(width) + "x" + std::to_string(height);
  // A part (the visible middle of a picture wider than the screen) is named after where it lies.
  if (part.x != 0 || part.y != 0 || part.w != width || part.h != height) {
    path += "-" + std::to_string(part.x) + "-" + std::to_string(part.y) + "-" + std::to_string(part.w) + "x" +
            std::to_string(part.h);
  }
  return path + ".rgba";
}

namespace {

// Opens a picture file and reads its header; false when it is not one made from this digest.
bool OpenPicture(File& file, const std::string& path, std::uint64_t digest, Header& h) {
  file.f = std::fopen(path.c_str(), "rb");
  if (!file.f) return false;
  char mark[sizeof(kMark)];
  return std::fread(mark, 1, sizeof(mark), file.f) == sizeof(mark) && std::memcmp(mark, kMark, sizeof(kMark)) == 0 &&
         std::fread(&h.width, 4, 1, file.f) == 1 && std::fread(&h.height, 4, 1, file.f) == 1 &&
         std::fread(&h.digest, 8, 1, file.f) == 1 && h.digest == digest && h.width > 0 && h.height > 0;
}

// Reads the rows of a picture after its header: exactly the pixels, nothing after them (a
// longer file is not ours either).
bool ReadRows(File& file, const Header& h, Uint8* pixels, int pitch) {
  const std::size_t row = std::size_t{h.width} * 4;
  for (std::uint32_t y = 0; y < h.height; ++y) {
    if (std::fread(pixels + static_cast<std::ptrdiff_t>(y) * pitch, 1, row, file.f) != row) return false;
  }
  return std::fgetc(file.f) == EOF;
}

}  // namespace

SDL_Surface* PictureCache::Load(int spriteId, int width, int height, std::uint64_t digest) const {
  if (folder_.empty()) return nullptr;
  File file(nullptr);
  Header h{};
  // The rasterizer keeps the picture's own aspect, so its sides may fall short of the ones
  // asked for, never beyond them.
  if (!OpenPicture(file, PathOf(spriteId, width, height, SDL_Rect{0, 0, width, height}), digest, h) ||
      h.width > static_cast<std::uint32_t>(width) || h.height > static_cast<std::uint32_t>(height)) {
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(h.width), static_cast<int>(h.height), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  if (s && !ReadRows(file, h, static_cast<Uint8*>(s->pixels), s->pitch)) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return s;
}

bool PictureCache::Load(int spriteId, int width, int height, std::uint64_t digest, const SDL_Rect& part,
                        Uint8* pixels, int pitch) const {
  if (folder_.empty()) return false;
  File file(nullptr);
  Header h{};
  // A part is stored at exactly its size.
  return OpenPicture(file, PathOf(spriteId, width, height, part), digest, h) &&
         h.width == static_cast<std::uint32_t>(part.w) && h.height == static_cast<std::uint32_t>(part.h) &&
         ReadRows(file, h, pixels, pitch);
}

void PictureCache::Store(int spriteId, int width, int height, std::uint64_t digest, SDL_Surface* picture) const {
  if (folder_.empty() || !picture) return;
  SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                          ? picture
                          : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  Write(PathOf(spriteId, width, height, SDL_Rect{0, 0, width, height}), rgba->w, rgba->h, digest,
        static_cast<const Uint8*>(rgba->pixels), rgba->pitch, nullptr);
  if (rgba != picture) SDL_FreeSurface(rgba);
}

void PictureCache::Store(int spriteId, int width, int height, std::uint64_t digest, const SDL_Rect& part,
                         const Uint8* pixels, int pitch, const int* shifts) const {
  if (folder_.empty()) return;
  Write(PathOf(spriteId, width, height, part), part.w, part.h, digest, pixels, pitch, shifts);
}

void PictureCache::Write(const std::string& path, int w, int h, std::uint64_t digest, const Uint8* pixels,
                         int pitch, const int* shifts) const {
  if (w <= 0 || h <= 0) return;
  // Past the cap the picture is simply made again next time.
  const std::uintmax_t size = kHeader + static_cast<std::uintmax_t>(w) * static_cast<std::uintmax_t>(h) * 4;
  if (bytes_.fetch_add(size) + size > cap_) {
    bytes_ -= size;
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::string temporary = path + ".part";
  bool ok = false;
  {
    File file(std::fopen(temporary.c_str(), "wb"));
    const Header header{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), digest};
    ok = file.f && std::fwrite(kMark, 1, sizeof(kMark), file.f) == sizeof(kMark) &&
         std::fwrite(&header.width, 4, 1, file.f) == 1 && std::fwrite(&header.height, 4, 1, file.f) == 1 &&
         std::fwrite(&header.digest, 8, 1, file.f) == 1;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<Uint8> rgba(shifts ? row : 0);
    for (int y = 0; y < h && ok; ++y) {
      const Uint8* from = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
      if (shifts) {
        for (int x = 0; x < w; ++x) {
          Uint32 v;
          std::memcpy(&v, from + x * 4, 4);
          for (int c = 0; c < 4; ++c) rgba[static_cast<std::size_t>(x) * 4 + c] = static_cast<Uint8>(v >> shifts[c]);
        }
        from = rgba.data();
      }
      ok = std::fwrite(from, 1, row, file.f) == row;
    }
    if (file.f && std::fclose(file.f) != 0) ok = false;
    file.f = nullptr;
  }
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    bytes_ -= size;
  }
  static_assert(kHeader == 24);
}

}  // namespace eng
