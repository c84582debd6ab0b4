// The play fixture's start-up, fingers and invariant checks.
#include "PlayFixture.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SingleLevel.h"
#include "data/SaveManager.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/TextMesh.h"
#include "flow/GameFlowManager.h"
#include "sound/AudioManager.h"
#include "ui/LevelSelectionButton.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// Indexed by side: 0 is +y, 1 is +x, 2 is -y, 3 is -x. Swipe and HoldDrag scale the chosen entry
// by a pull distance, so a side outside 0 to 3 would read past the table.
constexpr eng::Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// Finger travel from the tile, world units, one frame each: the direction is decided after
// 0.3; past the commit distance on either board size at the last.
constexpr float kPulls[] = {0.2f, 0.45f, 0.9f};

// A null node counts as inactive, which lets the checks ask about optional interface nodes
// directly.
bool Active(const eng::Node* n) { return n && n->activeInHierarchy(); }

int SavedCarrots(const Save& save) { return save.totalClassicMrkvas + save.totalYummyMrkvas + save.totalMovingMrkvas; }

// Modes other than classic and yummy fall through to the moving list. The reference points into
// the given save and lives no longer than it does.
const std::vector<OneSaveLevel>& SavedLevels(const Save& save, int mode) {
  return mode == kClassic ? save.classicLevelsSave : mode == kYummy ? save.yummyLevelsSave : save.movingLevelsSave;
}

}  // namespace

// --- invariants ---------------------------------------------------------------------------------

Invariants::Invariants(eng::Engine& engine, eng::HeadlessBackend& backend, MainScene& scene)
    : engine_(engine), backend_(backend), scene_(scene) {}

// CheckMoves has to run before CheckProgress, because it stores the win count of a fresh board
// that the progress check compares against.
std::vector<std::string> Invariants::Check() {
  std::vector<std::string> out;
  const GameManager& GM = *scene_.board.GM;
  const SwipeManager& swipe = *scene_.board.swipe;
  // During a drag or slide a tile's position, the grid and the history may rightly disagree, so
  // comparisons between them wait for this flag.
  const bool settled = !GM.TileSliding() && !swipe.ExecMoveRunning() && !swipe.check && !swipe.moving;
  CheckTiles(out, settled);
  CheckMoves(out, settled);
  CheckScreens(out);
  CheckProgress(out);
  for (const std::string& line : pendingLog_) {
    // Leaving off the first letter matches both "Exception" and "exception".
    if (line.find("couldn't be started") != std::string::npos || line.find("xception") != std::string::npos)
      out.push_back("logged: " + line);
  }
  // Each logged line is judged in one check only, otherwise it would be reported again on every
  // later frame.
  pendingLog_.clear();
  return out;
}

// The search for duplicates runs on every frame, even in the middle of a slide. Only the
// comparison of a tile's position with its grid cell needs a settled board in play.
void Invariants::CheckTiles(std::vector<std::string>& out, bool settled) {
  const GameManager& GM = *scene_.board.GM;
  const TileGrid& grid = GM.gameTiles;
  std::vector<const Tiles*> seen;
  for (int x = 0; x < grid.size(); ++x)
    for (int y = 0; y < grid.size(); ++y) {
      const Tiles* t = grid.At(x, y);
      if (!t) continue;
      // Tiles are compared by pointer, so this finds one object held by two cells, not two tiles
      // sharing an id.
      if (std::find(seen.begin(), seen.end(), t) != seen.end())
        out.push_back("tile " + std::to_string(t->gameId) + " in two cells of the grid");
      seen.push_back(t);
      if (settled && GM.playing && Active(t)) {
        const tiles::Cell c = t->CurrentCell();
        if (c.x != x || c.y != y)
          out.push_back("tile " + std::to_string(t->gameId) + " stands in cell " + std::to_string(c.x) + "," +
                        std::to_string(c.y) + " but the grid has it in " + std::to_string(x) + "," + std::to_string(y));
      }
    }
}

// Proves the history against the board: the layout seen while the history was empty is kept, and
// replaying the recorded moves on it must give the present grid.
void Invariants::CheckMoves(std::vector<std::string>& out, bool settled) {
  const GameManager& GM = *scene_.board.GM;
  // Once a level is won it is no longer playing, so the baseline and its win count stay as they
  // were before the win, which CheckProgress relies on.
  if (!settled || !GM.playing) return;
  const TileGrid& grid = GM.gameTiles;
  std::map<int, tiles::Cell> now;
  for (int x = 0; x < grid.size(); ++x)
    for (int y = 0; y < grid.size(); ++y)
      if (const Tiles* t = grid.At(x, y)) now[t->gameId] = {x, y};
  // An empty history, after opening, restarting or undoing the last move, makes the grid as it
  // lies the new starting layout.
  if (GM.movesHistory.empty()) {
    built_ = now;
    haveBuilt_ = true;
    winsAtBuild_ = GM.counts.levelsWon;
  } else if (haveBuilt_) {
    // Works on a copy, since the starting layout is needed again on the next frame.
    std::map<int, tiles::Cell> replayed = built_;
    for (const MovesHistory& m : GM.movesHistory) {
      auto it = replayed.find(m.id);
      if (it == replayed.end()) {
        out.push_back("the history moves tile " + std::to_string(m.id) + ", which the board never had");
        return;
      }
      // Moves apply in order, each from the cell the previous one left the tile in, so a tile
      // moved twice travels two steps.
      it->second = tiles::Neighbour(it->second, m.move);
    }
    // Whole maps are compared, so a tile that vanished from the grid or appeared in it is reported
    // as well as one in the wrong cell.
    if (replayed != now) out.push_back("the moves history does not give the board as it lies");
  }
  const UIManager& UIM = *scene_.flow.UIM;
  // The yummy mode is exempt. In the others the text must equal the history's length exactly, so
  // three moves must show "3".
  if (GM.typeOfThisLevel != kYummy && UIM.movesCountText && Active(UIM.gameUI) &&
      UIM.movesCountText->text != std::to_string(GM.movesHistory.size()))
    out.push_back("the counter shows " + UIM.movesCountText->text + " for " + std::to_string(GM.movesHistory.size()) +
                  " moves");
}

void Invariants::CheckScreens(std::vector<std::string>& out) {
  const GameManager& GM = *scene_.board.GM;
  const UIManager& UIM = *scene_.flow.UIM;
  // The panel is as large as the screen (11.25 x 20 interface units): it covers part of the
  // board unless it lies a whole screen away.
  const eng::Vec3 panel = UIM.gameWon ? UIM.gameWon->localPosition : eng::Vec3{0, 25, 0};
  const bool onScreen = std::abs(panel.x) < 11.25f && std::abs(panel.y) < 20;
  if (onScreen && Active(UIM.gameWon) && GM.playing) out.push_back("a result panel over a board in play");
  const bool onGameScreen = Active(UIM.gameUI);
  const AudioManager& AM = *scene_.flow.AM;
  if (!onGameScreen && AM.bunnySoundSource && AM.bunnySoundSource->IsPlaying())
    out.push_back("footsteps play off the game screen");
  for (const eng::AudioChannel* channel : {AM.soundSource1, AM.soundSource2, AM.soundSource3}) {
    // The clip's path is the only sign of which sound a channel plays, and it is looked up only
    // for a channel that is playing.
    const bool slide = channel && channel->IsPlaying() &&
                       backend_.audio().ClipPath(channel->clip()).find("slide") != std::string::npos;
    if (slide && !onGameScreen) out.push_back("a slide sound plays off the game screen");
  }
}

void Invariants::CheckProgress(std::vector<std::string>& out) {
  const GameManager& GM = *scene_.board.GM;
  const Save& save = SaveManager::ReturnSaveFile();
  const int carrots = SavedCarrots(save);
  // A negative stored total means there is no earlier frame to compare with. After that, a rise
  // needs a win counted since the board was last fresh.
  if (savedCarrots_ >= 0 && carrots > savedCarrots_ && GM.counts.levelsWon == winsAtBuild_)
    out.push_back("the save gained carrots in an attempt that was never won");
  // Updated on every check, so one unearned gain is reported once rather than on each following
  // frame.
  savedCarrots_ = carrots;
  const UIManager& UIM = *scene_.flow.UIM;
  // Requiring a win since the baseline keeps a panel left from an earlier attempt out of the
  // comparison.
  if (UIManager::Shown(UIM.gameWon) && GM.counts.levelsWon > winsAtBuild_ && GM.collectedStars > 0) {
    const std::vector<OneSaveLevel>& levels = SavedLevels(save, GM.typeOfThisLevel);
    const std::size_t i = static_cast<std::size_t>(GM.thisLevelID);
    // The save may hold more than the panel shows, from a better earlier attempt, so only less is
    // wrong. A daily's id of -1 turns into a huge index and fails the bounds test, which skips
    // this check.
    if (i < levels.size() && levels[i].mrkvas < GM.collectedStars)
      out.push_back("the won panel shows " + std::to_string(GM.collectedStars) + " carrots, the save holds " +
                    std::to_string(levels[i].mrkvas));
    // A daily of today keeps its carrots in the daily progress.
    const GameFlowManager& GFM = *scene_.flow.GFM;
    const DailyProgress& daily = GFM.dailyProgress;
    const std::size_t mode = static_cast<std::size_t>(GM.typeOfThisLevel);
    // A daily whose day is no longer today is left out of the comparison below.
    const bool today = GFM.DailyDay() == levelgen::DayNumber(GFM.Today());
    if (GM.single && today && (daily.wonDay[mode] != GFM.DailyDay() || daily.carrots[mode] < GM.collectedStars))
      out.push_back("the won panel of the daily shows " + std::to_string(GM.collectedStars) +
                    " carrots the daily progress does not hold");
  }
}

// --- the fixture --------------------------------------------------------------------------------

PlayFixture::PlayFixture() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process id and test name together keep tests running in parallel out of each other's save
  // folders.
  std::string name = "lilypath-play-" + std::to_string(::getpid()) + "-" + info->name();
  // Parameterised test names contain slashes, which would otherwise become nested folders.
  std::replace(name.begin(), name.end(), '/', '_');
  root = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  const std::string assets = std::string(LILYPATH_SOURCE_DIR) + "/assets";
  eng::Localization::Shared().Open(assets + "/lang");
  eng::files::SetPersistentDataPath(root.string());
  eng::files::SetAssetsPath(assets);
  ResetSharedRecords();
  // A fixed seed makes the engine's random choices repeat from run to run.
  engine.random.InitState(7);
  scene = BuildMainScene(engine);
  GM = scene.board.GM;
  GFM = scene.flow.GFM;
  UIM = scene.flow.UIM;
  swipe = scene.board.swipe;
  invariants_ = new Invariants(engine, backend, scene);
  // Added after the scene is built, so messages logged during the build are not in the log. The
  // lambda uses this fixture and its invariants, so it must be removed before either goes.
  listener_ = eng::AddLogListener([this](const std::string& message, const std::string&) {
    log.push_back(message);
    invariants_->Logged(message);
  });
}

PlayFixture::~PlayFixture() {
  // The listener goes first, because a message logged after the delete would reach a destroyed
  // object.
  eng::RemoveLogListener(listener_);
  delete invariants_;
  ResetSharedRecords();
  std::filesystem::remove_all(root);
}

void PlayFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    backend.RunFrame();
    ++framesChecked;
    for (const std::string& v : invariants_->Check())
      violations.push_back(context + "frame " + std::to_string(backend.frame()) + ": " + v);
  }
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last frame allowed.
bool PlayFixture::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit && !done(); ++i) Step();
  return done();
}

bool PlayFixture::Settle() {
  return StepUntil([&] { return !swipe->ExecMoveRunning() && !GM->TileSliding(); }, 120);
}

// A failed assertion returns from this function only. The test is marked failed, but the caller
// carries on.
void PlayFixture::StartGame() {
  ASSERT_TRUE(StepUntil([this] { return GFM->GameStarted() && !scene.flow.splash->activeSelf(); }, 900));
  Step(40);
}

// Levels are numbered from 1 here and from 0 in the game: opening number 2 waits for thisLevelID
// 1. False means the level was not playable, or its board not settled, within the frame limits.
bool PlayFixture::OpenLevel(int mode, int number) {
  // From a level, as a player does: back to its selection page first.
  if (Active(UIM->gameUI)) {
    GM->HideHint();
    GFM->ShowLevelsMenu();
    Step(30);
  }
  // LoadLevel takes its mode and number from a selection button, so one is made just to carry
  // them.
  LevelSelectionButton& button = engine.scene.Create<LevelSelectionButton>(nullptr, "LevelButton");
  button.mode = mode;
  button.id = number;
  GFM->LoadLevel(button);
  return StepUntil([&] { return GM->thisLevelID == number - 1 && GM->playing && !GM->counts.overlayOn; }, 600) &&
         Settle();
}

// Plays back the touches recorded for one frame, in their recorded order. Kinds 0, 1 and 2 are
// down, move and up, as Down, MoveTo and Up write them.
void PlayFixture::Feed(const std::vector<Touch>& play, int frame) {
  for (const Touch& t : play) {
    if (t.frame != frame) continue;
    const eng::Vec2 p = backend.ScreenPointOf({t.world.x, t.world.y, 0});
    if (t.kind == 0) backend.Down(p.x, p.y, t.finger);
    if (t.kind == 1) backend.Move(p.x, p.y, t.finger);
    if (t.kind == 2) backend.Up(p.x, p.y, t.finger);
  }
}

void PlayFixture::Down(eng::Vec2 world, int finger) {
  // The world point is recorded, not the screen point, and the frame counts from the start of the
  // recording. Feed converts to screen points again when it plays the touch.
  if (recording) recorded.push_back({backend.frame() - recordFrom, 0, finger, world});
  const eng::Vec2 p = backend.ScreenPointOf({world.x, world.y, 0});
  backend.Down(p.x, p.y, finger);
}

void PlayFixture::MoveTo(eng::Vec2 world, int finger) {
  if (recording) recorded.push_back({backend.frame() - recordFrom, 1, finger, world});
  const eng::Vec2 p = backend.ScreenPointOf({world.x, world.y, 0});
  backend.Move(p.x, p.y, finger);
}

void PlayFixture::Up(eng::Vec2 world, int finger) {
  if (recording) recorded.push_back({backend.frame() - recordFrom, 2, finger, world});
  const eng::Vec2 p = backend.ScreenPointOf({world.x, world.y, 0});
  backend.Up(p.x, p.y, finger);
}

eng::Vec2 PlayFixture::Centre(const eng::Button* button) {
  return button->TransformPoint({button->center.x, button->center.y, 0}).xy();
}

// Press and release fall on separate frames, so a tap takes two checked frames.
void PlayFixture::Tap(const eng::Button* button, int finger) {
  ASSERT_NE(button, nullptr);
  Down(Centre(button), finger);
  Step();
  Up(Centre(button), finger);
  Step();
}

// Drags a tile over five frames: press, three pulls, release. From x 1 towards side 1 the finger
// passes 1.2, 1.45 and 1.9. True means the board came to rest, not that the tile moved; callers
// who need that look at the history.
bool PlayFixture::Swipe(int gameId, int side, int finger) {
  const Tiles* tile = GM->FindGameObjectFromID(gameId);
  if (!tile || side < 0 || side > 3) return false;
  const eng::Vec2 from = tile->position().xy();
  const eng::Vec2 d = kDirections[side];
  Down(from, finger);
  Step();
  for (float pull : kPulls) {
    MoveTo(from + d * pull, finger);
    Step();
  }
  Up(from + d * kPulls[std::size(kPulls) - 1], finger);
  Step();
  return Settle();
}

// Leaves the finger down and returns its last point, so the caller can carry on the drag and must
// lift the finger itself. The first pull of 0.35 is already past the 0.3 at which the direction is
// decided. The side is not checked and must be 0 to 3.
eng::Vec2 PlayFixture::HoldDrag(int gameId, int side, int finger) {
  const Tiles* tile = GM->FindGameObjectFromID(gameId);
  if (!tile) return {};
  const eng::Vec2 from = tile->position().xy();
  const eng::Vec2 d = kDirections[side];
  Down(from, finger);
  Step();
  for (float pull : {0.35f, 0.55f}) {
    MoveTo(from + d * pull, finger);
    Step();
  }
  return from + d * 0.55f;
}

// Gives the level's stored hint as pairs of tile id and side, ready for Swipe. Waits in a moving
// hint are left out, as they are no swipe. The result is empty when the level has no hint, so
// callers check the size before taking an element.
std::vector<std::pair<int, int>> PlayFixture::Solution() const {
  std::vector<std::pair<int, int>> out;
  const HintsManager& HM = *scene.flow.HM;
  const std::size_t i = static_cast<std::size_t>(GM->thisLevelID);
  // A daily carries its own solution.
  const MovingHints* moving = GM->single ? &GM->single->movingHint
                              : i < HM.movingHintList.size() ? &HM.movingHintList[i] : nullptr;
  const std::vector<Hints>& list = GM->typeOfThisLevel == kClassic ? HM.classicHintList : HM.yummyHintList;
  const Hints* hint = GM->single ? &GM->single->hint : i < list.size() ? &list[i] : nullptr;
  if (GM->typeOfThisLevel == kMoving) {
    if (moving)
      for (const MovingMovesHistory& s : moving->movingMoves)
        if (!s.IsWait()) out.emplace_back(s.id, s.move);
  } else if (hint) {
    for (const MovesHistory& m : hint->moves) out.emplace_back(m.id, m.move);
  }
  return out;
}

// The search starts at index 1, so level 1 is never chosen, and a match at index 4 returns level
// 5. Level 2 is the fallback when none has enough moves. Modes other than classic search the yummy
// list.
int PlayFixture::LevelWithMoves(int mode, std::size_t moves) const {
  const HintsManager& HM = *scene.flow.HM;
  const std::vector<Hints>& list = mode == kClassic ? HM.classicHintList : HM.yummyHintList;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i].moves.size() >= moves) return static_cast<int>(i) + 1;
  return 2;
}

// Searches like LevelWithMoves, and also falls back to level 2, in which case the level returned
// need not contain a wait.
int PlayFixture::MovingLevelWithWait() const {
  const std::vector<MovingHints>& list = scene.flow.HM->movingHintList;
  for (std::size_t i = 1; i < list.size(); ++i)
    for (const MovingMovesHistory& s : list[i].movingMoves)
      if (s.IsWait()) return static_cast<int>(i) + 1;
  return 2;
}

// Counts messages containing the text, so a message that holds it twice counts once.
int PlayFixture::CountLogged(const std::string& text) const {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace playtest
