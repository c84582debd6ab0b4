// Keeps only the level buttons that show in their page's scroll window switched on: a page
// holds 240 of them, of which some two dozen show at a time, and a switched-off button costs
// the renderer and the touch pass nothing.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace eng {
class ScrollArea;
}

class Row;

class GridCulling : public eng::Node {
 public:
  // The page's scroll area and its rows (set by the scene), and half a row's height.
  eng::ScrollArea* area = nullptr;
  std::vector<Row*> rows;
  float rowHalfHeight = 1.3f;

  // Switches each row's buttons on or off by whether the row shows (also done once a frame
  // while the page is up).
  void Update();

 protected:
  void OnCreated() override;
};
