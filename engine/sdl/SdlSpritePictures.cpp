// Rasterizes sprite SVGs with SDL2_image at the exact on-screen size, so the art stays crisp on
// every screen. A file is read once; each size it is shown at is rasterized once, and the
// pictures one frame asks for are rasterized together on worker threads: SDL's textures are
// made on the calling thread only, the workers touch nothing but their own surfaces.
#include "engine/sdl/SdlSpritePictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteManifest.h"
#include "engine/sdl/SvgRegions.h"
#include "engine/sdl/Workers.h"

namespace eng {
namespace {

std::uint64_t SizeKey(int spriteId, int w, int h) {
  return (std::uint64_t(std::uint32_t(spriteId)) << 32) | (std::uint64_t(w) << 16) | std::uint64_t(h);
}

// The pixels of the picture behind a size key.
std::size_t PixelsOf(std::uint64_t key) { return std::size_t((key >> 16) & 0xffff) * std::size_t(key & 0xffff); }

// Whether the picture behind a size key is one of the big ones dropped soon after use.
bool Large(std::uint64_t key) { return PixelsOf(key) >= std::size_t{SdlSpritePictures::kLargePixels}; }

// What the alpha channel of a picture holds: every pixel transparent (what the rasterizer makes
// of a damaged file), or every pixel opaque but for the smoothed ring at its very edge (a
// picture that hides whatever lies under it, once that ring is off screen). Counted over rows
// y0 to y1 of RGBA pixels `height` rows high, so that bands can be counted apart.
constexpr int kEdgeRing = 2;
struct Coverage {
  bool empty = true, opaque = true;
};
Coverage CoverageOf(const Uint8* pixels, int pitch, int width, int height, int y0, int y1) {
  Coverage c;
  c.opaque = width > 2 * kEdgeRing && height > 2 * kEdgeRing;
  for (int y = y0; y < y1 && (c.empty || c.opaque); ++y) {
    const Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    const bool ringRow = y < kEdgeRing || y >= height - kEdgeRing;
    for (int x = 0; x < width; ++x) {
      const Uint8 a = row[x * 4 + 3];
      c.empty = c.empty && a == 0;
      if (!ringRow && x >= kEdgeRing && x < width - kEdgeRing) c.opaque = c.opaque && a == 255;
    }
  }
  return c;
}

// The `part` of the whole picture at exactly width x height, RGBA, into `out` (rows `pitch`
// bytes apart): the rasterizer keeps the file's own aspect, so a sprite shown in another shape
// is stretched once, here, not at every copy; all of it straight into `out`, with no picture
// of its size beside it.
bool RasterizeWhole(const std::string& svg, int width, int height, const SDL_Rect& part, Uint8* out, int pitch,
                    std::string& problem) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    problem = std::string(" cannot be read: ") + IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba != surface) SDL_FreeSurface(surface);
  if (!rgba) {
    problem = " cannot be converted to RGBA";
    return false;
  }
  SDL_Surface* from = rgba;
  const bool all = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
  if (rgba->w != width || rgba->h != height) {
    SDL_Surface* shaped = all ? SDL_CreateRGBSurfaceWithFormatFrom(out, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32)
                              : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const bool stretched = shaped && SDL_SoftStretchLinear(rgba, nullptr, shaped, nullptr) == 0;
    SDL_FreeSurface(rgba);
    if (!stretched) {
      if (shaped) SDL_FreeSurface(shaped);
      problem = " cannot be stretched to its size";
      return false;
    }
    if (all) {
      SDL_FreeSurface(shaped);  // its pixels are out's own
      return true;
    }
    from = shaped;
  }
  for (int y = 0; y < part.h; ++y) {
    std::memcpy(out + static_cast<std::ptrdiff_t>(y) * pitch,
                static_cast<const Uint8*>(from->pixels) + static_cast<std::ptrdiff_t>(part.y + y) * from->pitch + part.x * 4,
                static_cast<std::size_t>(part.w) * 4);
  }
  SDL_FreeSurface(from);
  return true;
}

SDL_Texture* MakePlaceholder(SDL_Renderer* renderer) {
  // A magenta box with a darker rim, so a missing picture is plain to see at any size.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 160, 0, 160, 255));
  const SDL_Rect inner{1, 1, 6, 6};
  SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 0, 255, 255));
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

SdlSpritePictures::SdlSpritePictures(SDL_Renderer* renderer) : renderer_(renderer) {
#if defined(__GLIBC__)
  // glibc raises its threshold for mapping a block of its own to the size of the last one
  // freed, so after the first full-screen picture goes the next ones come from the heap and
  // their memory is not given back when they are dropped. Fixed at 1 MB, every big picture
  // has its own mapping and leaves no trace once freed.
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
  (void)fixed;
#endif
  textures_.push_back(MakePlaceholder(renderer_));
  opaque_.push_back(false);  // it is, but small: never worth the question
  lastUse_.push_back(0);
  drawn_.push_back(true);
  lastAsked_.push_back(0);
  regions_.push_back({});
  boxes_.emplace_back();
  // The layout the software renderer gives a texture made from an RGBA picture: pictures made
  // straight into its textures take the same, and draw as fast as before.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name || std::string(info.name) != "software") return;
  SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = probe ? SDL_CreateTextureFromSurface(renderer_, probe) : nullptr;
  int bpp = 0;
  Uint32 masks[4] = {};
  if (texture && SDL_QueryTexture(texture, &format_, nullptr, nullptr, nullptr) == 0 &&
      SDL_PixelFormatEnumToMasks(format_, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]) && bpp == 32 &&
      masks[3] != 0) {
    direct_ = true;
    for (int c = 0; c < 4; ++c) {
      shift_[c] = 0;
      while (!((masks[c] >> shift_[c]) & 1)) ++shift_[c];
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  if (probe) SDL_FreeSurface(probe);
}

SdlSpritePictures::~SdlSpritePictures() {
  StopStoring();
  for (Job& job : jobs_) {
    if (job.surface) SDL_FreeSurface(job.surface);
    if (job.texture) SDL_DestroyTexture(job.texture);
  }
  for (SDL_Texture* t : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
}

void SdlSpritePictures::SetCollection(const SpriteManifest* manifest, const std::string& artFolder) {
  Clear();
  manifest_ = manifest;
  artFolder_ = artFolder;
  sources_.clear();
  unusable_.clear();
  complained_.clear();
}

void SdlSpritePictures::SetCacheFolder(const std::string& root, int width, int height) {
  StopStoring();
  disk_.UseSizeFolder(root, width, height);
}

void SdlSpritePictures::StopStoring() {
  writer_.Wait();
  storing_.clear();
  unstored_.clear();
}

bool SdlSpritePictures::BeingStored(std::size_t id) {
  if (storing_.empty()) return false;
  if (!writer_.Busy()) {
    writer_.Wait();
    storing_.clear();
    return false;
  }
  return std::any_of(storing_.begin(), storing_.end(), [id](const Unstored& u) { return u.id == static_cast<TextureId>(id); });
}

void SdlSpritePictures::Clear() {
  StopStoring();
  jobs_.clear();  // nothing is made for them yet
  parked_.clear();
  for (std::size_t i = 1; i < textures_.size(); ++i) {
    if (textures_[i]) SDL_DestroyTexture(textures_[i]);
  }
  textures_.resize(1);
  opaque_.resize(1);
  lastUse_.resize(1);
  drawn_.resize(1);
  lastAsked_.resize(1);
  regions_.resize(1);
  boxes_.resize(1);
  bySize_.clear();
  byRegion_.clear();
}

TextureId SdlSpritePictures::Get(int spriteId, int pixelWidth, int pixelHeight, const SDL_Rect* shown) {
  pixelWidth = std::clamp(pixelWidth, 1, kMaxSide);
  pixelHeight = std::clamp(pixelHeight, 1, kMaxSide);
  const std::uint64_t key = SizeKey(spriteId, pixelWidth, pixelHeight);
  auto asked = [this](TextureId id) {
    lastAsked_[static_cast<std::size_t>(id)] = frame_;
    return id;
  };
  if (auto it = bySize_.find(key); it != bySize_.end()) return asked(it->second);
  const SDL_Rect whole{0, 0, pixelWidth, pixelHeight};
  const Source* source = SourceOf(spriteId);
  SDL_Rect part;
  const SDL_Rect grown = shown ? SDL_Rect{shown->x - kRegionMargin, shown->y - kRegionMargin, shown->w + 2 * kRegionMargin,
                                          shown->h + 2 * kRegionMargin}
                               : whole;
  // Worth it when at least a tenth of a big picture is out of sight.
  if (source && shown && Large(key) && SDL_IntersectRect(&grown, &whole, &part) &&
      std::int64_t{part.w} * part.h * 10 < std::int64_t{pixelWidth} * pixelHeight * 9) {
    const auto it = byRegion_.find(key);
    if (it == byRegion_.end()) {
      const TextureId id = Add(spriteId, pixelWidth, pixelHeight, part, *source);
      byRegion_.emplace(key, Shown{id, part});
      return id;
    }
    if (SDL_RectEquals(&it->second.part, &part)) return asked(it->second.id);
    // Another part than before: the picture moves, and is made whole from now on.
  }
  const TextureId id = source ? Add(spriteId, pixelWidth, pixelHeight, whole, *source) : kPlaceholder;
  bySize_.emplace(key, id);
  return id;
}

TextureId SdlSpritePictures::Add(int spriteId, int width, int height, const SDL_Rect& part, const Source& source) {
  const auto id = static_cast<TextureId>(textures_.size());
  textures_.push_back(nullptr);
  opaque_.push_back(false);
  lastUse_.push_back(frame_);
  drawn_.push_back(false);
  lastAsked_.push_back(frame_);
  const bool whole = part.w == width && part.h == height;
  regions_.push_back(whole ? Region{} : Region{part, width, height});
  boxes_.emplace_back();
  Job& job = jobs_.emplace_back();
  job.id = id;
  job.spriteId = spriteId;
  job.width = width;
  job.height = height;
  job.part = part;
  job.svg = &source.text;
  job.digest = source.digest;
  return id;
}

const SdlOpaqueBoxes::Boxes* SdlSpritePictures::BoxesOf(TextureId id) const {
  const auto i = static_cast<std::size_t>(id);
  if (id <= 0 || i >= boxes_.size() || (!textures_[i] && !parked_.contains(id)) || !boxes_[i]) return nullptr;
  return &*boxes_[i];
}

const SdlSpritePictures::Region* SdlSpritePictures::RegionOf(TextureId id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= regions_.size() || regions_[static_cast<std::size_t>(id)].width == 0) {
    return nullptr;
  }
  return &regions_[static_cast<std::size_t>(id)];
}

const SdlSpritePictures::Source* SdlSpritePictures::SourceOf(int spriteId) {
  if (auto it = sources_.find(spriteId); it != sources_.end()) return &it->second;
  if (unusable_.contains(spriteId)) return nullptr;
  const SpriteDef* def = manifest_ ? manifest_->Find(spriteId) : nullptr;
  if (!def) {
    unusable_.insert(spriteId);
    Complain(spriteId, "Sprite " + std::to_string(spriteId) + " is not in the sprite collection");
    return nullptr;
  }
  const std::string path = artFolder_ + "/" + def->file;
  const std::string what = "Sprite " + std::to_string(spriteId) + " (" + def->name + "): picture file " + path;
  std::optional<std::string> text = files::ReadAllText(path);
  if (!text || text->find("<svg") == std::string::npos) {
    unusable_.insert(spriteId);
    Complain(spriteId, what + (text ? " is not an SVG picture" : " is missing"));
    return nullptr;
  }
  Source& source = sources_[spriteId];
  source.digest = PictureCache::Digest(*text);
  source.text = std::move(*text);
  return &source;
}

bool SdlSpritePictures::Prepare(Job& job) {
  void* pixels = nullptr;
  if (direct_) {
    job.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, job.part.w, job.part.h);
    if (job.texture && SDL_LockTexture(job.texture, nullptr, &pixels, &job.pitch) != 0) pixels = nullptr;
  } else {
    job.surface = SDL_CreateRGBSurfaceWithFormat(0, job.part.w, job.part.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (job.surface) {
      pixels = job.surface->pixels;
      job.pitch = job.surface->pitch;
    }
  }
  job.pixels = static_cast<Uint8*>(pixels);
  if (!job.pixels) job.problem = std::string(" has no memory for its pixels: ") + SDL_GetError();
  return job.pixels != nullptr;
}

void SdlSpritePictures::Make(Band& band) const {
  const Job& job = jobs_[band.job];
  const int rows = band.y1 - band.y0;
  Uint8* out = job.pixels + static_cast<std::ptrdiff_t>(band.y0) * job.pitch;
  if (band.cut) {
    // A band (or a part of a big picture) is cut out of the picture and rasterized alone.
    const SDL_Rect rect{job.part.x, job.part.y + band.y0, job.part.w, rows};
    if (!RasterizeSvgRegion(*job.svg, job.width, job.height, rect, out, job.pitch, band.problem)) return;
  } else if (!RasterizeWhole(*job.svg, job.width, job.height, job.part, out, job.pitch, band.problem)) {
    return;
  }
  const Coverage c = CoverageOf(job.pixels, job.pitch, job.part.w, job.part.h, band.y0, band.y1);
  band.empty = c.empty;
  band.opaque = c.opaque;
}

void SdlSpritePictures::Settle(Job& job) const {
  if (job.fromDisk) {
    const Coverage c = CoverageOf(job.pixels, job.pitch, job.part.w, job.part.h, 0, job.part.h);
    job.opaque = c.opaque;
  } else if (!direct_) {
    disk_.Store(job.spriteId, job.width, job.height, job.digest, job.part, job.pixels, job.pitch);
  }
  if (!direct_) return;
  // Found here, where the pixels are, rather than read back from the texture on the main thread.
  job.boxes = SdlOpaqueBoxes::FromPixels(job.pixels, job.pitch, job.part.w, job.part.h, 3);
  if (format_ == SDL_PIXELFORMAT_RGBA32) return;
  for (int y = 0; y < job.part.h; ++y) {
    Uint8* row = job.pixels + static_cast<std::ptrdiff_t>(y) * job.pitch;
    for (int x = 0; x < job.part.w; ++x) {
      Uint8* p = row + x * 4;
      const Uint32 v = Uint32{p[0]} << shift_[0] | Uint32{p[1]} << shift_[1] | Uint32{p[2]} << shift_[2] |
                       Uint32{p[3]} << shift_[3];
      std::memcpy(p, &v, 4);
    }
  }
}

void SdlSpritePictures::Finish() {
  if (jobs_.empty()) return;
  const unsigned workers = WorkerCount();
  // A big picture for a new screen: the pictures of the screen before that this frame did not
  // ask for go first, so that they do not live on beside the new ones while those are made
  // (the small ones would keep their room in the heap for seconds).
  const bool big = std::any_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.part.w * j.part.h >= kLargePixels; });
  if (big) {
    DropPictures([this](std::uint64_t, std::size_t id) { return lastAsked_[id] != frame_ && lastUse_[id] != frame_; });
  }
  for (Job& job : jobs_) Prepare(job);
  // Pictures kept on disk first: they are read whole, quickly.
  RunInParallel(
      jobs_.size(),
      [this](std::size_t i) {
        Job& j = jobs_[i];
        if (j.pixels) j.fromDisk = disk_.Load(j.spriteId, j.width, j.height, j.digest, j.part, j.pixels, j.pitch);
      },
      workers);
  // The rest in bands: a big picture in at least as many as there are workers, so that the
  // pictures of a first screen are made side by side on all of them, and in bands of about
  // kBandRows rows, so that what the rasterizer holds for the bands being made stays small
  // beside the picture. Each band parses the whole file again, so a long file gets taller
  // bands. The biggest pieces go first: a picture made whole is then not left for the end.
  bands_.clear();
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    const Job& j = jobs_[i];
    if (!j.pixels || j.fromDisk) continue;
    const bool cut = j.part.w * j.part.h >= kBandPixels && SvgRegionText(*j.svg, j.width, j.height, SDL_Rect{0, 0, 1, 1});
    // Alone (a build without threads), bands would only parse the picture again and again.
    const int rows = std::max(kBandRows, static_cast<int>(j.svg->size() / kBandFileBytesPerRow));
    const int n = cut && workers > 1 ? std::max(static_cast<int>(workers), (j.part.h + rows - 1) / rows) : 1;
    for (int k = 0; k < n; ++k) {
      Band& band = bands_.emplace_back();
      band.job = i;
      band.y0 = j.part.h * k / n;
      band.y1 = j.part.h * (k + 1) / n;
      band.cut = cut;
    }
  }
  std::stable_sort(bands_.begin(), bands_.end(), [this](const Band& a, const Band& b) {
    return jobs_[a.job].part.w * (a.y1 - a.y0) > jobs_[b.job].part.w * (b.y1 - b.y0);
  });
  // Each band in flight holds its own picture and parse (about 0.7 MB for a full-screen one).
  // The first frame takes every worker: the game is not shown yet. A screen that replaces
  // another is made while the level's (or menu's) other pictures already live, so fewer bands
  // are in flight then, for a few milliseconds more.
  const unsigned bandWorkers = frame_ == 0 ? workers : std::min(workers, kLaterBandWorkers);
  RunInParallel(bands_.size(), [this](std::size_t i) { Make(bands_[i]); }, bandWorkers);
  for (const Band& band : bands_) {
    Job& j = jobs_[band.job];
    j.empty = j.empty && band.empty;
    j.opaque = j.opaque && band.opaque;
    if (j.problem.empty()) j.problem = band.problem;
  }
  for (Job& j : jobs_) {
    if (j.pixels && !j.fromDisk && j.problem.empty() && j.empty) j.problem = " draws nothing (damaged or empty SVG)";
  }
  RunInParallel(
      jobs_.size(),
      [this](std::size_t i) {
        if (jobs_[i].pixels && jobs_[i].problem.empty()) Settle(jobs_[i]);
      },
      workers);
  for (Job& job : jobs_) {
    SDL_Texture* texture = job.texture;
    job.texture = nullptr;
    if (texture) SDL_UnlockTexture(texture);
    if (job.problem.empty() && job.surface) texture = SDL_CreateTextureFromSurface(renderer_, job.surface);
    if (job.surface) SDL_FreeSurface(job.surface);
    job.surface = nullptr;
    if (job.problem.empty() && !texture) job.problem = std::string(" cannot become a texture: ") + SDL_GetError();
    if (!job.problem.empty()) {
      if (texture) SDL_DestroyTexture(texture);
      const SpriteDef* def = manifest_ ? manifest_->Find(job.spriteId) : nullptr;
      Complain(job.spriteId, "Sprite " + std::to_string(job.spriteId) + " (" + (def ? def->name : "?") +
                                 "): picture file " + artFolder_ + "/" + (def ? def->file : "?") + job.problem);
      continue;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[static_cast<std::size_t>(job.id)] = texture;
    opaque_[static_cast<std::size_t>(job.id)] = job.opaque;
    if (direct_) boxes_[static_cast<std::size_t>(job.id)] = job.boxes;
    // The software renderer's texture keeps these pixels where they are for as long as it lives.
    if (direct_ && !job.fromDisk && !disk_.folder().empty()) {
      unstored_.push_back({job.id, job.spriteId, job.width, job.height, job.digest, job.part, job.pixels, job.pitch});
    }
  }
  jobs_.clear();
  bands_.clear();
#if defined(__GLIBC__)
  // What the rasterizer held for big pictures stays in the workers' heaps once freed; it is
  // given back here (small batches, such as the sizes an animation passes through, leave little).
  if (big) malloc_trim(0);
#endif
}

SDL_Texture* SdlSpritePictures::Texture(TextureId id) {
  if (const auto it = parked_.find(id); it != parked_.end()) {
    jobs_.push_back(it->second);
    parked_.erase(it);
  }
  Finish();
  if (id < 0 || static_cast<std::size_t>(id) >= textures_.size() || !textures_[static_cast<std::size_t>(id)]) {
    return textures_[0];
  }
  lastUse_[static_cast<std::size_t>(id)] = frame_;
  drawn_[static_cast<std::size_t>(id)] = true;
  return textures_[static_cast<std::size_t>(id)];
}

template <class Drop>
std::size_t SdlSpritePictures::DropPictures(Drop drop) {
  auto dropped = [&](std::uint64_t key, TextureId handle) {
    const auto id = static_cast<std::size_t>(handle);
    // A picture let go while hidden only has its handle to forget, once nothing asks for it.
    if (id != 0 && !textures_[id]) return frame_ - lastAsked_[id] >= kKeepFrames && parked_.erase(handle) == 1;
    if (id == 0 || !drop(key, id) || BeingStored(id)) return false;
    SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;  // the handle is not given out again: Get makes a new one
    return true;
  };
  return std::erase_if(bySize_, [&](const auto& entry) { return dropped(entry.first, entry.second); }) +
         std::erase_if(byRegion_, [&](const auto& entry) { return dropped(entry.first, entry.second.id); });
}

int SdlSpritePictures::LastWanted(std::size_t id) const { return std::max(lastUse_[id], lastAsked_[id]); }

void SdlSpritePictures::DropIdle() {
  // Pictures made in part are all big ones, gone as soon as they are not drawn.
  for (;;) {
    std::size_t bytes = 0;
    int oldest = frame_;
    for (const auto& [key, handle] : bySize_) {
      const auto id = static_cast<std::size_t>(handle);
      if (id == 0 || !textures_[id] || Large(key) || frame_ - LastWanted(id) < kKeepFrames) continue;
      bytes += PixelsOf(key) * 4;
      oldest = std::min(oldest, LastWanted(id));
    }
    if (bytes <= kIdleBytes) return;
    const std::size_t dropped =
        DropPictures([&](std::uint64_t key, std::size_t id) { return !Large(key) && LastWanted(id) == oldest; });
    if (dropped == 0) return;  // still being written to the disk cache: dropped in a later frame
  }
}

void SdlSpritePictures::EndFrame() {
  ++frame_;
  // Written once the frame that needed them is shown, beside the frames that follow: the first
  // screen does not wait for the disk. Their textures stay until the writer is done with them.
  if (!unstored_.empty()) {
    writer_.Wait();
    storing_ = std::move(unstored_);
    unstored_.clear();
    writer_.Start([this] {
      const int* shifts = format_ == SDL_PIXELFORMAT_RGBA32 ? nullptr : shift_;
      for (const Unstored& u : storing_) {
        disk_.Store(u.spriteId, u.width, u.height, u.digest, u.part, u.pixels, u.pitch, shifts);
      }
    });
  }
  DropPictures([this](std::uint64_t key, std::size_t id) { return Large(key) && frame_ - lastUse_[id] >= kKeepLargeFrames; });
  DropIdle();
  ParkHidden();
}

void SdlSpritePictures::ParkHidden() {
  // Only with a disk cache: from there a picture comes back in a few milliseconds.
  if (disk_.folder().empty()) return;
  for (const auto& [key, handle] : bySize_) {
    const auto id = static_cast<std::size_t>(handle);
    const int w = int((key >> 16) & 0xffff), h = int(key & 0xffff);
    // The big ones have a rule of their own (kKeepLargeFrames).
    if (id == 0 || !textures_[id] || w * h < kParkPixels || Large(key) || lastAsked_[id] != frame_ - 1 ||
        (drawn_[id] && frame_ - lastUse_[id] < kParkFrames) || BeingStored(id)) {
      continue;
    }
    Job& job = parked_[handle];
    job.id = handle;
    job.spriteId = int(key >> 32);
    job.width = w;
    job.height = h;
    job.part = SDL_Rect{0, 0, w, h};
    const Source& source = sources_.at(job.spriteId);
    job.svg = &source.text;
    job.digest = source.digest;
    SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;
  }
}

bool SdlSpritePictures::Held(TextureId id) const {
  return id >= 0 && static_cast<std::size_t>(id) < textures_.size() && textures_[static_cast<std::size_t>(id)];
}

bool SdlSpritePictures::Opaque(TextureId id) {
  Finish();
  return id > 0 && static_cast<std::size_t>(id) < opaque_.size() && opaque_[static_cast<std::size_t>(id)];
}

void SdlSpritePictures::Complain(int spriteId, const std::string& message) {
  if (complained_.insert(spriteId).second) Log(message + "; drawing a placeholder instead.");
}

}  // namespace eng
