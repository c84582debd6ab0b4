// Texts that show another text's words: the localization writes one label per word, so a
// second place showing the same word follows the first, and a text whose length decides a
// scroll area's length refits it when its words change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {
class TextMesh;
}

class TextMirror : public eng::Node {
 public:
  // `to` shows what `from` shows.
  void Mirror(const eng::TextMesh& from, eng::TextMesh& to);
  // Calls `changed` whenever the text's words change (and once at the first check).
  void Watch(const eng::TextMesh& text, std::function<void()> changed);
  // Brings every mirror and watcher up to date now (also done once a frame).
  void Update();

 protected:
  void OnCreated() override;

 private:
  struct Pair {
    const eng::TextMesh* from;
    eng::TextMesh* to;
  };
  struct Watcher {
    const eng::TextMesh* text;
    std::function<void()> changed;
    std::string seen;
    bool checked = false;
  };
  std::vector<Pair> pairs_;
  std::vector<Watcher> watchers_;
};
