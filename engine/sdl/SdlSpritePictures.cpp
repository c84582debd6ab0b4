// Rasterizes sprite SVGs with SDL2_image at the exact on-screen size, so the art stays crisp on
// every screen. A file is read once; each size it is shown at is rasterized once, and the
// pictures one frame asks for are rasterized together on worker threads: SDL's textures are
// made on the calling thread only, the workers touch nothing but their own surfaces.
#include "engine/sdl/SdlSpritePictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteManifest.h"
#include "engine/sdl/Workers.h"

namespace eng {
namespace {

std::uint64_t SizeKey(int spriteId, int w, int h) {
  return (std::uint64_t(std::uint32_t(spriteId)) << 32) | (std::uint64_t(w) << 16) | std::uint64_t(h);
}

// Whether the picture behind a size key is one of the big ones dropped soon after use.
bool Large(std::uint64_t key) {
  return int((key >> 16) & 0xffff) * int(key & 0xffff) >= SdlSpritePictures::kLargePixels;
}

// What the alpha channel of a picture holds: every pixel transparent (what the rasterizer makes
// of a damaged file), or every pixel opaque but for the smoothed ring at its very edge (a
// picture that hides whatever lies under it, once that ring is off screen).
constexpr int kEdgeRing = 2;
struct Coverage {
  bool empty = true, opaque = true;
};
Coverage CoverageOf(SDL_Surface* surface) {
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {false, false};
  Coverage c;
  c.opaque = rgba->w > 2 * kEdgeRing && rgba->h > 2 * kEdgeRing;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h && (c.empty || c.opaque); ++y) {
    const Uint8* row = pixels + y * rgba->pitch;
    const bool ringRow = y < kEdgeRing || y >= rgba->h - kEdgeRing;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8 a = row[x * 4 + 3];
      c.empty = c.empty && a == 0;
      if (!ringRow && x >= kEdgeRing && x < rgba->w - kEdgeRing) c.opaque = c.opaque && a == 255;
    }
  }
  if (rgba != surface) SDL_FreeSurface(rgba);
  return c;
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
}

SdlSpritePictures::~SdlSpritePictures() {
  for (Job& job : jobs_) {
    if (job.surface) SDL_FreeSurface(job.surface);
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

void SdlSpritePictures::Clear() {
  jobs_.clear();  // nothing is made for them yet
  for (std::size_t i = 1; i < textures_.size(); ++i) {
    if (textures_[i]) SDL_DestroyTexture(textures_[i]);
  }
  textures_.resize(1);
  opaque_.resize(1);
  lastUse_.resize(1);
  bySize_.clear();
}

TextureId SdlSpritePictures::Get(int spriteId, int pixelWidth, int pixelHeight) {
  pixelWidth = std::clamp(pixelWidth, 1, kMaxSide);
  pixelHeight = std::clamp(pixelHeight, 1, kMaxSide);
  const std::uint64_t key = SizeKey(spriteId, pixelWidth, pixelHeight);
  if (auto it = bySize_.find(key); it != bySize_.end()) return it->second;
  TextureId id = kPlaceholder;
  if (const Source* source = SourceOf(spriteId)) {
    id = static_cast<TextureId>(textures_.size());
    textures_.push_back(nullptr);
    opaque_.push_back(false);
    lastUse_.push_back(frame_);
    jobs_.push_back({id, spriteId, pixelWidth, pixelHeight, &source->text, source->digest, nullptr, false, {}});
  }
  bySize_.emplace(key, id);
  return id;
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

void SdlSpritePictures::Make(Job& job) const {
  if ((job.surface = disk_.Load(job.spriteId, job.width, job.height, job.digest))) {
    job.opaque = CoverageOf(job.surface).opaque;
    return;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(job.svg->data(), static_cast<int>(job.svg->size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, job.width, job.height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    job.problem = std::string(" cannot be read: ") + IMG_GetError();
    return;
  }
  // The rasterizer keeps the file's own aspect; a sprite shown in another shape would be
  // stretched at every copy, so it is stretched once, here.
  if (surface->w != job.width || surface->h != job.height) {
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* shaped = rgba ? SDL_CreateRGBSurfaceWithFormat(0, job.width, job.height, 32, SDL_PIXELFORMAT_RGBA32)
                               : nullptr;
    if (shaped && SDL_SoftStretchLinear(rgba, nullptr, shaped, nullptr) == 0) {
      if (rgba != surface) SDL_FreeSurface(rgba);
      SDL_FreeSurface(surface);
      surface = shaped;
    } else {
      if (shaped) SDL_FreeSurface(shaped);
      if (rgba && rgba != surface) SDL_FreeSurface(rgba);
    }
  }
  const Coverage coverage = CoverageOf(surface);
  if (coverage.empty) {
    SDL_FreeSurface(surface);
    job.problem = " draws nothing (damaged or empty SVG)";
    return;
  }
  job.opaque = coverage.opaque;
  disk_.Store(job.spriteId, job.width, job.height, job.digest, surface);
  job.surface = surface;
}

void SdlSpritePictures::Finish() {
  if (jobs_.empty()) return;
  RunInParallel(jobs_.size(), [this](std::size_t i) { Make(jobs_[i]); }, WorkerCount());
  for (Job& job : jobs_) {
    const SpriteDef* def = manifest_ ? manifest_->Find(job.spriteId) : nullptr;
    const std::string what = "Sprite " + std::to_string(job.spriteId) + " (" + (def ? def->name : "?") +
                             "): picture file " + artFolder_ + "/" + (def ? def->file : "?");
    if (!job.surface) {
      Complain(job.spriteId, what + job.problem);
      continue;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, job.surface);
    SDL_FreeSurface(job.surface);
    job.surface = nullptr;
    if (!texture) {
      Complain(job.spriteId, what + " cannot become a texture: " + SDL_GetError());
      continue;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[static_cast<std::size_t>(job.id)] = texture;
    opaque_[static_cast<std::size_t>(job.id)] = job.opaque;
  }
  jobs_.clear();
}

SDL_Texture* SdlSpritePictures::Texture(TextureId id) {
  Finish();
  if (id < 0 || static_cast<std::size_t>(id) >= textures_.size() || !textures_[static_cast<std::size_t>(id)]) {
    return textures_[0];
  }
  lastUse_[static_cast<std::size_t>(id)] = frame_;
  return textures_[static_cast<std::size_t>(id)];
}

void SdlSpritePictures::EndFrame() {
  ++frame_;
  std::erase_if(bySize_, [this](const auto& entry) {
    const auto id = static_cast<std::size_t>(entry.second);
    if (id == 0 || !textures_[id]) return false;
    const int unused = frame_ - lastUse_[id];
    if (unused < kKeepFrames && (unused < kKeepLargeFrames || !Large(entry.first))) return false;
    SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;  // the handle is not given out again: Get makes a new one
    return true;
  });
}

bool SdlSpritePictures::Opaque(TextureId id) {
  Finish();
  return id > 0 && static_cast<std::size_t>(id) < opaque_.size() && opaque_[static_cast<std::size_t>(id)];
}

void SdlSpritePictures::Complain(int spriteId, const std::string& message) {
  if (complained_.insert(spriteId).second) Log(message + "; drawing a placeholder instead.");
}

}  // namespace eng
