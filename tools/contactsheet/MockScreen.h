// A mock level screen built from the sprite collection: pond, a 4 x 4 or 5 x 5 board of tiles
// in their cells with lilies, carrots, the goal marker and the runner, the header and buttons,
// drawn in the game's order, to judge how the pieces look together.
#pragma once

#include "tools/contactsheet/Canvas.h"

namespace sheet {

// Draws the mock screen for an n x n board (n is 4 or 5) at ppu pixels per world unit onto a
// canvas of the design view's size (11.25 x 20 world units).
void DrawMockScreen(Canvas& canvas, SpriteCache& sprites, int n, float ppu);

// The size of the design view, in world units.
constexpr float kViewWidth = 11.25f;
constexpr float kViewHeight = 20.0f;

}  // namespace sheet
