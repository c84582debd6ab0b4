// The sprite pictures of one SDL renderer: SVG files rasterized at the size they are shown at,
// cached per sprite id and pixel size (in memory, and on disk when a cache folder is set),
// with a magenta placeholder for what cannot be drawn.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/SdlOpaqueBoxes.h"
#include "engine/sdl/Workers.h"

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
  // A picture this big (the full-screen ones) is rasterized in bands, side by side on the
  // workers: the first screen waits for two of them.
  static constexpr int kBandPixels = kLargePixels;
  // Rows of a band, at least; a band of a long file takes a row per this many bytes of it.
  static constexpr int kBandRows = 128;
  static constexpr std::size_t kBandFileBytesPerRow = 400;
  // Workers making bands once the first frame is shown (see Finish).
  static constexpr unsigned kLaterBandWorkers = 3;
  // A picture this big (but below kLargePixels) that a screen keeps asking for but that does
  // not show (the board under the menu's opaque backdrop) is let go once it is in the disk
  // cache: after its first frame when it was never drawn, else after kParkFrames presented
  // frames without it (so that one hidden now and then is not read again and again). It comes
  // back from there when it is drawn.
  static constexpr int kParkPixels = 1 << 18;
  static constexpr int kParkFrames = 30;
  // A big picture that shows only in part is made only as far as this many pixels around
  // what shows (its smoothed edge ring then lies out of sight, as for a whole picture).
  static constexpr int kRegionMargin = 4;
  // Pictures neither drawn nor asked for in this many presented frames are idle; a still
  // screen presents nothing, so it keeps what it shows. A picture asked for but not drawn
  // (a lily pad under a tile) is still wanted: it shows again as soon as the tile moves (a big
  // one is let go all the same, see kParkPixels).
  static constexpr int kKeepFrames = 120;
  // Idle pictures are kept while together they hold no more than this (the longest idle go
  // first): an animation coming back to a size (a lily pad breathing, then resting; a speech
  // bubble shown again) finds its picture made instead of rasterizing it again, while the
  // pictures of a screen left behind go once they are many.
  static constexpr std::size_t kIdleBytes = std::size_t{4} << 20;

  explicit SdlSpritePictures(SDL_Renderer* renderer);
  ~SdlSpritePictures();
  SdlSpritePictures(const SdlSpritePictures&) = delete;
  SdlSpritePictures& operator=(const SdlSpritePictures&) = delete;

  // Switches to another collection; every cached picture is dropped.
  void SetCollection(const SpriteManifest* manifest, const std::string& artFolder);
  // Where rasterized pictures of this screen size are kept between runs (empty root: nowhere);
  // older sizes beyond the few kept are removed.
  void SetCacheFolder(const std::string& root, int width, int height);
  // The picture of a sprite at this size (see Renderer::SpriteTexture). A picture not made
  // yet gets its handle now and is made, with the others asked for, by Finish. `shown`, when
  // given, is the part of it that shows (in its own pixels): a big picture is then made only
  // as far as that, while it stays put; one whose shown part moves is made whole.
  TextureId Get(int spriteId, int pixelWidth, int pixelHeight, const SDL_Rect* shown = nullptr);
  // What a handle made in part holds: `rect` of the whole picture of width x height (x, y
  // from its top-left corner).
  struct Region {
    SDL_Rect rect{};
    int width = 0, height = 0;
  };
  // The opaque and content boxes of a picture made straight into a texture (found on the
  // worker that made it, as fractions of the texture); null when not known.
  const SdlOpaqueBoxes::Boxes* BoxesOf(TextureId id) const;
  // Null when the handle holds all of its picture.
  const Region* RegionOf(TextureId id) const;
  // Makes every picture asked for since the last call, side by side on worker threads.
  void Finish();
  // The SDL texture behind a handle (the placeholder for an unknown handle or a picture that
  // could not be made); finishes waiting pictures first, and brings back a picture let go while
  // it was hidden.
  SDL_Texture* Texture(TextureId id);
  // True while the pixels behind a handle are in memory: not for a picture let go while hidden,
  // until it is drawn again.
  bool Held(TextureId id) const;
  // True when every pixel of the picture is opaque, but for a ring of two pixels at its edge.
  bool Opaque(TextureId id);
  // Counts a presented frame, starts writing the pictures made for it to the disk cache, drops
  // the big pictures it no longer drew (the splash once the game runs), while the pictures idle
  // for a while are many those idle longest (a screen left behind), and lets go of the ones
  // kept hidden (see kParkPixels).
  void EndFrame();
  // Drops every rasterized picture (after a resize, sizes change anyway).
  void Clear();

 private:
  // One picture to make: the main thread fills in the request and where its pixels go (the
  // texture's own memory with the software renderer, else a surface), workers the pixels.
  struct Job {
    TextureId id = 0;
    int spriteId = 0, width = 0, height = 0;
    SDL_Rect part{};  // what is made: all of it, or the part that shows
    const std::string* svg = nullptr;
    std::uint64_t digest = 0;
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    Uint8* pixels = nullptr;
    int pitch = 0;
    bool fromDisk = false, empty = true, opaque = true;
    SdlOpaqueBoxes::Boxes boxes;
    std::string problem;
  };
  // Rows of one job made by one worker.
  struct Band {
    std::size_t job = 0;
    int y0 = 0, y1 = 0;
    bool cut = false;  // rasterized on its own, else cut out of the whole picture
    bool empty = true, opaque = true;
    std::string problem;
  };
  // A picture made straight into a texture, to be written to the disk cache from there once
  // its frame is shown.
  struct Unstored {
    TextureId id;
    int spriteId, width, height;
    std::uint64_t digest;
    SDL_Rect part;
    const Uint8* pixels;
    int pitch;
  };
  // A picture made in part, and where: a request for another part means it moves.
  struct Shown {
    TextureId id;
    SDL_Rect part;
  };
  // The SVG text of a sprite, read once (null when it cannot be used; logged).
  struct Source {
    std::string text;
    std::uint64_t digest = 0;
  };
  const Source* SourceOf(int spriteId);
  // Main thread: where a job's pixels go; false when there is no memory for them.
  bool Prepare(Job& job);
  // Worker side: rasterizes a band of a job's rows (a whole small job is one band).
  void Make(Band& band) const;
  // Worker side, once a job is made: the disk cache, then the texture's own pixel layout.
  void Settle(Job& job) const;
  // A new handle for a picture to make (all of it or a part).
  TextureId Add(int spriteId, int width, int height, const SDL_Rect& part, const Source& source);
  // Lets go of the pictures asked for but hidden for a while (see kParkPixels).
  void ParkHidden();
  // Drops the pictures for which drop(size key, handle) holds; how many went.
  template <class Drop>
  std::size_t DropPictures(Drop drop);
  // The last presented frame that drew or asked for a picture.
  int LastWanted(std::size_t id) const;
  // Drops pictures idle for long, those idle longest first, while together they pass kIdleBytes.
  void DropIdle();
  // True while the disk cache writer reads the picture behind this handle.
  bool BeingStored(std::size_t id);
  // Lets the writer finish and forgets what was not written yet.
  void StopStoring();
  // Logs a failure once per sprite id.
  void Complain(int spriteId, const std::string& message);

  SDL_Renderer* renderer_;
  const SpriteManifest* manifest_ = nullptr;
  std::string artFolder_;
  PictureCache disk_;
  // Index = handle; entry 0 is the placeholder; null: not made (yet, or at all).
  std::vector<SDL_Texture*> textures_;
  std::vector<bool> opaque_;
  // Per handle: its boxes when known (the software renderer's pictures).
  std::vector<std::optional<SdlOpaqueBoxes::Boxes>> boxes_;
  // Per handle: the part of the whole picture it holds (width 0: all of it).
  std::vector<Region> regions_;
  // The software renderer's textures are plain memory: pictures are made straight into them,
  // in the layout its textures take (32 bits a pixel, these shifts for each channel).
  bool direct_ = false;
  Uint32 format_ = 0;
  int shift_[4] = {0, 8, 16, 24};
  // The presented frame each picture was last drawn in and last asked for, and the count of
  // presented frames.
  std::vector<int> lastUse_, lastAsked_;
  // Per handle: drawn at least once (a picture made hidden is let go after its first frame).
  std::vector<bool> drawn_;
  int frame_ = 0;
  std::unordered_map<std::uint64_t, TextureId> bySize_;
  std::unordered_map<std::uint64_t, Shown> byRegion_;
  std::unordered_map<int, Source> sources_;
  // Pictures let go while hidden, by handle: how to make them again. Their handles, opacity and
  // boxes stay as they were, so a screen that asks for them every frame does not make them.
  std::unordered_map<TextureId, Job> parked_;
  std::unordered_set<int> unusable_;
  std::unordered_set<int> complained_;
  std::vector<Job> jobs_;
  std::vector<Band> bands_;
  // Made this frame, to be written; being written by the writer.
  std::vector<Unstored> unstored_, storing_;
  Background writer_;
};

}  // namespace eng
