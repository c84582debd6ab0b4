// The progress flags the selection pages and the main menu show: which modes hold all their
// carrots, and which were opened by the level just won and still wait for their unlock
// animation. The flow records them; the interface reads them and clears an unlock once played.
#pragma once

#include <iterator>

#include "data/Modes.h"

struct ModeProgress {
  // The mode holds all its carrots; only ever set to true.
  bool completedClassicLevels = false;
  bool completedStarLevels = false;
  bool completedMovingLevels = false;
  // The mode was opened by the level just won; its unlock animation is still to play.
  bool unlockClassicMode = false;
  bool unlockMovingMode = false;

  // The completion flag of a LevelType (a mode without one gets a flag no page shows).
  bool& Completed(int levelType) {
    static constexpr bool ModeProgress::*kCompleted[] = {&ModeProgress::completedClassicLevels,
                                                         &ModeProgress::completedStarLevels,
                                                         &ModeProgress::completedMovingLevels};
    static_assert(std::size(kCompleted) == modes::kCount, "a completion flag for every mode");
    if (!modes::Find(levelType)) return unshown_;
    return this->*kCompleted[levelType];
  }

 private:
  bool unshown_ = false;
};
