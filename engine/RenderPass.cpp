// Walks the component lists rather than the whole node tree: only what can draw is visited.
// A sprite whose size on screen holds still has its picture rasterized at exactly that size,
// so drawing it is a plain copy, with no stretching. While its size changes, pictures come in
// steps of scale (never below the collection's size, and in half steps above it), so art
// stays sharp without a raster per animation step.
#include "engine/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Node.h"
#include "engine/ParticleBurst.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "engine/SpriteCollection.h"
#include "engine/TextMesh.h"

namespace eng {
namespace {

// Below this many pixels a thing is not drawn (tiles at scale 0 wait to rise).
constexpr float kMinPixels = 0.5f;

float RasterScale(float scale, float steps) { return std::max(1.0f, std::ceil(std::fabs(scale) * steps) / steps); }

// Pixel sides of a sprite's picture: half steps of scale, or sixteenth steps for a picture
// that would be bigger than the view, where half a step more would cost up to a screenful of
// memory and of copying for pixels that never show.
void RasterSize(Vec2 basePixels, Vec3 scale, const PixelRect& viewport, int& w, int& h) {
  float sx = RasterScale(scale.x, 2), sy = RasterScale(scale.y, 2);
  if (basePixels.x * sx > viewport.w || basePixels.y * sy > viewport.h) {
    sx = RasterScale(scale.x, 16);
    sy = RasterScale(scale.y, 16);
  }
  w = static_cast<int>(std::ceil(basePixels.x * sx));
  h = static_cast<int>(std::ceil(basePixels.y * sy));
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// FNV-1a over the characters, with the length mixed in so that "ab"+"c" and "a"+"bc" differ.
constexpr std::uint64_t kDigestStart = 1469598103934665603ULL;
std::uint64_t Digest(std::uint64_t h, std::string_view text) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
  return (h ^ text.size()) * 1099511628211ULL;
}

// Whether any of a quad lands inside its clip: its rectangle, or for a turned quad the circle
// about its pivot that holds every turn of it.
bool Shows(const QuadDraw& q) {
  const float px = q.flipX ? 1 - q.pivot.x : q.pivot.x, py = q.flipY ? 1 - q.pivot.y : q.pivot.y;
  float x0 = q.position.x - px * q.size.x, y0 = q.position.y - (1 - py) * q.size.y;
  float x1 = x0 + q.size.x, y1 = y0 + q.size.y;
  if (std::fmod(q.rotation, 360.0f) != 0) {
    const float r = std::hypot(std::max(px, 1 - px) * q.size.x, std::max(py, 1 - py) * q.size.y);
    x0 = q.position.x - r, x1 = q.position.x + r, y0 = q.position.y - r, y1 = q.position.y + r;
  }
  return x1 > q.clip.x && y1 > q.clip.y && x0 < q.clip.x + q.clip.w && y0 < q.clip.y + q.clip.h;
}

}  // namespace

void RenderPass::Gather(const Scene& scene) {
  items_.clear();
  for (const Sprite* s : Sprite::All()) {
    if (s->scene() != &scene || !s->activeInHierarchy() || s->spriteId < 0 || s->color.a <= 0) continue;
    items_.push_back({s->sortingOrder, s->position().z, s->serial(), 0, Kind::Sprite, s});
  }
  for (const TextMesh* t : TextMesh::All()) {
    if (t->scene() != &scene || !t->activeInHierarchy() || t->text.empty() || t->color.a <= 0) continue;
    items_.push_back({t->sortingOrder, t->position().z, t->serial(), 0, Kind::Text, t});
  }
  for (const ParticleBurst* b : ParticleBurst::All()) {
    if (b->scene() != &scene || !b->activeInHierarchy() || b->spriteId < 0) continue;
    const float z = b->position().z;
    for (std::size_t i = 0; i < b->particles().size(); ++i) {
      items_.push_back({b->sortingOrder, z, b->serial(), static_cast<int>(i), Kind::Particle, b});
    }
  }
  // Lower orders first; within an order the farther first, then the older, then particles
  // of one burst in their own order.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.particle < b.particle;
  });
}

PixelRect RenderPass::ClipOf(const Node& node, const View& view) const {
  PixelRect clip = view.viewport;
  for (const Node* n = node.parent(); n; n = n->parent()) {
    const ScrollArea* area = n->As<ScrollArea>();
    if (!area) continue;
    Vec2 lo, hi;
    area->WorldBox(lo, hi);
    const Vec2 a = view.ToScreen({lo.x, hi.y, 0}), b = view.ToScreen({hi.x, lo.y, 0});
    clip = Intersect(clip, PixelRect{a.x, a.y, b.x - a.x, b.y - a.y});
  }
  return clip;
}

void RenderPass::Draw(const Scene& scene, const View& view, Renderer& renderer) {
  Prepare(scene, view, renderer);
  Submit(renderer);
}

bool RenderPass::Drawing::SameAs(const Drawing& o) const {
  if (isText != o.isText) return false;
  if (!isText) return quad == o.quad;
  const TextDraw &a = text, &b = o.text;
  return textDigest == o.textDigest && a.pixelSize == b.pixelSize && a.position == b.position && a.anchor == b.anchor &&
         a.align == b.align && a.rotation == b.rotation && a.flipX == b.flipX && a.flipY == b.flipY &&
         a.color == b.color && a.clip == b.clip;
}

bool RenderPass::Prepare(const Scene& scene, const View& view, Renderer& renderer) {
  Gather(scene);
  next_.clear();
  nextViewport_ = view.viewport;
  for (const Item& item : items_) {
    switch (item.kind) {
      case Kind::Sprite: AddSprite(static_cast<const Sprite&>(*item.node), view, renderer); break;
      case Kind::Text: AddText(static_cast<const TextMesh&>(*item.node), view); break;
      case Kind::Particle:
        AddParticle(static_cast<const ParticleBurst&>(*item.node), item.particle, view, renderer);
        break;
    }
  }
  renderer.FinishSpriteTextures();
  DropHidden(renderer);
  drawn_ = static_cast<int>(next_.size());
  if (!submitted_ || next_.size() != last_.size() || !(nextViewport_ == lastViewport_) || !(background == lastBackground_)) {
    return true;
  }
  for (std::size_t i = 0; i < next_.size(); ++i) {
    if (!next_[i].SameAs(last_[i])) return true;
  }
  return false;
}

void RenderPass::DropHidden(Renderer& renderer) {
  const PixelRect& vp = nextViewport_;
  for (std::size_t i = next_.size(); i-- > 1;) {
    const Drawing& d = next_[i];
    if (d.isText) continue;
    const QuadDraw& q = d.quad;
    if (q.color.a < 1 || std::fmod(q.rotation, 360.0f) != 0) continue;
    // A flip mirrors the pivot inside the picture's rectangle.
    const float px = q.flipX ? 1 - q.pivot.x : q.pivot.x, py = q.flipY ? 1 - q.pivot.y : q.pivot.y;
    // The picture's smoothed edge ring must lie outside the view.
    constexpr float kRing = 4;
    const float x0 = q.position.x - px * q.size.x + kRing, y0 = q.position.y - (1 - py) * q.size.y + kRing;
    const float x1 = x0 + q.size.x - 2 * kRing, y1 = y0 + q.size.y - 2 * kRing;
    const bool covers = x0 <= vp.x && y0 <= vp.y && x1 >= vp.x + vp.w && y1 >= vp.y + vp.h &&
                        q.clip.x <= vp.x && q.clip.y <= vp.y && q.clip.x + q.clip.w >= vp.x + vp.w &&
                        q.clip.y + q.clip.h >= vp.y + vp.h;
    if (!covers || !renderer.SpriteTextureOpaque(q.texture)) continue;
    next_.erase(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void RenderPass::Submit(Renderer& renderer) {
  renderer.Clear(Color{0, 0, 0, 1});
  renderer.FillRect(nextViewport_, background);
  for (const Drawing& d : next_) {
    if (d.isText) {
      renderer.DrawText(d.text);
    } else {
      renderer.DrawQuad(d.quad);
    }
  }
  std::swap(next_, last_);
  lastViewport_ = nextViewport_;
  lastBackground_ = background;
  submitted_ = true;
}

template <class Out>
void RenderPass::Place(Out& d, const Node& node, Vec3 scale, Color color, const View& view) const {
  d.position = view.ToScreen(node.position());
  d.rotation = node.rotation();
  d.flipX = scale.x < 0;
  d.flipY = scale.y < 0;
  d.color = color;
  d.clip = ClipOf(node, view);
}

void RenderPass::AddSprite(const Sprite& s, const View& view, Renderer& renderer) {
  const float ppu = view.pixelsPerUnit;
  const Vec3 scale = s.lossyScale();
  const SpriteDef* def = Sprites().Find(s.spriteId);
  const Vec2 base = (s.size.x > 0 && s.size.y > 0) ? s.size : def ? Vec2{def->width, def->height} : Vec2{1, 1};
  QuadDraw q;
  q.size = {std::fabs(base.x * scale.x) * ppu, std::fabs(base.y * scale.y) * ppu};
  if (q.size.x < kMinPixels || q.size.y < kMinPixels) return;
  if (def) q.pivot = {def->pivotX, def->pivotY};
  Place(q, s, scale, s.color, view);
  // Off screen (a panel waiting outside the view): nothing to draw, no picture to make.
  if (!Shows(q)) return;
  int w = static_cast<int>(std::ceil(q.size.x)), h = static_cast<int>(std::ceil(q.size.y));
  if (!SteadySize(s, w, h)) RasterSize(base * ppu, scale, view.viewport, w, h);
  q.texture = renderer.SpriteTexture(s.spriteId, w, h, &q);
  next_.push_back({false, q, {}, 0});
}

bool RenderPass::SteadySize(const Sprite& s, int w, int h) {
  auto [it, first] = sizes_.try_emplace(s.serial(), SizeHistory{w, h, kSteadyFrames});
  SizeHistory& seen = it->second;
  if (first) return true;
  if (seen.w != w || seen.h != h) {
    seen = {w, h, 0};
    return false;
  }
  if (seen.frames < kSteadyFrames) ++seen.frames;
  return seen.frames >= kSteadyFrames;
}

void RenderPass::AddText(const TextMesh& t, const View& view) {
  const float ppu = view.pixelsPerUnit;
  const Vec3 scale = t.lossyScale();
  TextDraw d;
  d.pixelSize = t.fontSize * TextMesh::kWorldUnitsPerPoint * std::fabs(scale.y) * ppu;
  if (d.pixelSize < 1 || std::fabs(scale.x) * ppu < kMinPixels) return;
  d.pixelSize = std::max(d.pixelSize, minTextPixels);
  d.text = t.text;
  d.font = t.font;
  d.anchor = AnchorFraction(t.anchor);
  d.align = t.alignment;
  Place(d, t, scale, t.color, view);
  next_.push_back({true, {}, d, Digest(Digest(kDigestStart, t.text), t.font)});
}

void RenderPass::AddParticle(const ParticleBurst& b, int index, const View& view, Renderer& renderer) {
  const float ppu = view.pixelsPerUnit;
  const Vec3 scale = b.lossyScale();
  const ParticleBurst::Particle& p = b.particles()[static_cast<std::size_t>(index)];
  const float progress = ParticleBurst::Progress(p);
  const float side = b.startSize + (b.endSize - b.startSize) * progress;
  QuadDraw q;
  q.size = {side * std::fabs(scale.x) * ppu, side * std::fabs(scale.y) * ppu};
  if (q.size.x < kMinPixels || q.size.y < kMinPixels) return;
  const int raster = static_cast<int>(std::ceil(std::max(b.startSize, b.endSize) * ppu));
  q.texture = renderer.SpriteTexture(b.spriteId, raster, raster);
  Color color = b.color;
  color.a *= 1 - progress;
  Place(q, b, scale, color, view);
  // Particles fly in the burst's own space and spin on their own.
  q.position = view.ToScreen(b.TransformPoint({p.position.x, p.position.y, 0}));
  q.rotation += p.rotation;
  next_.push_back({false, q, {}, 0});
}

}  // namespace eng
