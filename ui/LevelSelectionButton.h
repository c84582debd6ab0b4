// One numbered level button of a selection page: locked or playable, its carrots (0-3), and a
// special face on every tenth level.
#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {
class Button;
class Sprite;
class TextMesh;
}  // namespace eng

// The look of a text: its font and colour.
struct FontMaterial {
  std::string font;
  eng::Color color;
};

class LevelSelectionButton : public eng::Node {
 public:
  // The level number shown and loaded (from 1) and the page's LevelType.
  int id = 0;
  int mode = 0;
  // Carrots earned on the level, 0-3.
  int numberOfMrkvas = 0;
  bool locked = true;

  // Set by the scene: the touch area (enabled only when playable), the group of small
  // carrots, the padlock, the number, the face and the three small carrots.
  eng::Button* col = nullptr;
  eng::Node* mrkvas = nullptr;
  eng::Node* lockSprite = nullptr;
  eng::TextMesh* levelName = nullptr;
  eng::Sprite* buttonSprite = nullptr;
  std::array<eng::Sprite*, 3> eachMrkva{};
  // The look of the number when playable and when locked.
  FontMaterial unlockedFont{"Quicksand-Bold", {1, 1, 1, 1}};
  FontMaterial lockedFont{"Quicksand-Regular", {0.85f, 0.85f, 0.85f, 1}};

  // Stores the level's carrots, the page's mode and the stored lock flag.
  void SetParameters(int numberOfMrkvas, int mode, bool locked);
  // Shows the button as its fields say.
  void RefreshButton();
  // Every tenth level gets its special face.
  void CheckIfSpecial();

 protected:
  void OnEnable() override;

 private:
  // Sprite ids of the faces and of the small carrots.
  int lockedLevel = 27, unlockedLevel = 26, specialLevel = 61, specialUnlockedLevel = 20, activeMrkva = 17,
      inactiveMrkva = 28;
  bool refreshedOnce_ = false;
};
