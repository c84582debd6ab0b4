// One piece of the board (start, end, straight, corner or empty piece): its kind, turn and
// flags, the open sides and curve marker points that follow from them, its picture, and the
// timed routines that let it rise, fall and slide. Tile objects are pooled: everything derived
// is recomputed by CheckEverything each time a tile is placed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/TileRules.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class Sprite;
}
class GameManager;

class Tiles : public eng::Node {
 public:
  // The TileKind, derived from the tag by DetermineID.
  int id = 0;
  // The tile's number in the current level (its index in the level's tile list).
  int gameId = 0;
  // The tile's turn 0..3: the side toward which the holder's +x axis points.
  int rotation = 0;
  // The player may slide this tile; also selects the sprite set.
  bool movable = false;
  // A carrot lies on the tile (yummy levels).
  bool mrkva = false;
  // End tile only: the bonus-hint pickup lies on it.
  bool hint = false;
  // The tile accepts moves; set by board construction, cleared when the level ends.
  bool playing = false;
  // The side through which the path finder last entered this tile (-2: its walk began here).
  int usedExit = 0;
  // Open sides, indexed by Side.
  std::array<bool, 4> exits{};
  // The turning holder of the curve marker points.
  eng::Node* child = nullptr;
  // The four curve marker points, children of the holder: 0 and 3 on the path ends.
  std::array<eng::Node*, 4> forSpline{};
  // The carrot shown on the tile, and the hint pickup of the end tile (both may be absent).
  eng::Node* mrkvaObj = nullptr;
  eng::Node* hintObj = nullptr;
  // The tile's picture and shadow, the carrot's picture and shadow, the pickup's picture.
  eng::Sprite* thisSprite = nullptr;
  eng::Sprite* shadowSprite = nullptr;
  eng::Sprite* mrkvaSprite = nullptr;
  eng::Sprite* mrkvaShadowSprite = nullptr;
  eng::Sprite* hintSprite = nullptr;
  // Sprite ids by rotation, for a movable and for a fixed tile (four entries each).
  std::vector<int> idsOfUnlockedSprites;
  std::vector<int> idsOfLockedSprites;
  // The kind labels.
  const std::string emptyTag = "empty", startTag = "start", endTag = "end", straightTag = "straight",
                    cornerTag = "corner";
  // The tile's own transform, cached on creation.
  eng::Node* tr = nullptr;

  // Re-derives the whole tile: reset, kind, turn and markers, exits, carrot, pickup, order.
  void CheckEverything();
  // Opaque white pictures and no turn of the tile object itself.
  void ResetTile();
  // id from the tag: "empty" 1, "start" 2, "end" 3, "straight" 4, "corner" 5, else -1.
  void DetermineID();
  // Turns the holder for the rotation, shows the picture for it, places the markers.
  void DetermineRotation();
  // Places the curve marker points that the kind and rotation fix.
  void DeterminePositionsOfExits();
  // Opens the sides of the kind in its rotation.
  void DetermineExits();
  // Shows the carrot exactly when mrkva is set, upright.
  void DetermineMrkvas();
  // End tile: shows the pickup exactly when hint is set, at the origin, upright.
  void DetermineHint();
  // Sets the picture's draw order from the tile's row.
  void DetermineOrderInLayer();
  // Starts RiseOfTheTile (the board is being shown).
  void ShowTile();
  // Starts FallOfTile (a won board is cleared).
  void DestroyTile();

  // Grows the tile from nothing to full size, one step a frame.
  eng::Routine RiseOfTheTile();
  // Wobbles, shrinks and fades the tile out, in fixed steps a frame.
  eng::Routine FallOfTile();

  // Starts a one-cell slide toward `where` (undo passes removing = true): nothing when the
  // tile is not in play or `where` is too short to name a direction.
  void MoveMe(eng::Vec2 where, bool removing, GameManager* GM);
  // The slide behind MoveMe: `how` true = horizontal; `where` > 0 = right or up. Checks the
  // board, slides, and moves the tile to its new grid slot.
  eng::Routine ExecuteMove(float where, bool how, bool removingMove, GameManager* GM);
  // Slides the tile to a local position at 12 units a second, then fixes its draw order.
  eng::Routine MoveTowardsTarget(eng::Vec2 target, GameManager* GM);

  // The cell the tile's local position rounds to.
  tiles::Cell CurrentCell() const;
  // The open sides as a bit set.
  tiles::SideMask OpenSides() const;
  // Whether a MoveTowardsTarget slide of this tile is under way.
  bool Sliding() const { return slides_ > 0; }

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  // Applies one colour to the picture, the shadow and the carrot's sprites.
  void Tint(eng::Color c);

  // Slides under way; counted by a guard in the slide's frame, so a stopped slide counts off.
  int slides_ = 0;
};
