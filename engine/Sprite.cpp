// Sprites join the list the render pass draws from for as long as they live.
#include "engine/Sprite.h"

namespace eng {

Sprite::Sprite() { InstanceList<Sprite>::Add(this, entry_); }

Sprite::Sprite(int id, int order) : Sprite() {
  spriteId = id;
  sortingOrder = order;
}

Sprite::~Sprite() { InstanceList<Sprite>::Remove(entry_); }

}  // namespace eng
