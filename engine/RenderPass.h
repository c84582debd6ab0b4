// The frame's render step, free of any backend: gathers the scene's active sprites, texts and
// particles, sorts them by draw order, maps them from world units to surface pixels into a
// list of drawings, and hands that list to a Renderer. The list of the last frame handed over
// is kept, so a frame that would draw the same picture again can be left out.
#pragma once

#include <cstdint>
#include <unordered_map>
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
  // Works out what the scene would draw now; true when that differs from what the last
  // Submit drew (pictures the renderer has not made yet are made here).
  bool Prepare(const Scene& scene, const View& view, Renderer& renderer);
  // Draws what the last Prepare worked out (Clear included; Present is the caller's).
  void Submit(Renderer& renderer);
  // How many things the last Prepare found to draw.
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
  template <class Out>
  void Place(Out& d, const Node& node, Vec3 scale, Color color, const View& view) const;
  // One thing to draw. A text keeps a digest of its characters and font besides the views,
  // which point into the scene and are only good for the frame they were made in.
  struct Drawing {
    bool isText = false;
    QuadDraw quad;
    TextDraw text;
    std::uint64_t textDigest = 0;
    bool SameAs(const Drawing& other) const;
  };
  // Each adds one thing to the list; nothing when it is too small to show.
  void AddSprite(const Sprite& s, const View& view, Renderer& renderer);
  void AddText(const TextMesh& t, const View& view);
  void AddParticle(const ParticleBurst& b, int index, const View& view, Renderer& renderer);
  // True when a sprite is shown at the same pixel size as over the last frames (or for the
  // first time): its picture is then made at exactly that size.
  bool SteadySize(const Sprite& s, int w, int h);
  // Leaves out everything under the topmost opaque picture that covers the whole view (the
  // splash while the game loads, a full-screen panel).
  void DropHidden(Renderer& renderer);

  std::vector<Item> items_;
  // The pixel size each sprite (by serial) was last shown at, and for how many frames.
  struct SizeHistory {
    int w, h, frames;
  };
  static constexpr int kSteadyFrames = 8;
  std::unordered_map<std::uint64_t, SizeHistory> sizes_;
  // The list being made, and the one drawn last (swapped, so neither allocates once grown).
  std::vector<Drawing> next_, last_;
  PixelRect nextViewport_, lastViewport_;
  Color lastBackground_;
  bool submitted_ = false;
  int drawn_ = 0;
};

}  // namespace eng
