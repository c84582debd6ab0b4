// Switching the board's layout between 4 x 4 and 5 x 5.
#include "board/SizeManager.h"

#include "engine/Sprite.h"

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
  GameParent->localPosition = {-0.8f, -0.8f, 0};
  GameParent->localScale = {0.8f, 0.8f, GameParent->localScale.z};
  if (water) water->spriteId = waterSprites[1];
}
