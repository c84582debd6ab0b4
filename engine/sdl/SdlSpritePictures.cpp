// Rasterizes sprite SVGs with SDL2_image at the exact on-screen size, so the art stays crisp on
// every screen. A file is read once; each size it is shown at is rasterized once.
#include "engine/sdl/SdlSpritePictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteManifest.h"

namespace eng {
namespace {

std::uint64_t SizeKey(int spriteId, int w, int h) {
  return (std::uint64_t(std::uint32_t(spriteId)) << 32) | (std::uint64_t(w) << 16) | std::uint64_t(h);
}

// A picture whose every pixel is transparent: what the rasterizer makes of a damaged file.
bool FullyTransparent(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  bool empty = true;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h && empty; ++y) {
    const Uint8* row = pixels + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[x * 4 + 3] != 0) {
        empty = false;
        break;
      }
    }
  }
  SDL_FreeSurface(rgba);
  return empty;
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
  textures_.push_back(MakePlaceholder(renderer_));
}

SdlSpritePictures::~SdlSpritePictures() {
  for (SDL_Texture* t : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
}

void SdlSpritePictures::SetCollection(const SpriteManifest* manifest, const std::string& artFolder) {
  manifest_ = manifest;
  artFolder_ = artFolder;
  fileText_.clear();
  complained_.clear();
  Clear();
}

void SdlSpritePictures::Clear() {
  for (std::size_t i = 1; i < textures_.size(); ++i) {
    if (textures_[i]) SDL_DestroyTexture(textures_[i]);
  }
  textures_.resize(1);
  bySize_.clear();
}

TextureId SdlSpritePictures::Get(int spriteId, int pixelWidth, int pixelHeight) {
  pixelWidth = std::clamp(pixelWidth, 1, kMaxSide);
  pixelHeight = std::clamp(pixelHeight, 1, kMaxSide);
  const std::uint64_t key = SizeKey(spriteId, pixelWidth, pixelHeight);
  if (auto it = bySize_.find(key); it != bySize_.end()) return it->second;
  TextureId id = kPlaceholder;
  if (SDL_Texture* t = Rasterize(spriteId, pixelWidth, pixelHeight)) {
    id = static_cast<TextureId>(textures_.size());
    textures_.push_back(t);
  }
  bySize_.emplace(key, id);
  return id;
}

SDL_Texture* SdlSpritePictures::Texture(TextureId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= textures_.size()) return textures_[0];
  return textures_[static_cast<std::size_t>(id)];
}

SDL_Texture* SdlSpritePictures::Rasterize(int spriteId, int pixelWidth, int pixelHeight) {
  const SpriteDef* def = manifest_ ? manifest_->Find(spriteId) : nullptr;
  if (!def) {
    Complain(spriteId, "Sprite " + std::to_string(spriteId) + " is not in the sprite collection");
    return nullptr;
  }
  const std::string path = artFolder_ + "/" + def->file;
  auto cached = fileText_.find(spriteId);
  if (cached == fileText_.end()) {
    std::optional<std::string> text = files::ReadAllText(path);
    if (!text) {
      Complain(spriteId, "Sprite " + std::to_string(spriteId) + " (" + def->name + "): picture file " + path +
                             " is missing");
      return nullptr;
    }
    cached = fileText_.emplace(spriteId, std::move(*text)).first;
  }
  const std::string& svg = cached->second;
  const std::string broken = "Sprite " + std::to_string(spriteId) + " (" + def->name + "): picture file " + path;
  if (svg.find("<svg") == std::string::npos) {
    Complain(spriteId, broken + " is not an SVG picture");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, pixelWidth, pixelHeight) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    Complain(spriteId, broken + " cannot be read: " + IMG_GetError());
    return nullptr;
  }
  if (FullyTransparent(surface)) {
    SDL_FreeSurface(surface);
    Complain(spriteId, broken + " draws nothing (damaged or empty SVG)");
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Complain(spriteId, broken + " cannot become a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SdlSpritePictures::Complain(int spriteId, const std::string& message) {
  if (complained_.insert(spriteId).second) Log(message + "; drawing a placeholder instead.");
}

}  // namespace eng
