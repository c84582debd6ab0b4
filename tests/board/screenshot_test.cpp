// [board][screenshot] A 4 x 4 and a 5 x 5 board drawn by the headless backend with the
// shipped art once their tiles have risen, saved as PNG files in the build folder to look at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "BoardFixture.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/SpriteCollection.h"
#include "engine/headless/HeadlessBackend.h"

namespace boardtest {
namespace {

// One board to draw. The first six characters of file name the test case, so they must differ
// between entries and be letters or digits.
struct Shot {
  const char* file;
  int mode;
  int size;
  const char* cells;
  std::vector<int> carrots;
};

// Cells run row by row from the top, so a 4 x 4 board needs 16 entries and a 5 x 5 needs 25; a dot
// is water and a star marks a movable tile.
const Shot kShots[] = {
    {"board4.png", 0, 4, "S1 I1* L1 .  . B2* I0 .  L3* I1 L2* E2  . B0 . I1*", {}},
    {"board5.png", 1, 5, "L0 I1* I1 L1* .  I0 . B1 I0 E0  L3 I1* L2 L3* I1  . B2* I0* B0 .  S0 . L3 I1* L2*", {1, 8, 12}},
};

// Red, green and blue of one pixel.
std::array<int, 3> PixelAt(SDL_Surface* surface, eng::Vec2 at) {
  // RGBA32 puts the bytes in red, green, blue, alpha order on any machine, whatever format the
  // screen has. The converted copy belongs to this function, so the bytes are read out before it
  // is freed.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are stepped by pitch because they may be padded: pixel (10, 2) starts at 2 * pitch + 40.
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(at.y) * rgba->pitch + static_cast<int>(at.x) * 4;
  const std::array<int, 3> out{p[0], p[1], p[2]};
  SDL_FreeSurface(rgba);
  return out;
}

class BoardScreenshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(BoardScreenshotTest, TilesStandInTheirCellsAfterRising) {
  const Shot& s = GetParam();
  eng::files::SetAssetsPath(std::string(LILYPATH_SOURCE_DIR) + "/assets");
  std::string error;
  ASSERT_TRUE(eng::LoadSprites(eng::files::AssetsPath(), error)) << error;
  const std::filesystem::path folder = std::filesystem::path(LILYPATH_BINARY_DIR) / "board-shots";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / s.file).string();
  // A picture left by an earlier run would satisfy the existence check below.
  std::filesystem::remove(path);

  eng::Engine engine;
  eng::HeadlessBackend backend(engine);
  // A fixed seed repeats the same draws from the engine's generator in each run.
  engine.random.InitState(3);
  BoardScene board = BuildBoardScene(engine.scene, nullptr);
  engine.scene.FinishLoading();
  // The save and the level lists are static and outlive a test, so they are reset here and the
  // lists emptied again at the end.
  SaveManager::ReturnSaveFile() = Save{};
  auto& yummy = LevelManager::yummyLevelsList;
  auto& classic = LevelManager::classicLevelsList;
  yummy.clear();
  classic.clear();
  const std::string line = LevelLine(s.mode, s.size, s.cells, 5, 0, s.carrots);
  if (s.mode == 1) yummy.emplace_back(line);
  else classic.emplace_back(line);

  board.GM->InitiateLevel(s.mode, 1);
  // The limit of 200 frames keeps an overlay that stays on from hanging the test.
  for (int i = 0; i < 200 && board.GM->counts.overlayOn; ++i) backend.RunFrame();
  backend.RunFrames(10);
  for (int x = 0; x < s.size; ++x)
    for (int y = 0; y < s.size; ++y)
      if (const Tiles* t = board.GM->gameTiles.At(x, y)) {
        EXPECT_FLOAT_EQ(t->localScale.x, 1) << "tile in " << x << "," << y << " has not risen";
      }
  // The shot is requested for the coming frame, so this must precede the RunFrame that draws it.
  backend.ScreenshotAt(backend.frame() + 1, path);
  backend.RunFrame();
  EXPECT_TRUE(std::filesystem::exists(path));

  // The start tile's picture is what the screen shows at its cell: hiding it changes the pixel.
  const eng::Vec2 at = backend.ScreenPointOf(board.start->position());
  const auto shown = PixelAt(backend.screen().surface(), at);
  board.start->thisSprite->SetActive(false);
  backend.presentation().RenderNow();
  EXPECT_NE(PixelAt(backend.screen().surface(), at), shown);
  board.start->thisSprite->SetActive(true);
  classic.clear();
  yummy.clear();
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardScreenshotTest, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 6); });

}  // namespace
}  // namespace boardtest
