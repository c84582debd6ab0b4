// The curve as a few anchor points per mode and a repeating pattern within every ten levels.
#include "gen/Curve.h"

#include <algorithm>

namespace levelgen {

namespace {

struct Anchor {
  int number, value;
};

// Piecewise linear through the anchors, in whole numbers.
int Along(const Anchor* anchors, int count, int number) {
  if (number <= anchors[0].number) return anchors[0].value;
  for (int i = 1; i < count; ++i) {
    const Anchor a = anchors[i - 1], b = anchors[i];
    if (number <= b.number) return a.value + (b.value - a.value) * (number - a.number) / (b.number - a.number);
  }
  return anchors[count - 1].value;
}

// The optimum each mode's curve grows through. Moving levels stay shorter: the runner is
// already walking while the player builds.
constexpr Anchor kClassicMoves[] = {{1, 1}, {10, 3}, {30, 5}, {60, 7}, {100, 9}, {150, 11}, {200, 13}, {240, 14}};
constexpr Anchor kYummyMoves[] = {{1, 1}, {10, 3}, {30, 4}, {60, 6}, {100, 8}, {150, 10}, {200, 11}, {240, 12}};
constexpr Anchor kMovingMoves[] = {{1, 1}, {10, 2}, {30, 4}, {60, 5}, {100, 7}, {150, 8}, {200, 9}, {240, 10}};

// Change to the optimum by the level's place within its ten (number mod 10): breathers after
// the hard ones, and the tenth a little harder.
constexpr int kWithinTen[10] = {+2, -2, -1, 0, +1, -1, 0, +1, 0, +1};

// Per mille of 5 x 5 boards, and per mille of boards with a second free cell.
constexpr Anchor kLargeShare[] = {{1, 0}, {30, 0}, {31, 250}, {120, 550}, {240, 800}};
constexpr Anchor kSecondFree[] = {{1, 1000}, {20, 1000}, {21, 600}, {240, 200}};
// Movable pieces off the solution, on a 4 x 4 board and on a 5 x 5 board.
constexpr Anchor kDistractors4[] = {{1, 0}, {20, 1}, {80, 2}, {160, 3}, {240, 4}};
constexpr Anchor kDistractors5[] = {{31, 1}, {120, 4}, {240, 7}};
constexpr Anchor kEmpties[] = {{1, 0}, {40, 1}, {140, 2}, {240, 3}};
// Chance that a piece of the laid-out path is fixed: fewer fixed pieces, more to move.
constexpr Anchor kFixedPath[] = {{1, 70}, {60, 40}, {240, 15}};

template <int N>
int At(const Anchor (&anchors)[N], int number) {
  return Along(anchors, N, number);
}

// A spread of levels 1..240 over [0, 1000), so that shares come out evenly mixed.
int Spread(int number, int salt) { return (number * 618 + salt * 377) % 1000; }

}  // namespace

LevelPlan PlanFor(Mode mode, int number) {
  LevelPlan p;
  p.mode = mode;
  p.number = number;
  p.special = number % 10 == 0;
  const int base = mode == Mode::Classic ? At(kClassicMoves, number)
                   : mode == Mode::Yummy ? At(kYummyMoves, number)
                                         : At(kMovingMoves, number);
  p.targetMoves = std::max(1, base + (number > 3 ? kWithinTen[number % 10] : 0));
  if (number <= 2) p.targetMoves = 1;

  p.size = Spread(number, static_cast<int>(mode)) < At(kLargeShare, number) ? 5 : 4;
  p.freeCells = Spread(number, 3 + static_cast<int>(mode)) < At(kSecondFree, number) ? 2 : 1;
  p.distractors = p.size == 4 ? At(kDistractors4, number) : At(kDistractors5, number);
  p.movableEmpties = At(kEmpties, number);
  p.fixedPathPercent = At(kFixedPath, number);
  // Longer solutions need longer paths to rebuild.
  const int cells = p.size * p.size;
  p.pathMin = std::min(2 + p.targetMoves / 3, cells / 2);
  p.pathMax = std::min(p.pathMin + 3 + p.size, cells - 4);
  if (mode == Mode::Yummy) p.pathMin = std::max(p.pathMin, 3);  // room for three carrots

  // A shortcut needs room below the optimum: one move at the least.
  p.tempting = mode == Mode::Yummy && number >= 12 && number % 3 == 0 && p.targetMoves >= 3;
  p.passedPiece = mode == Mode::Moving && number > kLevelsPerMode / 2 && number % 4 == 2;
  if (p.passedPiece) {
    p.size = 5;  // the path must wind back past itself
    p.pathMin = std::max(p.pathMin, 7);
    p.pathMax = std::max(p.pathMax, 14);
  }
  return p;
}

}  // namespace levelgen
