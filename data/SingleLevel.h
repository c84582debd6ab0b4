// A level played on its own, outside the three numbered lists (the day's puzzle): its record
// and its solution, read from one levels-file line and one hints-file line by the same
// readers as the shipped files, so it plays by exactly the rules of a numbered level.
#pragma once

#include <optional>
#include <string>

#include "data/HintRecords.h"
#include "data/LevelRecords.h"

struct SingleLevel {
  int mode = -1;  // LevelType
  // The record of its mode (the other two stay empty) and its solution.
  OneClassicLevel classic;
  OneYummyLevel yummy;
  OneMovingLevel moving;
  Hints hint;               // classic and yummy
  MovingHints movingHint;   // moving
  // What the player already made of it, shown on the HUD like a numbered level's best.
  int bestStars = 0;
  int bestMoves = 0;
  // Seeds the scattering of the lilies, so the same level always looks the same.
  int look = 0;
};

// Reads a level line and its hint line of one mode; nothing, with the reason in `error`, when
// either is malformed or the two are of different modes.
std::optional<SingleLevel> ReadSingleLevel(const std::string& levelLine, const std::string& hintLine,
                                           std::string& error);
