// The script's finger 0 is the one the mouse is in the window.
#include "engine/headless/ScriptPlayer.h"

namespace eng {

// Keeps its place in the ordered event list between calls, so an event is handed out once; touches
// and focus changes keep their script order.
void ScriptPlayer::EventsOfFrame(int frame, PlatformEvents& out) {
  out.Clear();
  using S = ScriptEvent::Kind;
  using F = FingerEvent::Kind;
  // Events of skipped frames come too: asking for 6 after 3 delivers those of 4 to 6.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const ScriptEvent& e = events_[next_++];
    switch (e.kind) {
      case S::Down: out.fingers.push_back({F::Down, e.finger, e.x, e.y}); break;
      case S::Move: out.fingers.push_back({F::Move, e.finger, e.x, e.y}); break;
      case S::Up: out.fingers.push_back({F::Up, e.finger, e.x, e.y}); break;
      case S::Back: out.back = true; break;
      case S::FocusLost: out.focus.push_back(false); break;
      case S::FocusGained: out.focus.push_back(true); break;
    }
  }
}

}  // namespace eng
