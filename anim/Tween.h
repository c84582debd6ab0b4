// Timed routines that animate one object's local position, local scale or rotation frame by
// frame, shared by all presentation code, and a random helper. Start them on a node of your
// own: holder.StartRoutine(Tween::MoveToLocalPosition(&panel, target, 0.3f), "Slide").
// Every step ends by waiting for the end of the frame. A missing (null) object ends the
// routine at its first step without touching anything.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

class Tween {
 public:
  // Moves towards newPosition over `time` seconds of UNSCALED time (so it also runs while the
  // game is paused), easing out; ends exactly at newPosition. time <= 0 sets it at once.
  static eng::Routine MoveToLocalPosition(eng::Node* tr, eng::Vec3 newPosition, float time);
  // The same for the local scale, counting one fixed step length per frame.
  static eng::Routine ScaleToLocalScale(eng::Node* tr, eng::Vec3 newScale, float time);
  // Approaches at speed * fixed step per frame, then swings past the target and back along
  // the arrival direction for step / 4 seconds of scaled time; ends exactly at the target.
  static eng::Routine MoveToLocalPositionWithOvershoot(eng::Node* tr, eng::Vec3 newPosition, float speed,
                                                       float sizeOfOvershoot);
  static eng::Routine ScaleToLocalScaleWithOvershoot(eng::Node* tr, eng::Vec3 newScale, float speed,
                                                     float sizeOfOverShoot);
  // Bobs up and down around where the object was, one fixed step per frame, until the object
  // is inactive at a step (it is left where the last step put it).
  static eng::Routine BouncePositionUpwards(eng::Node* tr, float distance, float speed);
  // Pulses the local scale the same way; a negative speed runs in opposite phase.
  static eng::Routine BounceLocalScale(eng::Node* tr, float maxChange, float speed);
  // Turns the object about its own z axis by speedAndDirection degrees per second of scaled
  // time, until the object is inactive at a step.
  static eng::Routine ConstatRotation2D(eng::Node* tr, float speedAndDirection);
  // A uniform value in [min, max], negated half of the time.
  static float AbsRange(float min, float max);

  // The single-precision pi the waves use.
  static constexpr float kPi = 3.1415927f;
};
