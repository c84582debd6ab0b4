// Fuzz target: any text as a levels file loads the lines it can and names the others, and the
// working copy's line check agrees with the loader: a line it passes loads whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/DataLines.h"
#include "data/LevelManager.h"
#include "data/LevelRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gamedata::ForEachModeLine(gamedata::SplitAtLineFeeds(text), "BunLevels.dat", [](const std::string& line, int mode) {
    // A record that loads has a whole board: the board builder reads size x size tiles.
    const bool wellFormed = LevelManager::WellFormed(line, mode);
    const auto check = [wellFormed](const auto& level) {
      if (level.size > 0 && level.tiles.size() < static_cast<std::size_t>(level.size * level.size)) __builtin_trap();
      if (wellFormed && level.size != 4 && level.size != 5) __builtin_trap();
    };
    switch (mode) {
      case 0: check(OneClassicLevel(line)); break;
      case 1: check(OneYummyLevel(line)); break;
      default: check(OneMovingLevel(line)); break;
    }
  }, [](int mode) {
    if (mode < 0 || mode > 2) __builtin_trap();
  });
  return 0;
}
