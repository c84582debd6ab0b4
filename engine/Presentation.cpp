// The presentation steps of a frame. Buttons click on release over the button they went down
// on; a finger that starts dragging a scroll area gives up its press, so scrolling a level
// page never opens a level. Only fingers routed to the interface reach buttons and scrolls.
#include "engine/Presentation.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/Renderer.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteAnimator.h"

namespace eng {

View ViewOf(const Camera& camera) {
  const Rect vp = camera.viewport();
  View v;
  v.center = camera.position;
  v.pixelsPerUnit = camera.pixelsPerUnit();
  // The camera counts pixels from the bottom, the surface from the top.
  v.viewport = {vp.x, static_cast<float>(camera.windowHeight()) - (vp.y + vp.h), vp.w, vp.h};
  return v;
}

Presentation::Presentation(Engine& engine) : engine_(engine) {
  // The hooks hold one presentation; a second one would be cut off when the first goes.
  if (engine_.animateHook || engine_.renderHook) Log("A second presentation was attached to the engine; the first one stops drawing.");
  handler_ = engine_.AddFrameHandler([this] { PointerPass(); });
  engine_.animateHook = [this] { Animate(); };
  engine_.renderHook = [this] { Render(); };
}

Presentation::~Presentation() {
  engine_.RemoveFrameHandler(handler_);
  engine_.animateHook = nullptr;
  engine_.renderHook = nullptr;
}

void Presentation::RequestScreenshot(const std::string& path) { screenshots_.push_back(path); }

void Presentation::Wheel(float notches, Vec2 screen) {
  wheel_ += notches;
  wheelAt_ = screen;
}

void Presentation::PointerPass() {
  const Scene& scene = engine_.scene;
  const Input& input = engine_.input;
  const Camera& camera = engine_.camera;
  const float dt = engine_.time.unscaledDeltaTime;
  std::vector<ScrollArea*>& areas = areas_;
  areas.clear();
  for (ScrollArea* a : ScrollArea::All()) {
    if (a->scene() == &scene && a->activeInHierarchy()) areas.push_back(a);
  }
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    // Fingers that went down over the world are the world's alone.
    if (engine_.touches.LayerOf(t.fingerId) != TouchLayer::Interface) continue;
    const Vec2 world = camera.ScreenToWorldPoint(t.position).xy();
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == t.fingerId; });
    switch (t.phase) {
      case TouchPhase::Began:
        if (press == presses_.end()) press = presses_.insert(presses_.end(), Press{t.fingerId, nullptr});
        press->button = TopmostButton(scene, world);
        for (ScrollArea* a : areas) a->PointerDown(t.fingerId, world);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        for (ScrollArea* a : areas) {
          if (a->PointerMove(t.fingerId, world, dt) && press != presses_.end()) press->button = nullptr;
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        for (ScrollArea* a : areas) a->PointerUp(t.fingerId, world, dt);
        Button* pressed = press != presses_.end() ? press->button : nullptr;
        if (press != presses_.end()) presses_.erase(press);
        if (t.phase == TouchPhase::Ended && pressed && TopmostButton(scene, world) == pressed && pressed->onClick) {
          pressed->onClick();
        }
        break;
      }
    }
  }
  if (wheel_ != 0) {
    const Vec2 world = camera.ScreenToWorldPoint(wheelAt_).xy();
    for (ScrollArea* a : areas) {
      if (a->Contains(world)) a->Wheel(wheel_);
    }
    wheel_ = 0;
  }
  for (ScrollArea* a : areas) a->Update(dt);
}

void Presentation::Animate() {
  AdvanceAnimations(engine_.scene, engine_.time.deltaTime);
  AdvanceParticles(engine_.scene, engine_.time.deltaTime);
}

void Presentation::Render() {
  if (!renderer_ || (!renderEveryFrame && screenshots_.empty())) return;
  const bool changed = pass_.Prepare(engine_.scene, ViewOf(engine_.camera), *renderer_);
  // The same picture again: the screen keeps the one presented last.
  if (!changed && !invalidated_ && screenshots_.empty()) return;
  // A lost picture and a screenshot frame are drawn whole; a changed one only where it changed.
  SubmitAndPresent(!invalidated_ && screenshots_.empty());
}

void Presentation::RenderNow() {
  if (!renderer_) return;
  pass_.Prepare(engine_.scene, ViewOf(engine_.camera), *renderer_);
  SubmitAndPresent(false);
}

void Presentation::SubmitAndPresent(bool onlyChanges) {
  if (onlyChanges) {
    pass_.SubmitChanges(*renderer_);
  } else {
    pass_.Submit(*renderer_);
  }
  for (const std::string& path : screenshots_) renderer_->SaveScreenshot(path);
  screenshots_.clear();
  renderer_->Present();
  invalidated_ = false;
  ++framesDrawn_;
}

}  // namespace eng
