// The one place where platform events (y down) become engine input (y up).
#include "engine/sdl/PlatformEvents.h"

#include "engine/Engine.h"
#include "engine/Presentation.h"

namespace eng {

// Fingers go first, in the order gathered, then back, focus, redraw and wheel; a quit request is
// only returned, after everything else is delivered.
bool FeedEngine(const PlatformEvents& events, int surfaceHeight, Engine& engine, Presentation& presentation) {
  const float h = static_cast<float>(surfaceHeight);
  for (const FingerEvent& f : events.fingers) {
    // On a surface 1080 high, a touch at y 100 becomes 980.
    const Vec2 p{f.x, h - f.y};
    switch (f.kind) {
      case FingerEvent::Kind::Down: engine.input.FingerDown(f.finger, p); break;
      case FingerEvent::Kind::Move: engine.input.FingerMove(f.finger, p); break;
      case FingerEvent::Kind::Up: engine.input.FingerUp(f.finger, p); break;
      case FingerEvent::Kind::Cancel: engine.input.FingerCancel(f.finger); break;
    }
  }
  if (events.back) engine.input.PressBack();
  for (bool focus : events.focus) engine.SetFocus(focus);
  if (events.redraw) presentation.Invalidate();
  // Clear leaves wheelX and wheelY as they were, so they are read only when wheel is nonzero.
  if (events.wheel != 0) presentation.Wheel(events.wheel, Vec2{events.wheelX, h - events.wheelY});
  return events.quit;
}

}  // namespace eng
