// A row numbers its buttons and decides their lock from the page's next-level number alone.
#include "ui/Row.h"

#include "ui/LevelSelectionButton.h"

void Row::Refresh() {
  for (int j = 0; j < kButtons; ++j) {
    LevelSelectionButton* button = fourButtonsInRow[static_cast<std::size_t>(j)];
    if (!button) continue;
    button->id = startingIndex + j;
    button->locked = lastUnlockedLevel < button->id;
    button->RefreshButton();
  }
}
