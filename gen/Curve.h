// The difficulty curve of each mode: what level n of a mode asks of the generator.
#pragma once

#include "gen/Generator.h"

namespace levelgen {

// Levels per mode: the selection pages hold 240.
inline constexpr int kLevelsPerMode = 240;

// The plan of level `number` (1-based) of a mode. Small 4 x 4 boards of one or two moves
// open each mode; optimum length, movable and distracting pieces and the share of 5 x 5
// boards grow along it. Within every ten levels the first and fifth are breathers after the
// harder ones before them, and the tenth (the special look and the bonus hint) is a little
// harder than its neighbours.
LevelPlan PlanFor(Mode mode, int number);

}  // namespace levelgen
