// Watching the touches of each frame for the finger that holds the control.
#include "ui/HoldButton.h"

#include "engine/Button.h"
#include "engine/Engine.h"

void HoldButton::OnCreated() {
  eng::Engine::Current().AddFrameHandler([this] { Poll(); }, this);
}

void HoldButton::OnDisable() { Release(); }

void HoldButton::Release() {
  if (!held()) return;
  finger_ = kNoFinger;
  if (onUp) onUp();
}

void HoldButton::Poll() {
  if (!area) return;
  eng::Engine& engine = eng::Engine::Current();
  const eng::Input& input = engine.input;
  bool fingerSeen = false;
  for (int i = 0; i < input.touchCount(); ++i) {
    const eng::Touch& t = input.GetTouch(i);
    if (held()) {
      if (t.fingerId != finger_) continue;
      fingerSeen = true;
      if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) Release();
      continue;
    }
    if (t.phase != eng::TouchPhase::Began || engine.touches.LayerOf(t.fingerId) != eng::TouchLayer::Interface) continue;
    const eng::Vec2 world = engine.camera.ScreenToWorldPoint(t.position).xy();
    if (eng::TopmostButton(engine.scene, world) != area) continue;
    finger_ = t.fingerId;
    fingerSeen = true;
    if (onDown) onDown();
  }
  // A finger that vanished without ending (the touches were reset) lets go too.
  if (held() && !fingerSeen) Release();
}
