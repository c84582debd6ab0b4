// The scroll positioners of the three selection pages: after the pages are filled, each scrolls
// its page so that the latest playable level is in view.
#pragma once

#include "engine/Node.h"

namespace eng {
class ScrollArea;
}

class LevelScrollScript : public eng::Node {
 public:
  // The page's scrolling grid (the same field name on all three pages), and the fraction last set.
  eng::ScrollArea* yummyScrollableArea = nullptr;
  float percent = 0;

  // Scrolls so that level levelID (from 1) shows, without raising the area's scroll event.
  void SetAreaToLatestUnlockedLevel(int levelID);
  // The fraction for a level: whole rows above it, of the page's 60, as the scroll fraction.
  static float FractionFor(int levelID);
};

class ClassicScrollScript : public LevelScrollScript {};
class YummyScrollScript : public LevelScrollScript {};
class MovingScrollScript : public LevelScrollScript {};
