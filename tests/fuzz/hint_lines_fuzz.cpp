// Fuzz target: any text as a hints file, in both line forms, loads or names its bad lines,
// and the working copy's line check passes only steps a board can take.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/DataLines.h"
#include "data/HintRecords.h"
#include "data/HintsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gamedata::ForEachModeLine(gamedata::SplitAtLineFeeds(text), "BunHints.dat", [](const std::string& line, int mode) {
    // The working copy's check: a line it passes names only tiles of a board and real sides.
    if (HintsManager::WellFormed(line, mode) && mode != 2) {
      for (const MovesHistory& m : Hints(line).moves) {
        if (m.id < 0 || m.id >= 25 || m.move < 0 || m.move > 3) __builtin_trap();
      }
    }
    if (mode == 2) {
      const MovingHints h(line);
      const MovingHints compact(mode, line.substr(1));
      for (const MovingMovesHistory& m : h.movingMoves) {
        // A step is a wait or a slide, never both.
        if (m.IsWait() ? m.move != -1 : m.numberOfMoves != -1) __builtin_trap();
      }
    } else {
      const Hints h(line);
      const Hints compact(mode, line.substr(1));
    }
  });
  return 0;
}
