// The runner's scene tests: the headless backend with the board's, the runner's and the flow's
// parts of the main scene, started like the game from a temporary data folder whose package
// holds the test levels below (and the shipped art and sounds), frames of 1/60 s, one finger
// driven through the engine's input, and the effects heard on the recording audio.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "ui/UIManager.h"
#include "scene/BoardScene.h"
#include "scene/FlowScene.h"
#include "scene/RunnerScene.h"

namespace runnertest {

// The test levels. Every mode's level 1 plays its free hint, so the tests use levels 2 on.
//
// kSixTiles, a 4 x 4 board whose path has six tiles once the straight at (2, 2) (tile 6)
// moves up into (2, 3): start (0, 3) right, straights (1, 3) and (2, 3), a corner at (3, 3)
// turning down, a straight at (3, 2) (tile 7), the end at (3, 1) (tile 11). A fixed straight
// at (1, 2) (tile 5) lies beside the path; a blank at (0, 0) (tile 12) shuttles into (1, 0)
// and back to add moves. Classic levels 1..10 and moving levels 1, 2 are this board; classic
// level 10 carries the bonus hint; yummy level 2 has carrots on tiles 1, 6 and 7 (on the
// path), level 3 on tiles 5 and 12 (off it), level 4 on the corner (tile 3).
// kLeftward, moving levels 1 and 6: a complete path along the top row from the start at (3, 3)
// leftward to the end at (0, 3), with the shuttle blank at (0, 0).
// Moving level 3: the same as kSixTiles, with a vertical straight fixed at (2, 3) that blocks
// the path.
// Moving level 4: the start at (0, 3) opens up, off the board.
// Moving level 5: start (0, 3), a fixed straight (1, 3) and a movable one at (2, 3) (tile 2),
// with (2, 2) free below it.
inline constexpr int kMovableStraight = 6, kBesidePath = 5, kShuttle = 12, kAheadTile = 2, kCorner = 3;
inline constexpr int kMovesForThree = 8;
// Level types and sides.
inline constexpr int kClassic = 0, kYummy = 1, kMoving = 2;
inline constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3;

class RunnerFixture : public ::testing::Test {
 protected:
  RunnerFixture();
  ~RunnerFixture() override;

  void Step(int frames = 1);
  // Steps until `done` holds, at most `limit` frames; fails the test otherwise.
  void StepUntil(const std::function<bool()>& done, int limit, const char* what);
  // Runs the game's start-up until the main menu is in.
  void StartGame();
  // Starts level `number` of a mode as its selection button does, and lets its start-up end.
  void OpenLevel(int mode, int number);

  // A whole swipe of the tile with that number one cell toward a side; then the slide ends.
  void SwipeTile(int gameId, int side);
  // The shuttle tile right and back, as many single moves as asked.
  void ShuttleMoves(int moves);
  // A finger down on the tile, dragging it `shift` world units toward a side, kept down.
  void HoldTile(int gameId, int side, float shift);
  void Release();
  // Steps until no tile slides and no move runs.
  void Settle();

  // The effect clips started since the record index `from` ("thud", "splash1", ...).
  std::vector<std::string> EffectsSince(std::size_t from) const;
  std::size_t RecordCount() const;

  GameManager& GM() const { return *board.GM; }
  Bunny& runnerScript() const { return *runner.bunny; }
  Tiles& TileNumber(int gameId) const;

  std::filesystem::path root;
  eng::Engine engine;
  std::unique_ptr<eng::HeadlessBackend> backend;
  eng::Node* gameParent = nullptr;
  BoardScene board;
  RunnerScene runner;
  FlowScene flow;
  LevelSelectionButton* levelButton = nullptr;

 private:
  eng::Vec2 Screen(eng::Vec2 world) const;
  void Finger(int phase, eng::Vec2 world);
  eng::Vec2 finger_;
};

}  // namespace runnertest
