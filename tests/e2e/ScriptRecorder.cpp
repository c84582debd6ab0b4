// The recorder's touches go to the world exactly as the script hands them to the executable:
// an event noted for frame N is fed before frame N runs.
#include "ScriptRecorder.h"

#include <cmath>
#include <sstream>

#include "board/GameManager.h"
#include "board/Tiles.h"
#include "engine/Localization.h"
#include "engine/sdl/SdlSystem.h"

namespace e2e {
namespace {

// Finger travel from the tile, world units, one frame each: the direction is decided after
// 0.3, the tile is pulled past the commit distance on either board size.
constexpr float kPulls[] = {0.2f, 0.45f, 0.9f};
constexpr eng::Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

ScriptRecorder::ScriptRecorder(int width, int height) : world_(width, height) {
  world_.engine.random.InitState(kSeed);
  // The executable asks the system for its languages; so does the recording.
  eng::Localization::Shared().SetPreferredLocaleCodes(eng::sdl::PreferredLocales());
}

int ScriptRecorder::frame() const { return world_.backend->frame(); }

void ScriptRecorder::Step(int frames) { world_.Step(frames); }

bool ScriptRecorder::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit && !done(); ++i) Step();
  return done();
}

void ScriptRecorder::Event(const char* kind, eng::Vec2 at) {
  std::ostringstream line;
  line << frame() + 1 << ' ' << kind << ' ' << std::lround(at.x) << ' ' << std::lround(at.y);
  lines_.push_back(line.str());
}

// Touches land on whole pixels in the script; the world gets the same pixels.
void ScriptRecorder::Down(eng::Vec2 at) {
  at = {std::round(at.x), std::round(at.y)};
  Event("down", at);
  world_.backend->Down(at.x, at.y);
  Step();
}

void ScriptRecorder::Move(eng::Vec2 at) {
  at = {std::round(at.x), std::round(at.y)};
  Event("move", at);
  world_.backend->Move(at.x, at.y);
  Step();
}

void ScriptRecorder::Up(eng::Vec2 at) {
  at = {std::round(at.x), std::round(at.y)};
  Event("up", at);
  world_.backend->Up(at.x, at.y);
  Step();
}

void ScriptRecorder::Tap(const eng::Node& node) {
  const eng::Vec2 at = world_.ScreenOf(node);
  Down(at);
  Up(at);
}

void ScriptRecorder::Swipe(int gameId, int side) {
  const Tiles* tile = world_.main.board.GM->FindGameObjectFromID(gameId);
  if (!tile) {
    ADD_FAILURE() << "no tile " << gameId;
    return;
  }
  const eng::Vec3 from = tile->position();
  const eng::Vec2 d = kDirections[side];
  Down(world_.backend->ScreenPointOf(from));
  eng::Vec2 last{};
  for (float pull : kPulls) {
    last = world_.backend->ScreenPointOf({from.x + d.x * pull, from.y + d.y * pull, 0});
    Move(last);
  }
  Up(last);
}

void ScriptRecorder::Shot(const std::string& name) {
  shots_.push_back({frame() + 1, name});
  Step();
}

std::string ScriptRecorder::Script() const {
  std::string text = "# recorded by the interface's end-to-end test\n";
  for (const std::string& l : lines_) text += l + "\n";
  return text;
}

}  // namespace e2e
