// A small notice across the top of the screen, shown while what the game stores cannot be
// written (a full or refused data folder, a browser that keeps nothing): the game plays on
// from memory, and the player should know that progress is not being kept. It follows
// eng::StoreStatus each frame and goes away by itself once a store succeeds again.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {
class Sprite;
class TextMesh;
}  // namespace eng

class StorageBanner : public eng::Node {
 public:
  // The interface text shown, in the current language.
  static constexpr const char* kTextKey = "ProgressNotKept";

  // Wired in the scene: the notice's words and the strip behind them.
  eng::TextMesh* text = nullptr;
  eng::Sprite* strip = nullptr;

  // Shows or hides the notice by the store status, with the words of the current language.
  void Refresh();
  bool shown() const { return shown_; }

  ~StorageBanner() override;

 protected:
  void OnFirstFrame() override;

 private:
  int handler_ = 0;
  bool shown_ = false;
};
