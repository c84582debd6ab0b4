// A touch area held down rather than tapped: it reports the finger going down on it and the
// same finger coming up again (anywhere), for the faster control of moving levels.
#pragma once

#include <functional>

#include "engine/Node.h"

namespace eng {
class Button;
}

class HoldButton : public eng::Node {
 public:
  // The touch box it watches (a button of its own, so that blockers above it still swallow
  // the touch); its click handler stays unused.
  eng::Button* area = nullptr;
  std::function<void()> onDown;
  std::function<void()> onUp;

  // True while a finger holds it.
  bool held() const { return finger_ != kNoFinger; }

 protected:
  void OnCreated() override;
  // A control that goes away while held is let go, so nothing stays pressed.
  void OnDisable() override;

 private:
  static constexpr int kNoFinger = -1;
  void Poll();
  void Release();

  int finger_ = kNoFinger;
};
