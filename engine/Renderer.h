// The narrow drawing interface the render pass talks to: sprite pictures by id at a pixel size,
// textured quads, text lines, clearing, presenting and screenshots. One implementation draws
// through SDL_Renderer, for the window and for the headless software surface alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace eng {

struct SpriteManifest;

// Horizontal alignment of the lines of a text block.
enum class TextAlign { Left, Center, Right };

// A picture ready to draw; the value is private to the renderer. Placeholder pictures (a
// missing or broken file) are valid handles that draw a magenta box.
using TextureId = int;

// A pixel rectangle of the drawing surface, origin at the top-left corner, y pointing down.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A clip rectangle that clips nothing.
inline constexpr PixelRect kNoClip{-1e6f, -1e6f, 2e6f, 2e6f};

// One textured quad, in surface pixels (origin top-left, y down).
struct QuadDraw {
  TextureId texture = -1;
  // Where the picture's pivot lands.
  Vec2 position;
  // The picture's size on screen; always positive (flips carry the sign).
  Vec2 size;
  // The pivot as a fraction of the picture, measured from its lower-left corner.
  Vec2 pivot{0.5f, 0.5f};
  // Turn about the pivot in degrees, counter-clockwise as seen on screen.
  float rotation = 0;
  bool flipX = false, flipY = false;
  // Multiplies the picture's colour and alpha.
  Color color;
  // Drawing is limited to this rectangle.
  PixelRect clip = kNoClip;
  friend bool operator==(const QuadDraw&, const QuadDraw&) = default;
};

// One block of text (lines split at '\n'), in surface pixels.
struct TextDraw {
  std::string_view text;
  std::string_view font;
  // The font's size in pixels (its em height).
  float pixelSize = 16;
  // Where the anchor point of the block lands.
  Vec2 position;
  // The anchor as a fraction of the block, measured from its lower-left corner.
  Vec2 anchor{0.5f, 0.5f};
  TextAlign align = TextAlign::Center;
  float rotation = 0;
  bool flipX = false, flipY = false;
  Color color;
  PixelRect clip = kNoClip;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Size of the drawing surface in pixels.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;

  // Where sprite ids find their picture files (paths relative to artFolder). Drops every
  // cached picture.
  virtual void SetSpriteCollection(const SpriteManifest* manifest, const std::string& artFolder) = 0;
  // The picture of a sprite rasterized at this pixel size, cached per id and size. A sprite
  // id that is unknown, a missing file or a picture that does not load gives a placeholder
  // and one log line naming the sprite and the file. `placed`, when known, is the quad it
  // will be drawn as (all but its texture): a renderer may then make only the part that shows.
  virtual TextureId SpriteTexture(int spriteId, int pixelWidth, int pixelHeight, const QuadDraw* placed = nullptr) = 0;
  // Pictures asked for by SpriteTexture may be made later, all together: this makes them
  // now. Drawing a handle does so too; the render pass calls it once it has asked for all.
  virtual void FinishSpriteTextures() {}
  // True when every pixel of the picture is opaque (but for a ring of two pixels at its edge,
  // which smoothing leaves partly clear), so that it hides what it covers; false when the
  // renderer does not know.
  virtual bool SpriteTextureOpaque(TextureId) { return false; }
  // The part of a picture in which every pixel is opaque, as fractions of its width and height
  // from its top-left corner; empty when it has none or the renderer does not look.
  virtual PixelRect SpriteTextureOpaqueBox(TextureId) { return {}; }
  // The part of a picture that holds every pixel not fully clear, in the same fractions; the
  // whole picture when the renderer does not look.
  virtual PixelRect SpriteTextureContentBox(TextureId) { return {0, 0, 1, 1}; }

  // True when the surface keeps what was drawn on it after Present (a software surface), so
  // that a frame may draw again only the parts that changed; false when each frame starts
  // from an undefined picture (a GPU's back buffer).
  virtual bool KeepsPicture() const { return false; }
  // The size a text block takes on screen before it is turned, in pixels; zero when the
  // renderer cannot tell.
  virtual Vec2 TextSize(const TextDraw&) { return {}; }
  // A drawing still shows, though a frame that draws only its changed parts leaves it be: its
  // picture must not be let go as unused.
  virtual void StillShown(const QuadDraw&) {}
  virtual void StillShown(const TextDraw&) {}

  // Fills the whole surface.
  virtual void Clear(Color color) = 0;
  // Fills a rectangle, blending by the colour's alpha.
  virtual void FillRect(const PixelRect& rect, Color color) = 0;
  virtual void DrawQuad(const QuadDraw& quad) = 0;
  virtual void DrawText(const TextDraw& text) = 0;
  // Writes what has been drawn since Clear to a PNG file; call before Present. False, with a
  // log line, when the file cannot be written.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Shows the frame (and lets the renderer forget pictures that went unused for long).
  virtual void Present() = 0;
};

}  // namespace eng
