// Hint lines to hint records. As in the levels file, numbers come straight from character
// codes; only a step that would run past the end of its line is refused.
#include "data/HintRecords.h"

#include <string_view>

#include "data/DataLines.h"
#include "data/Errors.h"

using gamedata::Digit;
using gamedata::TwoDigits;

namespace {

constexpr std::size_t kStepLength = 3;
constexpr std::size_t kCompactStepLength = 2;

// Calls visit(id, code) for each step of a hints-file line. Steps start at position 1; the
// first is always read, each further one while its start is before the line's last character,
// so n whole steps read as n steps with or without one trailing carriage return.
template <class Visit>
void ForEachStep(std::string_view line, Visit visit) {
  if (line.size() < kStepLength) return;
  std::size_t p = 1;
  do {
    if (p + kStepLength > line.size()) {
      throw gamedata::LineFormatError("the step at position " + std::to_string(p) + " runs past the end of the " +
                                      std::to_string(line.size()) + "-character line");
    }
    visit(TwoDigits(line, p), Digit(line[p + 2]));
    p += kStepLength;
  } while (p + 1 < line.size());
}

// Calls visit(id, code) for each two-character step of the compact form; a single character
// left at the end is no step.
template <class Visit>
void ForEachCompactStep(std::string_view steps, Visit visit) {
  for (std::size_t p = 0; p + kCompactStepLength <= steps.size(); p += kCompactStepLength) {
    visit(static_cast<unsigned char>(steps[p]), static_cast<unsigned char>(steps[p + 1]));
  }
}

int LevelTypeOf(std::string_view line) { return line.empty() ? -1 : Digit(line[0]); }

}  // namespace

MovesHistory::MovesHistory(int id, int move) : id(id), move(move) {}

MovingMovesHistory::MovingMovesHistory(int id, int value) : id(id) {
  if (id == kWaitId) {
    numberOfMoves = value;
  } else {
    move = value;
  }
}

Hints::Hints(const std::string& str) : levelType(LevelTypeOf(str)) {
  ForEachStep(str, [this](int id, int code) { moves.emplace_back(id, code); });
}

Hints::Hints(int levelType, const std::string& str) : levelType(levelType) {
  ForEachCompactStep(str, [this](int id, int code) { moves.emplace_back(id, code); });
}

MovingHints::MovingHints(const std::string& str) : levelType(LevelTypeOf(str)) {
  ForEachStep(str, [this](int id, int code) { movingMoves.emplace_back(id, code); });
}

MovingHints::MovingHints(int levelType, const std::string& str) : levelType(levelType) {
  ForEachCompactStep(str, [this](int id, int code) { movingMoves.emplace_back(id, code); });
}
