// The game's clocks, sampled once a frame: scaled and unscaled frame time, the fixed step
// length, the time scale (0 pauses), and time since start-up. The backend supplies each
// frame's real duration (the headless backend exactly 1/60 s).
#pragma once

namespace eng {

class Time {
 public:
  // Scaled duration of this frame: zero while timeScale is 0, at most maximumDeltaTime.
  float deltaTime = 0;
  // Real duration of this frame, also while paused.
  float unscaledDeltaTime = 0;
  // The fixed simulation step; routines that add it once a frame run at the frame rate.
  static constexpr float fixedDeltaTime = 0.02f;
  // Multiplies frame time; 0 pauses the game (scaled waits and motions stop). A change
  // takes effect with the next frame.
  float timeScale = 1;
  // A long stall (a breakpoint, a dragged window) counts as this much game time at most.
  float maximumDeltaTime = 1.0f / 3.0f;
  // Scaled seconds since start-up (what seconds waits count against).
  double time = 0;
  // Real seconds since start-up, summed from the frame durations the backend reports.
  float realtimeSinceStartup = 0;
  // Frames begun so far; 1 during the first frame.
  int frameCount = 0;
  // The frame rate the backends aim for.
  int targetFrameRate = 60;

  // Frame step 1: a new frame of that real duration begins (negative or NaN counts as 0).
  void Advance(float unscaledDt);

 private:
  double realtime_ = 0;
};

}  // namespace eng
