// The runner: placed half-sized on the start tile, it waits, then walks the path curve tile by
// tile, extending the curve itself as its trigger area reaches the next tile; it eats carrots
// and collects the bonus hint through its carrot eater, counts down and fails by itself in
// moving levels, and shows all this through its clips, scale and texts.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class Sprite;
class SpriteAnimator;
class TextMesh;
class TriggerArea;
}  // namespace eng
class LevelHost;
class BezierSpline;
class GameFlowManager;
class GameManager;
class Tiles;

class Bunny : public eng::Node {
 public:
  // Facing values (directionOfBunny), the same numbers as a Side.
  static constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3;
  // Seconds per tile: the default, the level set-up's, and the faster control's.
  static constexpr float kDefaultDuration = 0.25f, kSlowDuration = 2.0f, kFastDuration = 0.28f;
  // A tile taking less than this is walked to the fast footsteps.
  static constexpr float kFastSoundBelow = 0.18f;
  // The hand-over distances: a tile's exit this near is the runner's next tile; nothing is
  // recorded while the runner stands this near the entry of its last curve tile.
  static constexpr float kExitNear = 0.3f, kAtEntry = 0.1f;
  // How much larger than in the scene's own layout the board is drawn now (at least 1).
  float HandOverScale() const;

  // --- references set by the scene --------------------------------------------------------
  // The curve the runner walks (the level's SplineM).
  BezierSpline* spline = nullptr;
  // The board's root and its world scale in the scene's own layout: on a board drawn larger
  // than that (a wide landscape screen) the hand-over distances grow with it, so they keep
  // their share of a cell. Unset (0) keeps them as they are.
  eng::Node* boardRoot = nullptr;
  float designBoardScale = 0;
  // The level; the sound and the hints are reached through it (its host and HM).
  GameManager* GM = nullptr;
  // The clips, the shadow, the side text's placement and the countdown digits.
  eng::SpriteAnimator* bunnySprite = nullptr;
  eng::Sprite* bunnyShadow = nullptr;
  eng::Node* bunnyText = nullptr;
  eng::TextMesh* timeText = nullptr;
  // The runner's own contact area (the carrot eater has its own).
  eng::TriggerArea* area = nullptr;

  // --- walking ------------------------------------------------------------------------------
  // Tiles whose areas the runner's area overlaps, in order of first contact (null for an
  // object that is not a tile); only contacts made while walking are recorded.
  std::vector<Tiles*> touchingTiles;
  float duration = kDefaultDuration;
  // Parameter within the current tile's segment, 0 at its entry and 1 at its exit.
  float progress = 0;
  bool moving = false;
  // Index of the current tile in the curve.
  int tileProgress = 0;
  // The runner waits, half-sized, for its start.
  bool waiting = false;
  // The countdown runs; a request to end it at its next step.
  bool runningCor = false;
  bool breakCoroutine = false;
  const std::string mrkvaTag = "mrkva", endTag = "end", hintTag = "hint";
  // The runner's own placement, cached at creation.
  eng::Node* tr = nullptr;

  // --- looks ----------------------------------------------------------------------------------
  // The facing rule's look-ahead point; the target scale of the grow animations (x carries the
  // mirroring); the facing, 0 up, 1 right, 2 down, 3 left.
  eng::Vec3 tempVector;
  eng::Vec3 desiredScale{1, 1, 0};
  int directionOfBunny = kDown;
  // The clips.
  const std::string bunnyUp = "BunnyUp", bunnySide = "BunnySide", bunnyDown = "BunnyDown";
  const std::string bunnyUpEat = "BunnyUpEat", bunnySideEat = "BunnySideEat", bunnyDownEat = "BunnyDownEat";
  const std::string bunnyExplode = "BunnyExplode";

  Bunny();

  // --- set-up, walk and hand-over -------------------------------------------------------------
  // Places the runner at the start of the curve and shows it half-sized (routine).
  eng::Routine Init();
  // Starts the walk unless the runner walks already, and ends when the walk has ended.
  eng::Routine StartBunny();
  // The whole walk, tile after tile while the curve goes on.
  eng::Routine Move();
  // Walks one tile; advances tileProgress at its exit.
  eng::Routine MoveBunny();
  // Whether one of the tile's two exits lies within kExitNear of the runner.
  bool CheckIfExitIsNear(const Tiles* t) const;
  // Contact start and end of the runner's own area.
  void OnContactStart(eng::Node& other, const std::string& otherTag);
  void OnContactEnd(eng::Node& other, const std::string& otherTag);
  // A contact of the carrot eater: eats a carrot while walking, or collects the bonus hint.
  void TriggerEnteredFromBox(eng::Node& other, const std::string& otherTag);

  // --- looks ----------------------------------------------------------------------------------
  // The facing rule: turns the runner toward a look-ahead point on the path, horizontal
  // movement before vertical; a point within 0.1 on both axes changes nothing.
  void Face(eng::Vec3 lookAhead);
  // The still pose of the facing, and desiredScale for it.
  void RotateBunnyOnStart();
  // Grows to half size, then waits pulsing (routine).
  eng::Routine ShowBunny();
  // The waiting pulse and the side text, until waiting is cleared (routine).
  eng::Routine WaitingOnStart();
  // Grows to full size (routine).
  eng::Routine ShowFullSizedBunny();
  // The walking clip and mirroring of the facing, once an eating clip has ended (routine).
  eng::Routine RotateBunny();
  // The eating clip of the facing, then back to walking.
  void OpenMouthAnim();
  eng::Routine CheckingAnimation();
  // Fail sound, explosion clip and fade-out (routine).
  eng::Routine ExplosionOfTheBunny(bool waterOrTile);

  // --- countdown start, faster control, hint steps, failure -----------------------------------
  // Places the runner and starts the 6-second countdown, after which it walks by itself.
  void Init(float timeToStart);
  eng::Routine MovingBunnyMovement(float time);
  eng::Routine Timer(float time);
  // The faster button: the first press during the countdown ends it; otherwise fast while
  // held, slow when released.
  void FasterPressed();
  void FasterReleased();
  // Walks the given number of hint steps, each from the middle of a tile to the middle of the
  // next (routine).
  eng::Routine MoveBunnySomeTiles(int numberOfTiles);
  eng::Routine MoveMovingBunny();
  // Puts the runner on the middle of its current tile (the tile slides under it).
  void RefreshPositionOnTile();
  // At the end of every walk: a moving level whose runner stopped anywhere but on the end
  // tile fails (routine).
  eng::Routine WhenMovingCheckIfComplete();

 protected:
  void OnCreated() override;
  void OnEnable() override;

 private:
  // The failure of a moving level: the board freezes, the runner explodes, the lost panel.
  eng::Routine Fail(bool waterOrTile);
  // The level; raises an error naming what is missing when the scene did not wire it.
  GameManager& Level() const;
  // The level's host, which plays the runner's sounds, or null while the level has none.
  LevelHost* Sound() const;
  // Grows the runner by `rate` times desiredScale per fixed step while |scale x| is below
  // `until`, then sets desiredScale exactly (routine).
  eng::Routine GrowToDesiredScale(float rate, float until);
  // Puts the runner on the curve (world point).
  void PlaceAt(float t, int tile);
  // Whether an eating clip plays.
  bool Eating() const;
  // The walking and the eating clip of a facing, or null outside 0..3.
  const std::string* WalkClip(int facing) const;
  const std::string* EatClip(int facing) const;
  bool enabledBefore_ = false;
};
