// What a backend gathered from its platform during one frame, in one neutral form: the window
// backend fills it from SDL's events, the headless backend from its input script.
#pragma once

#include <vector>

namespace eng {

// One change of one finger. Positions are surface pixels, origin top-left, y down.
struct FingerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  // Small number naming the finger for as long as it touches (the mouse is finger 0).
  int finger = 0;
  float x = 0, y = 0;
};

struct PlatformEvents {
  std::vector<FingerEvent> fingers;
  // The back key (Escape, or a phone's back button) went down.
  bool back = false;
  // The window was asked to close.
  bool quit = false;
  // Focus changes, in order (true: gained).
  std::vector<bool> focus;
  // Mouse wheel travel in notches, positive away from the user.
  float wheel = 0;
  // Pointer position for the wheel, surface pixels.
  float wheelX = 0, wheelY = 0;
  // The window's picture was lost (uncovered, resized, restored) and must be drawn again.
  bool redraw = false;

  void Clear() {
    fingers.clear();
    back = quit = redraw = false;
    focus.clear();
    wheel = 0;
  }
};

}  // namespace eng

namespace eng {

class Engine;
class Presentation;

// Hands one frame's platform events to the engine: fingers to its input (turned over to
// count from the bottom of a surface surfaceHeight pixels high), the back key, focus
// changes, and the wheel to the presentation. True when the window was asked to close.
bool FeedEngine(const PlatformEvents& events, int surfaceHeight, Engine& engine, Presentation& presentation);

}  // namespace eng
