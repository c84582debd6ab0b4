// Touch and key input as a per-frame snapshot: the backend (or a test) feeds events between
// frames, and the frame loop turns them into the touches of this frame at its input step.
// Screen positions are in window pixels with the origin at the BOTTOM-LEFT corner, y up
// (backends whose events count from the top turn them over).
#pragma once

#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  // Window pixels, origin bottom-left.
  Vec2 position;
  // How far the finger moved since the last frame.
  Vec2 deltaPosition;
};

class Input {
 public:
  // --- what the game reads (fixed for the whole frame) -------------------------------------
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touch i of this frame, in the order the fingers went down; an index out of range raises
  // an error.
  const Touch& GetTouch(int index) const;
  // True in the frame the back key (Escape, a phone's back button) went down.
  bool backKeyPressed() const { return backKeyPressed_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // --- what backends and tests feed (takes effect at the next snapshot) --------------------
  // Each finger changes phase at most once a frame: a finger that goes down and up between
  // two frames shows Began in one frame and Ended in the next, so no tap is lost. Moves
  // within a frame merge into one.
  void FingerDown(int fingerId, Vec2 position);
  void FingerMove(int fingerId, Vec2 position);
  void FingerUp(int fingerId, Vec2 position);
  // The system took the touch away (it neither ends nor goes on).
  void FingerCancel(int fingerId);
  void PressBack() { backPending_ = true; }
  void SetScreenSize(int width, int height);

  // Frame step 2: builds this frame's touches from what was fed.
  void TakeSnapshot();

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Event {
    Kind kind;
    int fingerId;
    Vec2 position;
  };
  Touch* FindTouch(int fingerId);
  // False when the event must wait for the next frame.
  bool Apply(const Event& e);

  std::vector<Touch> touches_;
  std::vector<Event> pending_, deferred_;
  std::vector<int> changedFingers_;  // fingers that began or ended in this snapshot
  bool backPending_ = false;
  bool backKeyPressed_ = false;
  int screenWidth_ = 540;
  int screenHeight_ = 960;
};

}  // namespace eng
