// A small fixture for the board's scene tests: a headless engine with the board's part of the
// main scene, levels written in a compact notation, frames stepped at 1/60 s with the board's
// invariants checked after each one, and one finger driven through the engine's input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/TileRules.h"
#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"
#include "scene/BoardScene.h"

namespace boardtest {

// A level's tiles, one token per cell in tile order (top row first, left to right), separated
// by spaces: "." a free cell, otherwise a kind letter, its rotation digit and "*" when movable.
// Kinds: S start, E end, I straight, L corner, B blank (empty) piece.
//   "S1 I1* I1 E3  . . . .  . . . .  . . . ."
std::string TileGroups(const std::string& cells);
// A whole levels-file line of a mode (0 classic, 1 yummy, 2 moving) for a board of `size`;
// cells left out at the end are free. Yummy lines carry no carrots unless `carrots` names up
// to three tile numbers.
std::string LevelLine(int mode, int size, const std::string& cells, int movesForThree = 5, int timeToStart = 0,
                      std::vector<int> carrots = {});

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  BoardFixture();
  ~BoardFixture() override;

  // Replaces the mode's level list with these lines (level k + 1 is lines[k]).
  void SetLevels(int mode, const std::vector<std::string>& lines);
  // Starts level `number` (from 1) of a mode and steps until its start-up has ended.
  void StartLevel(int mode, int number);
  // Runs frames, checking the invariants after each.
  void Step(int frames = 1);
  // Steps until no tile slides and no move runs (at most `limit` frames).
  void Settle(int limit = 120);

  // The tile in cell (x, y), or null.
  Tiles* At(int x, int y) const { return board.GM->gameTiles.At(x, y); }
  // World position of a cell's tile origin.
  eng::Vec2 CellWorld(int x, int y) const;
  // The screen pixel of a world point.
  eng::Vec2 Screen(eng::Vec2 world) const;

  // One finger: down on a world point, moved to world points one frame each, lifted.
  void Down(eng::Vec2 world);
  void MoveTo(eng::Vec2 world);
  void Up(eng::Vec2 world);
  void Cancel();
  // A finger down on the middle of cell (x, y), then moved one frame per offset (world units
  // from there) and kept down; returns where it went down.
  eng::Vec2 Hold(int x, int y, const std::vector<eng::Vec2>& offsets);
  // A whole swipe: Hold through every offset but the last, then up at the last one.
  void Swipe(int x, int y, const std::vector<eng::Vec2>& offsets);

  // The board's invariants: every grid tile sits at its slot once nothing slides, each
  // pool's currID counts its pieces on the board, and those are the pool's first entries.
  void CheckInvariants() const;

  eng::Engine engine;
  BoardScene board;

 private:
  eng::Vec2 finger_;
};

}  // namespace boardtest
