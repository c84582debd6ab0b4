// The makers of the interface's scene objects.
#include "scene/InterfaceKit.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace interface_scene {

// The node is created in the scene under parent, and the reference returned is what callers keep
// as a plain pointer. Scale goes to x and y only; z stays 1, so the depth offsets of children are
// not scaled.
eng::Node& Kit::Group(eng::Node* parent, const std::string& name, eng::Vec3 position, float scale) {
  eng::Node& n = scene_.Create<eng::Node>(parent, name);
  n.localPosition = position;
  n.localScale = {scale, scale, 1};
  return n;
}

eng::Sprite& Kit::Picture(eng::Node* parent, const std::string& name, int spriteId, int order, eng::Vec3 position,
                          float scale) {
  eng::Sprite& s = scene_.Create<eng::Sprite>(parent, name, spriteId, order);
  s.localPosition = position;
  s.localScale = {scale, scale, 1};
  return s;
}

// Only the size goes in at creation; the rest of the style is copied on afterwards. No scale is
// set, so a caller that wants one sets localScale on the returned text.
eng::TextMesh& Kit::Text(eng::Node* parent, const std::string& name, const std::string& text, const TextStyle& style,
                         int order, eng::Vec3 position) {
  eng::TextMesh& t = scene_.Create<eng::TextMesh>(parent, name, text, style.size);
  t.color = style.color;
  t.anchor = style.anchor;
  t.alignment = style.align;
  t.sortingOrder = order;
  t.localPosition = position;
  return t;
}

// The handler may be empty: a caller whose handler needs the button itself passes {} and sets
// onClick once the button exists.
eng::Button& Kit::TouchBox(eng::Node* parent, const std::string& name, eng::Vec2 size, int order,
                           std::function<void()> onClick, eng::Vec3 position) {
  eng::Button& b = scene_.Create<eng::Button>(parent, name, size, std::move(onClick));
  b.sortingOrder = order;
  b.localPosition = position;
  return b;
}

PictureButton Kit::IconButton(eng::Node* parent, const std::string& name, int spriteId, eng::Vec2 box, int order,
                              std::function<void()> onClick, eng::Vec3 position, float scale) {
  PictureButton p;
  // The box is multiplied by scale because the button's node keeps its own scale. A 2 x 2 box at
  // scale 0.5 becomes 1 x 1, and the picture below is shrunk by the same factor.
  p.button = &TouchBox(parent, name, box * scale, order, std::move(onClick), position);
  p.picture = &Picture(p.button, name + "Picture", spriteId, order, {}, scale);
  return p;
}

PictureButton Kit::LabelledButton(eng::Node* parent, const std::string& name, int spriteId, eng::Vec2 box, int order,
                                  std::function<void()> onClick, eng::Vec3 position, const TextStyle& labelStyle,
                                  eng::Vec3 labelOffset) {
  // Scale is left at 1 here, so a caller wanting a smaller button shrinks the box it passes and
  // then the returned picture's localScale.
  PictureButton p = IconButton(parent, name, spriteId, box, order, std::move(onClick), position);
  p.label = &Text(p.button, name + "Label", "", labelStyle, order + 1, labelOffset);
  return p;
}

}  // namespace interface_scene
