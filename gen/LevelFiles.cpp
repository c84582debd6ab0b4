// Writer and strict reader of level and hint lines: the tools only ever ship lines that read
// back to the same records.
#include "gen/LevelFiles.h"

#include <cassert>

namespace levelgen {

namespace {

// One character exactly: the reader finds fields by position, so a wider value would shift
// everything after it.
void Digit(std::string& out, int v) {
  assert(v >= 0 && v <= 9);
  out.push_back(static_cast<char>('0' + v));
}

// Pads with a zero, so 7 is written as "07".
void TwoDigits(std::string& out, int v) {
  assert(v >= 0 && v <= 99);
  Digit(out, v / 10);
  Digit(out, v % 10);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a field of `count` digits at `pos`; -1 when a character is not a digit.
int Number(std::string_view line, std::size_t pos, int count) {
  // The caller must have checked the line's length, because the characters are indexed without a
  // bounds test. Digits never give a negative value, so -1 cannot be mistaken for a number.
  int v = 0;
  for (int i = 0; i < count; ++i) {
    const char c = line[pos + static_cast<std::size_t>(i)];
    if (!IsDigit(c)) return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The accepted characters are the enumerators' values, so the cast always gives a real Mode; a new
// mode needs this range widened.
std::optional<Mode> ModeOf(char c) {
  if (c < '0' || c > '2') return std::nullopt;
  return static_cast<Mode>(c - '0');
}

// The header length before the first tile group.
std::size_t HeaderLength(Mode mode) { return mode == Mode::Yummy ? 10 : 8; }

}  // namespace

// Indexed by the enum value, so the names must stay in the order of the Mode enumerators.
const char* ModeName(Mode mode) {
  static const char* const kNames[kModeCount] = {"classic", "yummy", "moving"};
  return kNames[static_cast<int>(mode)];
}

std::string WriteLevelLine(const Level& level) {
  std::string out;
  Digit(out, static_cast<int>(level.mode));
  Digit(out, level.size);
  if (level.mode == Mode::Yummy) {
    std::vector<int> carrots;
    for (std::size_t k = 0; k < level.tiles.size(); ++k)
      if (level.tiles[k].mrkva) carrots.push_back(static_cast<int>(k));
    // Also covers the padding below, which needs a last carrot to repeat. Carrots on tiles 3 and 7
    // are written as "030707".
    assert(!carrots.empty() && carrots.size() <= 3);
    while (carrots.size() < 3) carrots.push_back(carrots.back());  // an equal position adds nothing
    for (int c : carrots) TwoDigits(out, c);
  } else {
    TwoDigits(out, level.movesForThreeMrkvas);
    TwoDigits(out, level.movesForTwoMrkvas);
  }
  TwoDigits(out, level.timeToStart);
  for (const LevelTile& t : level.tiles) {
    Digit(out, t.id);
    Digit(out, t.rotation);
    Digit(out, t.movable ? 1 : 0);
  }
  return out;
}

// Each failing check uses the comma operator to set the error and return nothing in one statement.
// On success the error string is left as it was.
std::optional<Level> ReadLevelLine(std::string_view line, std::string& error) {
  if (line.empty()) return error = "empty line", std::nullopt;
  const std::optional<Mode> mode = ModeOf(line[0]);
  if (!mode) return error = "unknown mode character", std::nullopt;
  const std::size_t header = HeaderLength(*mode);
  // Must come before the header fields are read, because Number does not check the length itself.
  if (line.size() < header) return error = "line shorter than its header", std::nullopt;
  Level level;
  level.mode = *mode;
  level.size = Number(line, 1, 1);
  if (level.size != 4 && level.size != 5) return error = "board size is not 4 or 5", std::nullopt;
  const std::size_t cells = static_cast<std::size_t>(level.size * level.size);
  // An exact match rejects trailing characters as well as missing ones, and keeps every index in
  // the tile loop inside the line.
  if (line.size() != header + 3 * cells) return error = "tile groups do not fill the board", std::nullopt;
  // No tile has index -1, so in the other modes the tile loop sets no carrot flags.
  int carrots[3] = {-1, -1, -1};
  if (level.mode == Mode::Yummy) {
    for (int i = 0; i < 3; ++i) {
      carrots[i] = Number(line, 2 + 2 * static_cast<std::size_t>(i), 2);
      // Repeated positions pass, because the writer pads with them.
      if (carrots[i] < 0 || carrots[i] >= static_cast<int>(cells))
        return error = "carrot position is not a tile of the board", std::nullopt;
    }
    level.timeToStart = Number(line, 8, 2);
  } else {
    level.movesForThreeMrkvas = Number(line, 2, 2);
    level.movesForTwoMrkvas = Number(line, 4, 2);
    level.timeToStart = Number(line, 6, 2);
    if (level.movesForThreeMrkvas < 0 || level.movesForTwoMrkvas < 0)
      return error = "move bound is not a number", std::nullopt;
  }
  if (level.timeToStart < 0) return error = "start value is not a number", std::nullopt;
  for (std::size_t k = 0; k < cells; ++k) {
    const std::size_t p = header + 3 * k;
    LevelTile t;
    t.id = Number(line, p, 1);
    t.rotation = Number(line, p + 1, 1);
    const char movable = line[p + 2];
    // The lower bounds catch the -1 that Number gives for a character that is not a digit.
    if (t.id < 0 || t.id > 5 || t.rotation < 0 || t.rotation > 3 || (movable != '0' && movable != '1'))
      return error = "tile group " + std::to_string(k) + " is malformed", std::nullopt;
    t.movable = movable == '1';
    // Positions 3, 7, 7 flag two tiles, so the padding disappears on reading and the level equals
    // the one written.
    for (int c : carrots) t.mrkva = t.mrkva || c == static_cast<int>(k);
    level.tiles.push_back(t);
  }
  return level;
}

// Three characters per step: tile 5 toward side 2 is "052", a wait of nine tiles "429".
std::string WriteHintLine(const Hint& hint) {
  std::string out;
  Digit(out, static_cast<int>(hint.mode));
  for (const HintStep& s : hint.steps) {
    TwoDigits(out, s.id);
    Digit(out, s.code);
  }
  return out;
}

// Checks only the form of the line; whether the steps can be played is for ReplayHint to find out.
// A line holding just the mode character is a hint with no steps.
std::optional<Hint> ReadHintLine(std::string_view line, std::string& error) {
  if (line.empty()) return error = "empty line", std::nullopt;
  const std::optional<Mode> mode = ModeOf(line[0]);
  if (!mode) return error = "unknown mode character", std::nullopt;
  if ((line.size() - 1) % 3 != 0) return error = "incomplete step at the end", std::nullopt;
  Hint hint;
  hint.mode = *mode;
  for (std::size_t p = 1; p < line.size(); p += 3) {
    const HintStep s{Number(line, p, 2), Number(line, p + 2, 1)};
    // Steps start at characters 1, 4, 7, so p / 3 numbers them 0, 1, 2.
    if (s.id < 0 || s.code < 0) return error = "step " + std::to_string(p / 3) + " is malformed", std::nullopt;
    hint.steps.push_back(s);
  }
  return hint;
}

// The last line gets its line feed too, which SplitLines insists on. No lines give an empty text,
// which splits back into no lines.
std::string WriteLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + '\n';
  return out;
}

std::optional<std::vector<std::string>> SplitLines(std::string_view text, std::string& error) {
  if (!text.empty() && text.back() != '\n') return error = "the last line has no line feed", std::nullopt;
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // Always finds one, since the text is known to end with a line feed.
    const std::size_t end = text.find('\n', begin);
    lines.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

}  // namespace levelgen
