// The water lilies that float on a board's free cells: fifteen lily objects reused in turn,
// scattered anew for every board.
#pragma once

#include <array>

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
  // Scatters 5 to 3n lilies over an n x n board, the first always in cell (0, 0).
  void CreateLeknos(int sizeOfGame);
  // Puts the next lily into cell (x, y) and sets it bobbing and turning.
  void CreateLekno(int x, int y);
  // Takes every lily off the board: full size, unturned, disabled.
  void ResetLeknos();
};
