// Text meshes join the list the render pass draws from for as long as they live.
#include "engine/TextMesh.h"

namespace eng {

Vec2 AnchorFraction(TextAnchor anchor) {
  static constexpr Vec2 kFractions[] = {
      {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0},
  };
  return kFractions[static_cast<int>(anchor)];
}

TextMesh::TextMesh() { InstanceList<TextMesh>::Add(this, entry_); }

TextMesh::TextMesh(std::string t, float size) : TextMesh() {
  text = std::move(t);
  fontSize = size;
}

TextMesh::~TextMesh() { InstanceList<TextMesh>::Remove(entry_); }

}  // namespace eng
