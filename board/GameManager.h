// The owner of the level in play: the board grid and its references, the path finder's walk,
// the moves history and undo, and the course of a level from its start to its result.
#pragma once

#include <string>
#include <vector>

#include "board/TileGrid.h"
#include "board/TilePools.h"
#include "board/Waterlily.h"
#include "data/HintRecords.h"
#include "data/Modes.h"
#include "engine/Node.h"
#include "engine/Routine.h"

struct Save;
struct SingleLevel;
class BezierSpline;
class Bunny;
class HintsManager;
class LevelHost;
class LoadedLevelManager;
class TargetScript;
class Tiles;

// What the level told its host and how its attempts ended, counted: the benchmarks and the
// tests watch a level through these, with or without a host.
struct LevelCounts {
  // The move count the HUD was last asked to show (-1: nothing yet).
  int movesCountShown = -1;
  // The overlay that swallows input.
  bool overlayOn = false;
  // Slide and tile-appearing sounds asked for.
  int tileSwipeSounds = 0;
  int tileCreationSounds = 0;
  // How often the won and the lost sequence began.
  int levelsWon = 0;
  int levelsFailed = 0;
  // Tiles the runner was asked to walk by the steps of moving hints.
  int runnerTilesAskedByHints = 0;
};

class GameManager : public eng::Node {
 public:
  // LevelType values.
  static constexpr int kClassic = modes::kClassic, kYummy = modes::kYummy, kMoving = modes::kMoving;
  // The step code of the walk on reaching the end tile.
  static constexpr int kReachedEnd = 9;

  // --- references set by the scene -------------------------------------------------------
  // The HUD, the sound and the flow (absent on a board built on its own).
  LevelHost* host = nullptr;
  HintsManager* HM = nullptr;
  LoadedLevelManager* LLM = nullptr;
  // The runner's curve, the runner's object and its script, the goal marker (all absent on a
  // board built without the runner).
  BezierSpline* SplineM = nullptr;
  eng::Node* bunny = nullptr;
  Bunny* bunnyScript = nullptr;
  TargetScript* target = nullptr;
  // A panel that blocks the level's buttons while the won sequence runs (may be absent).
  eng::Node* panelBlockingButtons = nullptr;
  // The board grid, indexed [x, y].
  TileGrid gameTiles;
  // The board's single start and end objects.
  Tiles* start = nullptr;
  Tiles* end = nullptr;
  // The pools and the lilies.
  Emptys* empty = nullptr;
  Straights* straight = nullptr;
  Corners* corner = nullptr;
  Waterlily* leknos = nullptr;
  // Hint markers (the hint playback's); may be absent.
  eng::Node* selector = nullptr;
  eng::Node* hand = nullptr;

  // --- the level ---------------------------------------------------------------------------
  // Running tile number during construction; -1 between boards.
  int tileID = -1;
  // The current level's index (from 0) in its mode's list, and its LevelType.
  int thisLevelID = 0;
  int typeOfThisLevel = kClassic;
  // The rules of the current level's mode.
  const ModeRules& Rules() const { return modes::RulesOf(typeOfThisLevel); }
  // A level played on its own, outside the numbered lists (the day's puzzle), or null for a
  // numbered one. It has no number: no bonus hint on its end tile, no free first-level hint,
  // and its hint is its own solution. The record must outlive its play.
  const SingleLevel* single = nullptr;
  // Carrots of the current attempt.
  int collectedStars = 0;
  // The current attempt was won by the hint's playback, not by the player alone.
  bool wonByHint = false;
  // The end tile of this attempt carries the hint pickup.
  bool containsHint = false;
  const std::string endTag = "end", startTag = "start", emptyTag = "empty";
  // The level is in play: completed moves are recorded and a found path wins.
  bool playing = false;
  // Hint playback: a correct hint move was made; a hint is being played; the expected move.
  bool hintMove = false;
  bool enabledHint = false;
  MovesHistory move;
  MovingMovesHistory movingMove;

  // --- the path finder's walk ------------------------------------------------------------
  // The tile the walk stands on, the tile it began on, the last neighbour it looked at.
  Tiles* currentRef = nullptr;
  Tiles* firstRef = nullptr;
  Tiles* nextRef = nullptr;
  // Tiles stood on, the first included.
  int pathCount = 0;
  // Between steps the side the walk came in by; -2 before the first step, -1 after a dead
  // end, 9 at the end tile.
  int nextExit = -2;

  // The moves of this attempt, oldest first; its length is the move count.
  std::vector<MovesHistory> movesHistory;

  // The runner failed in a moving level: the tile being dragged goes back to its place.
  bool revertMoveInMovingMode = false;
  // The tiles the runner touches while the board has no runner (set by the board's tests).
  const std::vector<Tiles*>* runnerTouchingTiles = nullptr;

  LevelCounts counts;

  GameManager();

  // --- board construction ----------------------------------------------------------------
  // Places the start object (startend true) or the end object in cell (x, y); the end tile
  // of every tenth level carries the hint pickup while the mode's bonus hints are not all
  // collected.
  void CreateStartEnd(bool startend, int x, int y, int rotation, bool movable);

  // --- path finder -----------------------------------------------------------------------
  // True when a path leads from the start tile (or the runner's tile) to the end tile.
  bool PathFinder();
  // One step of the walk; returns the step code.
  int FindNextExit();
  // The lowest open side of the current tile other than jumpOverThisExit, or -1.
  int CheckExit(int jumpOverThisExit) const;
  // Forgets the walk's three tile references.
  void DestroyReferences();

  // --- moves -----------------------------------------------------------------------------
  // Takes the last move back: removes it and slides the tile one cell the other way. Does
  // nothing while a tile of the board slides (see TileSliding).
  void BackupFromMove();
  // Whether a tile of the board is sliding. The grid changes only when a slide ends, so a
  // cell that a sliding tile heads for still looks free: no other move may start meanwhile.
  bool TileSliding() const;

  // --- level lifecycle ---------------------------------------------------------------------
  // Loads and builds level `id` (from 1) of mode `type`, then starts it.
  void InitiateLevel(int type, int id);
  // Loads and builds a level from outside the lists, then starts it.
  void InitiateSingleLevel(const SingleLevel& level);
  // Starts a board that was just rebuilt again.
  void RestartLevel();
  // Takes the board down (and ends a start-up or won sequence still under way).
  void StopPlaying();
  // Begins the won sequence: the board freezes, LevelWonCoroutine runs.
  void LevelWon();
  // The board freezes and the lost panel comes in.
  void LevelFailed();
  // Hides the start and end tiles, the runner and the hint markers.
  void HideAll();
  // No tile accepts moves any more.
  void ImobilizeEveryTile();
  // The first tile of the grid (x outer, y inner) whose gameId is id, or null.
  Tiles* FindGameObjectFromID(int id) const;
  // The level's start-up: tiles rise, the curve begins, the runner appears half-sized, the
  // free hint or the countdown is armed, the overlay goes off.
  eng::Routine InitiateTilesAndBunny();
  // Lets the tiles rise column by column, bottom up, one every 0.025 s; raises the goal marker.
  eng::Routine ShowTiles();
  // The runner walks the path, tiles off it fall, the carrots are fixed and recorded, the
  // menus reload and the won panel comes in; a yummy level without a carrot eaten is lost.
  eng::Routine LevelWonCoroutine();

  // --- calls out of the level (to the host, the runner and the save) ----------------------
  // The current progress record.
  const Save& SavedProgress() const;
  // The tiles the runner touches, oldest first; null for an object that is not a tile.
  const std::vector<Tiles*>& RunnerTouchingTiles() const;
  // The HUD's moves and texts, the overlay, and the banner and result panels (started on the
  // interface, not waited for).
  void RefreshMovesCount();
  void SetAllLevelTexts();
  void EnableDisablingOverlay(bool on);
  void AnimGoOrComplCoroutine(bool go);
  void ShowGameWon();
  void ShowGameLost();
  // A result panel still on its way in stops where it is (the flow slides away one that is up).
  void StopResultPanel();
  // The slide and the tile-appearing sounds.
  void PlayTileSwipeSound();
  // Nothing of a board taken down goes on sounding.
  void StopBoardSounds();
  void PlayTileCreationSound();
  // Keeps the runner on a tile that slides under it.
  void RefreshRunnerPositionOnTile();

  // --- hint playback -----------------------------------------------------------------------
  // Plays the level's stored solution (moving or classic/yummy form) and waits for it.
  eng::Routine PositionHintObjects();
  // A classic or yummy hint: each move shown until made, then the level won.
  eng::Routine PositionClassicHint();
  // A moving hint: moves and waits for the runner, then won or lost by the path.
  eng::Routine PositionMovingHint();
  // Marks one move (selector on the target cell, pulsing tile, gliding hand) until it is made.
  eng::Routine WaitForMove(int id, int move);
  // Lets the runner walk some tiles while the selector is hidden.
  eng::Routine WaitForBunny(int numberOfTiles);
  // The hand's glide from the tile toward the target cell, again and again until stopped.
  eng::Routine MoveWithHand(eng::Vec3 from, eng::Vec3 to);
  // Ends a hint: enabledHint false, hand and selector hidden.
  void HideHint();

 private:
  // A new attempt of a level of mode `type` (false for a type no mode has): the last one's
  // moves and carrots forgotten, the level's slot taken (null for a numbered level).
  bool BeginLoading(int type, const SingleLevel* level);
  // Builds the board of the record just loaded and starts the level.
  void BuildAndStart(int type);
  // The runner's steps and pace during a moving hint.
  eng::Routine MoveRunnerSomeTiles(int numberOfTiles);
  void SetRunnerPaceForHint();
  // The hint of the level in play, or null (logged) when the hints file has none.
  const Hints* ClassicHintOfThisLevel() const;
  const MovingHints* MovingHintOfThisLevel() const;
};
