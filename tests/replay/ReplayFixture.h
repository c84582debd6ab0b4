// The replay fixture: the game's main scene on the headless engine, started from the
// shipped levels and hints files, and the two ways of playing a level from its stored
// solution (the player's own swipes, or the game's hint playback followed by the same swipes).
// Each play returns what went wrong, so one run lists every faulty level by mode and number.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/HintRecords.h"
#include "engine/Engine.h"
#include "engine/Presentation.h"
#include "scene/MainScene.h"

namespace replaytest {

// One step of a stored solution: a slide of tile `id` toward side `move`, or a wait for the
// runner to walk `tiles` tiles.
struct SolutionStep {
  bool wait = false;
  int id = -1, move = -1, tiles = 0;
};

// What the level being played asks for: its stored solution and the record's bounds.
struct LevelUnderTest {
  int mode = 0;
  int number = 0;                      // from 1
  std::vector<SolutionStep> steps;
  int slides = 0;                      // steps that slide a tile
  int movesForThreeMrkvas = -1;        // classic and moving records
  int carrots = 0;                     // carrot tiles of a yummy record
};

class ReplayFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kClassic = 0, kYummy = 1, kMoving = 2;

  ReplayFixture();
  ~ReplayFixture() override;

  // Runs the real start-up on the shipped data files (a first run: the package is copied into
  // a temporary working folder and parsed) until the main menu is in.
  void StartGame();
  // How many levels and hints the mode's lists hold.
  int LevelCount(int mode) const;
  int HintCount(int mode) const;
  // The stored solution and bounds of level `number` of a mode, from the parsed lists.
  LevelUnderTest Describe(int mode, int number) const;

  // Starts level 1 of a mode as its selection button does, or the level after the current
  // one as the won panel's next button does, and lets its start-up end. "" or the fault.
  std::string OpenFirstLevel(int mode);
  std::string OpenNextLevel();

  // Plays the level by the player's swipes alone: not solved at the start, every slide of the
  // solution applies, the path completes with the last slide and not before; a yummy path
  // passes all carrots; the win earns three carrots. At a wait the player lets the runner walk
  // on (moving levels start it after the countdown). "" or the fault.
  std::string PlaySwipes(const LevelUnderTest& level);
  // Starts the game's hint playback and makes each move it shows, as a player would; the
  // playback must take every move and end the level with a three-carrot win. "" or the fault.
  std::string PlayHint(const LevelUnderTest& level);

  void Step(int frames = 1);
  // Steps until `done` holds, at most `limit` frames; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int limit);

  std::filesystem::path root;
  eng::Engine engine;
  eng::Presentation presentation{engine};
  // The whole main scene, as the game runs it; board and flow are its parts.
  MainScene scene;
  BoardScene& board = scene.board;
  FlowScene& flow = scene.flow;

 private:
  // A finger down on the tile, pulled one cell's commit distance toward `side`, lifted; then
  // the slide is let to its end. False when the tile is not on the board.
  bool Swipe(int gameId, int side);
  // Steps until no tile slides and no move runs.
  bool Settle();
  // The level's start-up has ended on level `number` of the current mode.
  bool AwaitLevelStart(int number);
  // Makes each move the running hint playback shows, then awaits the result. "" or the fault.
  std::string FollowHint(const LevelUnderTest& level);
  // A yummy path just completed passes all three carrots. "" or the fault.
  std::string CheckPath(const LevelUnderTest& level) const;
  // The won sequence ends on the won panel with three carrots, for the moves of the three-carrot
  // bound, and the save holds that result. "" or the fault.
  std::string AwaitResult(const LevelUnderTest& level);
  // Steps until the runner stands in the middle of curve tile `tile` or beyond.
  bool AwaitRunner(int tile);
  eng::Vec2 Screen(eng::Vec2 world) const;
  // How often the current level was won and lost since its start-up ended.
  int Won() const;
  int Lost() const;

  int wonBefore_ = 0, lostBefore_ = 0;
};

// "classic", "yummy" or "moving".
const char* ModeName(int mode);

}  // namespace replaytest
