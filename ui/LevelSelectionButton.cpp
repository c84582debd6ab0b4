// How a level button shows its level.
#include "ui/LevelSelectionButton.h"

#include <algorithm>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"

namespace {

void Show(eng::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// Refreshes on the first enabling only, and not even then if RefreshButton has already run; later
// changes need an explicit RefreshButton.
void LevelSelectionButton::OnEnable() {
  if (refreshedOnce_) return;
  refreshedOnce_ = true;
  RefreshButton();
}

// Only stores the values; the look follows at the next RefreshButton.
void LevelSelectionButton::SetParameters(int mrkvas, int levelMode, bool isLocked) {
  numberOfMrkvas = mrkvas;
  mode = levelMode;
  locked = isLocked;
}

void LevelSelectionButton::RefreshButton() {
  refreshedOnce_ = true;
  // Only the top is bounded: 5 becomes 3, and zero or less lights no carrot below.
  numberOfMrkvas = std::min(numberOfMrkvas, 3);
  if (levelName) {
    char digits[16];
    // Pads to two digits: 7 gives "07", 120 stays "120".
    std::snprintf(digits, sizeof digits, "%02d", id);
    levelName->text = digits;
    const FontMaterial& look = locked ? lockedFont : unlockedFont;
    levelName->font = look.font;
    levelName->color = look.color;
  }
  if (buttonSprite) buttonSprite->spriteId = locked ? lockedLevel : unlockedLevel;
  Show(mrkvas, !locked);
  Show(lockSprite, locked);
  if (col) col->enabled = !locked;
  for (std::size_t i = 0; i < eachMrkva.size(); ++i) {
    if (eachMrkva[i]) eachMrkva[i]->spriteId = static_cast<int>(i) < numberOfMrkvas ? activeMrkva : inactiveMrkva;
  }
  // Must come after the plain sprite is set, since it replaces it on levels 10, 20 and so on.
  CheckIfSpecial();
}

void LevelSelectionButton::CheckIfSpecial() {
  if (id % 10 != 0 || !buttonSprite) return;
  buttonSprite->spriteId = locked ? specialLevel : specialUnlockedLevel;
}
