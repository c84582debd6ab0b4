// Scripted input for headless runs: touches of one or more fingers, the back key and focus
// changes, each on a given frame, read from a small text file. A touch names its finger last
// (0 when left out); a frame may hold several events, one touch event per finger.
//
//   # drag the first tile to the right; a second finger taps meanwhile
//   10 down 120 700
//   11 move 160 700
//   11 down 400 900 1
//   12 up 400 900 1
//   20 up 300 700
//   30 key back
//   40 focus lost
#pragma once

#include <string>
#include <vector>

namespace eng {

// One scripted event. Positions are screen pixels, origin top-left, y down (as SDL reports
// mouse and window positions).
struct ScriptEvent {
  enum class Kind { Down, Move, Up, Back, FocusLost, FocusGained };
  // 1 is the first frame of the run.
  int frame = 0;
  Kind kind = Kind::Down;
  float x = 0, y = 0;
  // The finger of a touch event, 0 to kMaxFinger.
  int finger = 0;
  static constexpr int kMaxFinger = 9;
  // Line of the script it came from, for messages.
  int line = 0;
};

// Parses a whole script. False with an error naming fileName and the line when a line is
// malformed, frames go backwards, a frame holds two touch events of one finger, or a finger
// moves or lifts while it is not down (or goes down twice); out is replaced only on success.
bool ParseInputScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                      std::string& error);

}  // namespace eng
