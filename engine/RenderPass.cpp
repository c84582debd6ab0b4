// Walks the component lists rather than the whole node tree: only what can draw is visited.
// Pictures are rasterized at the size they cover on screen (never below the collection's
// size, and in half steps above it), so art stays sharp without a raster per animation step.
#include "engine/RenderPass.h"

#include <algorithm>
#include <cmath>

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

float RasterScale(float scale) { return std::max(1.0f, std::ceil(std::fabs(scale) * 2) * 0.5f); }

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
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
  renderer.Clear(Color{0, 0, 0, 1});
  renderer.FillRect(view.viewport, background);
  Gather(scene);
  drawn_ = 0;
  const float ppu = view.pixelsPerUnit;
  for (const Item& item : items_) {
    const Node& node = *item.node;
    const Vec3 scale = node.lossyScale();
    if (item.kind == Kind::Sprite) {
      const Sprite& s = static_cast<const Sprite&>(node);
      const SpriteDef* def = Sprites().Find(s.spriteId);
      const Vec2 base = (s.size.x > 0 && s.size.y > 0) ? s.size : def ? Vec2{def->width, def->height} : Vec2{1, 1};
      QuadDraw q;
      q.size = {std::fabs(base.x * scale.x) * ppu, std::fabs(base.y * scale.y) * ppu};
      if (q.size.x < kMinPixels || q.size.y < kMinPixels) continue;
      q.texture = renderer.SpriteTexture(s.spriteId, static_cast<int>(std::ceil(base.x * ppu * RasterScale(scale.x))),
                                         static_cast<int>(std::ceil(base.y * ppu * RasterScale(scale.y))));
      q.position = view.ToScreen(node.position());
      if (def) q.pivot = {def->pivotX, def->pivotY};
      q.rotation = node.rotation();
      q.flipX = scale.x < 0;
      q.flipY = scale.y < 0;
      q.color = s.color;
      q.clip = ClipOf(node, view);
      renderer.DrawQuad(q);
    } else if (item.kind == Kind::Text) {
      const TextMesh& t = static_cast<const TextMesh&>(node);
      TextDraw d;
      d.pixelSize = t.fontSize * TextMesh::kWorldUnitsPerPoint * std::fabs(scale.y) * ppu;
      if (d.pixelSize < 1 || std::fabs(scale.x) * ppu < kMinPixels) continue;
      d.text = t.text;
      d.font = t.font;
      d.position = view.ToScreen(node.position());
      d.anchor = AnchorFraction(t.anchor);
      d.align = t.alignment;
      d.rotation = node.rotation();
      d.flipX = scale.x < 0;
      d.flipY = scale.y < 0;
      d.color = t.color;
      d.clip = ClipOf(node, view);
      renderer.DrawText(d);
    } else {
      const ParticleBurst& b = static_cast<const ParticleBurst&>(node);
      const ParticleBurst::Particle& p = b.particles()[static_cast<std::size_t>(item.particle)];
      const float progress = ParticleBurst::Progress(p);
      const float side = b.startSize + (b.endSize - b.startSize) * progress;
      QuadDraw q;
      q.size = {side * std::fabs(scale.x) * ppu, side * std::fabs(scale.y) * ppu};
      if (q.size.x < kMinPixels || q.size.y < kMinPixels) continue;
      const int raster = static_cast<int>(std::ceil(std::max(b.startSize, b.endSize) * ppu));
      q.texture = renderer.SpriteTexture(b.spriteId, raster, raster);
      q.position = view.ToScreen(node.TransformPoint({p.position.x, p.position.y, 0}));
      q.rotation = node.rotation() + p.rotation;
      q.color = b.color;
      q.color.a *= 1 - progress;
      q.clip = ClipOf(node, view);
      renderer.DrawQuad(q);
    }
    ++drawn_;
  }
}

}  // namespace eng
