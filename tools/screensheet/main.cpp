// screensheet: lays the game's screenshots out in one picture, a row per screen size and a
// column per screen, each shot scaled to the same height, so that the screen shapes can be
// compared side by side (the README's sheet is made with it).
//
//   screensheet <shots folder> <output.png> <row height> <screen> [screen...] -- <size> [size...]
//
// A shot is read from "<size>_<screen>.png" in the folder, as the end-to-end screen runs write
// them (LILYPATH_SHOTS_DIR). A missing shot leaves its cell grey and makes the exit status 1.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kGap = 8;
constexpr Uint32 kBackground = 0xff303030, kMissing = 0xff808080;

struct Cell {
  SDL_Surface* shot = nullptr;
  int w = 0;
};

// The shot as 32-bit ARGB (the format both stretch and blit want).
SDL_Surface* Load(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return argb;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> screens, sizes;
  bool afterDash = false;
  for (int i = 4; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      afterDash = true;
    } else {
      (afterDash ? sizes : screens).push_back(a);
    }
  }
  const int rowHeight = argc > 3 ? std::atoi(argv[3]) : 0;
  if (argc < 4 || screens.empty() || sizes.empty() || rowHeight < 16) {
    std::fprintf(stderr, "usage: screensheet <shots folder> <output.png> <row height> <screen>... -- <size>...\n");
    return 2;
  }
  const std::string folder = argv[1], output = argv[2];
  int status = 0;
  std::vector<std::vector<Cell>> rows;
  int width = kGap, height = kGap;
  for (const std::string& size : sizes) {
    std::vector<Cell> row;
    int rowWidth = kGap;
    for (const std::string& screen : screens) {
      const std::string path = folder + "/" + size + "_" + screen + ".png";
      Cell c;
      c.shot = Load(path);
      if (!c.shot) {
        std::fprintf(stderr, "screensheet: cannot read %s: %s\n", path.c_str(), IMG_GetError());
        status = 1;
      }
      c.w = c.shot ? std::max(1, c.shot->w * rowHeight / c.shot->h) : rowHeight / 2;
      rowWidth += c.w + kGap;
      row.push_back(c);
    }
    width = std::max(width, rowWidth);
    height += rowHeight + kGap;
    rows.push_back(std::move(row));
  }
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) {
    std::fprintf(stderr, "screensheet: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(sheet, nullptr, kBackground);
  int y = kGap;
  for (std::vector<Cell>& row : rows) {
    int x = kGap;
    for (Cell& c : row) {
      SDL_Rect to{x, y, c.w, rowHeight};
      if (c.shot) {
        // Linear filtering keeps the downscaled text legible.
        SDL_SoftStretchLinear(c.shot, nullptr, sheet, &to);
        SDL_FreeSurface(c.shot);
      } else {
        SDL_FillRect(sheet, &to, kMissing);
      }
      x += c.w + kGap;
    }
    y += rowHeight + kGap;
  }
  if (IMG_SavePNG(sheet, output.c_str()) != 0) {
    std::fprintf(stderr, "screensheet: cannot write %s: %s\n", output.c_str(), IMG_GetError());
    status = 1;
  }
  SDL_FreeSurface(sheet);
  return status;
}
