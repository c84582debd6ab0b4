// Keeps the interface fitted to the window: the camera shows the design screen's width, nodes
// pinned to the top or bottom edge of the view stay there, full-screen pictures cover the
// view, and a window that changes size is laid out again.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {
class ScrollArea;
}  // namespace eng

class ResolutionManager;

class ViewFit : public eng::Node {
 public:
  enum class Edge { Top, Bottom };

  // The interface's root (its units are those of pins and covers) and the layouts.
  eng::Node* root = nullptr;
  ResolutionManager* RM = nullptr;

  // Keeps node's local y at `offset` from an edge of the view (inward is positive), inside
  // the camera's safe area.
  void Pin(eng::Node& node, Edge edge, float offset);
  // Scales a picture of this size (root units) so that it covers the whole view; one that
  // slides off to the side is made exactly as wide as the view, so that it is gone at rest.
  void Cover(eng::Node& node, eng::Vec2 size);
  void CoverExactWidth(eng::Node& node, eng::Vec2 size);
  // The same for a picture continued by a copy on each side: it need only cover the view's
  // height, and the width of all three.
  void CoverWithSides(eng::Node& node, eng::Vec2 size);
  // A scrolling area of the scene's layout that grows with a view taller than the design
  // screen: its top follows the top edge's pins, its bottom the bottom's, so the extra rows of
  // a tall phone show more of the content instead of empty water.
  void Stretch(eng::ScrollArea& area);

  // The game screen's header and button bar (pinned already) and the board's holders (world
  // nodes): a landscape screen wide enough puts the board, larger, in the middle, the header
  // in the left column and the buttons, in two rows of three, in the right one.
  void SideBySide(eng::Node& header, eng::Node& buttons, std::vector<eng::Node*> board);
  // How much larger than in the design the board is drawn on a view of this size (root
  // units); 0 when the view keeps the design's column.
  static float SideBySideBoardScale(eng::Vec2 view);

  // The sliding panels' holder: panels and their dims rest 12 units to the side or 25 above
  // or below the centre of `group`, which is stretched so that those places lie outside any
  // view; each dim (of `dimSize`) is made exactly as large as the view and each panel (its
  // paper a picture of the collection) as large as fits, both undoing the holder's stretch.
  void PanelHolder(eng::Node& group, eng::Vec2 dimSize);
  void Dim(eng::Node& dim);
  void Panel(eng::Node& panel, int paperSprite);
  // The holder's stretch for a view of this size (root units), and the scale a panel of this
  // size gets there.
  static eng::Vec2 PanelStretch(eng::Vec2 view);
  static float PanelScale(eng::Vec2 view, eng::Vec2 paperSize);
  // Fits the camera and the pinned and covering objects to the window now; a window whose
  // size changed since the layouts were applied is laid out again.
  void Fit();
  // The view in root units: lower-left corner and size.
  eng::Rect VisibleArea() const;

 protected:
  void OnCreated() override;

 private:
  struct PinnedNode {
    eng::Node* node;
    Edge edge;
    float offset;
  };
  struct CoveringNode {
    eng::Node* node;
    eng::Vec2 size;
    bool exactWidth;
    bool withSides = false;
  };
  std::vector<PinnedNode> pins_;
  std::vector<CoveringNode> covers_;
  eng::Node* panelHolder_ = nullptr;
  eng::Vec2 dimSize_;
  std::vector<eng::Node*> dims_;
  struct Placed {
    eng::Node* node;
    eng::Vec3 position, scale;
  };
  eng::Node* sideHeader_ = nullptr;
  eng::Node* sideButtons_ = nullptr;
  std::vector<Placed> sideBoard_;
  // The button bar's own children as built, and its blocker's box.
  std::vector<Placed> barChildren_;
  eng::Vec2 blockerSize_;
  void LayOutSideBySide(const eng::Rect& view);
  struct StretchedArea {
    eng::ScrollArea* area;
    eng::Vec3 position, boxCenter, boxSize;
    float visibleLength;
  };
  std::vector<StretchedArea> areas_;
  // Moves the areas' tops by topShift and their bottoms by bottomShift from the design's.
  void StretchAreas(float topShift, float bottomShift);
  struct FittedPanel {
    eng::Node* node;
    int paperSprite;
  };
  std::vector<FittedPanel> panels_;
  int width_ = 0, height_ = 0, safeTop_ = 0, safeBottom_ = 0;
};
