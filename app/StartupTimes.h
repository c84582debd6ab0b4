// The --startup-times figures: the real time from the start of the process to the first drawn
// frame of the main menu, and to the first frame of the level asked for with --level.
#pragma once

#include <string>

struct MainScene;

class StartupTimes {
 public:
  explicit StartupTimes(bool waitForLevel) : waitForLevel_(waitForLevel) {}
  // Called after each frame (`drawn`: the frame was drawn): prints a figure when its moment has
  // come; true once every figure is printed.
  bool AfterFrame(const MainScene& game, bool drawn);
  // Seconds since the process started.
  static double SinceProcessStart();

 private:
  bool waitForLevel_;
  bool menuShown_ = false;
};
