// A block of text shown at its node: the text (lines split at '\n'), font size, colour, font
// name, alignment of the lines and the anchor point the node's position marks.
#pragma once

#include <string>
#include <vector>

#include "engine/InstanceList.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace eng {

// Which point of the text block sits at the node's position.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchor as a fraction of the block from its lower-left corner.
Vec2 AnchorFraction(TextAnchor anchor);

class TextMesh : public Node {
 public:
  // World units of em height per point of font size: size 10 is one world unit.
  static constexpr float kWorldUnitsPerPoint = 0.1f;
  // The font used unless another is named: a file "<name>.ttf" in a font folder.
  static constexpr const char* kDefaultFont = "Quicksand-Bold";

  TextMesh();
  explicit TextMesh(std::string text, float fontSize = 10);
  ~TextMesh() override;

  std::string text;
  float fontSize = 10;
  Color color;
  std::string font = kDefaultFont;
  TextAlign alignment = TextAlign::Center;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  // Draw order shared with sprites.
  int sortingOrder = 0;

  static const std::vector<TextMesh*>& All() { return InstanceList<TextMesh>::All(); }
  InstanceList<TextMesh>::Entry& instanceEntry() { return entry_; }
  std::uint64_t serial() const { return entry_.serial; }

 private:
  InstanceList<TextMesh>::Entry entry_;
};

}  // namespace eng
