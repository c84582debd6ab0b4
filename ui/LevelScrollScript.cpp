// Where a page scrolls to for its latest level. The rows above the level are counted from a
// dozen levels before it, so the level lands a little below the top; near the end of the list
// the count runs past the last row, which the area takes as its end.
#include "ui/LevelScrollScript.h"

#include <algorithm>
#include <cmath>

#include "engine/ScrollArea.h"
#include "ui/LevelSelectionPage.h"

float LevelScrollScript::FractionFor(int levelID) {
  // A level number from a damaged save is repaired on loading; bounding it here as well keeps
  // the sums below from running past the integer range.
  levelID = std::clamp(levelID, 0, LevelSelectionPage::kLevels);
  const int x = levelID > 230 ? levelID + 1 : levelID - 11;
  const int rows = std::max(0, static_cast<int>(std::ceil(static_cast<float>(x) * 0.25f)));
  return static_cast<float>(rows) / static_cast<float>(LevelSelectionPage::kRows);
}

void LevelScrollScript::SetAreaToLatestUnlockedLevel(int levelID) {
  percent = FractionFor(levelID);
  if (yummyScrollableArea) yummyScrollableArea->SetScrollFraction(percent);
}
