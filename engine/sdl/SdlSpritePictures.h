// The sprite pictures of one SDL renderer: SVG files rasterized at the size they are shown at,
// cached per sprite id and pixel size (in memory, and on disk when a cache folder is set),
// with a magenta placeholder for what cannot be drawn.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/PictureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class SdlSpritePictures {
 public:
  // The placeholder's handle: a magenta box.
  static constexpr TextureId kPlaceholder = 0;
  // Largest side a picture is rasterized at; bigger requests are drawn stretched.
  static constexpr int kMaxSide = 4096;
  // A picture this big (a full-screen background: about 10 MB at phone size) goes as soon as a
  // presented frame no longer draws it: the splash once it has faded, a screen's backdrop
  // under another. Waiting for frames would keep it: a still screen presents none.
  static constexpr int kLargePixels = 1 << 20;
  static constexpr int kKeepLargeFrames = 2;

  explicit SdlSpritePictures(SDL_Renderer* renderer);
  ~SdlSpritePictures();
  SdlSpritePictures(const SdlSpritePictures&) = delete;
  SdlSpritePictures& operator=(const SdlSpritePictures&) = delete;

  // Switches to another collection; every cached picture is dropped.
  void SetCollection(const SpriteManifest* manifest, const std::string& artFolder);
  // Where rasterized pictures of this screen size are kept between runs (empty root: nowhere);
  // older sizes beyond the few kept are removed.
  void SetCacheFolder(const std::string& root, int width, int height) { disk_.UseSizeFolder(root, width, height); }
  // The picture of a sprite at this size (see Renderer::SpriteTexture). A picture not made
  // yet gets its handle now and is made, with the others asked for, by Finish.
  TextureId Get(int spriteId, int pixelWidth, int pixelHeight);
  // Makes every picture asked for since the last call, side by side on worker threads.
  void Finish();
  // The SDL texture behind a handle (the placeholder for an unknown handle or a picture that
  // could not be made); finishes waiting pictures first.
  SDL_Texture* Texture(TextureId id);
  // True when every pixel of the picture is opaque, but for a ring of two pixels at its edge.
  bool Opaque(TextureId id);
  // Counts a presented frame; now and then drops the pictures no frame has drawn for a while
  // (the splash once the game runs, the sizes an animation passed through).
  void EndFrame();
  // Drops every rasterized picture (after a resize, sizes change anyway).
  void Clear();

 private:
  // One picture to make: the main thread fills in the request, a worker the result.
  struct Job {
    TextureId id;
    int spriteId, width, height;
    const std::string* svg;
    std::uint64_t digest;
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    std::string problem;
  };
  // The SVG text of a sprite, read once (null when it cannot be used; logged).
  struct Source {
    std::string text;
    std::uint64_t digest = 0;
  };
  const Source* SourceOf(int spriteId);
  // Worker side: the disk cache, or else the rasterizer (which then fills the disk cache).
  void Make(Job& job) const;
  // Logs a failure once per sprite id.
  void Complain(int spriteId, const std::string& message);

  SDL_Renderer* renderer_;
  const SpriteManifest* manifest_ = nullptr;
  std::string artFolder_;
  PictureCache disk_;
  // Index = handle; entry 0 is the placeholder; null: not made (yet, or at all).
  std::vector<SDL_Texture*> textures_;
  std::vector<bool> opaque_;
  // The presented frame each picture was last drawn in, and the count of presented frames.
  std::vector<int> lastUse_;
  int frame_ = 0;
  // Pictures not drawn in this many presented frames are dropped (a disk cache brings them
  // back quickly); a still screen presents nothing, so it keeps what it shows.
  static constexpr int kKeepFrames = 120;
  std::unordered_map<std::uint64_t, TextureId> bySize_;
  std::unordered_map<int, Source> sources_;
  std::unordered_set<int> unusable_;
  std::unordered_set<int> complained_;
  std::vector<Job> jobs_;
};

}  // namespace eng
