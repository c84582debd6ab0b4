// Hand-made levels for the level tool tests, written as pictures of the board.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "gen/LevelFiles.h"

namespace fixture {

// Rows from the top, one word per cell: a kind letter (S start, E end, I straight, L corner,
// X empty, . free), upper case fixed and lower case movable, a rotation digit, and an
// optional '*' for a carrot.
inline levelgen::Level MakeLevel(levelgen::Mode mode, const std::vector<std::string>& rows) {
  levelgen::Level level;
  level.mode = mode;
  level.size = static_cast<int>(rows.size());
  static const std::string letters = ".XSEIL";
  for (const std::string& row : rows) {
    std::istringstream words(row);
    std::string w;
    while (words >> w) {
      levelgen::LevelTile t;
      t.id = static_cast<int>(letters.find(static_cast<char>(std::toupper(w[0]))));
      t.rotation = w[1] == '.' ? 0 : w[1] - '0';
      t.movable = std::islower(static_cast<unsigned char>(w[0])) != 0;
      t.mrkva = w.size() > 2 && w[2] == '*';
      level.tiles.push_back(t);
    }
  }
  return level;
}

}  // namespace fixture
