// What the interface's scene code builds with: the sprite ids and draw orders of the
// interface, its colours, and small makers for sprites, texts, buttons and groups.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/TextMesh.h"

namespace eng {
class Button;
class Node;
class Scene;
class Sprite;
}  // namespace eng

namespace interface_scene {

// Sprite ids of the collection (assets/art/sprites.txt).
namespace art {
inline constexpr int kWater = 100, kCarrot = 151, kCursor = 157;
inline constexpr int kSplash = 300, kMenuBackground = 301, kLogo = 302, kPadlockSmall = 304;
inline constexpr int kModeClassic = 310, kModeClassicLocked = 311, kModeYummy = 312, kModeMoving = 314,
                     kModeMovingLocked = 315, kPadlock = 316, kBadgeClassic = 317, kBadgeYummy = 318, kBadgeMoving = 319;
inline constexpr int kLevelUnlocked = 26, kSmallCarrotActive = 17, kSmallCarrotInactive = 28;
inline constexpr int kSwitchOn = 320, kSwitchOff = 321, kIconAllSounds = 322, kIconMusic = 323, kIconSounds = 324;
inline constexpr int kFirstLanguage = 330;  // by language id - 1
inline constexpr int kDim = 340, kPanelResult = 341, kPanelQuit = 342, kPanelPause = 343, kPanelPage = 344;
inline constexpr int kBack = 350, kRestart = 351, kHint = 352, kUndo = 353, kFaster = 354, kPause = 355;
inline constexpr int kHome = 356, kLevels = 357, kNext = 358, kReplay = 359, kYes = 360, kNo = 361, kSettings = 362,
                     kInfo = 363, kDaily = 364, kWideHint = 365, kWideGreen = 366, kWideRed = 367;
inline constexpr int kFirstHudHeader = 370;  // by LevelType
inline constexpr int kResultCarrot = 380, kResultCarrotSlot = 381, kSparkle = 390;
}  // namespace art

// Draw orders, back to front. The board draws between the game background and the HUD; the
// pointing hand goes to 120 while it points, above the result panel.
namespace order {
inline constexpr int kGameBackground = 0, kHud = 80, kFlyingText = 85, kPage = 86, kPageContent = 90,
                     kPanelDim = 100, kPanel = 101, kPanelContent = 104, kResultCarrot = 108, kBlocker = 112,
                     kSplash = 200, kOverlay = 300;
}  // namespace order

// Text colours: on wood and coloured buttons, on cream paper, on the pond.
namespace colour {
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kCream{1.0f, 0.96f, 0.86f, 1};
inline constexpr eng::Color kInk{0.33f, 0.2f, 0.12f, 1};
inline constexpr eng::Color kDeepWater{0.08f, 0.24f, 0.4f, 1};
inline constexpr eng::Color kGrey{0.45f, 0.45f, 0.5f, 1};
}  // namespace colour

// One text: its words, size (10 is one unit high), colour, anchor and alignment.
struct TextStyle {
  float size = 5;
  eng::Color color = colour::kWhite;
  eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter;
  eng::TextAlign align = eng::TextAlign::Center;
};

// A button with its picture and (when asked for) its label.
struct PictureButton {
  eng::Button* button = nullptr;
  eng::Sprite* picture = nullptr;
  eng::TextMesh* label = nullptr;
};

class Kit {
 public:
  explicit Kit(eng::Scene& scene) : scene_(scene) {}

  eng::Scene& scene() { return scene_; }

  // An empty node placed and scaled in its parent.
  eng::Node& Group(eng::Node* parent, const std::string& name, eng::Vec3 position = {}, float scale = 1);
  eng::Sprite& Picture(eng::Node* parent, const std::string& name, int spriteId, int order, eng::Vec3 position = {},
                       float scale = 1);
  eng::TextMesh& Text(eng::Node* parent, const std::string& name, const std::string& text, const TextStyle& style,
                      int order, eng::Vec3 position = {});
  // A touch box of the given size at position; its handler is called on a tap.
  eng::Button& TouchBox(eng::Node* parent, const std::string& name, eng::Vec2 size, int order,
                        std::function<void()> onClick, eng::Vec3 position = {});
  // A picture that is a button: the box covers the picture (times scale).
  PictureButton IconButton(eng::Node* parent, const std::string& name, int spriteId, eng::Vec2 box, int order,
                           std::function<void()> onClick, eng::Vec3 position = {}, float scale = 1);
  // The same with a label under it (or, with labelOffset, wherever it says).
  PictureButton LabelledButton(eng::Node* parent, const std::string& name, int spriteId, eng::Vec2 box, int order,
                               std::function<void()> onClick, eng::Vec3 position, const TextStyle& labelStyle,
                               eng::Vec3 labelOffset);

 private:
  eng::Scene& scene_;
};

}  // namespace interface_scene
