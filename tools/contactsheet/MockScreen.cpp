// The mock level screens: two small hand-made levels laid out the way the game lays out boards
// (cell (x, y) at 2.05 x, 1.85 y; lower rows drawn in front; a 5 x 5 board scaled to 0.8).
#include "tools/contactsheet/MockScreen.h"

#include <string>
#include <vector>

namespace sheet {
namespace {

// One cell of a mock level: tile kind name ("" for water), rotation, movable, carrot.
struct Cell {
  const char* kind;
  int rotation;
  bool movable;
  bool carrot;
};

// Rows from the top. The path of each board runs from the start to the end tile.
const std::vector<std::vector<Cell>> kBoard4 = {
    {{"start", 1, false, false}, {"straight", 1, true, false}, {"corner", 1, true, false}, {"", 0, false, false}},
    {{"empty", 0, true, false}, {"", 0, false, false}, {"straight", 0, true, true}, {"corner", 2, false, false}},
    {{"", 0, false, false}, {"corner", 0, true, false}, {"corner", 3, true, false}, {"end", 1, false, false}},
    {{"empty", 2, false, false}, {"straight", 1, true, false}, {"empty", 1, true, false}, {"empty", 3, true, false}},
};

const std::vector<std::vector<Cell>> kBoard5 = {
    {{"end", 0, true, false}, {"empty", 0, false, false}, {"", 0, false, false}, {"corner", 1, true, false}, {"empty", 1, true, false}},
    {{"straight", 0, false, false}, {"", 0, false, false}, {"corner", 0, true, true}, {"straight", 1, true, false}, {"corner", 1, true, false}},
    {{"corner", 3, true, true}, {"straight", 1, true, false}, {"corner", 2, true, false}, {"", 0, false, false}, {"straight", 2, false, true}},
    {{"", 0, false, false}, {"empty", 2, true, false}, {"straight", 3, true, false}, {"empty", 3, false, false}, {"straight", 0, true, false}},
    {{"empty", 1, true, false}, {"corner", 2, false, false}, {"", 0, false, false}, {"start", 0, false, false}, {"corner", 3, true, false}},
};

// Cells with a lily, by (column, row from the bottom); those under a tile stay hidden.
const std::vector<std::pair<int, int>> kLilies = {{0, 0}, {3, 3}, {1, 2}, {0, 1}, {4, 1}, {2, 0}, {3, 1}, {0, 4}};

std::string TileName(const Cell& c) {
  return std::string("tile_") + (c.movable ? "movable_" : "fixed_") + c.kind + "_" + std::to_string(c.rotation);
}

}  // namespace

void DrawMockScreen(Canvas& canvas, SpriteCache& sprites, int n, float ppu) {
  const auto& rows = n == 4 ? kBoard4 : kBoard5;
  // World to canvas: the view is centred on the origin, y up.
  auto px = [&](float x) { return (x + kViewWidth / 2) * ppu; };
  auto py = [&](float y) { return (kViewHeight / 2 - y) * ppu; };
  // The board root centres a 4 x 4 board; a 5 x 5 one is moved by (-0.8, -0.8) and scaled 0.8.
  const float rootX = -3.075f, rootY = -3.4f;
  const float scale = n == 4 ? 1.0f : 0.8f;
  const float offset = n == 4 ? 0.0f : -0.8f;
  auto bx = [&](float x) { return px(rootX + offset + x * scale); };
  auto by = [&](float y) { return py(rootY + offset + y * scale); };
  auto cellX = [](int col) { return 2.05f * col; };
  auto cellY = [](int row) { return 1.85f * row; };

  sprites.Place(canvas, "water", px(0), py(0), ppu);
  sprites.Place(canvas, n == 4 ? "board_water_4" : "board_water_5", bx(0), by(0), ppu, scale);
  int lily = 0;
  for (auto [col, row] : kLilies) {
    if (col >= n || row >= n) continue;
    sprites.Place(canvas, "lily_" + std::to_string(lily++ % 4), bx(cellX(col)), by(cellY(row)), ppu, scale);
  }
  // Shadows first, then tiles from the top row down so lower rows cover the ones behind.
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 0; r < n; ++r) {
      const int row = n - 1 - r;
      for (int col = 0; col < n; ++col) {
        const Cell& c = rows[r][col];
        if (!*c.kind) continue;
        const float x = bx(cellX(col)), y = by(cellY(row));
        sprites.Place(canvas, pass == 0 ? "tile_shadow" : TileName(c), x, y, ppu, scale);
      }
    }
  }
  // Pickups, the goal marker, the runner.
  for (int r = 0; r < n; ++r) {
    const int row = n - 1 - r;
    for (int col = 0; col < n; ++col) {
      const Cell& c = rows[r][col];
      const float x = cellX(col), y = cellY(row);
      if (c.carrot) {
        sprites.Place(canvas, "carrot_shadow", bx(x), by(y), ppu, scale * 0.9f);
        sprites.Place(canvas, "carrot", bx(x - 0.07f), by(y + 0.7f), ppu, scale);
      }
      if (std::string(c.kind) == "end") {
        sprites.Place(canvas, "goal_marker_shadow", bx(x), by(y), ppu, scale * 0.9f);
        if (n == 5) sprites.Place(canvas, "bonus_hint", bx(x), by(y), ppu, scale * 0.7f);
        sprites.Place(canvas, n == 5 ? "goal_marker_bonus" : "goal_marker", bx(x), by(y + 0.15f), ppu, scale);
      }
      if (std::string(c.kind) == "start") {
        sprites.Place(canvas, "bunny_shadow", bx(x), by(y), ppu, scale * (n == 4 ? 0.5f : 1.0f));
        sprites.Place(canvas, n == 4 ? "bunny_side_sit" : "bunny_up_sit", bx(x), by(y), ppu, scale * (n == 4 ? 0.5f : 1.0f));
      }
    }
  }
  if (n == 4) {
    // A hint in progress: the selector on the target cell, the hand gliding toward it.
    sprites.Place(canvas, "hint_selector", bx(cellX(1)), by(cellY(2)), ppu, scale);
    sprites.Place(canvas, "hint_hand", bx(cellX(0) + 0.68f + 0.9f), by(cellY(2) - 0.925f + 0.3f), ppu, scale);
  } else {
    // A runner walking left on the middle row, mirrored, and one eating a carrot.
    sprites.Place(canvas, "bunny_shadow", bx(cellX(1) + 0.4f), by(cellY(2)), ppu, -scale);
    sprites.Place(canvas, "bunny_side_leap", bx(cellX(1) + 0.4f), by(cellY(2)), ppu, -scale);
    sprites.Place(canvas, "bunny_shadow", bx(cellX(4)), by(cellY(3) + 0.5f), ppu, scale);
    sprites.Place(canvas, "bunny_down_eat_open", bx(cellX(4)), by(cellY(3) + 0.5f), ppu, scale);
  }
  // Header and in-level buttons.
  sprites.Place(canvas, n == 4 ? "hud_header_classic" : "hud_header_yummy", px(0), py(8.6f), ppu);
  for (int i = 0; i < 3; ++i) sprites.Place(canvas, i < 2 ? "small_carrot_active" : "small_carrot_inactive", px(2.6f + i * 0.85f), py(8.35f), ppu);
  const char* buttons[] = {"button_back", "button_restart", "button_hint", "button_undo", "button_faster", "button_pause"};
  for (int i = 0; i < 6; ++i) sprites.Place(canvas, buttons[i], px(-4.5f + i * 1.8f), py(-8.4f), ppu);
}

}  // namespace sheet
