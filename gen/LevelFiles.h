// The two shipped text files as the level tools see them: level and hint records, and a
// strict writer and reader for one line of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// The three modes, as the first character of every line.
enum class Mode { Classic = 0, Yummy = 1, Moving = 2 };
inline constexpr int kModeCount = 3;
// The mode's name in messages and tables: "classic", "yummy", "moving".
const char* ModeName(Mode mode);

// One tile group of a level line.
struct LevelTile {
  int id = 0;  // a TileKind value, 0 for a free cell
  int rotation = 0;
  bool movable = false;
  bool mrkva = false;  // yummy levels: a carrot lies on this tile
  friend bool operator==(const LevelTile&, const LevelTile&) = default;
};

// One level line. Yummy lines carry no move bounds; their carrots are the tiles' mrkva flags.
struct Level {
  Mode mode = Mode::Classic;
  int size = 4;
  int movesForThreeMrkvas = 0;
  int movesForTwoMrkvas = 0;
  int timeToStart = 0;
  std::vector<LevelTile> tiles;  // size * size entries in tile order
  friend bool operator==(const Level&, const Level&) = default;
};

// The wait step of moving hints: id 42, code = tiles the runner walks.
inline constexpr int kWaitId = 42;

// One step of a hint: a slide of tile `id` toward side `code`, or a wait (id kWaitId).
struct HintStep {
  int id = 0;
  int code = 0;
  friend bool operator==(const HintStep&, const HintStep&) = default;
};

// One hint line.
struct Hint {
  Mode mode = Mode::Classic;
  std::vector<HintStep> steps;
  friend bool operator==(const Hint&, const Hint&) = default;
};

// The line of a level or hint, without its line feed. Values that do not fit their fields
// (a bound above 99, more than three carrots) are a programming error and assert.
std::string WriteLevelLine(const Level& level);
std::string WriteHintLine(const Hint& hint);

// Reads one line (without its line feed) back; on a malformed line returns nothing and says
// what is wrong in `error`.
std::optional<Level> ReadLevelLine(std::string_view line, std::string& error);
std::optional<Hint> ReadHintLine(std::string_view line, std::string& error);

// Whole files: every line ends with a line feed, levels and hints in the given order.
std::string WriteLines(const std::vector<std::string>& lines);
// Splits a file written by WriteLines; a text that does not end with a line feed is an error.
std::optional<std::vector<std::string>> SplitLines(std::string_view text, std::string& error);

}  // namespace levelgen
