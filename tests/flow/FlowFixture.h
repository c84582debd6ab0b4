// The flow's scene tests: a headless engine with the board's and the flow's parts of the main
// scene, a temporary persistent folder and package holding small levels and hints files,
// frames stepped at 1/60 s, one finger and the back key, and the save file read from disk.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/Save.h"
#include "engine/Engine.h"
#include "engine/Presentation.h"
#include "scene/BoardScene.h"
#include "scene/FlowScene.h"
#include "scene/RunnerScene.h"

namespace flowtest {

// The packaged test data: every classic level is a 4 x 4 board won by three moves up (tiles 5,
// 10, 10); there are 20 classic, 3 yummy and 3 moving levels. Moving levels are won by a move,
// a wait of two tiles and a move (tiles 7 and 8 up, on a 5 x 5 board). Yummy levels carry
// their carrots on the two moving pieces.
std::string LevelsFile();
std::string HintsFile();
// A new save record for the test data holding `hints` hints, with the first `openClassic`
// classic levels open.
Save NewSave(int hints = 5, int openClassic = 0);

class FlowFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kClassic = 0, kYummy = 1, kMoving = 2;

  FlowFixture();
  ~FlowFixture() override;

  // Writes a packaged data file ("BunLevels.dat", "BunHints.dat").
  void Package(const std::string& file, const std::string& content) const;
  // The working copy of a data file or the save file, and its text ("" when missing).
  std::filesystem::path Working(const std::string& file) const;
  std::string ReadWorking(const std::string& file) const;
  // The save file as it lies on disk.
  Save SaveOnDisk() const;
  // Writes a save file with these values (entries padded to the level counts at load).
  void WriteSave(const Save& save) const;
  // The installation has started before: no first run.
  void MarkStartedBefore();
  // The stored preferences as they lie on disk, by key; -99 when missing.
  int StoredPref(const std::string& key) const;

  void Step(int frames = 1);
  // Steps until `done` holds, at most `limit` frames; fails the test otherwise.
  void StepUntil(const std::function<bool()>& done, int limit, const char* what);
  // Runs the start-up until the main menu is in.
  void StartGame();
  // Starts level `number` of a mode as its selection button does, and lets its start-up end.
  void OpenLevel(int mode, int number);
  // Lets the tiles settle and the routines of a move end.
  void Settle();
  // Steps through a won sequence until the won panel is in and its buttons take taps.
  void AwaitWonPanel();

  // A tap on a button; the back key.
  void Tap(const eng::Button* button);
  void Back();
  // A swipe of the tile with that number one cell toward a side (0 up, 1 right, 2 down, 3 left).
  void SwipeTile(int gameId, int side);

  // True when a line of the log starts with `prefix`; how many do.
  bool Logged(const std::string& prefix) const;
  int CountLogged(const std::string& prefix) const;

  std::filesystem::path root;
  eng::Engine engine;
  eng::Presentation presentation{engine};
  eng::Node* gameParent = nullptr;
  BoardScene board;
  RunnerScene runner;
  FlowScene flow;
  std::vector<std::string> log;

 private:
  eng::Vec2 Screen(eng::Vec2 world) const;
  void Finger(int phase, eng::Vec2 world);
  int listener_ = 0;
};

}  // namespace flowtest
