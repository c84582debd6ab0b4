// A picture from the sprite collection shown at its node: chosen by sprite id, tinted by a
// colour with alpha, drawn in order of its sorting order, mirrored by a negative world scale,
// and visible while its node is active in the scene.
#pragma once

#include <vector>

#include "engine/InstanceList.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(int spriteId, int sortingOrder = 0);
  ~Sprite() override;

  // The picture: an id of the sprite collection (-1 draws nothing).
  int spriteId = -1;
  // Multiplies the picture's colours; alpha 0 hides it.
  Color color;
  // Higher orders draw in front; equal orders draw the farther (higher z) first, then the
  // one made first.
  int sortingOrder = 0;
  // Size in world units before scaling; zero takes the collection's size for the sprite.
  Vec2 size;

  // Every live sprite (of every scene), animators included.
  static const std::vector<Sprite*>& All() { return InstanceList<Sprite>::All(); }
  InstanceList<Sprite>::Entry& instanceEntry() { return entry_; }
  std::uint64_t serial() const { return entry_.serial; }

 private:
  InstanceList<Sprite>::Entry entry_;
};

}  // namespace eng
