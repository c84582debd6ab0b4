// The water lilies that float on a board's free cells: fifteen lily objects reused in turn,
// scattered anew for every board.
#pragma once

#include <array>
#include <vector>

#include "board/TileRules.h"
#include "engine/Node.h"

class Waterlily : public eng::Node {
 public:
  // How many lily objects the scene makes; the lily number wraps after the last.
  static constexpr int kLilies = 15;

  // The lily objects.
  std::array<eng::Node*, kLilies> leknos{};
  // Cells of the current board that already have a lily, indexed [x][y].
  std::array<std::array<bool, tiles::kMaxSize>, tiles::kMaxSize> createdLeknos{};
  // The next lily to use, 0..14; carries over from board to board.
  int leknoID = 0;

  // Set-up, once, after the scene has made the lilies: all disabled, numbering from 0.
  void Setup();
  // The lilies of one level's board: a board built again for the same level (a restart, a
  // hint's restart) gets the lilies it had; a new one is scattered, its free cells (`water`,
  // which no tile covers) taken first so that no open water shows without a lily.
  void CreateLeknosFor(int levelKey, int sizeOfGame, const std::vector<tiles::Cell>& water);
  // Puts the next lily into cell (x, y) and sets it bobbing and turning.
  void CreateLekno(int x, int y);
  // Takes every lily off the board: full size, unturned, disabled.
  void ResetLeknos();

 private:
  void Scatter(int sizeOfGame, const std::vector<tiles::Cell>& first);
  void Place(tiles::Cell cell);

  // The level whose lilies lie in `cells_` (-1: none yet).
  int levelKey_ = -1;
  int size_ = 0;
  std::vector<tiles::Cell> cells_;
};
