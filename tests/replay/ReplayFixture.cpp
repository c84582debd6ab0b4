// The replay fixture: start-up on the shipped data, opening levels, the two plays, the checks.
#include "ReplayFixture.h"

#include <algorithm>
#include <unistd.h>

#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "board/TileRules.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "flow/GameFlowManager.h"
#include "runner/Bunny.h"
#include "ui/LevelSelectionButton.h"
#include "ui/UIManager.h"

namespace replaytest {

namespace {

// Frames allowed for a level's start-up (tiles rising one by one), for one slide, and for the
// hint playback to show its next move or to end the level.
constexpr int kStartFrames = 600;
constexpr int kSlideFrames = 120;
constexpr int kHintFrames = 600;
// Frames allowed for the won sequence to reach its panel (a 3 s walk, falling tiles, the
// recording, the panel's slide), and for the runner to reach a tile in a moving level (the 6 s
// countdown, then 2 s a tile).
constexpr int kResultFrames = 900;
// The limit starts anew with each call of AwaitRunner, so it bounds a single wait and not the
// whole level.
constexpr int kRunnerFrames = 60 * 60;

// Finger travel, world units from the tile, one frame each: decides the direction after 0.3,
// then pulls the tile past the commit distance on either board size (0.5 local units are
// 0.4 world units on a 5 x 5 board).
constexpr float kPulls[] = {0.2f, 0.45f, 0.9f};
// Indexed by the side number of a stored move: 0 up, 1 right, 2 down, 3 left, with y growing
// upward. For side 1 and a tile at (2, 3), the last pull of 0.9 puts the finger at (2.9, 3).
constexpr eng::Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Level numbers count from 1 and list places from 0, so number 1 gives list[0], while 0 or size +
// 1 gives null. The pointer leads into the list itself and holds only as long as the list is not
// changed.
template <class Record>
const Record* RecordAt(const std::vector<Record>& list, int number) {
  return number >= 1 && number <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(number - 1)] : nullptr;
}

std::string StepText(const SolutionStep& s) {
  return "tile " + std::to_string(s.id) + " toward side " + std::to_string(s.move);
}

// The walk of the shared tile rules over the board as it lies now.
tiles::PathWalk WalkOfBoard(const TileGrid& grid, tiles::WalkBoard& walkBoard) {
  // The caller's board is filled, not a local one, because CheckPath needs its size afterwards to
  // turn the walk's indexes back into cells.
  walkBoard.size = grid.size();
  for (int x = 0; x < grid.size(); ++x)
    for (int y = 0; y < grid.size(); ++y) {
      const Tiles* t = grid.At(x, y);
      // A place without a tile is entered as Free, which opens no side, so the walk ends in front
      // of it.
      walkBoard.Set(tiles::IndexOfCell({x, y}, grid.size()), t ? tiles::KindFromRecord(t->id) : TileKind::Free,
                    t ? t->rotation : 0);
    }
  return tiles::WalkFromStart(walkBoard);
}

}  // namespace

// The order 0 classic, 1 yummy, 2 moving is the one the lists in LevelCount, HintCount and
// AwaitResult are indexed by. A number outside it is named here, but those functions do not check
// it.
const char* ModeName(int mode) {
  static const char* const kNames[] = {"classic", "yummy", "moving"};
  return mode >= 0 && mode < 3 ? kNames[mode] : "unknown";
}

ReplayFixture::ReplayFixture() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "lilypath-replay-" + std::to_string(::getpid()) + "-" + info->name();
  // Names of parameterized tests contain a slash, which would otherwise split the folder name into
  // nested folders.
  std::replace(name.begin(), name.end(), '/', '_');
  root = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // The shipped package: levels, hints and language tables as the game finds them installed.
  const std::string assets = std::string(LILYPATH_SOURCE_DIR) + "/assets";
  eng::Localization::Shared().Open(assets + "/lang");
  eng::files::SetPersistentDataPath(root.string());
  eng::files::SetAssetsPath(assets);

  ResetSharedRecords();

  // A fixed seed, set before the scene is built, makes what is drawn from the engine's generator
  // repeat from run to run, so a failing replay can be repeated.
  engine.random.InitState(7);
  scene = BuildMainScene(engine);
}

ReplayFixture::~ReplayFixture() {
  ResetSharedRecords();
  std::filesystem::remove_all(root);
}

// Each frame advances the game by the same kFrame and not by the clock, so the frame limits mean
// the same on a slow machine as on a fast one.
void ReplayFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame(kFrame);
}

// The condition is tested before each frame and once more at the end: one that already holds costs
// no frame, and one that comes true on the last allowed frame still counts. It may be called twice
// in a row with no frame between, so it must not change anything.
bool ReplayFixture::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit && !done(); ++i) Step();
  return done();
}

void ReplayFixture::StartGame() {
  ASSERT_TRUE(StepUntil([this] { return flow.GFM->GameStarted() && !flow.splash->activeSelf(); }, 900))
      << "the start-up did not end";
  Step(40);  // the main menu's entrance
}

int ReplayFixture::LevelCount(int mode) const {
  const std::size_t counts[] = {LevelManager::classicLevelsList.size(), LevelManager::yummyLevelsList.size(),
                                LevelManager::movingLevelsList.size()};
  return static_cast<int>(counts[mode]);
}

int ReplayFixture::HintCount(int mode) const {
  const std::size_t counts[] = {flow.HM->classicHintList.size(), flow.HM->yummyHintList.size(),
                                flow.HM->movingHintList.size()};
  return static_cast<int>(counts[mode]);
}

// Joins the stored hint and the level record of one number. A missing hint leaves the steps empty,
// which the plays report as "no stored solution". Waits stay among the steps but are left out of
// the slides: one wait followed by two slides gives three steps and slides of 2.
LevelUnderTest ReplayFixture::Describe(int mode, int number) const {
  LevelUnderTest level;
  level.mode = mode;
  level.number = number;
  const HintsManager& HM = *flow.HM;
  if (mode == kMoving) {
    if (const MovingHints* h = RecordAt(HM.movingHintList, number))
      for (const MovingMovesHistory& s : h->movingMoves) level.steps.push_back({s.IsWait(), s.id, s.move, s.numberOfMoves});
    if (const OneMovingLevel* r = RecordAt(LevelManager::movingLevelsList, number))
      level.movesForThreeMrkvas = r->movesForThreeMrkvas;
  } else {
    if (const Hints* h = RecordAt(mode == kClassic ? HM.classicHintList : HM.yummyHintList, number))
      for (const MovesHistory& m : h->moves) level.steps.push_back({false, m.id, m.move, 0});
    if (const OneClassicLevel* r = mode == kClassic ? RecordAt(LevelManager::classicLevelsList, number) : nullptr)
      level.movesForThreeMrkvas = r->movesForThreeMrkvas;
    // Yummy levels get a carrot count in place of a move target, which is why AwaitResult skips
    // the target for them.
    if (const OneYummyLevel* r = mode == kYummy ? RecordAt(LevelManager::yummyLevelsList, number) : nullptr)
      level.carrots = static_cast<int>(std::count_if(r->tiles.begin(), r->tiles.end(), [](const YummyLevelTile& t) { return t.mrkva; }));
  }
  for (const SolutionStep& s : level.steps) level.slides += s.wait ? 0 : 1;
  return level;
}

// The game counts levels from 0, so level 5 is awaited as ID 4. Matching the ID keeps the level
// that was open before from passing for the new one. The win and loss totals are noted at the end,
// so that Won and Lost count from this level's start.
bool ReplayFixture::AwaitLevelStart(int number) {
  GameManager& GM = *board.GM;
  const bool started =
      StepUntil([&] { return GM.thisLevelID == number - 1 && GM.playing && !GM.counts.overlayOn; }, kStartFrames) &&
      Settle();
  wonBefore_ = GM.counts.levelsWon;
  lostBefore_ = GM.counts.levelsFailed;
  return started;
}

int ReplayFixture::Won() const { return board.GM->counts.levelsWon - wonBefore_; }

int ReplayFixture::Lost() const { return board.GM->counts.levelsFailed - lostBefore_; }

std::string ReplayFixture::OpenFirstLevel(int mode) {
  LevelSelectionButton& button = engine.scene.Create<LevelSelectionButton>(nullptr, "LevelButton");
  button.mode = mode;
  button.id = 1;
  flow.GFM->LoadLevel(button);
  return AwaitLevelStart(1) ? "" : "the level's start-up did not end";
}

std::string ReplayFixture::OpenNextLevel() {
  // Has to be read before the load changes the ID. With level 5 open the ID is 4, and 4 + 2 gives
  // level 6, counted from 1.
  const int next = board.GM->thisLevelID + 2;
  flow.GFM->LoadNextLevel();
  return AwaitLevelStart(next) ? "" : "the level's start-up did not end";
}

eng::Vec2 ReplayFixture::Screen(eng::Vec2 world) const { return engine.camera.WorldToScreenPoint({world.x, world.y, 0}); }

bool ReplayFixture::Settle() {
  const GameManager& GM = *board.GM;
  return StepUntil([&] { return !board.swipe->ExecMoveRunning() && !GM.TileSliding(); }, kSlideFrames);
}

// True means that the gesture was made and the board came to rest, not that the tile moved: a
// blocked tile settles too. The callers therefore look at movesHistory afterwards.
bool ReplayFixture::Swipe(int gameId, int side) {
  const Tiles* tile = board.GM->FindGameObjectFromID(gameId);
  if (!tile || side < 0 || side > 3) return false;
  // Taken once, before the drag. The tile may follow the finger, so reading its position again
  // would add its own travel to each pull.
  const eng::Vec2 from = tile->position().xy();
  const eng::Vec2 d = kDirections[side];
  engine.input.FingerDown(0, Screen(from));
  Step();
  for (float pull : kPulls) {
    engine.input.FingerMove(0, Screen(from + d * pull));
    Step();
  }
  // Lifted where the last pull left it, so the release adds no travel of its own.
  engine.input.FingerUp(0, Screen(from + d * kPulls[std::size(kPulls) - 1]));
  Step();
  return Settle();
}

// A second opinion on the game's win, for yummy levels alone: the shared rules must find a path
// too, and it must pass all three carrots. It has to run before AwaitResult, because the won
// sequence lets tiles fall and the board would no longer hold the path.
std::string ReplayFixture::CheckPath(const LevelUnderTest& level) const {
  if (level.mode != kYummy) return "";
  if (level.carrots != 3) return "the record places " + std::to_string(level.carrots) + " carrots, not 3";
  const GameManager& GM = *board.GM;
  tiles::WalkBoard walkBoard;
  const tiles::PathWalk walk = WalkOfBoard(GM.gameTiles, walkBoard);
  if (!walk.reachesEnd) return "the tile rules find no path from the start where the game found one";
  int onPath = 0;
  for (int i = 0; i < walk.pathCount; ++i) {
    // The walk numbers cells from the top row down while the grid is addressed by x and y from the
    // bottom: on a 4 x 4 board index 4 is the cell (0, 2).
    const tiles::Cell c = tiles::CellOfIndex(walk.cells[static_cast<std::size_t>(i)], walkBoard.size);
    const Tiles* t = GM.gameTiles.At(c.x, c.y);
    onPath += t && t->mrkva ? 1 : 0;
  }
  return onPath == 3 ? "" : "the path passes " + std::to_string(onPath) + " of the 3 carrots";
}

// Like the other checks, gives an empty string when nothing is wrong and otherwise the reason,
// ready for a test's message.
std::string ReplayFixture::AwaitResult(const LevelUnderTest& level) {
  const GameManager& GM = *board.GM;
  if (!StepUntil([&] { return UIManager::Shown(flow.UIM->gameWon); }, kResultFrames))
    return "the won sequence did not reach the result panel";
  if (Lost() != 0) return "the level was lost";
  const int moves = static_cast<int>(GM.movesHistory.size());
  if (level.mode != kYummy && moves != level.movesForThreeMrkvas)
    return std::to_string(moves) + " moves, but three carrots are set for " + std::to_string(level.movesForThreeMrkvas);
  if (GM.collectedStars != 3) return "won with " + std::to_string(GM.collectedStars) + " carrots";
  const Save& save = SaveManager::ReturnSaveFile();
  const std::vector<OneSaveLevel>* lists[] = {&save.classicLevelsSave, &save.yummyLevelsSave, &save.movingLevelsSave};
  const std::vector<OneSaveLevel>& saved = *lists[level.mode];
  const std::size_t i = static_cast<std::size_t>(level.number - 1);
  // The size is tested first, so a save with no entry for this level is reported and not read past
  // its end.
  if (i >= saved.size() || saved[i].mrkvas != 3 || saved[i].moves != moves)
    return "the save does not hold the win with 3 carrots and " + std::to_string(moves) + " moves";
  return "";
}

bool ReplayFixture::AwaitRunner(int tile) {
  const Bunny& bunny = *board.GM->bunnyScript;
  // The runner stands in the middle of the tile, as the hint's waits leave it: the piece it
  // came from is behind it and free to move.
  return StepUntil([&] { return bunny.tileProgress > tile || (bunny.tileProgress == tile && bunny.progress >= 0.5f); },
                   kRunnerFrames);
}

// Makes the stored slides by finger and insists that the level ends neither before the last one
// nor without it. Each slide must show up in the game's own history before the next is tried, so a
// fault is reported at the move where it arose.
std::string ReplayFixture::PlaySwipes(const LevelUnderTest& level) {
  GameManager& GM = *board.GM;
  if (level.steps.empty()) return "no stored solution";
  // A mode's first level teaches with its hint, which starts by itself.
  if (GM.enabledHint) return FollowHint(level);
  // A board that is joined before the first move would let the replay succeed without testing the
  // solution.
  if (GM.PathFinder()) return "solved at the start";
  int made = 0, runnerTile = 0;
  for (const SolutionStep& s : level.steps) {
    if (Won() + Lost() != 0)
      return std::string(Won() ? "the path is complete" : "the level was lost") + " after " + std::to_string(made) +
             " of " + std::to_string(level.slides) + " moves";
    if (s.wait) {
      // The solution's waits add up to the tile the runner must have reached.
      runnerTile += s.tiles;
      if (!AwaitRunner(runnerTile)) return "the runner never reached tile " + std::to_string(runnerTile);
      continue;
    }
    if (!Swipe(s.id, s.move)) return "move " + std::to_string(made + 1) + " (" + StepText(s) + ") could not be made";
    ++made;
    // The count is compared first: made is at least 1 here, so an equal size also means that
    // back() has an entry to read.
    const bool recorded = static_cast<int>(GM.movesHistory.size()) == made && GM.movesHistory.back().id == s.id &&
                          GM.movesHistory.back().move == s.move;
    if (!recorded) return "move " + std::to_string(made) + " (" + StepText(s) + ") did not apply";
  }
  // A path completed ahead of a walking runner may be found only as the runner moves on.
  StepUntil([&] { return Won() + Lost() != 0; }, kHintFrames);
  // Running out of frames is not checked above because it ends up here, with neither a win nor a
  // loss counted.
  if (Won() != 1) return Lost() ? "the level was lost" : "the path is not complete after the last move";
  if (std::string fault = CheckPath(level); !fault.empty()) return fault;
  return AwaitResult(level);
}

std::string ReplayFixture::PlayHint(const LevelUnderTest& level) {
  if (level.steps.empty()) return "no stored solution";
  if (board.GM->PathFinder()) return "solved at the start";
  // Fills up the stock of hints so that a low count cannot stand in the way of the request.
  flow.HM->currentHintCount = flow.HM->maximumHintCount;
  flow.GFM->ShowHint();
  return FollowHint(level);
}

// Plays along with the hint by making a slide only once the hand shows that very move. PlaySwipes
// comes here too, for levels whose hint is already running.
std::string ReplayFixture::FollowHint(const LevelUnderTest& level) {
  GameManager& GM = *board.GM;
  int made = 0;
  for (const SolutionStep& s : level.steps) {
    if (s.wait) continue;  // the playback walks the runner itself
    const bool shown = StepUntil(
        [&] {
          const int id = level.mode == kMoving ? GM.movingMove.id : GM.move.id;
          const int move = level.mode == kMoving ? GM.movingMove.move : GM.move.move;
          // The end of the level stops the waiting as well, so shown can be true with no move on
          // display. That is why the win and loss counts are looked at before shown.
          return (GM.hand->activeSelf() && id == s.id && move == s.move) || Won() + Lost() != 0;
        },
        kHintFrames);
    if (Won() + Lost() != 0)
      return "the hint ended the level after " + std::to_string(made) + " of " + std::to_string(level.slides) + " moves";
    if (!shown) return "the hint never showed move " + std::to_string(made + 1) + " (" + StepText(s) + ")";
    if (!Swipe(s.id, s.move)) return "move " + std::to_string(made + 1) + " (" + StepText(s) + ") could not be made";
    ++made;
    // The count is enough here, since tile and side were matched against the displayed move before
    // the swipe.
    if (static_cast<int>(GM.movesHistory.size()) != made)
      return "the hint did not take move " + std::to_string(made) + " (" + StepText(s) + ")";
  }
  if (!StepUntil([&] { return Won() + Lost() != 0; }, kHintFrames)) return "the hint did not end the level after its last step";
  if (Won() != 1) return "the hint ended in a lost level";
  if (std::string fault = CheckPath(level); !fault.empty()) return fault;
  return AwaitResult(level);
}

}  // namespace replaytest
