// Plays an input script back frame by frame, handing each frame's events to the loop in the
// same form the window backend produces.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/headless/InputScript.h"
#include "engine/sdl/PlatformEvents.h"

namespace eng {

class ScriptPlayer {
 public:
  ScriptPlayer() = default;
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

  // Fills out (cleared first) with the events of this frame (1 is the first frame); frames
  // must be asked for in increasing order.
  void EventsOfFrame(int frame, PlatformEvents& out);
  // True when every event has been handed out.
  bool done() const { return next_ >= events_.size(); }
  // Adds events after those already there (tests feed touches this way).
  void Append(const ScriptEvent& event) { events_.push_back(event); }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace eng
