// Scales the whole board for a 4 x 4 or a 5 x 5 level, so that both fill the same width.
#pragma once

#include <array>

#include "engine/Node.h"

namespace eng {
class Sprite;
}

class SizeManager : public eng::Node {
 public:
  // The board's root; every tile holder lies under it.
  eng::Node* GameParent = nullptr;
  // True while the board is laid out for n = 4.
  bool fourOrFive = true;
  // The pond under the cells, and its pictures for a 4 x 4 and a 5 x 5 board (may be absent).
  eng::Sprite* water = nullptr;
  std::array<int, 2> waterSprites{-1, -1};

  // Set-up, once, after the scene has made the board's root: laid out for 4 x 4.
  void Setup();
  // Lays the board out for a level of this size, when it differs from the current layout.
  void SetSize(int size);
  // 4 x 4: the root at the origin, full size.
  void SetFourTiles();
  // 5 x 5: the root scaled to 0.8, as wide as a 4 x 4 board, and moved so that both boards
  // share their middle.
  void SetFiveTiles();
};
