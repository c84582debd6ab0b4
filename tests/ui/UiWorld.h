// The interface's scene tests: the whole main scene on the headless backend at a chosen window
// size, with the shipped assets and a fresh data folder of its own, stepped at 1/60 s a frame,
// touched where its objects show, and photographed when LILYPATH_SHOTS_DIR names a folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/MainScene.h"

namespace eng {
class Sprite;
}

namespace uitest {

// Whether two boxes overlap, and whether the first lies wholly in the second.
bool Overlap(const eng::Rect& a, const eng::Rect& b);
bool Inside(const eng::Rect& inner, const eng::Rect& outer);

class UiWorld {
 public:
  // A run at this window size; nothing runs until the first Step.
  UiWorld(int width = 1080, int height = 1920);
  ~UiWorld();
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  // The managers and objects of the scene.
  UIManager& UIM() { return *main.flow.UIM; }
  GameFlowManager& GFM() { return *main.flow.GFM; }
  InterfaceScene& ui() { return main.flow.ui; }

  void Step(int frames = 1);
  // Steps until `done` holds, at most `limit` frames (a test failure otherwise).
  void StepUntil(const std::function<bool()>& done, int limit, const std::string& what);
  // Runs the start-up until the main menu has come in.
  void StartGame();
  // Waits for a routine to end.
  void Await(eng::RoutineHandle handle, int limit, const std::string& what);

  // Where a node shows on the screen, pixels from the top-left.
  eng::Vec2 ScreenOf(const eng::Node& node) const;
  // A tap on the screen (down one frame, up the next), and on a node where it shows.
  void TapAt(eng::Vec2 screen);
  void Tap(const eng::Node& node);
  // A finger dragged in `steps` frames from one screen point to another, then lifted.
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps);

  // Button clicks heard so far.
  int Clicks() const;
  // What a channel of the sound player was asked, from record `from` on.
  std::vector<eng::AudioRecord> RecordsOf(const std::string& channel, std::size_t from = 0) const;

  // Starts level `number` of a mode from its selection page's button and lets its start-up end.
  void EnterLevel(int mode, int number);

  // Saves what the next frame shows as <name>.png in LILYPATH_SHOTS_DIR (when it is set).
  void Shot(const std::string& name);
  // The world box a picture covers, and the view's.
  static eng::Rect PictureBox(const eng::Sprite& sprite);
  eng::Rect View() const { return engine.camera.visibleWorld(); }
  // Whether any picture of the node (or below it) shows in the view, and whether all of them
  // lie wholly in it.
  bool AnyPictureInView(eng::Node& node) const;
  bool AllPicturesInView(eng::Node& node) const;

  std::filesystem::path folder;
  eng::Engine engine;
  std::unique_ptr<eng::HeadlessBackend> backend;
  MainScene main;
  std::vector<std::string> log;

 private:
  int listener_ = 0;
};

// The plain fixture: one world at the design size.
class UiTest : public ::testing::Test {
 protected:
  UiWorld world;
};

}  // namespace uitest
