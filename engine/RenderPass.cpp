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
  for (const Item& item : items_) {
    const bool drew = item.kind == Kind::Sprite ? DrawSprite(static_cast<const Sprite&>(*item.node), view, renderer)
                      : item.kind == Kind::Text ? DrawText(static_cast<const TextMesh&>(*item.node), view, renderer)
                                                : DrawParticle(static_cast<const ParticleBurst&>(*item.node),
                                                               item.particle, view, renderer);
    if (drew) ++drawn_;
  }
}

template <class Drawing>
void RenderPass::Place(Drawing& d, const Node& node, Vec3 scale, Color color, const View& view) const {
  d.position = view.ToScreen(node.position());
  d.rotation = node.rotation();
  d.flipX = scale.x < 0;
  d.flipY = scale.y < 0;
  d.color = color;
  d.clip = ClipOf(node, view);
}

bool RenderPass::DrawSprite(const Sprite& s, const View& view, Renderer& renderer) const {
  const float ppu = view.pixelsPerUnit;
  const Vec3 scale = s.lossyScale();
  const SpriteDef* def = Sprites().Find(s.spriteId);
  const Vec2 base = (s.size.x > 0 && s.size.y > 0) ? s.size : def ? Vec2{def->width, def->height} : Vec2{1, 1};
  QuadDraw q;
  q.size = {std::fabs(base.x * scale.x) * ppu, std::fabs(base.y * scale.y) * ppu};
  if (q.size.x < kMinPixels || q.size.y < kMinPixels) return false;
  q.texture = renderer.SpriteTexture(s.spriteId, static_cast<int>(std::ceil(base.x * ppu * RasterScale(scale.x))),
                                     static_cast<int>(std::ceil(base.y * ppu * RasterScale(scale.y))));
  if (def) q.pivot = {def->pivotX, def->pivotY};
  Place(q, s, scale, s.color, view);
  renderer.DrawQuad(q);
  return true;
}

bool RenderPass::DrawText(const TextMesh& t, const View& view, Renderer& renderer) const {
  const float ppu = view.pixelsPerUnit;
  const Vec3 scale = t.lossyScale();
  TextDraw d;
  d.pixelSize = t.fontSize * TextMesh::kWorldUnitsPerPoint * std::fabs(scale.y) * ppu;
  if (d.pixelSize < 1 || std::fabs(scale.x) * ppu < kMinPixels) return false;
  d.pixelSize = std::max(d.pixelSize, minTextPixels);
  d.text = t.text;
  d.font = t.font;
  d.anchor = AnchorFraction(t.anchor);
  d.align = t.alignment;
  Place(d, t, scale, t.color, view);
  renderer.DrawText(d);
  return true;
}

bool RenderPass::DrawParticle(const ParticleBurst& b, int index, const View& view, Renderer& renderer) const {
  const float ppu = view.pixelsPerUnit;
  const Vec3 scale = b.lossyScale();
  const ParticleBurst::Particle& p = b.particles()[static_cast<std::size_t>(index)];
  const float progress = ParticleBurst::Progress(p);
  const float side = b.startSize + (b.endSize - b.startSize) * progress;
  QuadDraw q;
  q.size = {side * std::fabs(scale.x) * ppu, side * std::fabs(scale.y) * ppu};
  if (q.size.x < kMinPixels || q.size.y < kMinPixels) return false;
  const int raster = static_cast<int>(std::ceil(std::max(b.startSize, b.endSize) * ppu));
  q.texture = renderer.SpriteTexture(b.spriteId, raster, raster);
  Color color = b.color;
  color.a *= 1 - progress;
  Place(q, b, scale, color, view);
  // Particles fly in the burst's own space and spin on their own.
  q.position = view.ToScreen(b.TransformPoint({p.position.x, p.position.y, 0}));
  q.rotation += p.rotation;
  renderer.DrawQuad(q);
  return true;
}

}  // namespace eng
