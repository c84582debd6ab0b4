// One row of four level buttons on a selection page.
#pragma once

#include <array>

#include "engine/Node.h"

class LevelSelectionButton;

class Row : public eng::Node {
 public:
  static constexpr int kButtons = 4;

  // The buttons, left to right.
  std::array<LevelSelectionButton*, kButtons> fourButtonsInRow{};
  // Level number of the leftmost button, and the page's next-level number.
  int startingIndex = 1;
  int lastUnlockedLevel = 0;

  // Numbers the buttons from startingIndex; those above lastUnlockedLevel are locked.
  void Refresh();
};
