// The timing model of moving levels: the runner leaves after its countdown and walks on by
// itself while a player makes the hint's slides at a human pace. A level ships only when a
// player following its hint this way wins.
#pragma once

#include <string>

#include "gen/LevelFiles.h"

namespace levelgen {

// All times in tenths of a second.
struct TimingModel {
  int countdown = 60;  // the countdown always lasts 6 s
  int perTile = 20;    // the runner's slow pace: 2 s a tile
  int perMove = 10;    // a player needs about 1 s to see and make a slide
  // Safety margin: the tile ahead must be in place this long before the runner reaches the
  // edge it enters by (half a tile at the slow pace).
  int margin = 10;
};

// How a player following the hint in real time fares.
struct TimedPlay {
  bool won = false;
  std::string why;     // what went wrong
  int finishTime = 0;  // when the last slide completed the path
  int slack = 0;       // the least time a tile ahead of the runner was in place before it was needed
};

// Plays the hint's slides in order, each as soon as the player is free, the runner has walked
// at least as far as the hint lets it walk before that slide, and the tile is neither under
// the runner nor the one it is about to enter. The runner walks from tile to tile by itself;
// it needs the next tile at the margin before each edge.
TimedPlay PlayInTime(const Level& level, const Hint& hint, const TimingModel& model = {});

}  // namespace levelgen
