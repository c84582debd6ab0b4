// Fitting is checked every frame; it costs a comparison of two integers unless the window
// changed size.
#include "scene/ViewFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "scene/InterfaceScene.h"
#include "ui/ResolutionManager.h"

void FitCameraToWindow(eng::Engine& engine) {
  eng::Camera& camera = engine.camera;
  const float aspect = static_cast<float>(camera.windowWidth()) / static_cast<float>(camera.windowHeight());
  // Up to 4:5 the design width fills the window and the height follows it (the screen layouts
  // shrink what no longer fits); a wider window shows the design screen between bars, so the
  // panels waiting at the sides stay out of sight.
  constexpr float kWidestFitted = 0.8f;
  constexpr float kDesignHalfHeight = 8;
  const bool fitted = aspect < kWidestFitted;
  camera.fit = fitted ? eng::Camera::Fit::Expand : eng::Camera::Fit::Letterbox;
  camera.orthographicSize = fitted ? eng::Camera::kDesignAspect * kDesignHalfHeight / aspect : kDesignHalfHeight;
}

void ViewFit::OnCreated() {
  eng::Engine::Current().AddFrameHandler([this] { Fit(); }, this);
}

void ViewFit::Pin(eng::Node& node, Edge edge, float offset) {
  pins_.push_back({&node, edge, offset});
  width_ = 0;
}

void ViewFit::Cover(eng::Node& node, eng::Vec2 size) {
  covers_.push_back({&node, size, false});
  width_ = 0;
}

void ViewFit::CoverExactWidth(eng::Node& node, eng::Vec2 size) {
  covers_.push_back({&node, size, true});
  width_ = 0;
}

eng::Rect ViewFit::VisibleArea() const {
  const eng::Rect world = eng::Engine::Current().camera.visibleWorld();
  const float s = root ? root->localScale.y : 1;
  return {world.x / s, world.y / s, world.w / s, world.h / s};
}

void ViewFit::Fit() {
  eng::Engine& engine = eng::Engine::Current();
  const int w = engine.camera.windowWidth(), h = engine.camera.windowHeight();
  if (w == width_ && h == height_) return;
  const bool resized = width_ != 0;
  width_ = w;
  height_ = h;
  FitCameraToWindow(engine);
  const eng::Rect view = VisibleArea();
  for (const PinnedNode& p : pins_) {
    p.node->localPosition.y = p.edge == Edge::Top ? view.y + view.h - p.offset : view.y + p.offset;
  }
  for (const CoveringNode& c : covers_) {
    const float s = std::max({1.0f, view.w / c.size.x, view.h / c.size.y});
    c.node->localScale = {c.exactWidth ? view.w / c.size.x : s, s, 1};
  }
  if (resized && RM && RM->measured()) RM->Relayout(engine.camera.pixelWidth(), engine.camera.pixelHeight());
}
