// Draws the render pass's quads and texts with SDL_Renderer: rotation about the pivot, flips,
// colour and alpha modulation, alpha blending, and clipping to the view.
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/sdl/OpaqueCopy.h"

namespace eng {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The box drawn for a text whose font is missing: about the size the text would take.
Vec2 PlaceholderTextSize(const TextDraw& text) {
  std::size_t lines = 1, longest = 0, current = 0;
  for (char c : text.text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  return {std::max<float>(1, static_cast<float>(longest) * text.pixelSize * 0.5f), static_cast<float>(lines) * text.pixelSize};
}

}  // namespace

void SdlRenderer::CopyAboutPivot(SDL_Texture* texture, Vec2 position, Vec2 size, Vec2 pivot, float rotation, bool flipX,
                                 bool flipY, Color color) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
  // A flip mirrors the picture inside its rectangle, so the pivot mirrors with it.
  const float px = flipX ? 1 - pivot.x : pivot.x;
  const float py = flipY ? 1 - pivot.y : pivot.y;
  // A picture within a pixel of its size on screen is copied at its own size: SDL then copies
  // it straight instead of stretching it through temporary pictures.
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (rotation == 0 && std::fabs(size.x - static_cast<float>(tw)) < 1 && std::fabs(size.y - static_cast<float>(th)) < 1) {
    size = {static_cast<float>(tw), static_cast<float>(th)};
  }
  SDL_FPoint center{px * size.x, (1 - py) * size.y};
  const SDL_FRect dst{position.x - center.x, position.y - center.y, size.x, size.y};
  if (rotation == 0 && !flipX && !flipY) {
    Blit(texture, dst);
    return;
  }
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::Blit(SDL_Texture* texture, const SDL_FRect& dst) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // The whole pixels SDL's software renderer lands a copy on (it cuts the fractions off).
  const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (!stretched_ || (at.w == tw && at.h == th)) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  const SdlStretchedCopies::Copy copy = stretched_->Get(texture, at.w, at.h);
  // Stretching drew into another target: the clip is set again.
  const SDL_Rect clip{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                      static_cast<int>(clip_.h)};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (!copy.texture) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_SetTextureBlendMode(copy.texture, blend);
  SDL_SetTextureColorMod(copy.texture, r, g, b);
  SDL_SetTextureAlphaMod(copy.texture, a);
  SDL_RenderCopy(renderer_, copy.texture, &copy.part, &at);
}

void SdlRenderer::Destroy::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : owner_(renderer), renderer_(renderer), pictures_(renderer), texts_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
  if (software_) {
    turned_ = std::make_unique<SdlTurnedPictures>(renderer_);
    stretched_ = std::make_unique<SdlStretchedCopies>(renderer_);
    opaqueBoxes_ = std::make_unique<SdlOpaqueBoxes>(renderer_);
  }
  texts_.SetFontFolders(SystemFontFolders());
  CheckSize();
}

SdlRenderer::~SdlRenderer() = default;

std::vector<std::string> SdlRenderer::SystemFontFolders() {
  return {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/comfortaa",
          "/usr/local/share/fonts"};
}

void SdlRenderer::SetFontFolders(std::vector<std::string> folders) { texts_.SetFontFolders(std::move(folders)); }

int SdlRenderer::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderer::SetSpriteCollection(const SpriteManifest* manifest, const std::string& artFolder) {
  if (turned_) turned_->Clear();
  if (stretched_) stretched_->Clear();
  if (opaqueBoxes_) opaqueBoxes_->Clear();
  pictures_.SetCollection(manifest, artFolder);
}

TextureId SdlRenderer::SpriteTexture(int spriteId, int pixelWidth, int pixelHeight, const QuadDraw* placed) {
  // Sizes are asked for before the frame's Clear: a new surface size must drop the old
  // pictures before new handles are given out.
  CheckSize();
  int x = 0, y = 0;
  SDL_Rect clip;
  if (placed && pixelWidth <= SdlSpritePictures::kMaxSide && pixelHeight <= SdlSpritePictures::kMaxSide &&
      CornerAtOwnSize(*placed, pixelWidth, pixelHeight, x, y) && ClipOf(placed->clip, clip)) {
    // What shows of it, in its own pixels: a big picture is made only as far as that.
    const SDL_Rect shown{clip.x - x, clip.y - y, clip.w, clip.h};
    return pictures_.Get(spriteId, pixelWidth, pixelHeight, &shown);
  }
  return pictures_.Get(spriteId, pixelWidth, pixelHeight);
}

bool SdlRenderer::CornerAtOwnSize(const QuadDraw& quad, int width, int height, int& x, int& y) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (quad.rotation != 0 || quad.flipX || quad.flipY || std::fabs(quad.size.x - w) >= 1 || std::fabs(quad.size.y - h) >= 1) {
    return false;
  }
  // The arithmetic of CopyAboutPivot, and SDL's cut of the rectangle to whole pixels (toward 0).
  x = static_cast<int>(quad.position.x - quad.pivot.x * w);
  y = static_cast<int>(quad.position.y - (1 - quad.pivot.y) * h);
  return true;
}

void SdlRenderer::FinishSpriteTextures() { pictures_.Finish(); }

bool SdlRenderer::SpriteTextureOpaque(TextureId id) { return pictures_.Opaque(id); }

PixelRect SdlRenderer::SpriteTextureOpaqueBox(TextureId id) {
  // Only software drawing gains from leaving hidden pictures out; a GPU draws them for free.
  if (!opaqueBoxes_ || id == SdlSpritePictures::kPlaceholder) return {};
  const SdlOpaqueBoxes::Boxes* known = pictures_.BoxesOf(id);
  const PixelRect box = known ? known->opaque : opaqueBoxes_->Of(pictures_.Texture(id));
  return box.w > 0 && box.h > 0 ? InWholePicture(id, box) : box;
}

PixelRect SdlRenderer::SpriteTextureContentBox(TextureId id) {
  if (!opaqueBoxes_ || id == SdlSpritePictures::kPlaceholder) return {0, 0, 1, 1};
  const SdlOpaqueBoxes::Boxes* known = pictures_.BoxesOf(id);
  return InWholePicture(id, known ? known->content : opaqueBoxes_->ContentOf(pictures_.Texture(id)));
}

PixelRect SdlRenderer::InWholePicture(TextureId id, const PixelRect& box) const {
  // A picture made in part: the box lies in the part, which lies in the whole picture.
  const SdlSpritePictures::Region* region = pictures_.RegionOf(id);
  if (!region) return box;
  const float w = static_cast<float>(region->width), h = static_cast<float>(region->height);
  const SDL_Rect& r = region->rect;
  return {(static_cast<float>(r.x) + box.x * static_cast<float>(r.w)) / w,
          (static_cast<float>(r.y) + box.y * static_cast<float>(r.h)) / h, box.w * static_cast<float>(r.w) / w,
          box.h * static_cast<float>(r.h) / h};
}

void SdlRenderer::SetPictureCacheFolder(std::string folder) {
  cacheFolder_ = std::move(folder);
  lastWidth_ = lastHeight_ = 0;
  CheckSize();  // picks the folder of this size
}

void SdlRenderer::CheckSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w == lastWidth_ && h == lastHeight_) return;
  // Pictures are rasterized at their on-screen size: a new size wants new pictures.
  lastWidth_ = w;
  lastHeight_ = h;
  if (turned_) turned_->Clear();
  if (stretched_) stretched_->Clear();
  if (opaqueBoxes_) opaqueBoxes_->Clear();
  pictures_.Clear();
  // One folder per screen size: a phone turned back finds its pictures; sizes older than the
  // few kept are removed. No picture is being stored now: Clear dropped the waiting jobs.
  pictures_.SetCacheFolder(cacheFolder_, w, h);
}

void SdlRenderer::Clear(Color color) {
  CheckSize();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderClear(renderer_);
}

bool SdlRenderer::ClipOf(const PixelRect& rect, SDL_Rect& clip) const {
  const float x0 = std::max(rect.x, 0.0f), y0 = std::max(rect.y, 0.0f);
  const float x1 = std::min(rect.x + rect.w, static_cast<float>(lastWidth_));
  const float y1 = std::min(rect.y + rect.h, static_cast<float>(lastHeight_));
  if (x1 <= x0 || y1 <= y0) return false;
  clip = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
          static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
  return true;
}

bool SdlRenderer::Clip(const PixelRect& rect) {
  SDL_Rect clip;
  if (!ClipOf(rect, clip)) return false;
  SDL_RenderSetClipRect(renderer_, &clip);
  clip_ = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w), static_cast<float>(clip.h)};
  return true;
}

void SdlRenderer::FillRect(const PixelRect& rect, Color color) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  // An opaque colour replaces what is there: the same pixels as blending, without the sums.
  if (Channel(color.a) == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::OpaqueInside(const QuadDraw& quad, PixelRect& inside) {
  // Small pictures are not worth the extra copies.
  constexpr float kMinArea = 256 * 256;
  if (Channel(quad.color.a) != 255 || quad.rotation != 0 || quad.size.x * quad.size.y < kMinArea ||
      !pictures_.Opaque(quad.texture)) {
    return false;
  }
  // Inside the picture's smoothed edge ring (see SdlSpritePictures::Opaque), with room for the
  // part of a pixel a copy at the picture's own size may move it by.
  constexpr float kRing = 4;
  const float px = quad.flipX ? 1 - quad.pivot.x : quad.pivot.x, py = quad.flipY ? 1 - quad.pivot.y : quad.pivot.y;
  const float x0 = std::max(std::ceil(quad.position.x - px * quad.size.x + kRing), clip_.x);
  const float y0 = std::max(std::ceil(quad.position.y - (1 - py) * quad.size.y + kRing), clip_.y);
  const float x1 = std::min(std::floor(quad.position.x + (1 - px) * quad.size.x - kRing), clip_.x + clip_.w);
  const float y1 = std::min(std::floor(quad.position.y + py * quad.size.y - kRing), clip_.y + clip_.h);
  inside = {x0, y0, x1 - x0, y1 - y0};
  return inside.w > 0 && inside.h > 0;
}

void SdlRenderer::DrawQuad(const QuadDraw& quad) {
  if (quad.color.a <= 0 || quad.size.x <= 0 || quad.size.y <= 0 || !Clip(quad.clip)) return;
  SDL_Texture* texture = pictures_.Texture(quad.texture);
  if (quad.rotation != 0 && turned_ && DrawTurned(quad, texture)) return;
  const SdlSpritePictures::Region* part = pictures_.RegionOf(quad.texture);
  auto copy = [&] {
    if (part) {
      CopyRegion(quad, texture, *part);
    } else {
      CopyAboutPivot(texture, quad.position, quad.size, quad.pivot, quad.rotation, quad.flipX, quad.flipY, quad.color);
    }
  };
  PixelRect in;
  if (!OpaqueInside(quad, in)) {
    copy();
    return;
  }
  // The opaque inside of a large picture is copied, not blended: the same pixels, and a plain
  // copy of rows is many times faster in software. Only the strips around it are blended.
  const PixelRect clip = clip_;
  auto clipTo = [&](float x, float y, float w, float h) {
    if (w <= 0 || h <= 0) return false;
    const SDL_Rect r{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
  };
  if (!CopyOpaqueInside(quad, texture, part, in)) {
    clipTo(in.x, in.y, in.w, in.h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    copy();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  const float inBottom = in.y + in.h, inRight = in.x + in.w;
  if (clipTo(clip.x, clip.y, clip.w, in.y - clip.y)) copy();
  if (clipTo(clip.x, inBottom, clip.w, clip.y + clip.h - inBottom)) copy();
  if (clipTo(clip.x, in.y, in.x - clip.x, in.h)) copy();
  if (clipTo(inRight, in.y, clip.x + clip.w - inRight, in.h)) copy();
}

SDL_Surface* SdlRenderer::SoftwareTarget() const {
  if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Window* window = surface_ ? nullptr : SDL_RenderGetWindow(renderer_);
  SDL_Surface* target = surface_ ? surface_ : window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Rect viewport;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (!target || target->w != lastWidth_ || target->h != lastHeight_ || viewport.x != 0 || viewport.y != 0 || sx != 1 ||
      sy != 1) {
    return nullptr;
  }
  return target;
}

bool SdlRenderer::CopyOpaqueInside(const QuadDraw& quad, SDL_Texture* texture, const SdlSpritePictures::Region* part,
                                   const PixelRect& in) {
  // A tint changes the pixels: SDL draws those.
  if (Channel(quad.color.r) != 255 || Channel(quad.color.g) != 255 || Channel(quad.color.b) != 255) return false;
  SDL_Surface* target = SoftwareTarget();
  if (!target) return false;
  // Where SDL would put the picture's corner: copies at its own size only, neither stretched
  // nor flipped.
  int x = 0, y = 0;
  if (part) {
    if (!CornerAtOwnSize(quad, part->width, part->height, x, y)) return false;
    x += part->rect.x;
    y += part->rect.y;
  } else {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (!CornerAtOwnSize(quad, tw, th, x, y)) return false;
  }
  const SDL_Rect clip{static_cast<int>(in.x), static_cast<int>(in.y), static_cast<int>(in.w), static_cast<int>(in.h)};
  return CopyOpaque(renderer_, target, texture, x, y, clip);
}

void SdlRenderer::CopyRegion(const QuadDraw& quad, SDL_Texture* texture, const SdlSpritePictures::Region& part) {
  // Made for this very quad (unturned, at its own size): the part lands on the pixels it
  // would cover were the whole picture copied.
  int x = 0, y = 0;
  CornerAtOwnSize(quad, part.width, part.height, x, y);
  // SDL's software renderer cuts the whole picture's corner to whole pixels, so the part goes
  // there; a GPU places the whole picture between pixels, and the part with it.
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (!software_) {
    fx = quad.position.x - quad.pivot.x * static_cast<float>(part.width);
    fy = quad.position.y - (1 - quad.pivot.y) * static_cast<float>(part.height);
  }
  SDL_SetTextureColorMod(texture, Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b));
  SDL_SetTextureAlphaMod(texture, Channel(quad.color.a));
  const SDL_FRect dst{fx + static_cast<float>(part.rect.x), fy + static_cast<float>(part.rect.y),
                      static_cast<float>(part.rect.w), static_cast<float>(part.rect.h)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

bool SdlRenderer::DrawTurned(const QuadDraw& quad, SDL_Texture* texture) {
  // The picture is turned at its own size and the turned copy stretched to the size on screen:
  // a size that changes (a pad breathing) then finds its turned copies made already.
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return false;
  float sx = quad.size.x / static_cast<float>(tw), sy = quad.size.y / static_cast<float>(th);
  if (std::fabs(sx - sy) > 0.02f * sx) return false;  // stretched unevenly: turning after would skew it
  if (std::fabs(quad.size.x - static_cast<float>(tw)) < 1 && std::fabs(quad.size.y - static_cast<float>(th)) < 1) {
    sx = sy = 1;
  }
  const float px = quad.flipX ? 1 - quad.pivot.x : quad.pivot.x, py = quad.flipY ? 1 - quad.pivot.y : quad.pivot.y;
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  const SdlTurnedPictures::Turned turned =
      turned_->Get(texture, tw, th, flip, quad.rotation, SDL_FPoint{px * tw, (1 - py) * th});
  // Making a turned picture draws into its own target: the clip is set again.
  const SDL_Rect clip{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                      static_cast<int>(clip_.h)};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (!turned.texture) return false;
  SDL_QueryTexture(turned.texture, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(turned.texture, Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b));
  SDL_SetTextureAlphaMod(turned.texture, Channel(quad.color.a));
  const SDL_FRect dst{quad.position.x - turned.pivot.x * sx, quad.position.y - turned.pivot.y * sy,
                      static_cast<float>(tw) * sx, static_cast<float>(th) * sy};
  Blit(turned.texture, dst);
  return true;
}

void SdlRenderer::DrawText(const TextDraw& text) {
  if (text.text.empty() || text.color.a <= 0 || text.pixelSize <= 0 || !Clip(text.clip)) return;
  if (const SdlTextCache::Block* block = texts_.Get(text.font, text.pixelSize, text.align, text.text)) {
    float scale = text.pixelSize / static_cast<float>(block->pointSize);
    // A block within a pixel of its own size is copied at its own size, as pictures are.
    const float w = static_cast<float>(block->width), h = static_cast<float>(block->height);
    if (text.rotation == 0 && std::fabs(w * scale - w) < 1 && std::fabs(h * scale - h) < 1) scale = 1;
    // The block fills the texture's top-left corner: the anchor moves so that the block lands
    // where it would alone, the clear rest of the texture beside and below it.
    const float tw = static_cast<float>(block->textureWidth), th = static_cast<float>(block->textureHeight);
    const Vec2 pivot{text.anchor.x * w / tw, 1 - (1 - text.anchor.y) * h / th};
    CopyAboutPivot(block->texture, text.position, Vec2{tw * scale, th * scale}, pivot, text.rotation, text.flipX,
                   text.flipY, text.color);
    return;
  }
  // No font: a placeholder box about the size the text would take.
  const Vec2 size = PlaceholderTextSize(text);
  CopyAboutPivot(pictures_.Texture(SdlSpritePictures::kPlaceholder), text.position, size, text.anchor,
                 text.rotation, text.flipX, text.flipY, Color{1, 1, 1, text.color.a});
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const int w = pixelWidth(), h = pixelHeight();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log("Screenshot " + path + " could not be written: " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
  texts_.EndFrame();
  pictures_.EndFrame();
  if (turned_) turned_->EndFrame();
  if (stretched_) stretched_->EndFrame();
}

bool SdlRenderer::KeepsPicture() const { return software_; }

Vec2 SdlRenderer::TextSize(const TextDraw& text) {
  if (text.text.empty() || text.pixelSize <= 0) return {};
  if (const SdlTextCache::Block* block = texts_.Get(text.font, text.pixelSize, text.align, text.text)) {
    const float scale = text.pixelSize / static_cast<float>(block->pointSize);
    return {block->width * scale, block->height * scale};
  }
  return PlaceholderTextSize(text);
}

void SdlRenderer::StillShown(const QuadDraw& quad) { pictures_.Texture(quad.texture); }

void SdlRenderer::StillShown(const TextDraw& text) {
  if (!text.text.empty() && text.pixelSize > 0) texts_.Get(text.font, text.pixelSize, text.align, text.text);
}

}  // namespace eng
