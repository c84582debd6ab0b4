// Fitting is checked every frame; it costs a comparison of two integers unless the window
// changed size.
#include "scene/ViewFit.h"

#include <algorithm>

#include "engine/Button.h"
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

void ViewFit::SideBySide(eng::Node& header, eng::Node& buttons, std::vector<eng::Node*> board) {
  sideHeader_ = &header;
  sideButtons_ = &buttons;
  sideBoard_.clear();
  for (eng::Node* n : board) sideBoard_.push_back({n, n->localPosition, n->localScale});
  barChildren_.clear();
  for (eng::Node* n : buttons.children()) {
    barChildren_.push_back({n, n->localPosition, n->localScale});
    if (const eng::Button* b = n->As<eng::Button>(); b && b->name() == "ButtonsBlocker") blockerSize_ = b->size;
  }
  width_ = 0;
}

namespace {

// The board's frame in root units at the design's scale, and the narrowest column the header
// and the buttons may have beside it.
constexpr eng::Vec2 kDesignFrame{10.4f, 9.9f};
constexpr float kMinColumn = 9, kHudWidth = 11.25f, kColumnMargin = 0.6f;
// The buttons in the right column: three to a row, this far apart (the bar's own spacing).
constexpr int kButtonsPerRow = 3;
constexpr float kButtonStep = 1.85f, kRowStep = 2.7f;
constexpr float kFrameShareOfHeight = 0.88f, kLeastWorthwhileScale = 1.25f;

}  // namespace

float ViewFit::SideBySideBoardScale(eng::Vec2 view) {
  const float byHeight = kFrameShareOfHeight * view.y / kDesignFrame.y;
  const float byWidth = (view.x - 2 * kMinColumn) / kDesignFrame.x;
  const float f = std::min(byHeight, byWidth);
  return f >= kLeastWorthwhileScale ? f : 0;
}

void ViewFit::LayOutSideBySide(const eng::Rect& view) {
  if (!sideHeader_ || !sideButtons_) return;
  // The other screen layouts place the board themselves.
  const bool designLayout = !RM || RM->applied() == ResolutionManager::Layout::Scene;
  const float f = designLayout ? SideBySideBoardScale({view.w, view.h}) : 0;
  const bool sideBySide = f > 0;
  if (designLayout) {
    for (const Placed& p : sideBoard_) {
      const float k = sideBySide ? f : 1;
      // Scaled about the view's centre, where the design's frame sits.
      p.node->localPosition = p.position * k;
      p.node->localScale = {p.scale.x * k, p.scale.y * k, p.scale.z};
    }
  }
  const float column = (view.w - kDesignFrame.x * f) / 2;
  const float s = sideBySide ? std::min(1.0f, (column - kColumnMargin) / kHudWidth) : 1;
  const float x = sideBySide ? view.w / 2 - column / 2 : 0;
  sideHeader_->localPosition.x = -x;
  sideHeader_->localScale = {s, s, 1};
  sideButtons_->localPosition.x = x;
  const float rowsWidth = kButtonsPerRow * kButtonStep + kColumnMargin;
  const float b = sideBySide ? std::min(1.0f, (column - kColumnMargin) / rowsWidth) : 1;
  sideButtons_->localScale = {b, b, 1};
  int index = 0;
  for (const Placed& p : barChildren_) {
    eng::Button* blocker = p.node->As<eng::Button>();
    if (blocker && p.node->name() == "ButtonsBlocker") {
      // It covers both rows.
      blocker->size = sideBySide ? eng::Vec2{rowsWidth, blockerSize_.y + kRowStep} : blockerSize_;
      p.node->localPosition = sideBySide ? p.position + eng::Vec3{-p.position.x, kRowStep / 2, 0} : p.position;
      continue;
    }
    const int row = index / kButtonsPerRow, place = index % kButtonsPerRow;
    ++index;
    p.node->localPosition =
        sideBySide ? eng::Vec3{(static_cast<float>(place) - 1) * kButtonStep, row == 0 ? kRowStep : 0, p.position.z}
                   : p.position;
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
  if (resized && RM && RM->measured()) RM->Relayout(engine.camera.pixelWidth(), engine.camera.pixelHeight());
  LayOutSideBySide(view);
  // A pinned node drawn smaller keeps its distance from the edge in its own units.
  for (const PinnedNode& p : pins_) {
    const float offset = p.offset * p.node->localScale.y;
    p.node->localPosition.y = p.edge == Edge::Top ? view.y + view.h - top - offset : view.y + bottom + offset;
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
  // The screen layouts place the areas for the shorter shapes; the design screen's own layout
  // stretches them on taller ones.
  constexpr float kDesignHalfHeight = 10;
  if (!RM || RM->applied() == ResolutionManager::Layout::Scene) {
    StretchAreas(view.y + view.h - top - kDesignHalfHeight, view.y + bottom + kDesignHalfHeight);
  }
}
