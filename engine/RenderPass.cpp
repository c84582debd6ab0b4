// Walks the component lists rather than the whole node tree: only what can draw is visited.
// A sprite whose size on screen holds still has its picture rasterized at exactly that size,
// so drawing it is a plain copy, with no stretching. While its size changes, pictures come in
// steps of scale (never below the collection's size, and in half steps above it), so art
// stays sharp without a raster per animation step.
#include "engine/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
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

// Pixel sides of a sprite's picture: steps of scale (halves, unless asked finer), or sixteenth
// steps for a picture that would be bigger than the view, where half a step more would cost up
// to a screenful of memory and of copying for pixels that never show.
void RasterSize(Vec2 basePixels, Vec3 scale, const PixelRect& viewport, int& w, int& h, float steps) {
  float sx = RasterScale(scale.x, steps), sy = RasterScale(scale.y, steps);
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

// The pixels a picture of `size` placed by its pivot may touch, turned or not, within its clip:
// with room for the whole pixels the renderer rounds a copy to and the smoothed edge of a turn.
// `part` is where the picture holds anything, as fractions from its top-left corner.
PixelRect BoxOf(Vec2 position, Vec2 size, Vec2 pivot, float rotation, bool flipX, bool flipY, const PixelRect& clip,
                const PixelRect& part = {0, 0, 1, 1}) {
  const float px = flipX ? 1 - pivot.x : pivot.x, py = flipY ? 1 - pivot.y : pivot.y;
  const float fx = flipX ? 1 - part.x - part.w : part.x, fy = flipY ? 1 - part.y - part.h : part.y;
  // Corners from the pivot, y down.
  float x0 = (fx - px) * size.x, x1 = (fx + part.w - px) * size.x;
  float y0 = (fy - (1 - py)) * size.y, y1 = (fy + part.h - (1 - py)) * size.y;
  float margin = 2;
  if (std::fmod(rotation, 360.0f) != 0) {
    const float a = rotation * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::fabs(std::sin(a));
    float rx0 = 0, rx1 = 0, ry0 = 0, ry1 = 0;
    // Both senses of turning: the box holds the picture whichever way the renderer turns.
    for (float sense : {s, -s}) {
      for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        const float tx = x * c - y * sense, ty = x * sense + y * c;
        rx0 = std::min(rx0, tx), rx1 = std::max(rx1, tx), ry0 = std::min(ry0, ty), ry1 = std::max(ry1, ty);
      }
    }
    x0 = rx0, x1 = rx1, y0 = ry0, y1 = ry1;
    margin = 3;
  }
  return Intersect({position.x + x0 - margin, position.y + y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin}, clip);
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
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
      case Kind::Text: AddText(static_cast<const TextMesh&>(*item.node), view, renderer); break;
      case Kind::Particle:
        AddParticle(static_cast<const ParticleBurst&>(*item.node), item.particle, view, renderer);
        break;
    }
  }
  renderer.FinishSpriteTextures();
  // Now that the pictures are made: the boxes of the parts of them that show.
  for (Drawing& d : next_) {
    if (d.isText) continue;
    const QuadDraw& q = d.quad;
    const PixelRect part = renderer.SpriteTextureContentBox(q.texture);
    if (!(part == PixelRect{0, 0, 1, 1})) d.box = BoxOf(q.position, q.size, q.pivot, q.rotation, q.flipX, q.flipY, q.clip, part);
  }
  DropHidden(renderer);
  DropCovered(renderer);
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

void RenderPass::DropCovered(Renderer& renderer) {
  // Only pictures this big are looked into as covers: small ones hide little.
  constexpr float kMinCover = 48;
  // Room for the part of a pixel a copy may move by, and for a stretched edge.
  constexpr float kInset = 2;
  auto inside = [](const PixelRect& a, const PixelRect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  covers_.clear();
  bool any = false;
  for (std::size_t i = next_.size(); i-- > 0;) {
    Drawing& d = next_[i];
    d.covered = std::any_of(covers_.begin(), covers_.end(), [&](const PixelRect& c) { return inside(d.box, c); });
    any = any || d.covered;
    if (d.covered || d.isText) continue;
    const QuadDraw& q = d.quad;
    if (q.color.a < 1 || std::fmod(q.rotation, 360.0f) != 0 || q.size.x < kMinCover || q.size.y < kMinCover) continue;
    const PixelRect f = renderer.SpriteTextureOpaqueBox(q.texture);
    if (f.w <= 0 || f.h <= 0) continue;
    const float px = q.flipX ? 1 - q.pivot.x : q.pivot.x, py = q.flipY ? 1 - q.pivot.y : q.pivot.y;
    const float fx = q.flipX ? 1 - f.x - f.w : f.x, fy = q.flipY ? 1 - f.y - f.h : f.y;
    const PixelRect cover = Intersect({q.position.x - px * q.size.x + fx * q.size.x + kInset,
                                       q.position.y - (1 - py) * q.size.y + fy * q.size.y + kInset,
                                       f.w * q.size.x - 2 * kInset, f.h * q.size.y - 2 * kInset},
                                      q.clip);
    if (cover.w > 0 && cover.h > 0) covers_.push_back(cover);
  }
  if (any) std::erase_if(next_, [](const Drawing& d) { return d.covered; });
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
  surfaceWidth_ = renderer.pixelWidth();
  surfaceHeight_ = renderer.pixelHeight();
  redrawnPixels_ = static_cast<double>(surfaceWidth_) * surfaceHeight_;
  Commit();
}

void RenderPass::Commit() {
  std::swap(next_, last_);
  lastViewport_ = nextViewport_;
  lastBackground_ = background;
  lastSurfaceWidth_ = surfaceWidth_;
  lastSurfaceHeight_ = surfaceHeight_;
  submitted_ = true;
}

void RenderPass::MarkDirty(const PixelRect& box) {
  if (box.w <= 0 || box.h <= 0) return;
  const int c0 = std::max(0, static_cast<int>(std::floor(box.x)) / kCell);
  const int r0 = std::max(0, static_cast<int>(std::floor(box.y)) / kCell);
  const int c1 = std::min(columns_ - 1, static_cast<int>(std::ceil(box.x + box.w)) / kCell);
  const int r1 = std::min(rows_ - 1, static_cast<int>(std::ceil(box.y + box.h)) / kCell);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) dirty_[static_cast<std::size_t>(r * columns_ + c)] = 1;
  }
}

bool RenderPass::DirtyRects() {
  rects_.clear();
  open_.clear();
  int dirtyCells = 0;
  auto close = [&](const Span& s, int rowEnd) {
    const int x = s.x0 * kCell, y = s.y0 * kCell;
    rects_.push_back({static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>(std::min(s.x1 * kCell, surfaceWidth_) - x),
                      static_cast<float>(std::min(rowEnd * kCell, surfaceHeight_) - y)});
  };
  // Runs of dirty cells along each row; a run that repeats the one above it makes its
  // rectangle taller.
  for (int r = 0; r <= rows_; ++r) {
    stillOpen_.clear();
    for (int c = 0; r < rows_ && c < columns_;) {
      if (!dirty_[static_cast<std::size_t>(r * columns_ + c)]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < columns_ && dirty_[static_cast<std::size_t>(r * columns_ + c)]) ++c;
      dirtyCells += c - start;
      auto above = std::find_if(open_.begin(), open_.end(), [&](const Span& s) { return s.x0 == start && s.x1 == c; });
      if (above != open_.end()) {
        stillOpen_.push_back(*above);
        above->x0 = -1;
      } else {
        stillOpen_.push_back({start, c, r});
      }
    }
    for (const Span& s : open_) {
      if (s.x0 >= 0) close(s, r);
    }
    std::swap(open_, stillOpen_);
  }
  // Most of the surface changed: one whole frame costs less than many pieces.
  return dirtyCells * 10 <= columns_ * rows_ * 6;
}

void RenderPass::SubmitChanges(Renderer& renderer) {
  surfaceWidth_ = renderer.pixelWidth();
  surfaceHeight_ = renderer.pixelHeight();
  if (!renderer.KeepsPicture() || !submitted_ || !(nextViewport_ == lastViewport_) || !(background == lastBackground_) ||
      surfaceWidth_ != lastSurfaceWidth_ || surfaceHeight_ != lastSurfaceHeight_ || surfaceWidth_ <= 0 ||
      surfaceHeight_ <= 0) {
    Submit(renderer);
    return;
  }
  // Both lists in the order of what each drawing belongs to, to find the same thing in both.
  auto before = [](const Drawing& a, const Drawing& b) {
    if (a.serial != b.serial) return a.serial < b.serial;
    if (a.particle != b.particle) return a.particle < b.particle;
    return a.kind < b.kind;
  };
  auto sortByThing = [&](std::vector<int>& order, const std::vector<Drawing>& list) {
    order.resize(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return before(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]); });
    for (std::size_t k = 1; k < order.size(); ++k) {
      if (list[static_cast<std::size_t>(order[k - 1])].SameThing(list[static_cast<std::size_t>(order[k])])) return false;
    }
    return true;
  };
  if (!sortByThing(nextOrder_, next_) || !sortByThing(lastOrder_, last_)) {
    Submit(renderer);  // one thing drawn twice: cannot tell which is which
    return;
  }
  columns_ = (surfaceWidth_ + kCell - 1) / kCell;
  rows_ = (surfaceHeight_ + kCell - 1) / kCell;
  dirty_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
  unchanged_.assign(next_.size(), -1);
  std::size_t i = 0, j = 0;
  while (i < nextOrder_.size() || j < lastOrder_.size()) {
    const Drawing* n = i < nextOrder_.size() ? &next_[static_cast<std::size_t>(nextOrder_[i])] : nullptr;
    const Drawing* l = j < lastOrder_.size() ? &last_[static_cast<std::size_t>(lastOrder_[j])] : nullptr;
    if (n && (!l || before(*n, *l))) {  // came
      MarkDirty(n->box);
      ++i;
    } else if (!n || before(*l, *n)) {  // went
      MarkDirty(l->box);
      ++j;
    } else {
      if (n->SameAs(*l)) {
        unchanged_[static_cast<std::size_t>(nextOrder_[i])] = lastOrder_[j];
      } else {
        MarkDirty(n->box);
        MarkDirty(l->box);
      }
      ++i, ++j;
    }
  }
  // Unchanged drawings that changed places in the drawing order: those that come before one
  // drawn after them last frame are drawn again where they lie, so every pair that swapped
  // has one of the two drawn again.
  int latest = -1;
  for (std::size_t k = 0; k < next_.size(); ++k) {
    const int was = unchanged_[k];
    if (was < 0) continue;
    if (was < latest) {
      MarkDirty(next_[k].box);
    } else {
      latest = was;
    }
  }
  if (!DirtyRects()) {
    Submit(renderer);
    return;
  }
  for (const Drawing& d : next_) {
    if (d.isText) {
      renderer.StillShown(d.text);
    } else {
      renderer.StillShown(d.quad);
    }
  }
  // The whole pixels the renderer covers: it clips outwards to whole pixels and cuts the
  // fractions off a filled rectangle.
  const PixelRect fill{std::trunc(nextViewport_.x), std::trunc(nextViewport_.y), std::trunc(nextViewport_.w),
                       std::trunc(nextViewport_.h)};
  auto pixelClip = [&](const PixelRect& clip, const PixelRect& r) {
    const float x0 = std::max(std::floor(std::max(clip.x, 0.0f)), r.x);
    const float y0 = std::max(std::floor(std::max(clip.y, 0.0f)), r.y);
    const float x1 = std::min(std::ceil(std::min(clip.x + clip.w, static_cast<float>(surfaceWidth_))), r.x + r.w);
    const float y1 = std::min(std::ceil(std::min(clip.y + clip.h, static_cast<float>(surfaceHeight_))), r.y + r.h);
    return PixelRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  };
  double pixels = 0;
  for (const PixelRect& r : rects_) {
    renderer.FillRect(r, Color{0, 0, 0, 1});
    const PixelRect back = Intersect(r, fill);
    if (back.w > 0 && back.h > 0) renderer.FillRect(back, background);
    for (const Drawing& d : next_) {
      if (!Overlaps(d.box, r)) continue;
      if (d.isText) {
        TextDraw t = d.text;
        t.clip = pixelClip(t.clip, r);
        if (t.clip.w > 0 && t.clip.h > 0) renderer.DrawText(t);
      } else {
        QuadDraw q = d.quad;
        q.clip = pixelClip(q.clip, r);
        if (q.clip.w > 0 && q.clip.h > 0) renderer.DrawQuad(q);
      }
    }
    pixels += static_cast<double>(r.w) * r.h;
  }
  redrawnPixels_ = pixels;
  Commit();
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
  PictureSize(s, base * ppu, scale, view.viewport, w, h);
  q.texture = renderer.SpriteTexture(s.spriteId, w, h, &q);
  next_.push_back({false, q, {}, 0, s.serial(), 0, Kind::Sprite,
                   BoxOf(q.position, q.size, q.pivot, q.rotation, q.flipX, q.flipY, q.clip)});
}

void RenderPass::PictureSize(const Sprite& s, Vec2 basePixels, Vec3 scale, const PixelRect& viewport, int& w, int& h) {
  auto [it, first] = sizes_.try_emplace(s.serial(), SizeHistory{w, h, kLongHold, kSteadyFrames});
  SizeHistory& seen = it->second;
  if (first) return;
  if (seen.w == w && seen.h == h) {
    if (seen.frames < kLongHold) ++seen.frames;
    if (seen.frames >= seen.needed) return;
  } else {
    // Held still long enough for a picture of its own, but not for long: it pulses.
    const bool pulses = seen.frames >= seen.needed && seen.frames < kLongHold;
    const int needed = pulses ? kLongHold : seen.frames >= kLongHold ? kSteadyFrames : seen.needed;
    seen.w = w, seen.h = h, seen.frames = 0, seen.needed = needed;
    if (needed != kLongHold) seen.pulseW = seen.pulseH = 0;
  }
  RasterSize(basePixels, scale, viewport, w, h, seen.needed == kLongHold ? 8 : 2);
  if (seen.needed == kLongHold) {
    seen.pulseW = w = std::max(w, seen.pulseW);
    seen.pulseH = h = std::max(h, seen.pulseH);
  }
}

void RenderPass::AddText(const TextMesh& t, const View& view, Renderer& renderer) {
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
  const Vec2 size = renderer.TextSize(d);
  // A text of unknown size may touch anything within its clip.
  const PixelRect box = size.x > 0 && size.y > 0 ? BoxOf(d.position, size, d.anchor, d.rotation, d.flipX, d.flipY, d.clip)
                                                 : Intersect(kNoClip, d.clip);
  next_.push_back({true, {}, d, Digest(Digest(kDigestStart, t.text), t.font), t.serial(), 0, Kind::Text, box});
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
  next_.push_back({false, q, {}, 0, b.serial(), index, Kind::Particle,
                   BoxOf(q.position, q.size, q.pivot, q.rotation, q.flipX, q.flipY, q.clip)});
}

}  // namespace eng
