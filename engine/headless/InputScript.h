// Scripted input for headless runs: touches of one finger, the back key and focus changes,
// each on a given frame, read from a small text file.
//
//   # drag the first tile to the right
//   10 down 120 700
//   11 move 160 700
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
  // Line of the script it came from, for messages.
  int line = 0;
};

// Parses a whole script. False with an error naming fileName and the line when a line is
// malformed, frames go backwards, a frame holds two touch events, or the finger moves or
// lifts while it is not down (or goes down twice); out is replaced only on success.
bool ParseInputScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                      std::string& error);

}  // namespace eng
