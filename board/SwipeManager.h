// Turns one finger's touch into a tile move: picks the touched tile, decides the direction
// once the finger has travelled far enough, lets the tile follow the finger along that axis,
// and hands the move to ExecMove once the tile is pulled far enough or the finger is lifted.
// It reads only the finger it claimed from the world's touches: one that went down on a
// button or a panel never reaches it, and other fingers leave its drag alone.
#pragma once

#include <cstdint>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

class GameManager;
class Tiles;

class SwipeManager : public eng::Node {
 public:
  // Swipe directions; the move code is direction - 1.
  static constexpr std::uint32_t kUp = 1, kRight = 2, kDown = 3, kLeft = 4, kUndecided = 9;
  // Finger travel in world units that decides the direction.
  static constexpr float kDirectionTravel = 0.3f;
  // Pull in the board's local units that commits a move while dragging, and on release.
  static constexpr float kCommitPull = 0.5f;
  static constexpr float kReleasePull = 0.25f;

  GameManager* GM = nullptr;
  // A tile is being handled by the current touch.
  bool check = false;
  // Where the touch began, in screen pixels.
  eng::Vec2 firstPress;
  // The touched tile (its script, its object and its transform are one node here).
  Tiles* tileScript = nullptr;
  eng::Node* swipedTile = nullptr;
  eng::Node* tileTransform = nullptr;
  // The current touch.
  eng::Touch t;
  // The tile's local position when the touch began.
  eng::Vec2 oldPosition;
  // Working value: the finger's world point.
  eng::Vec2 actualTouchPosition;
  // Along the drag axis, the finger's distance from the tile when the drag began; 0 = not
  // measured yet.
  float offset = 0;
  // The tile's cell when the touch began.
  int oldPosX = 0, oldPosY = 0;
  std::uint32_t direction = 0;
  // The direction has been decided for this touch.
  bool dirCheck = false;
  // A drag committed a move; cleared when ExecMove ends or the swipe state is reset.
  bool moving = false;

  // Registers the per-frame handler with the engine (once, by the scene).
  void Setup();
  // The per-frame handler.
  void Update();
  // Decides the direction once the finger has travelled far enough.
  void CheckDragging();
  // Lets the tile follow the finger when the direction is allowed; cancels a drag pulled back
  // past its start cell; commits a move pulled far enough.
  void DragWithFinger();
  // Slides the captured tile into its neighbouring cell, updates the grid, records the move
  // and searches for a path (or checks the move against the hint).
  eng::Routine ExecMove();
  // Whether an ExecMove is running (no touch is picked meanwhile).
  bool ExecMoveRunning() const { return execMove_.IsRunning(); }
  // The drag under way is called off (pause, back key, focus lost, the level changes, undo):
  // a tile still under the finger goes back to its cell at once, and that finger moves
  // nothing more until it lifts. A committed move goes on.
  void CancelDrag();

 private:
  // check, dirCheck, moving false; offset 0; direction undecided.
  void ResetSwipeState();
  // Starts ExecMove on what the touch captured.
  void StartExecMove();
  // A touch that went away without ending here (cancelled by the system, or lifted while
  // another finger was down) leaves its tile mid-drag: slide it back to its cell.
  void AbandonDrag();
  // The finger's world point for a screen point.
  eng::Vec2 World(eng::Vec2 screen) const;
  // This handler's finger in this frame: the one of the drag under way, or a finger of the
  // world that just went down (claimed for this handler); null when there is none.
  const eng::Touch* FingerOfThisFrame();
  // A moving level's failure asked for the dragged tile to go back.
  void RevertIfAsked();

  static constexpr int kNoFinger = -1;
  int finger_ = kNoFinger;
  eng::RoutineHandle execMove_;
  int handlerId_ = 0;
};
