// How the data files report a malformed line.
#pragma once

#include <stdexcept>

namespace gamedata {

// A line of the levels or hints file that cannot be read (too short for its header or its
// steps). The file loaders catch it, name the file and the line, and go on with the next line.
class LineFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gamedata
