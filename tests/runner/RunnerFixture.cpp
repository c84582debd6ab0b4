// The runner scene fixture: folders and packaged data, the scene, frames, one finger, sounds.
#include "RunnerFixture.h"

#include <stdlib.h>

#include <fstream>

#include "../board/BoardFixture.h"
#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "board/Tiles.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"

namespace runnertest {

namespace {

using boardtest::LevelLine;

// The sixteen tokens fill the board row by row from the top left, and a token's index is its tile
// number: I1* at index 6 is tile 6, at column 6 % 4 = 2 and row 3 - 6 / 4 = 2. Shifting a token
// renumbers its tile, and the header's tile constants stop matching.
const char* const kSixTiles = "S1 I1 . L1  . I0 I1* I0  . . . E2  B0* . . .";
const char* const kBlocked = "S1 I1 I0 L1  . I0 I1* I0  . . . E2  B0* . . .";
const char* const kOffBoard = "S0 I1 . L1  . I0 I1* I0  . . . E2  B0* . . .";
const char* const kAhead = "S1 I1 I1* .  . . . .  . . . E2  . . . .";
const char* const kLeftward = "E3 I1 I1 S3  . . . .  . . . .  B0* . . .";

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A level's number is its place among the lines of its mode, so the six boards of the last loop
// become moving levels 1 to 6 in that order.
std::string LevelsFile() {
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) lines.push_back(LevelLine(0, 4, kSixTiles, kMovesForThree));
  lines.push_back(LevelLine(1, 4, kSixTiles));
  lines.push_back(LevelLine(1, 4, kSixTiles, 0, 0, {1, kMovableStraight, 7}));
  lines.push_back(LevelLine(1, 4, kSixTiles, 0, 0, {kBesidePath, kShuttle}));
  lines.push_back(LevelLine(1, 4, kSixTiles, 0, 0, {kCorner}));
  for (const char* board : {kLeftward, kSixTiles, kBlocked, kOffBoard, kAhead, kLeftward})
    lines.push_back(LevelLine(2, 4, board, kMovesForThree, 6));
  return Lines(lines);
}

// The stored solutions: the straight up; the first moving level's path is complete, its hint
// a wait of two tiles; the other moving levels wait one tile, then the straight goes up.
std::string HintsFile() {
  // The counts match LevelsFile mode by mode: ten, four and six. "0060" is mode 0, tile 06, side 0
  // (up); "2421060" puts the wait 421, ending in its one tile, before the same slide.
  std::vector<std::string> lines(10, "0060");
  for (int i = 0; i < 4; ++i) lines.push_back("1060");
  lines.push_back("2422");
  for (int i = 0; i < 5; ++i) lines.push_back("2421060");
  return Lines(lines);
}

// The folder comes first because ofstream creates no directories. The unnamed stream closes with
// its statement, so the text is written out before anything reads it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

RunnerFixture::RunnerFixture() {
  std::string folder = (std::filesystem::temp_directory_path() / "lilypath-runner-XXXXXX").string();
  // mkdtemp puts the final name into the string's own buffer, so root can be set only afterwards.
  if (!::mkdtemp(folder.data())) throw std::runtime_error("no temporary folder for " + folder);
  root = folder;
  const std::filesystem::path assets = root / "assets";
  std::filesystem::create_directories(root / "data");
  std::filesystem::create_directories(assets);
  const std::filesystem::path shipped = std::filesystem::path(LILYPATH_SOURCE_DIR) / "assets";
  for (const char* folder : {"art", "fonts", "lang", "sounds"})
    std::filesystem::create_directory_symlink(shipped / folder, assets / folder);
  WriteText(assets / "data" / "BunLevels.dat", LevelsFile());
  WriteText(assets / "data" / "BunHints.dat", HintsFile());
  eng::files::SetPersistentDataPath((root / "data").string());
  eng::files::SetAssetsPath(assets.string());
  std::string error;
  EXPECT_TRUE(eng::LoadSprites(assets.string(), error)) << error;

  ResetSharedRecords();

  backend = std::make_unique<eng::HeadlessBackend>(engine);
  // A fixed seed makes the engine's random draws repeat from run to run.
  engine.random.InitState(7);
  const MainScene game = BuildMainScene(engine);
  board = game.board;
  runner = game.runner;
  flow = game.flow;
  levelButton = &engine.scene.Create<LevelSelectionButton>(game.root, "LevelButton");
}

RunnerFixture::~RunnerFixture() {
  ResetSharedRecords();
  // remove_all deletes the symlinks themselves without following them, so the shipped assets stay.
  std::filesystem::remove_all(root);
}

void RunnerFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    ASSERT_TRUE(backend->RunFrame()) << "the game ended: " << engine.quitMessage();
  }
}

// `done` is tested before each frame, so a condition that already holds costs none. A failed
// ASSERT inside Step returns only from Step, hence the check that ends the loop here.
void RunnerFixture::StepUntil(const std::function<bool()>& done, int limit, const char* what) {
  for (int i = 0; i < limit && !done(); ++i) {
    Step();
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(done()) << what << " within " << limit << " frames";
}

void RunnerFixture::StartGame() {
  StepUntil([this] { return flow.GFM->GameStarted() && !flow.splash->activeSelf(); }, 900, "start-up and splash");
  Step(40);  // the main menu's entrance
}

void RunnerFixture::OpenLevel(int mode, int number) {
  levelButton->mode = mode;
  levelButton->id = number;
  flow.GFM->LoadLevel(*levelButton);
  // The first test comes before any frame, so this wait relies on LoadLevel itself having raised
  // the overlay.
  StepUntil([this] { return !GM().counts.overlayOn; }, 300, "the level's start-up");
}

Tiles& RunnerFixture::TileNumber(int gameId) const {
  Tiles* tile = GM().FindGameObjectFromID(gameId);
  // ASSERT needs a void function; the exception fails the test instead.
  if (!tile) throw std::runtime_error("no tile " + std::to_string(gameId));
  return *tile;
}

eng::Vec2 RunnerFixture::Screen(eng::Vec2 world) const { return engine.camera.WorldToScreenPoint({world.x, world.y, 0}); }

// Each touch event gets a frame of its own, and the point is kept so that Release lifts exactly
// there.
void RunnerFixture::Finger(int phase, eng::Vec2 world) {
  finger_ = world;
  switch (phase) {
    case 0: engine.input.FingerDown(0, Screen(world)); break;
    case 1: engine.input.FingerMove(0, Screen(world)); break;
    default: engine.input.FingerUp(0, Screen(world)); break;
  }
  Step();
}

namespace {

// Indexed by kUp, kRight, kDown, kLeft, so the order must match.
constexpr eng::Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

// `from` is read once, so the targets don't drift as the tile follows the finger. With a shift of
// 0.45 the finger stops at 0.2, 0.35 and 0.8.
void RunnerFixture::HoldTile(int gameId, int side, float shift) {
  const eng::Vec2 from = TileNumber(gameId).position().xy();
  const eng::Vec2 d = kDirections[side];
  Finger(0, from);
  // The direction is decided after 0.3 of finger travel; from there the tile keeps its grip.
  for (float p : {0.2f, 0.35f, 0.35f + shift}) Finger(1, from + d * p);
}

void RunnerFixture::Release() { Finger(2, finger_); }

void RunnerFixture::SwipeTile(int gameId, int side) {
  HoldTile(gameId, side, 0.45f);  // released beyond 0.25 of pull, the move goes through
  Release();
  Settle();
}

// Each call starts with a move right: after an odd count the blank is left at (1, 0), and another
// call would push it on to (2, 0).
void RunnerFixture::ShuttleMoves(int moves) {
  for (int i = 0; i < moves; ++i) SwipeTile(kShuttle, i % 2 == 0 ? kRight : kLeft);
}

void RunnerFixture::Settle() {
  auto busy = [this] {
    return board.swipe->ExecMoveRunning() || GM().TileSliding();
  };
  StepUntil([&] { return !busy(); }, 120, "the board settling");
}

std::size_t RunnerFixture::RecordCount() const { return backend->audio().records().size(); }

// Pass a RecordCount taken before the action to hear only what followed it. Repeated clips stay in
// the list, in playing order.
std::vector<std::string> RunnerFixture::EffectsSince(std::size_t from) const {
  std::vector<std::string> out;
  const auto& records = backend->audio().records();
  for (std::size_t i = from; i < records.size(); ++i) {
    const eng::AudioRecord& r = records[i];
    if (r.action != eng::AudioRecord::Action::Play || r.channel.find("soundSource") == std::string::npos) continue;
    const std::string file = std::filesystem::path(r.clipPath).stem().string();
    out.push_back(file);
  }
  return out;
}

}  // namespace runnertest
