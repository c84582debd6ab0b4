// Switching the board's layout between 4 x 4 and 5 x 5.
#include "board/SizeManager.h"

#include "board/TileRules.h"
#include "engine/Sprite.h"

namespace {

// The 5 x 5 board is drawn at 0.8 of the 4 x 4 one's size, as wide, and shifted so that the
// middles of the two boards' cells (and so of their frames) coincide: the board stays centred.
constexpr float kFiveScale = 0.8f;
constexpr float kFourMiddle = 1.5f, kFiveMiddle = 2.0f;  // in cells from cell (0, 0)
constexpr eng::Vec3 kFiveOffset{(kFourMiddle - kFiveScale * kFiveMiddle) * tiles::kCellWidth,
                                (kFourMiddle - kFiveScale * kFiveMiddle) * tiles::kCellHeight, 0};

}  // namespace

void SizeManager::Setup() {
  SetFourTiles();
  fourOrFive = true;
}

void SizeManager::SetSize(int size) {
  if (size == 5 && fourOrFive) {
    SetFiveTiles();
    fourOrFive = false;
  } else if (size == 4 && !fourOrFive) {
    SetFourTiles();
    fourOrFive = true;
  }
}

void SizeManager::SetFourTiles() {
  GameParent->localPosition = {0, 0, 0};
  GameParent->localScale = {1, 1, 1};
  if (water) water->spriteId = waterSprites[0];
}

void SizeManager::SetFiveTiles() {
  GameParent->localPosition = kFiveOffset;
  GameParent->localScale = {kFiveScale, kFiveScale, GameParent->localScale.z};
  if (water) water->spriteId = waterSprites[1];
}
