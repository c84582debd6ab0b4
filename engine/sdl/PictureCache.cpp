// The file, named after the sprite and the size asked for: an 8-byte mark, the picture's width
// and height (32 bits each), the SVG digest (64 bits), then the pixels row by row, 4 bytes each. Written to a temporary name and renamed, so a run that stops
// half-way leaves no half file under the real name.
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
  // Past the cap the picture is simply made again next time.
  const std::uintmax_t size = kHeader + static_cast<std::uintmax_t>(rgba->w) * static_cast<std::uintmax_t>(rgba->h) * 4;
  if (bytes_.fetch_add(size) + size > cap_) {
    bytes_ -= size;
    if (rgba != picture) SDL_FreeSurface(rgba);
    return;
  }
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
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    bytes_ -= size;
  }
  if (rgba != picture) SDL_FreeSurface(rgba);
  static_assert(kHeader == 24);
}

}  // namespace eng
