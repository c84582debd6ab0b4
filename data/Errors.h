// How the data layer raises the game's impossible situations ("FILE CONTAINING LEVELS IS
// MISSING!") and reports a malformed line of a data file.
#pragma once

#include <stdexcept>
#include <string>

namespace gamedata {

// Raises an error that nothing in the game catches; the error guard then ends the program.
// Kept behind one function so the engine's own error type can take over in one place.
[[noreturn]] inline void RaiseError(const std::string& message) { throw std::runtime_error(message); }

// A line of the levels or hints file that cannot be read (too short for its header or its
// steps). The file loaders catch it, name the file and the line, and go on with the next line.
class LineFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gamedata
