// How a won level's result is folded into the progress record: the level's best result, the
// next level of its mode opened, and the mode's carrot total kept equal to the sum of its
// entries. The recording routines run these three steps one frame apart.
#pragma once

#include <vector>

#include "data/Modes.h"
#include "data/Save.h"

// One won level as the recording routine takes it at its start.
struct WonLevel {
  int levelType = 0;       // LevelType
  int levelIndex = 0;      // position in the mode's list, from 0
  int moves = 0;           // entries of the moves history
  int collectedStars = 0;  // carrots earned, 0 to 3
};

// First step: the level's entry keeps the better result. Classic and moving levels compare
// moves and store carrots with them; yummy levels keep the fewest moves and the most carrots
// independently. A tie stores the new result again. Returns the carrots the entry held before;
// -1 (and nothing changed) when the save has no entry for the level.
int FoldResultIntoEntry(Save& save, const WonLevel& won);

// Second step: opens the level after this one if it is still locked, moving the mode's
// next-level field to it. Returns true for the mode's last level when the mode's total
// (before this win is added) already holds three carrots per level: the completion flag.
bool OpenNextLevel(Save& save, const WonLevel& won);

// Third step: the mode's total corrected by the change of the entry's carrots. Returns the
// entry's stored moves (the best moves the won panel shows).
int CorrectModeTotal(Save& save, const WonLevel& won, int previousMrkvas);
