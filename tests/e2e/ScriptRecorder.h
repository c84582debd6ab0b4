// Writes the input script of an end-to-end run by playing the game in this process first: the
// interface tests' world at the run's window size and seed, touched where its objects show,
// each touch noted with the frame it falls on, and the frames worth a screenshot named. The
// executable, given the script, the seed and the size, plays the same frames.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiWorld.h"

namespace e2e {

class ScriptRecorder {
 public:
  // The seed the run must be given (--seed) to play the same game.
  static constexpr int kSeed = 11;

  ScriptRecorder(int width, int height);

  uitest::UiWorld& world() { return world_; }
  // Steps frames; steps until `done`, at most `limit` frames (false when it never held).
  void Step(int frames = 1);
  bool StepUntil(const std::function<bool()>& done, int limit);
  // A tap where a node shows; a swipe of a board tile one cell toward a side.
  void Tap(const eng::Node& node);
  void Swipe(int gameId, int side);
  // Names the next frame for a screenshot.
  void Shot(const std::string& name);

  // The script text, and the screenshots' frames by name.
  std::string Script() const;
  const std::vector<std::pair<int, std::string>>& shots() const { return shots_; }
  // The frames played so far.
  int frame() const;

 private:
  void Event(const char* kind, eng::Vec2 at);
  void Down(eng::Vec2 at);
  void Move(eng::Vec2 at);
  void Up(eng::Vec2 at);

  uitest::UiWorld world_;
  std::vector<std::string> lines_;
  std::vector<std::pair<int, std::string>> shots_;
};

}  // namespace e2e
