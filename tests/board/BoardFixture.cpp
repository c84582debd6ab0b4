// The board test fixture: scene, level notation, frames, one finger, invariants.
#include "BoardFixture.h"

#include <cmath>
#include <sstream>

namespace boardtest {

namespace {

// The digit is the first of the three written for a cell. Any letter outside the notation gives 0,
// the same digit a free cell has, so a mistyped kind silently leaves a gap on the board.
int KindDigit(char letter) {
  switch (letter) {
    case 'B': return 1;
    case 'S': return 2;
    case 'E': return 3;
    case 'I': return 4;
    case 'L': return 5;
    default: return 0;
  }
}

// Holds for 0 to 99 only, because each part becomes a single character: 7 gives "07", while 100
// would start with the character after '9'.
std::string TwoDigits(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

// Ties a pool's counter to the grid. The first currID pieces must be active and the rest inactive,
// so a piece that leaves the board without its pool being told shows up here.
template <class Pool>
void CheckPool(const Pool& pool, const TileGrid& grid, TileKind kind) {
  int onBoard = 0;
  for (int x = 0; x < grid.size(); ++x)
    for (int y = 0; y < grid.size(); ++y)
      if (const Tiles* t = grid.At(x, y); t && t->id == static_cast<int>(kind)) ++onBoard;
  EXPECT_EQ(pool.currID, onBoard) << "pool of kind " << static_cast<int>(kind);
  const auto& pieces = pool.pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i)
    EXPECT_EQ(pieces[i]->activeSelf(), static_cast<int>(i) < pool.currID) << "piece " << pieces[i]->name();
}

}  // namespace

// Each token becomes three digits: kind, rotation, movable. "L0*" gives "501", "I1" gives "410"
// and "." gives "000". A missing rotation counts as 0, and the star is seen only as the third
// character, so "L*" would not mark a movable piece.
std::string TileGroups(const std::string& cells) {
  std::istringstream in(cells);
  std::string token, out;
  while (in >> token) {
    if (token == ".") {
      out += "000";
      continue;
    }
    out += static_cast<char>('0' + KindDigit(token[0]));
    out += token.size() > 1 ? token[1] : '0';
    out += token.size() > 2 && token[2] == '*' ? '1' : '0';
  }
  return out;
}

// LevelLine(0, 4, "S1 I1") gives "04", then "0508" for the move limits, "00" for the start time,
// and "210410" padded with zeros to 48 digits. The limit for two stars is always three moves above
// the one for three.
std::string LevelLine(int mode, int size, const std::string& cells, int movesForThree, int timeToStart,
                      std::vector<int> carrots) {
  std::string line(1, static_cast<char>('0' + mode));
  line += static_cast<char>('0' + size);
  if (mode == 1) {
    // 99 fills the unused places because no tile can have that number: even a board of side 9 ends
    // at 80. Names beyond the third are dropped.
    carrots.resize(3, 99);
    for (int c : carrots) line += TwoDigits(c);
  } else {
    line += TwoDigits(movesForThree) + TwoDigits(movesForThree + 3);
  }
  line += TwoDigits(timeToStart);
  std::string groups = TileGroups(cells);
  groups.resize(static_cast<std::size_t>(3 * size * size), '0');  // the rest of the board is water
  return line + groups;
}

// The level lists and the save are static and outlive a fixture, so they are emptied here and
// again in the destructor; otherwise one test's levels would be found by the next. The fixed seed
// makes whatever draws on engine.random repeat from run to run.
BoardFixture::BoardFixture() {
  engine.random.InitState(7);
  board = BuildBoardScene(engine.scene, nullptr);
  engine.scene.FinishLoading();
  SaveManager::ReturnSaveFile() = Save{};
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
}

BoardFixture::~BoardFixture() {
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
  SaveManager::ReturnSaveFile() = Save{};
}

void BoardFixture::SetLevels(int mode, const std::vector<std::string>& lines) {
  switch (mode) {
    case 0:
      LevelManager::classicLevelsList.clear();
      for (const std::string& l : lines) LevelManager::classicLevelsList.emplace_back(l);
      break;
    case 1:
      LevelManager::yummyLevelsList.clear();
      for (const std::string& l : lines) LevelManager::yummyLevelsList.emplace_back(l);
      break;
    default:
      LevelManager::movingLevelsList.clear();
      for (const std::string& l : lines) LevelManager::movingLevelsList.emplace_back(l);
      break;
  }
}

// The wait is capped at 200 frames, about 3.3 seconds, so a start-up that hangs fails instead of
// looping forever. A failed assertion leaves only this function; the calling test goes on.
void BoardFixture::StartLevel(int mode, int number) {
  board.GM->InitiateLevel(mode, number);
  for (int i = 0; i < 200 && board.GM->counts.overlayOn; ++i) Step();
  ASSERT_FALSE(board.GM->counts.overlayOn) << "the level's start-up did not end";
  Settle();
}

void BoardFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.RunFrame(kFrame);
    CheckInvariants();
  }
}

// A board already at rest runs no frame at all, since the condition is tested before each step.
void BoardFixture::Settle(int limit) {
  auto busy = [this] {
    return board.swipe->ExecMoveRunning() || board.GM->TileSliding();
  };
  for (int i = 0; i < limit && busy(); ++i) Step();
  ASSERT_FALSE(busy()) << "the board did not settle";
}

// PositionOf gives a point local to GameParent, so the transform is what brings in the smaller
// scale of a 5 x 5 board.
eng::Vec2 BoardFixture::CellWorld(int x, int y) const {
  const tiles::BoardPoint p = tiles::PositionOf({x, y});
  return board.GameParent->TransformPoint({p.x, p.y, 0}).xy();
}

eng::Vec2 BoardFixture::Screen(eng::Vec2 world) const { return engine.camera.WorldToScreenPoint({world.x, world.y, 0}); }

// Each finger call runs one frame after its event, so the game handles every event in a frame of
// its own.
void BoardFixture::Down(eng::Vec2 world) {
  finger_ = world;
  engine.input.FingerDown(0, Screen(world));
  Step();
}

void BoardFixture::MoveTo(eng::Vec2 world) {
  finger_ = world;
  engine.input.FingerMove(0, Screen(world));
  Step();
}

void BoardFixture::Up(eng::Vec2 world) {
  finger_ = world;
  engine.input.FingerUp(0, Screen(world));
  Step();
}

void BoardFixture::Cancel() {
  engine.input.FingerCancel(0);
  Step();
}

// Offsets count from the starting point and do not add up: {1, 0} followed by {2, 0} ends two
// units away, not three.
eng::Vec2 BoardFixture::Hold(int x, int y, const std::vector<eng::Vec2>& offsets) {
  const eng::Vec2 from = CellWorld(x, y);
  Down(from);
  for (const eng::Vec2& d : offsets) MoveTo(from + d);
  return from;
}

void BoardFixture::Swipe(int x, int y, const std::vector<eng::Vec2>& offsets) {
  // With no offsets the range stays empty, as end() - 1 would be invalid on an empty vector; the
  // swipe then becomes a tap, lifted where it went down.
  const std::vector<eng::Vec2> held(offsets.begin(), offsets.empty() ? offsets.end() : offsets.end() - 1);
  const eng::Vec2 from = Hold(x, y, held);
  Up(from + (offsets.empty() ? eng::Vec2{} : offsets.back()));
}

void BoardFixture::CheckInvariants() const {
  const TileGrid& grid = board.GM->gameTiles;
  const SwipeManager& swipe = *board.swipe;
  for (int x = 0; x < grid.size(); ++x) {
    for (int y = 0; y < grid.size(); ++y) {
      const Tiles* t = grid.At(x, y);
      if (!t) continue;
      // A tile under the finger or in a running move may be away from its slot, so only tiles at
      // rest are measured.
      const bool dragged = swipe.check && swipe.tileScript == t;
      const bool inMove = swipe.ExecMoveRunning() && swipe.tileScript == t;
      if (t->Sliding() || dragged || inMove) continue;
      const tiles::BoardPoint p = tiles::PositionOf({x, y});
      EXPECT_NEAR(t->localPosition.x, p.x, 1e-4f) << t->name() << " in cell " << x << "," << y;
      EXPECT_NEAR(t->localPosition.y, p.y, 1e-4f) << t->name() << " in cell " << x << "," << y;
    }
  }
  CheckPool(*board.empty, grid, TileKind::Empty);
  CheckPool(*board.straight, grid, TileKind::Straight);
  CheckPool(*board.corner, grid, TileKind::Corner);
}

}  // namespace boardtest
