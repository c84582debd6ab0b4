// A trigger area: a box or a circle on a node, in that node's world space (scale and turn
// included). Areas report when they start and stop overlapping each other (enter and exit,
// with the other area's owner and its tag), and the point pick finds them under a finger.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class TriggerArea : public Node {
 public:
  enum class Shape { Box, Circle };
  // Receives the other area's owner and that owner's tag.
  using Contact = std::function<void(Node& other, const std::string& otherTag)>;

  // Makes this a box of `size` centred at `offset` (local units).
  void SetBox(Vec2 size, Vec2 offset = {});
  // Makes this a circle of `radius` centred at `offset` (local units; the larger of the
  // world x and y scales applies).
  void SetCircle(float radius, Vec2 offset = {});

  Shape shape = Shape::Box;
  Vec2 size{1, 1};
  Vec2 offset;
  float radius = 0.5f;
  // Seen by the point pick.
  bool pickable = true;
  // Breaks ties of the point pick between areas at the same depth: the higher wins (set it
  // to the draw order of the sprite the area sits on).
  int pickOrder = 0;
  // Contact callbacks; an area with neither only takes part as the "other" of areas that have
  // one. Do not replace a callback from inside itself.
  Contact onEnter;
  Contact onExit;

  // The node contacts and picks report: the parent unless set otherwise (self at top level).
  Node& owner() const;
  void SetOwner(Node* owner) { owner_ = owner; }

  // Whether a world point lies inside (edges included).
  bool Contains(Vec2 world) const;
  // Whether the two areas overlap (areas that only touch do not).
  bool Overlaps(const TriggerArea& other) const;

  // The area in world space, as the contact pass measures it.
  struct WorldShape {
    Shape shape;
    Vec2 center;
    Vec2 axisX, axisY;  // unit axes of the box
    Vec2 half;          // half extents of the box
    float radius;       // of the circle
    float depth;        // world z: smaller is nearer the camera
  };
  WorldShape World() const;
  static bool Overlap(const WorldShape& a, const WorldShape& b);
  static bool Inside(const WorldShape& s, Vec2 point);

  // Position in the scene's list of areas (fixed when made; orders contacts and ties).
  int serial() const { return serial_; }

 protected:
  void OnCreated() override;

 public:
  ~TriggerArea() override;

 private:
  friend class TriggerWorld;
  Node* owner_ = nullptr;
  int serial_ = -1;
};

}  // namespace eng
