// Hints and solutions: a solver's actions written as hint steps (tile numbers and sides, runs
// of runner waits), and a hint replayed on its level by the move rules to see what it wins.
#pragma once

#include <string>
#include <vector>

#include "gen/LevelFiles.h"
#include "gen/Puzzle.h"

namespace levelgen {

// The longest wait one step can hold: its count is a single digit.
inline constexpr int kMaxWaitPerStep = 9;

// The hint of a solution: each slide names the tile it moves by its number, consecutive
// runner waits become one wait step per nine tiles or fewer.
Hint HintFromActions(const Level& level, const std::vector<Action>& actions);

// What a hint does on its level.
struct Replay {
  bool valid = false;           // every step could be played
  std::string error;            // why not
  int slides = 0;               // slides played (the moves counted)
  bool completedEarly = false;  // a path was complete before the last step
  bool won = false;             // the last step leaves a path to the end tile
  int carrots = 0;              // carrots on that path
};
Replay ReplayHint(const Level& level, const Hint& hint);

}  // namespace levelgen
