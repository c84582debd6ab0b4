// [runner][screenshot] A classic level won and drawn by the headless backend with the shipped
// art: the runner waiting, mid-walk, the tiles off the path falling, the won panel. The PNG
// files land in the build folder (runner-shots/) to be looked at.
#include <SDL.h>

#include <filesystem>

#include "RunnerFixture.h"
#include "board/GameManager.h"
#include "board/Tiles.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "runner/Bunny.h"

namespace runnertest {
namespace {

class WonLevelShots : public RunnerFixture {
 protected:
  // Draws the next frame into a file of the shots folder and returns its path.
  std::string Shot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(LILYPATH_BINARY_DIR) / "runner-shots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    std::filesystem::remove(path);
    backend->ScreenshotAt(backend->frame() + 1, path);
    Step();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    return path;
  }
  // Red, green and blue of the screen where a world point shows.
  std::array<int, 3> PixelAt(eng::Vec3 world) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(backend->screen().surface(), SDL_PIXELFORMAT_RGBA32, 0);
    const eng::Vec2 at = backend->ScreenPointOf(world);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(at.y) * rgba->pitch + static_cast<int>(at.x) * 4;
    const std::array<int, 3> out{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return out;
  }
};

TEST_F(WonLevelShots, TheRunnerMidWalkTheTilesFallingAndTheWonPanel) {
  ASSERT_TRUE(backend->screen().ok());
  StartGame();
  OpenLevel(kClassic, 2);
  Step(30);
  Shot("1-waiting");

  SwipeTile(kMovableStraight, kUp);
  Bunny& bunny = runnerScript();
  StepUntil([&] { return bunny.tileProgress == 2 && bunny.progress >= 0.5f; }, 300, "the runner mid-walk");
  Shot("2-mid-walk");
  // The runner's picture is what the screen shows where it stands, a little above its feet.
  const eng::Vec3 body = bunny.position() + eng::Vec3{0, 0.6f, 0};
  const auto shown = PixelAt(body);
  bunny.bunnySprite->SetActive(false);
  backend->presentation().RenderNow();
  EXPECT_NE(PixelAt(body), shown) << "the runner is drawn mid-walk";
  bunny.bunnySprite->SetActive(true);

  const Tiles& beside = TileNumber(kBesidePath);
  // The falls are not waited for: the shot is taken while they wobble, before the panel comes.
  StepUntil([&] { return beside.localScale.x < 0.75f; }, 400, "the tiles off the path falling");
  Shot("3-tiles-falling");
  StepUntil([this] { return UIManager::Shown(flow.UIM->gameWon); }, 300, "the won panel");
  Step(30);
  Shot("4-won");
}

}  // namespace
}  // namespace runnertest
