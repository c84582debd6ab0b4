// Reading a level played outside the numbered lists (see SingleLevel.h).
#include "data/SingleLevel.h"

#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/Modes.h"

std::optional<SingleLevel> ReadSingleLevel(const std::string& levelLine, const std::string& hintLine,
                                           std::string& error) {
  // The first character is the mode digit: '1' gives 1, while 'A' gives 17 and an empty line -1,
  // which the lookup below has to refuse.
  const int mode = levelLine.empty() ? -1 : levelLine[0] - '0';
  if (!modes::Find(mode)) {
    error = "the level line names no mode";
    return std::nullopt;
  }
  // The empty test comes first because the comparison reads the first character.
  if (hintLine.empty() || hintLine[0] != levelLine[0]) {
    error = "the hint line is not of the level's mode";
    return std::nullopt;
  }
  // Both lines are checked before any record is built from them, so a refusal never returns a
  // half-filled level.
  if (!LevelManager::WellFormed(levelLine, mode)) {
    error = "the level line cannot be read";
    return std::nullopt;
  }
  if (!HintsManager::WellFormed(hintLine, mode)) {
    error = "the hint line cannot be read";
    return std::nullopt;
  }
  SingleLevel level;
  level.mode = mode;
  switch (mode) {
    case modes::kClassic: level.classic = OneClassicLevel(levelLine); break;
    case modes::kYummy: level.yummy = OneYummyLevel(levelLine); break;
    default: level.moving = OneMovingLevel(levelLine); break;
  }
  // The mode's rules choose the kind of hint; the other hint field keeps its default.
  if (modes::RulesOf(mode).runnerWalksDuringPlay) {
    level.movingHint = MovingHints(hintLine);
  } else {
    level.hint = Hints(hintLine);
  }
  return level;
}
