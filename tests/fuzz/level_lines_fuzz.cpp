// Fuzz target: any text as a levels file loads the lines it can and names the others.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/DataLines.h"
#include "data/LevelRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gamedata::ForEachModeLine(gamedata::SplitAtLineFeeds(text), "BunLevels.dat", [](const std::string& line, int mode) {
    // A record that loads has a whole board: the board builder reads size x size tiles.
    const auto check = [](const auto& level) {
      if (level.size > 0 && level.tiles.size() < static_cast<std::size_t>(level.size * level.size)) __builtin_trap();
    };
    switch (mode) {
      case 0: check(OneClassicLevel(line)); break;
      case 1: check(OneYummyLevel(line)); break;
      default: check(OneMovingLevel(line)); break;
    }
  });
  return 0;
}
