// Stored solutions: the move records shared with the moves history, and the hint records built
// from one line of the hints file each.
#pragma once

#include <string>
#include <vector>

// One slide: which tile moved and toward which side. Also an entry of a level's moves history.
struct MovesHistory {
  int id = -1;     // tile number (gameId) of the moved tile
  int move = -1;   // Side the tile moved toward

  MovesHistory() = default;
  MovesHistory(int id, int move);
};

// One step of a moving level's solution: a slide, or (id 42) a wait until the runner has walked
// `numberOfMoves` tiles.
struct MovingMovesHistory {
  static constexpr int kWaitId = 42;

  int id = -1;
  int move = -1;            // Side of a slide; -1 for a wait
  int numberOfMoves = -1;   // tiles to wait for; -1 for a slide

  MovingMovesHistory() = default;
  // A wait when id is 42 (the value is the tiles to wait for), otherwise a slide.
  MovingMovesHistory(int id, int move);
  bool IsWait() const { return id == kWaitId; }
};

// The solution of a classic or yummy level.
struct Hints {
  int levelType = -1;
  std::vector<MovesHistory> moves;

  Hints() = default;
  // A hints-file line: the mode digit, then three characters per step (two-digit tile number,
  // one-digit side). Throws gamedata::LineFormatError when a step runs past the line's end.
  explicit Hints(const std::string& str);
  // The compact form: two characters per step, tile number and side as raw character codes.
  Hints(int levelType, const std::string& str);
};

// The solution of a moving level, waits for the runner included.
struct MovingHints {
  int levelType = -1;
  std::vector<MovingMovesHistory> movingMoves;

  MovingHints() = default;
  // Same line form as Hints; a step with tile number 42 is a wait.
  explicit MovingHints(const std::string& str);
  // The compact form; code 42 (the character '*') marks a wait.
  MovingHints(int levelType, const std::string& str);
};
