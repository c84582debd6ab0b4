// Fitting is checked every frame; it costs a comparison of two integers unless the window
// changed size.
#include "scene/ViewFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteCollection.h"
#include "scene/InterfaceScene.h"
#include "ui/ResolutionManager.h"

void FitCameraToWindow(eng::Engine& engine) {
  eng::Camera& camera = engine.camera;
  const float aspect = static_cast<float>(camera.windowWidth()) / static_cast<float>(camera.windowHeight());
  // The camera always fills the window. A window taller than 9:16 shows the design width and
  // more height (the pinned header and buttons follow the edges); one up to 4:5 shows the
  // design width with less height (the screen layouts shrink what no longer fits); a wider one
  // shows the design height with more width on both sides.
  constexpr float kWidestFitted = 0.8f;
  constexpr float kDesignHalfHeight = 8;
  const bool squarish = aspect > eng::Camera::kDesignAspect && aspect < kWidestFitted;
  camera.fit = eng::Camera::Fit::Expand;
  camera.orthographicSize = squarish ? eng::Camera::kDesignAspect * kDesignHalfHeight / aspect : kDesignHalfHeight;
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

void ViewFit::Stretch(eng::ScrollArea& area) {
  areas_.push_back({&area, area.localPosition, area.boxCenter, area.boxSize, area.visibleLength});
  width_ = 0;
}

void ViewFit::StretchAreas(float topShift, float bottomShift) {
  const float extraHeight = topShift - bottomShift;
  for (const StretchedArea& a : areas_) {
    eng::ScrollArea& area = *a.area;
    area.localPosition = a.position + eng::Vec3{0, topShift, 0};
    area.boxCenter = a.boxCenter - eng::Vec3{0, extraHeight / 2, 0};
    area.boxSize = a.boxSize + eng::Vec3{0, extraHeight, 0};
    area.visibleLength = a.visibleLength + extraHeight;
    area.SetScrollFraction(area.scrollFraction());
  }
}

void ViewFit::PanelHolder(eng::Node& group, eng::Vec2 dimSize) {
  panelHolder_ = &group;
  dimSize_ = dimSize;
  width_ = 0;
}

void ViewFit::Dim(eng::Node& dim) {
  dims_.push_back(&dim);
  width_ = 0;
}

void ViewFit::Panel(eng::Node& panel, int paperSprite) {
  panels_.push_back({&panel, paperSprite});
  width_ = 0;
}

// Panels rest 12 units to the side and 25 above or below; a dim as large as the view must
// clear the view from there with a margin.
eng::Vec2 ViewFit::PanelStretch(eng::Vec2 view) {
  constexpr float kSideRest = 12, kVerticalRest = 25, kMargin = 0.5f;
  return {std::max(1.0f, (view.x + kMargin) / kSideRest), std::max(1.0f, (view.y + kMargin) / kVerticalRest)};
}

// A panel keeps its drawn size while it fits; on a shorter or narrower view it shrinks to
// leave a little of the dim around it.
float ViewFit::PanelScale(eng::Vec2 view, eng::Vec2 paperSize) {
  constexpr float kWidthShare = 0.96f, kHeightShare = 0.8f;
  return std::min({1.0f, view.x * kWidthShare / paperSize.x, view.y * kHeightShare / paperSize.y});
}

void ViewFit::CoverWithSides(eng::Node& node, eng::Vec2 size) {
  covers_.push_back({&node, size, false, true});
  width_ = 0;
}

eng::Rect ViewFit::VisibleArea() const {
  const eng::Rect world = eng::Engine::Current().camera.visibleWorld();
  const float s = root ? root->localScale.y : 1;
  return {world.x / s, world.y / s, world.w / s, world.h / s};
}

void ViewFit::Fit() {
  eng::Engine& engine = eng::Engine::Current();
  const eng::Camera& camera = engine.camera;
  const int w = camera.windowWidth(), h = camera.windowHeight();
  if (w == width_ && h == height_ && camera.safeTop() == safeTop_ && camera.safeBottom() == safeBottom_) return;
  const bool resized = width_ != 0 && (w != width_ || h != height_);
  width_ = w;
  height_ = h;
  safeTop_ = camera.safeTop();
  safeBottom_ = camera.safeBottom();
  FitCameraToWindow(engine);
  const eng::Rect view = VisibleArea();
  // Controls keep out of the safe area's rows; at most a quarter of the view goes to each.
  const float unitsPerPixel = view.h / static_cast<float>(camera.pixelHeight());
  const float top = std::min(static_cast<float>(safeTop_) * unitsPerPixel, view.h / 4);
  const float bottom = std::min(static_cast<float>(safeBottom_) * unitsPerPixel, view.h / 4);
  for (const PinnedNode& p : pins_) {
    p.node->localPosition.y = p.edge == Edge::Top ? view.y + view.h - top - p.offset : view.y + bottom + p.offset;
  }
  for (const CoveringNode& c : covers_) {
    const float across = c.withSides ? 3 * c.size.x : c.size.x;
    const float s = std::max({1.0f, view.w / across, view.h / c.size.y});
    c.node->localScale = {c.exactWidth ? view.w / c.size.x : s, s, 1};
  }
  const eng::Vec2 viewSize{view.w, view.h};
  const eng::Vec2 stretch = PanelStretch(viewSize);
  if (panelHolder_) panelHolder_->localScale = {stretch.x, stretch.y, 1};
  for (eng::Node* d : dims_) {
    d->localScale = {view.w / dimSize_.x / stretch.x, view.h / dimSize_.y / stretch.y, 1};
  }
  for (const FittedPanel& p : panels_) {
    const eng::SpriteDef* paper = eng::Sprites().Find(p.paperSprite);
    const float s = paper ? PanelScale(viewSize, {paper->width, paper->height}) : 1;
    p.node->localScale = {s / stretch.x, s / stretch.y, 1};
  }
  if (resized && RM && RM->measured()) RM->Relayout(engine.camera.pixelWidth(), engine.camera.pixelHeight());
  // The screen layouts place the areas for the shorter shapes; the design screen's own layout
  // stretches them on taller ones.
  constexpr float kDesignHalfHeight = 10;
  if (!RM || RM->applied() == ResolutionManager::Layout::Scene) {
    StretchAreas(view.y + view.h - top - kDesignHalfHeight, view.y + bottom + kDesignHalfHeight);
  }
}
