// The frame's render step, free of any backend: gathers the scene's active sprites, texts and
// particles, sorts them by draw order, maps them from world units to surface pixels into a
// list of drawings, and hands that list to a Renderer. The list of the last frame handed over
// is kept, so a frame that would draw the same picture again can be left out, and a surface
// that keeps its picture gets only the parts that changed drawn again.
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
  // Draws what the last Prepare worked out over what the last Submit drew, when the renderer
  // keeps its picture: only the boxes where something moved, changed, came, went or changed
  // places with another are drawn again, everything that touches them clipped to them. The
  // whole frame is drawn when the renderer keeps nothing, when the view or the background
  // changed, or when most of the view changed anyway.
  void SubmitChanges(Renderer& renderer);
  // Pixels the last Submit or SubmitChanges drew again (the whole surface for a whole frame).
  double redrawnPixels() const { return redrawnPixels_; }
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
  // Each knows what it belongs to (node serial, particle, kind), so that the same thing can be
  // found in the list of the last frame, and the box it covers on screen.
  struct Drawing {
    bool isText = false;
    QuadDraw quad;
    TextDraw text;
    std::uint64_t textDigest = 0;
    std::uint64_t serial = 0;
    int particle = 0;
    Kind kind = Kind::Sprite;
    // The pixels it may touch, clipped; empty when nothing shows.
    PixelRect box;
    bool covered = false;
    bool SameAs(const Drawing& other) const;
    bool SameThing(const Drawing& other) const {
      return serial == other.serial && particle == other.particle && kind == other.kind;
    }
  };
  // Each adds one thing to the list; nothing when it is too small to show.
  void AddSprite(const Sprite& s, const View& view, Renderer& renderer);
  void AddText(const TextMesh& t, const View& view, Renderer& renderer);
  void AddParticle(const ParticleBurst& b, int index, const View& view, Renderer& renderer);
  // The pixel size a sprite shown at w x h gets its picture at. Exactly that size when it held
  // still over the last frames (or shows for the first time); else steps of scale. A sprite
  // that keeps changing size with short pauses (a lily pad breathing) gets one picture, as
  // big as it grows, in finer steps: each pause would otherwise rasterize a picture of another
  // size, and a coarse step above its largest size would be made for its peaks only.
  void PictureSize(const Sprite& s, Vec2 basePixels, Vec3 scale, const PixelRect& viewport, int& w, int& h);
  // Leaves out everything under the topmost opaque picture that covers the whole view (the
  // splash while the game loads, a full-screen panel).
  void DropHidden(Renderer& renderer);
  // Leaves out every drawing that lies wholly inside the opaque box of one drawn over it (a
  // lily pad under a tile).
  void DropCovered(Renderer& renderer);
  // Marks the cells of the dirty grid a box touches.
  void MarkDirty(const PixelRect& box);
  // Turns the dirty grid into rectangles; false when most of the surface is dirty.
  bool DirtyRects();
  void Commit();

  std::vector<Item> items_;
  // The pixel size each sprite (by serial) was last shown at, and for how many frames.
  struct SizeHistory {
    int w, h, frames, needed;
    // The picture of a pulsing sprite (zero until it pulses).
    int pulseW = 0, pulseH = 0;
  };
  static constexpr int kSteadyFrames = 8, kLongHold = 120;
  std::unordered_map<std::uint64_t, SizeHistory> sizes_;
  // The list being made, and the one drawn last (swapped, so neither allocates once grown).
  std::vector<Drawing> next_, last_;
  PixelRect nextViewport_, lastViewport_;
  Color lastBackground_;
  bool submitted_ = false;
  int drawn_ = 0;
  double redrawnPixels_ = 0;
  // For finding what changed: the lists' indices in the order of what they belong to, and for
  // each drawing of the new list the index of the same, unchanged one in the last list (-1).
  std::vector<int> nextOrder_, lastOrder_, unchanged_;
  // Which cells of kCell x kCell pixels must be drawn again, and the rectangles made of them.
  static constexpr int kCell = 32;
  int surfaceWidth_ = 0, surfaceHeight_ = 0, lastSurfaceWidth_ = 0, lastSurfaceHeight_ = 0, columns_ = 0, rows_ = 0;
  std::vector<unsigned char> dirty_;
  struct Span {
    int x0, x1, y0;
  };
  std::vector<Span> open_, stillOpen_;
  std::vector<PixelRect> rects_;
  // The opaque boxes of the drawings over the one being looked at.
  std::vector<PixelRect> covers_;
};

}  // namespace eng
