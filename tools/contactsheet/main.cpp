// contactsheet: renders every sprite and clip frame of the art manifest into one PNG grid with
// its id, plus mock 4 x 4 and 5 x 5 level screens, so the collection can be judged by eye.
//
//   contactsheet <art folder> <output folder> [pixels per world unit] [first id-last id]
//
// Writes contact_sheet.png, board_4x4.png and board_5x5.png; exits non-zero when the manifest
// is bad or any sprite fails to rasterize. An id range limits the sheet to those sprites (and
// the clips that show them), for a closer look at one part of the collection.
#include "engine/Files.h"
#include "engine/SpriteManifest.h"
#include "tools/contactsheet/Canvas.h"
#include "tools/contactsheet/MockScreen.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSheetWidth = 2400;
constexpr int kPad = 10;
constexpr int kLabel = 4;        // digit block size
constexpr int kMaxPicture = 520;  // big sprites are drawn smaller to keep the sheet readable

struct Entry {
  const eng::SpriteDef* def;
  bool rowBreak;  // start a new row before this entry (a clip's first frame)
};

// Lays the entries out in rows, left to right; returns the sheet height.
int Layout(sheet::SpriteCache& cache, const std::vector<Entry>& entries, float ppu, sheet::Canvas* canvas) {
  int x = kPad, y = kPad, rowH = 0;
  for (const Entry& e : entries) {
    float p = ppu;
    const float big = std::max(e.def->width, e.def->height) * ppu;
    if (big > kMaxPicture) p = ppu * kMaxPicture / big;
    SDL_Surface* image = cache.Get(*e.def, p);
    const int w = image ? image->w : 40, h = image ? image->h : 40;
    const int cellW = std::max(w, 70), cellH = h + 7 * kLabel;
    if (x + cellW > kSheetWidth - kPad || (e.rowBreak && x > kPad)) {
      x = kPad;
      y += rowH + kPad;
      rowH = 0;
    }
    if (canvas) {
      canvas->Checker(x, y, w, h, 12);
      if (image) {
        canvas->Blit(image, x, y);
        // Mark the pivot with a small cross.
        const int cx = x + static_cast<int>(std::lround(e.def->pivotX * w));
        const int cy = y + static_cast<int>(std::lround((1 - e.def->pivotY) * h));
        canvas->Fill(cx - 4, cy, 9, 1, 0xff00ff);
        canvas->Fill(cx, cy - 4, 1, 9, 0xff00ff);
      } else {
        canvas->Fill(x, y, w, h, 0xff0000);
      }
      canvas->Number(e.def->id, x, y + h + kLabel, kLabel, 0x202020);
    }
    x += cellW + kPad;
    rowH = std::max(rowH, cellH);
  }
  return y + rowH + kPad;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contactsheet <art folder> <output folder> [pixels per world unit] [first id-last id]\n");
    return 2;
  }
  const std::string artDir = argv[1], outDir = argv[2];
  const float ppu = argc > 3 ? std::strtof(argv[3], nullptr) : 64.0f;
  if (!(ppu > 1 && ppu < 1000)) {
    std::fprintf(stderr, "contactsheet: pixels per world unit must be between 1 and 1000\n");
    return 2;
  }
  int firstId = -2147483647, lastId = 2147483647;
  if (argc > 4 && std::sscanf(argv[4], "%d-%d", &firstId, &lastId) != 2) {
    std::fprintf(stderr, "contactsheet: the id range must look like 200-299\n");
    return 2;
  }
  auto shown = [&](int id) { return id >= firstId && id <= lastId; };
  const std::string manifestPath = artDir + "/sprites.txt";
  const auto text = eng::files::ReadAllText(manifestPath);
  if (!text) {
    std::fprintf(stderr, "contactsheet: cannot read %s\n", manifestPath.c_str());
    return 1;
  }
  eng::SpriteManifest manifest;
  std::string error;
  if (!eng::ParseSpriteManifest(*text, "sprites.txt", manifest, error)) {
    std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
    return 1;
  }
  if (!eng::files::CreateDirectory(outDir)) {
    std::fprintf(stderr, "contactsheet: cannot create %s\n", outDir.c_str());
    return 1;
  }

  std::vector<Entry> entries;
  for (const eng::SpriteDef& s : manifest.sprites) {
    if (shown(s.id)) entries.push_back({&s, false});
  }
  for (const eng::ClipDef& c : manifest.clips) {
    if (!shown(c.frames.front())) continue;
    for (std::size_t i = 0; i < c.frames.size(); ++i) entries.push_back({manifest.Find(c.frames[i]), i == 0});
  }

  sheet::SpriteCache cache(artDir, manifest);
  const int height = Layout(cache, entries, ppu, nullptr);
  sheet::Canvas canvas(kSheetWidth, height, 0xf4f1ea);
  Layout(cache, entries, ppu, &canvas);
  bool ok = canvas.SavePng(outDir + "/contact_sheet.png", error);
  if (!ok) std::fprintf(stderr, "contactsheet: %s\n", error.c_str());

  for (int n : {4, 5}) {
    sheet::Canvas screen(static_cast<int>(sheet::kViewWidth * ppu), static_cast<int>(sheet::kViewHeight * ppu), 0x000000);
    sheet::DrawMockScreen(screen, cache, n, ppu);
    const std::string name = outDir + "/board_" + std::to_string(n) + "x" + std::to_string(n) + ".png";
    if (!screen.SavePng(name, error)) {
      std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
      ok = false;
    }
  }
  if (!cache.Errors().empty()) {
    std::fprintf(stderr, "contactsheet: problems:\n%s", cache.Errors().c_str());
    ok = false;
  }
  std::printf("contactsheet: %zu sprites, %zu clips at %g px per unit -> %s\n", manifest.sprites.size(),
              manifest.clips.size(), ppu, outDir.c_str());
  return ok ? 0 : 1;
}
