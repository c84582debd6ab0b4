// The frame's render step, free of any backend: gathers the scene's active sprites, texts and
// particles, sorts them by draw order, maps them from world units to surface pixels and hands
// them to a Renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace eng {

class Scene;
class Node;
class Sprite;
class TextMesh;
class ParticleBurst;

// How world units land on the drawing surface: the design area (letterboxed to its aspect)
// fills viewport, with the world point `center` in its middle.
struct View {
  Vec2 center;
  float pixelsPerUnit = 1;
  PixelRect viewport;

  // Surface pixels (origin top-left, y down) of a world point.
  Vec2 ToScreen(Vec3 world) const {
    return {viewport.x + viewport.w * 0.5f + (world.x - center.x) * pixelsPerUnit,
            viewport.y + viewport.h * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
};

class RenderPass {
 public:
  // Colour of the design area behind everything; the bars beside it stay black.
  Color background{0.55f, 0.80f, 0.90f, 1};

  // Texts are drawn at least this many pixels high, however small the screen: labels stay
  // readable on small phones and in wide windows.
  float minTextPixels = 12;

  // Draws the scene into the renderer (Clear included; Present is the caller's).
  void Draw(const Scene& scene, const View& view, Renderer& renderer);
  // How many things the last Draw drew.
  int drawn() const { return drawn_; }

 private:
  enum class Kind : std::uint8_t { Sprite, Text, Particle };
  struct Item {
    int order;
    float z;
    std::uint64_t serial;
    int particle;
    Kind kind;
    const Node* node;
  };
  void Gather(const Scene& scene);
  // The clip of a node: the view, narrowed by every scroll area above it.
  PixelRect ClipOf(const Node& node, const View& view) const;
  // Sets what every drawn thing takes from its node: place, turn, flips, colour and clip.
  template <class Drawing>
  void Place(Drawing& d, const Node& node, Vec3 scale, Color color, const View& view) const;
  // Each draws one thing; false when it is too small to show.
  bool DrawSprite(const Sprite& s, const View& view, Renderer& renderer) const;
  bool DrawText(const TextMesh& t, const View& view, Renderer& renderer) const;
  bool DrawParticle(const ParticleBurst& b, int index, const View& view, Renderer& renderer) const;

  std::vector<Item> items_;
  int drawn_ = 0;
};

}  // namespace eng
