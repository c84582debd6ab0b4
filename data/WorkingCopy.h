// The packaged data files are the source of truth; the working copy in the data folder is
// checked against its packaged file at every start (levels of each mode, each line's shape)
// and repaired from it, or passed over when it cannot be repaired. Only when the package
// cannot be read is the working copy used as it is.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gamedata {

// Larger than any levels or hints file, by far; nothing bigger is read.
inline constexpr std::size_t kMaxDataFileBytes = 8u << 20;

// True when a line of the given mode can be read as its record.
using LineShape = std::function<bool(const std::string& line, int mode)>;

// The pieces (SplitAtLineFeeds) the game reads `fileName` from: the working copy's when it
// agrees with the package, otherwise the package's, in which case the working copy is
// written afresh (a failed write is logged and play goes on). Every disagreement is logged
// with the file and the line. Raises `missingMessage` when neither copy can be read.
std::vector<std::string> CheckedDataLines(const std::string& fileName, const LineShape& shape,
                                          const std::string& missingMessage);

}  // namespace gamedata
