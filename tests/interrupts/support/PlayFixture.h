// The play fixture: the whole main scene on the headless backend (recorded sounds, scripted
// fingers), started from the shipped data in a temporary folder, with helpers that play as a
// phone player does (several fingers, taps on the real buttons, the back key, focus) and a
// checker of what must hold at every frame whatever the player does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/TileRules.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/MainScene.h"

class GameManager;
class GameFlowManager;
class SwipeManager;
class UIManager;
namespace eng {
class Button;
}

namespace playtest {

constexpr int kClassic = 0, kYummy = 1, kMoving = 2;

// What must hold at every frame, written down once:
//   1. one tile per cell: no tile sits in two cells of the grid, and once nothing slides or is
//      dragged every tile stands in the cell the grid gives it;
//   2. the move count is the moves made: the moves history, replayed from the board as it was
//      built, gives the board as it lies, and the counter shows its length;
//   3. no result panel over a board in play;
//   4. no sound of a left screen: off the game screen no footsteps and no slide sound play;
//   5. stored progress matches what the player saw: the save gains carrots only in an attempt
//      whose path was completed, and a won panel never shows more than the save (or, for
//      today's daily, the daily progress) holds;
//   6. the log holds no "couldn't be started" and no exception.
class Invariants {
 public:
  Invariants(eng::Engine& engine, eng::HeadlessBackend& backend, MainScene& scene);
  // The violations of this frame ("" lines never); call once after every frame.
  std::vector<std::string> Check();
  // Log lines seen since the last Check.
  void Logged(const std::string& line) { pendingLog_.push_back(line); }

 private:
  void CheckTiles(std::vector<std::string>& out, bool settled);
  void CheckMoves(std::vector<std::string>& out, bool settled);
  void CheckScreens(std::vector<std::string>& out);
  void CheckProgress(std::vector<std::string>& out);

  eng::Engine& engine_;
  eng::HeadlessBackend& backend_;
  MainScene& scene_;
  // The board as built: cell of each tile number, and the attempt's count of wins then.
  std::map<int, tiles::Cell> built_;
  bool haveBuilt_ = false;
  int winsAtBuild_ = 0;
  int savedCarrots_ = -1;
  std::vector<std::string> pendingLog_;
};

class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture();
  ~PlayFixture() override;

  // Runs the start-up on the shipped files until the main menu is in.
  void StartGame();
  // Opens level `number` of a mode as its selection button does and lets its start-up end.
  bool OpenLevel(int mode, int number);
  // Runs frames, checking the invariants after each one (violations are kept).
  void Step(int frames = 1);
  bool StepUntil(const std::function<bool()>& done, int limit);
  // Steps until no tile slides and no move runs.
  bool Settle();

  // Fingers at world points.
  void Down(eng::Vec2 world, int finger = 0);
  void MoveTo(eng::Vec2 world, int finger = 0);
  void Up(eng::Vec2 world, int finger = 0);
  // A finger down and up on a button, a frame each.
  void Tap(const eng::Button* button, int finger = 0);
  // A tile pulled one cell toward `side` and let go; the slide let to its end.
  bool Swipe(int gameId, int side, int finger = 0);
  // A tile pulled toward `side` less than a move's worth; the finger stays down. Returns
  // where the finger is.
  eng::Vec2 HoldDrag(int gameId, int side, int finger = 0);
  // The world centre of a button.
  static eng::Vec2 Centre(const eng::Button* button);
  // The first level from 2 of a classic or yummy mode whose stored solution has at least
  // `moves` slides.
  int LevelWithMoves(int mode, std::size_t moves) const;
  // The first moving level from 2 whose stored solution waits for the runner.
  int MovingLevelWithWait() const;
  // The stored solution of the level in play, a daily's own included (slides only; moving
  // waits are skipped).
  std::vector<std::pair<int, int>> Solution() const;

  // Finger events made through Down, MoveTo and Up while `recording`, with their frame counted
  // from `recordFrom` (a play recorded once and played again).
  struct Touch {
    int frame;
    int kind;  // 0 down, 1 move, 2 up
    int finger;
    eng::Vec2 world;
  };
  bool recording = false;
  int recordFrom = 0;
  std::vector<Touch> recorded;
  // Feeds the recorded events of one frame of the play.
  void Feed(const std::vector<Touch>& play, int frame);

  // Violations seen so far, each with its frame and the context set by the test.
  std::vector<std::string> violations;
  std::string context;
  int framesChecked = 0;
  // Log lines containing `text`.
  int CountLogged(const std::string& text) const;

  std::filesystem::path root;
  eng::Engine engine;
  eng::HeadlessBackend backend{engine};
  MainScene scene;
  GameManager* GM = nullptr;
  GameFlowManager* GFM = nullptr;
  UIManager* UIM = nullptr;
  SwipeManager* swipe = nullptr;
  std::vector<std::string> log;

 private:
  Invariants* invariants_ = nullptr;
  int listener_ = 0;
};

}  // namespace playtest
