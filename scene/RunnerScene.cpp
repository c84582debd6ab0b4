// The runner's objects, made once with the main scene.
#include "scene/RunnerScene.h"

#include "engine/SpriteAnimator.h"
#include "engine/TextMesh.h"
#include "engine/TriggerArea.h"

namespace {

// Sprite ids of the collection (assets/art/sprites.txt).
constexpr int kMarkerShadow = 153, kSelector = 155, kHand = 156;
constexpr int kRunnerShadow = 200, kRunnerStill = 231, kSpeechBubble = 345;

// Draw orders: above the tiles (50..54) and their carrots (59, 60), the marker below the
// runner, the texts and the hand above everything on the board.
constexpr int kSelectorOrder = 55, kMarkerShadowOrder = 56, kMarkerOrder = 57;
constexpr int kRunnerShadowOrder = 65, kRunnerOrder = 70;
constexpr int kBubbleOrder = 85, kTextOrder = 86, kCountdownOrder = 90, kHandOrder = 95;

// The runner's contact area: a circle round its feet. It reaches into the next cell once the
// runner is within this much of the shared exit (under the 0.3 of the hand-over, also on a
// 5 x 5 board scaled to 0.8) and has left a cell it walked out of by the same distance. It
// never reaches a cell beside the path: the path keeps 0.85 or more from the other sides.
constexpr float kRunnerAreaRadius = 0.25f;
// The carrot eater: a circle at the runner's mouth.
constexpr float kEaterRadius = 0.3f;
constexpr eng::Vec2 kEaterOffset{0, 0.35f};
// The goal marker's contact area, at the middle of the end tile where the walk ends.
constexpr float kMarkerRadius = 0.45f;

// The countdown digits above the runner's head; the side text up and to the right of it.
// (The digits show while the runner waits at half size: they are drawn at half these sizes.)
constexpr eng::Vec3 kCountdownPlace{0, 2.6f, 0};
constexpr float kCountdownSize = 16;
constexpr eng::Color kCountdownColor{0.33f, 0.2f, 0.12f, 1};
constexpr float kBubbleScale = 0.55f;
constexpr eng::Vec3 kTextInBubble{0, 0.07f, 0};
constexpr float kSideTextSize = 5.5f;
constexpr eng::Color kSideTextColor{0.25f, 0.18f, 0.1f, 1};

eng::TriggerArea& Circle(eng::Scene& scene, eng::Node* parent, const char* name, float radius, eng::Vec2 offset = {}) {
  eng::TriggerArea& area = scene.Create<eng::TriggerArea>(parent, name);
  area.SetCircle(radius, offset);
  area.pickable = false;  // never in the way of a touch on a tile
  return area;
}

}  // namespace

RunnerScene BuildRunnerScene(eng::Scene& scene, const BoardScene& board) {
  RunnerScene s;
  GameManager& GM = *board.GM;

  // At the world origin, unrotated and unscaled: the runner then stands exactly on the tiles'
  // curve points.
  s.spline = &scene.Create<BezierSpline>(nullptr, "PathCurve");

  // The runner lives in the board's frame, like the cells it walks.
  Bunny& bunny = scene.Create<Bunny>(board.GameParent, "Bunny");
  s.bunny = &bunny;
  bunny.GM = &GM;
  bunny.spline = s.spline;
  bunny.bunnyShadow = &scene.Create<eng::Sprite>(&bunny, "BunnyShadow", kRunnerShadow, kRunnerShadowOrder);
  eng::SpriteAnimator& picture = scene.Create<eng::SpriteAnimator>(&bunny, "BunnyPicture");
  picture.spriteId = kRunnerStill;
  picture.sortingOrder = kRunnerOrder;
  bunny.bunnySprite = &picture;
  eng::TextMesh& digits = scene.Create<eng::TextMesh>(&bunny, "Countdown", "", kCountdownSize);
  digits.localPosition = kCountdownPlace;
  digits.color = kCountdownColor;
  digits.sortingOrder = kCountdownOrder;
  bunny.timeText = &digits;

  eng::TriggerArea& area = Circle(scene, &bunny, "BunnyArea", kRunnerAreaRadius);
  area.onEnter = [&bunny](eng::Node& other, const std::string& tag) { bunny.OnContactStart(other, tag); };
  area.onExit = [&bunny](eng::Node& other, const std::string& tag) { bunny.OnContactEnd(other, tag); };
  bunny.area = &area;
  // The eater's owner is the runner too, so the runner's two areas never report each other.
  s.eater = &scene.Create<MrkvaEater>(&bunny, "MrkvaEater");
  s.eater->SetCircle(kEaterRadius, kEaterOffset);
  s.eater->pickable = false;
  s.eater->zajko = &bunny;

  // The side text beside the waiting runner: a bubble that needs no translation.
  s.sideText = &scene.Create<eng::Node>(board.GameParent, "BunnySideText");
  s.sideText->localScale = {0, 0, 0};
  scene.Create<eng::Sprite>(s.sideText, "Bubble", kSpeechBubble, kBubbleOrder).localScale = {kBubbleScale, kBubbleScale, 1};
  eng::TextMesh& words = scene.Create<eng::TextMesh>(s.sideText, "Words", "?!", kSideTextSize);
  words.localPosition = kTextInBubble;
  words.color = kSideTextColor;
  words.sortingOrder = kTextOrder;
  bunny.bunnyText = s.sideText;

  // The goal marker stands on the end tile's middle and goes with it.
  s.target = &scene.Create<TargetScript>(board.end, "GoalMarker");
  s.target->shadow = &scene.Create<eng::Sprite>(s.target, "MarkerShadow", kMarkerShadow, kMarkerShadowOrder);
  s.target->mainSprite =
      &scene.Create<eng::Sprite>(s.target, "MarkerPicture", TargetScript::kPlainLook, kMarkerOrder);
  Circle(scene, s.target, "MarkerArea", kMarkerRadius);

  // The hint markers, placed in the board's frame like the tiles they point at.
  s.selector = &scene.Create<eng::Sprite>(board.GameParent, "Selector", kSelector, kSelectorOrder);
  s.hand = &scene.Create<eng::Sprite>(board.GameParent, "Hand", kHand, kHandOrder);

  GM.SplineM = s.spline;
  GM.bunny = &bunny;
  GM.bunnyScript = &bunny;
  GM.target = s.target;
  GM.selector = s.selector;
  GM.hand = s.hand;
  GM.HideAll();
  return s;
}
