// Line splitting and selection for the two data files.
#include "data/DataLines.h"

#include <optional>
#include <string>

#include "data/Errors.h"
#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace gamedata {

// Cuts a data file's text into pieces and passes those that carry a mode to a caller's parser.
// ForEachModeLine takes the pieces made here and relies on the last one being the unterminated
// rest: "0a\n1b" yields "0a" and "1b", and only "0a" is parsed. Carriage returns stay in the
// pieces. Builds runs a parser just to learn whether it throws.
std::vector<std::string> SplitAtLineFeeds(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

int LineMode(std::string_view line) {
  if (line.empty()) return -1;
  // The digit and the control character of the same code minus 48 name the same mode.
  switch (line[0]) {
    case '0': case '\0': return 0;
    case '1': case '\x01': return 1;
    case '2': case '\x02': return 2;
    default: return -1;
  }
}

void ForEachModeLine(const std::vector<std::string>& pieces, const std::string& fileName,
                     const std::function<void(const std::string& line, int mode)>& add,
                     const std::function<void(int mode)>& keepPlace) {
  // Adding 1 to i, not subtracting 1 from the unsigned size, keeps an empty list from wrapping to
  // a huge bound.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const int mode = LineMode(pieces[i]);
    if (mode < 0) continue;
    try {
      add(pieces[i], mode);
    } catch (const LineFormatError& e) {
      eng::Log(fileName + " line " + std::to_string(i + 1) + " skipped: " + e.what());
      if (keepPlace) keepPlace(mode);
    }
  }
}

// Only LineFormatError means false; other exceptions pass through to the caller.
bool Builds(const std::function<void()>& build) {
  try {
    build();
    return true;
  } catch (const LineFormatError&) {
    return false;
  }
}

}  // namespace gamedata
