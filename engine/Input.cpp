// Turning the fed input events into one frame's touch snapshot.
#include "engine/Input.h"

#include <algorithm>
#include <string>

#include "engine/Error.h"

namespace eng {

// Queues finger events as they arrive and plays them into the touch list in TakeSnapshot, so the
// touches the game reads stay fixed between snapshots. Apply refuses an event whose finger already
// began or ended in this snapshot, and the refused event waits in the queue for the next one.
// GetTouch returns a reference into that list, which must not be kept past the next snapshot.
const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    RaiseError("TOUCH INDEX " + std::to_string(index) + " OUT OF RANGE (" + std::to_string(touchCount()) + " TOUCHES)!");
  }
  return touches_[index];
}

void Input::FingerDown(int fingerId, Vec2 position) { pending_.push_back({Kind::Down, fingerId, position}); }
void Input::FingerMove(int fingerId, Vec2 position) { pending_.push_back({Kind::Move, fingerId, position}); }
void Input::FingerUp(int fingerId, Vec2 position) { pending_.push_back({Kind::Up, fingerId, position}); }
void Input::FingerCancel(int fingerId) { pending_.push_back({Kind::Cancel, fingerId, {}}); }

void Input::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(width, 1);
  screenHeight_ = std::max(height, 1);
}

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

bool Input::Apply(const Event& e) {
  // Even a move is refused once the finger began here, or it would overwrite Began before the game
  // saw it.
  if (std::find(changedFingers_.begin(), changedFingers_.end(), e.fingerId) != changedFingers_.end()) return false;
  Touch* touch = FindTouch(e.fingerId);
  const auto moveTo = [](Touch& t, Vec2 p) {
    // Deltas add up: moves from 10 to 13 to 18 within one frame give 3 + 5 = 8.
    t.deltaPosition = t.deltaPosition + (p - t.position);
    t.position = p;
  };
  switch (e.kind) {
    case Kind::Down:
      if (touch) {  // a repeated down without an up: the finger simply moved
        moveTo(*touch, e.position);
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        return true;
      }
      touches_.push_back({e.fingerId, TouchPhase::Began, e.position, {}});
      changedFingers_.push_back(e.fingerId);
      return true;
    case Kind::Move:
      if (!touch) return true;  // a move of a finger we never saw go down
      if (!(touch->position == e.position)) {
        moveTo(*touch, e.position);
        touch->phase = TouchPhase::Moved;
      }
      return true;
    case Kind::Up:
    case Kind::Cancel:
      if (!touch) return true;
      // A cancel carries no position of its own, so the touch keeps its last one.
      if (e.kind == Kind::Up) moveTo(*touch, e.position);
      touch->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      changedFingers_.push_back(e.fingerId);
      return true;
  }
  return true;
}

void Input::TakeSnapshot() {
  // Finished touches go before new events are applied, so a down that reuses the finger id starts
  // a fresh touch.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  changedFingers_.clear();
  deferred_.clear();
  for (const Event& e : pending_) {
    // Once one event of a finger waits, the later ones wait behind it.
    const bool blocked = std::any_of(deferred_.begin(), deferred_.end(), [&](const Event& d) { return d.fingerId == e.fingerId; });
    if (blocked || !Apply(e)) deferred_.push_back(e);
  }
  // The waiting events now head the queue, before anything fed later, which keeps each finger's
  // events in order.
  pending_.swap(deferred_);
  backKeyPressed_ = backPending_;
  backPending_ = false;
}

}  // namespace eng
