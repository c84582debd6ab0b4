// The sprite pictures of one SDL renderer: SVG files rasterized at the size they are shown at,
// cached per sprite id and pixel size, with a magenta placeholder for what cannot be drawn.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlSpritePictures {
 public:
  // The placeholder's handle: a magenta box.
  static constexpr TextureId kPlaceholder = 0;
  // Largest side a picture is rasterized at; bigger requests are drawn stretched.
  static constexpr int kMaxSide = 4096;

  explicit SdlSpritePictures(SDL_Renderer* renderer);
  ~SdlSpritePictures();
  SdlSpritePictures(const SdlSpritePictures&) = delete;
  SdlSpritePictures& operator=(const SdlSpritePictures&) = delete;

  // Switches to another collection; every cached picture is dropped.
  void SetCollection(const SpriteManifest* manifest, const std::string& artFolder);
  // The picture of a sprite at this size (see Renderer::SpriteTexture).
  TextureId Get(int spriteId, int pixelWidth, int pixelHeight);
  // The SDL texture behind a handle (the placeholder for an unknown handle).
  SDL_Texture* Texture(TextureId id) const;
  // Drops every rasterized picture (after a resize, sizes change anyway).
  void Clear();

 private:
  SDL_Texture* Rasterize(int spriteId, int pixelWidth, int pixelHeight);
  // Logs a failure once per sprite id.
  void Complain(int spriteId, const std::string& message);

  SDL_Renderer* renderer_;
  const SpriteManifest* manifest_ = nullptr;
  std::string artFolder_;
  // Index = handle; entry 0 is the placeholder.
  std::vector<SDL_Texture*> textures_;
  std::unordered_map<std::uint64_t, TextureId> bySize_;
  std::unordered_map<int, std::string> fileText_;
  std::unordered_set<int> complained_;
};

}  // namespace eng
