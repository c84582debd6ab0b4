// Wires the presentation components into an engine's frame: the pointer pass (buttons and
// scroll areas) runs as the first per-frame handler, sprite animations and particle bursts
// advance in the animation step, and the render pass draws in the render step, taking any
// screenshot asked for before the frame is presented.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderPass.h"

namespace eng {

class Engine;
class Renderer;
class Button;
class Camera;

// The view the camera shows, for a surface of the camera's window size.
View ViewOf(const Camera& camera);

// One per engine: it owns the engine's animation and render hooks while it lives.
class Presentation {
 public:
  explicit Presentation(Engine& engine);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // Where the render step draws (null: it draws nothing).
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* renderer() const { return renderer_; }
  // When false the render step draws only frames that take a screenshot (headless runs).
  // When true it draws every frame whose picture differs from the one on screen: a still
  // screen costs no drawing.
  bool renderEveryFrame = true;
  // The picture on screen was lost (the window was uncovered or resized): the next render
  // step draws even if nothing changed.
  void Invalidate() { invalidated_ = true; }
  // Frames drawn and presented so far.
  int framesDrawn() const { return framesDrawn_; }
  RenderPass& pass() { return pass_; }

  // Saves the next drawn frame to a PNG file (the frame is drawn even if renderEveryFrame
  // is off).
  void RequestScreenshot(const std::string& path);
  // The mouse wheel turned by notches over a window pixel (origin bottom-left); handled in
  // the next pointer pass.
  void Wheel(float notches, Vec2 screen);
  // Draws the whole scene now and presents it, changed or not (outside the frame loop, e.g. a
  // first picture).
  void RenderNow();

 private:
  void PointerPass();
  void Animate();
  void Render();
  void SubmitAndPresent(bool onlyChanges);

  Engine& engine_;
  Renderer* renderer_ = nullptr;
  RenderPass pass_;
  int handler_ = 0;
  std::vector<std::string> screenshots_;
  bool invalidated_ = false;
  int framesDrawn_ = 0;
  float wheel_ = 0;
  Vec2 wheelAt_;
  // The button each finger went down on (null: none, or the press was taken by a drag).
  struct Press {
    int finger;
    Button* button;
  };
  std::vector<Press> presses_;
  std::vector<class ScrollArea*> areas_;
};

}  // namespace eng
