// Temporary: the sprite component until the presentation components reach this branch.
#pragma once

#if __has_include("engine/Sprite.h")
#include "engine/Sprite.h"
#else
#include "engine/Math.h"
#include "engine/Node.h"
namespace eng {
class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(int id, int order = 0) : spriteId(id), sortingOrder(order) {}
  int spriteId = -1;
  Color color;
  int sortingOrder = 0;
  Vec2 size;
};
}  // namespace eng
#endif
