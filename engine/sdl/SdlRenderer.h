// The Renderer over an SDL_Renderer: the window's accelerated one and the headless software
// one draw through this same code, so a headless screenshot shows what the window shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/SdlOpaqueBoxes.h"
#include "engine/sdl/SdlSpritePictures.h"
#include "engine/sdl/SdlStretchedCopies.h"
#include "engine/sdl/SdlTurnedPictures.h"
#include "engine/sdl/SdlTextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace eng {

class SdlRenderer : public Renderer {
 public:
  // Takes ownership of the SDL renderer.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Folders searched for "<font>.ttf": the game's own first, then the system's.
  void SetFontFolders(std::vector<std::string> folders);
  // The system folders where Debian's rounded fonts live.
  static std::vector<std::string> SystemFontFolders();

  int pixelWidth() const override;
  int pixelHeight() const override;
  void SetSpriteCollection(const SpriteManifest* manifest, const std::string& artFolder) override;
  TextureId SpriteTexture(int spriteId, int pixelWidth, int pixelHeight, const QuadDraw* placed) override;
  void FinishSpriteTextures() override;
  bool SpriteTextureOpaque(TextureId id) override;
  PixelRect SpriteTextureOpaqueBox(TextureId id) override;
  PixelRect SpriteTextureContentBox(TextureId id) override;
  // Where rasterized pictures are kept between runs (empty, the default: nowhere).
  void SetPictureCacheFolder(std::string folder);
  bool KeepsPicture() const override;
  Vec2 TextSize(const TextDraw& text) override;
  void StillShown(const QuadDraw& quad) override;
  void StillShown(const TextDraw& text) override;
  void Clear(Color color) override;
  void FillRect(const PixelRect& rect, Color color) override;
  void DrawQuad(const QuadDraw& quad) override;
  void DrawText(const TextDraw& text) override;
  bool SaveScreenshot(const std::string& path) override;
  void Present() override;

  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct Destroy {
    void operator()(SDL_Renderer* r) const;
  };

  // Clips to rect (nothing is drawn when it is empty); false when nothing would show.
  bool Clip(const PixelRect& rect);
  // True when the quad is a large opaque picture; `inside` is then the part of the current clip
  // where every pixel it brings is opaque (whole pixels).
  bool OpaqueInside(const QuadDraw& quad, PixelRect& inside);
  // Where the top-left corner of a quad drawn unturned at its picture's own size lands, in
  // whole pixels as SDL places it; false when it is not drawn so.
  static bool CornerAtOwnSize(const QuadDraw& quad, int width, int height, int& x, int& y);
  // The clip SDL draws a quad with: its clip and the surface, in whole pixels.
  bool ClipOf(const PixelRect& rect, SDL_Rect& clip) const;
  // A box given as fractions of a handle's texture, as fractions of its whole picture.
  PixelRect InWholePicture(TextureId id, const PixelRect& box) const;
  // Copies the part of a picture a texture holds where it lies in the whole picture's quad.
  void CopyRegion(const QuadDraw& quad, SDL_Texture* texture, const SdlSpritePictures::Region& part);
  // Drops the pictures when the surface changed size since the last frame.
  void CheckSize();
  // Copies a texture so that its pivot lands on position, turned and flipped about the pivot.
  void CopyAboutPivot(SDL_Texture* texture, Vec2 position, Vec2 size, Vec2 pivot, float rotation, bool flipX, bool flipY,
                      Color color);
  // Copies a texture onto a rectangle with its tint and blending; in software, a stretch is
  // drawn from a copy stretched ahead, at its own size.
  void Blit(SDL_Texture* texture, const SDL_FRect& dst);
  // Draws a turned quad from a kept turned copy; false when there is none to use.
  bool DrawTurned(const QuadDraw& quad, SDL_Texture* texture);

  // Declared first so that it goes last, after the textures made with it.
  std::unique_ptr<SDL_Renderer, Destroy> owner_;
  SDL_Renderer* renderer_;
  SdlSpritePictures pictures_;
  SdlTextCache texts_;
  // Only with SDL's software renderer, which turns pictures slowly; GPUs turn them for free.
  std::unique_ptr<SdlTurnedPictures> turned_;
  std::unique_ptr<SdlStretchedCopies> stretched_;
  std::unique_ptr<SdlOpaqueBoxes> opaqueBoxes_;
  bool software_ = false;
  int lastWidth_ = 0, lastHeight_ = 0;
  // The clip set by the last Clip, in surface pixels.
  PixelRect clip_;
  std::string cacheFolder_;
};

}  // namespace eng
