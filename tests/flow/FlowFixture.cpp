// The flow scene fixture: folders, packaged data, scene, frames, finger, back key, files.
#include "FlowFixture.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "board/Tiles.h"
#include "data/LevelManager.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/Log.h"

namespace flowtest {

namespace {

// A 4 x 4 board in tile order (top row first): the start (0, 3) opens right, the end (3, 3)
// opens left; straight pieces at (1, 2) and (2, 1) (tiles 5 and 10) close the gap by going
// up: 5 once, 10 twice.
const char* const kClassicTiles = "210000000310" "000411000000" "000000411000" "000000000000";
// The moving board, 5 x 5: along the top row the start, a fixed straight, two gaps and the end;
// straight pieces below the gaps (tiles 7 and 8) fill them by one move up each.
const char* const kMovingTiles =
    "210410000000310" "000000411411000" "000000000000000" "000000000000000" "000000000000000";

// Each copy ends in its own newline, so n copies give n complete lines; an n of 0 gives an empty
// string.
std::string Repeat(const std::string& line, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += line + "\n";
  return out;
}

// The parent folders are made first because an ofstream does not create them. The stream is a
// temporary that closes at the end of its statement, so the text is written out before the
// function returns. Binary mode keeps line ends and encoded save bytes unchanged, and an existing
// file is replaced.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// The lines stand in the order classic, yummy, moving: 20 + 3 + 3 = 26. HintsFile uses the same
// order and counts, and NewSave sizes its lists to match, so a change to one count has to be made
// in all three.
std::string LevelsFile() {
  // Classic: three carrots up to 3 moves; yummy: carrots on tiles 5 and 10; moving: 3 moves.
  return Repeat(std::string("04030600") + kClassicTiles, 20) + Repeat(std::string("14051099") + "00" + kClassicTiles, 3) +
         Repeat(std::string("25030606") + kMovingTiles, 3);
}

std::string HintsFile() { return Repeat("0050100100", 20) + Repeat("1050100100", 3) + Repeat("2070422080", 3); }

// Prepares folders, packaged files and cleared static data before the scene is built, but runs no
// frame. A test can therefore still write a save, a preference or a threshold before it calls
// StartGame.
FlowFixture::FlowFixture() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id separates test processes running side by side, and the suite and test names
  // separate the tests within one process.
  std::string name = "lilypath-flow-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
  for (char& c : name) {
    // Names of parameterised tests contain slashes, which would turn the one folder name into
    // nested folders.
    if (c == '/') c = '_';
  }
  root = std::filesystem::temp_directory_path() / name;
  // Process ids are reused, so a folder left by an interrupted run could otherwise bring an old
  // save into this test.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data");
  // The language tables are process-wide and stay open from test to test: open the shipped
  // ones, which outlive every test's folders.
  eng::Localization::Shared().Open(std::string(LILYPATH_SOURCE_DIR) + "/assets/lang");
  eng::files::SetPersistentDataPath((root / "data").string());
  eng::files::SetAssetsPath((root / "assets").string());
  Package("BunLevels.dat", LevelsFile());
  Package("BunHints.dat", HintsFile());

  // The level lists and the save record are static and outlive the fixture; without clearing them
  // a test would start with what an earlier one in the same process left behind.
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
  SaveManager::ReturnSaveFile() = Save();
  // Registered before the scene is built, so messages logged during building are collected too.
  // The lambda holds this, so it must be removed before the fixture goes away.
  listener_ = eng::AddLogListener([this](const std::string& m, const std::string&) { log.push_back(m); });

  // A fixed seed makes the engine's random sequence the same on each run.
  engine.random.InitState(7);
  gameParent = &engine.scene.Create<eng::Node>(nullptr, "GameParent");
  // The runner and the flow both take the finished board, so the board has to be built first.
  board = BuildBoardScene(engine.scene, gameParent);
  runner = BuildRunnerScene(engine.scene, board);
  flow = BuildFlowScene(engine.scene, gameParent, board);
  engine.scene.FinishLoading();
}

// The listener goes first: log is declared after engine and so is destroyed before it, and a
// message logged while the engine is torn down would otherwise be pushed into a dead vector.
FlowFixture::~FlowFixture() {
  eng::RemoveLogListener(listener_);
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
  SaveManager::ReturnSaveFile() = Save();
  std::filesystem::remove_all(root);
}

void FlowFixture::Package(const std::string& file, const std::string& content) const {
  WriteText(root / "assets" / "data" / file, content);
}

std::filesystem::path FlowFixture::Working(const std::string& file) const { return root / "data" / "localFiles" / file; }

// A file that cannot be opened yields no characters, so the result is an empty string and not an
// error.
std::string FlowFixture::ReadWorking(const std::string& file) const {
  std::ifstream in(Working(file), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads and decodes the file anew on each call, so it shows what was really written and not the
// record in memory. The span only borrows the bytes, which stay alive until decoding is done.
Save FlowFixture::SaveOnDisk() const {
  const std::string bytes = ReadWorking("bunny_save.dat");
  return nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The loop clears the lock of entries 0 to openClassic - 1 without a bounds check, so openClassic
// must not exceed 20. With 20 the whole classic list is open; the yummy and moving entries stay as
// they were created.
Save NewSave(int hints, int openClassic) {
  Save s;
  s.CreateClassicList(20);
  s.CreateYummyList(3);
  s.CreateMovingList(3);
  s.numberOfHints = hints;
  s.nextClassicLevel = openClassic;
  for (int i = 0; i < openClassic; ++i) s.classicLevelsSave[static_cast<std::size_t>(i)].locked = 0;
  return s;
}

void FlowFixture::MarkStartedBefore() {
  engine.prefs.Set("firstRunOfTheGame", 0);
  engine.prefs.Flush();
}

void FlowFixture::WriteSave(const Save& save) const {
  const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(save);
  WriteText(Working("bunny_save.dat"), std::string(bytes.begin(), bytes.end()));
}

// The "=" is part of the comparison, so a key that merely begins another key does not match it:
// "hint" does not find "hints=3". The first match wins, and its value must start with an integer
// or std::stoi throws.
int FlowFixture::StoredPref(const std::string& key) const {
  std::ifstream in(root / "data" / eng::Prefs::kFileName);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(key + "=")) return std::stoi(line.substr(key.size() + 1));
  }
  return -99;
}

void FlowFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame(kFrame);
}

// The condition is tested before each frame, so one that already holds costs no frames. A failed
// ASSERT leaves this function but not its caller: the test body runs on after a timeout, and later
// failures may just follow from the first.
void FlowFixture::StepUntil(const std::function<bool()>& done, int limit, const char* what) {
  for (int i = 0; i < limit && !done(); ++i) Step();
  ASSERT_TRUE(done()) << what << " within " << limit << " frames";
}

void FlowFixture::StartGame() {
  StepUntil([this] { return flow.GFM->GameStarted() && !flow.splash->activeSelf(); }, 600, "start-up and splash");
  Step(40);  // the main menu's entrance
}

// Hands LoadLevel a button made for this call instead of tapping one on a page, so any level can
// be opened from wherever the test stands. The number counts from 1.
void FlowFixture::OpenLevel(int mode, int number) {
  LevelSelectionButton& button = engine.scene.Create<LevelSelectionButton>(nullptr, "LevelButton");
  button.mode = mode;
  button.id = number;
  flow.GFM->LoadLevel(button);
  StepUntil([this] { return !board.GM->counts.overlayOn; }, 300, "the level's start-up");
  Settle();
}

// Waits until no move is being executed and no tile slides, then runs two more frames for whatever
// follows the end of the move.
void FlowFixture::Settle() {
  auto busy = [this] {
    return board.swipe->ExecMoveRunning() || board.GM->TileSliding();
  };
  StepUntil([&] { return !busy(); }, 120, "the board settling");
  Step(2);
}

void FlowFixture::AwaitWonPanel() {
  const UIManager& UIM = *flow.UIM;
  StepUntil([&] { return UIManager::Shown(UIM.gameWon) && !UIM.buttonsBlocker->activeSelf(); }, 900,
            "the won panel");
}

eng::Vec2 FlowFixture::Screen(eng::Vec2 world) const { return engine.camera.WorldToScreenPoint({world.x, world.y, 0}); }

// Each phase gets a frame of its own, so the scene sees press, drag and release one after the
// other. A phase other than 0 or 1 lifts the finger.
void FlowFixture::Finger(int phase, eng::Vec2 world) {
  switch (phase) {
    case 0: engine.input.FingerDown(0, Screen(world)); break;
    case 1: engine.input.FingerMove(0, Screen(world)); break;
    default: engine.input.FingerUp(0, Screen(world)); break;
  }
  Step();
}

// The position is read once, so press and release land on the same point even if the button moves
// in the frame between them. A tap takes two frames.
void FlowFixture::Tap(const eng::Button* button) {
  ASSERT_NE(button, nullptr);
  const eng::Vec2 at = button->position().xy();
  Finger(0, at);
  Finger(2, at);
}

void FlowFixture::Back() {
  engine.input.PressBack();
  Step();
}

void FlowFixture::SwipeTile(int gameId, int side) {
  const Tiles* tile = board.GM->FindGameObjectFromID(gameId);
  ASSERT_NE(tile, nullptr) << "no tile " << gameId;
  static constexpr eng::Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  const eng::Vec2 from = tile->position().xy();
  const eng::Vec2 d = kDirections[side];
  Finger(0, from);
  for (float pull : {0.2f, 0.45f, 0.8f}) Finger(1, from + d * pull);
  Finger(2, from + d * 0.8f);
  Settle();
}

bool FlowFixture::Logged(const std::string& prefix) const { return CountLogged(prefix) > 0; }

// Counts from the fixture's construction on, as the log is not emptied in between.
int FlowFixture::CountLogged(const std::string& prefix) const {
  int n = 0;
  for (const std::string& l : log) n += l.starts_with(prefix) ? 1 : 0;
  return n;
}

}  // namespace flowtest
