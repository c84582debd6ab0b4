// The tile model: derived state, pictures, and the rise, fall and slide routines.
#include "board/Tiles.h"

#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "board/TileTables.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace {

constexpr eng::Color kOpaqueWhite{1, 1, 1, 1};

eng::Random& Rng() { return eng::Engine::Current().random; }
const eng::Time& Clock() { return eng::Engine::Current().time; }

}  // namespace

void Tiles::OnCreated() { tr = this; }

void Tiles::OnEnable() { localScale = {0, 0, 0}; }

void Tiles::OnFirstFrame() {
  localScale = {0, 0, 0};
  CheckEverything();
}

void Tiles::CheckEverything() {
  if (!tr) tr = this;
  ResetTile();
  DetermineID();
  DetermineRotation();
  DetermineExits();
  DetermineMrkvas();
  DetermineHint();
  DetermineOrderInLayer();
}

void Tiles::ResetTile() {
  Tint(kOpaqueWhite);
  if (hintObj && hintSprite) hintSprite->color = kOpaqueWhite;
  localRotation = 0;
}

void Tiles::Tint(eng::Color c) {
  for (eng::Sprite* s : {thisSprite, shadowSprite})
    if (s) s->color = c;
  if (mrkvaObj)
    for (eng::Sprite* s : {mrkvaSprite, mrkvaShadowSprite})
      if (s) s->color = c;
}

void Tiles::DetermineID() { id = static_cast<int>(tiles::KindFromTag(tag())); }

void Tiles::DetermineRotation() {
  if (child && rotation >= 0 && rotation <= 3) child->localRotation = tiles::HolderDegrees(rotation);
  if (thisSprite) {
    // A movable blank piece has no direction, so any of its four pictures will do: a board
    // of blank pieces then looks less repetitive.
    const bool randomBlank = movable && id == static_cast<int>(TileKind::Empty);
    const std::vector<int>& ids = movable ? idsOfUnlockedSprites : idsOfLockedSprites;
    const int index = randomBlank ? Rng().Range(0, 4) : rotation;
    // The lists hold four ids; a shorter list or a rotation outside 0..3 is a design error
    // and fails loudly here rather than reading past the list.
    thisSprite->spriteId = ids.at(static_cast<std::size_t>(index));
  }
  DeterminePositionsOfExits();
}

void Tiles::DeterminePositionsOfExits() {
  const tiles::MarkerPlaces places = tiles::PlacedMarkers(static_cast<TileKind>(id), rotation);
  for (std::size_t i = 0; i < places.size(); ++i)
    if (places[i].placed && forSpline[i]) forSpline[i]->localPosition = places[i].position;
}

void Tiles::DetermineExits() {
  const tiles::SideMask open = tiles::OpenSides(static_cast<TileKind>(id), rotation);
  for (int s = 0; s < 4; ++s) exits[static_cast<std::size_t>(s)] = tiles::IsOpen(open, s);
}

void Tiles::DetermineMrkvas() {
  if (!mrkvaObj) return;
  mrkvaObj->SetActive(mrkva);
  if (mrkva) mrkvaObj->SetRotation(0);
}

void Tiles::DetermineHint() {
  if (id != static_cast<int>(TileKind::End) || !hintObj) return;
  hintObj->SetActive(hint);
  if (hint) {
    hintObj->localPosition = {0, 0, hintObj->localPosition.z};
    hintObj->SetRotation(0);
  }
}

void Tiles::DetermineOrderInLayer() {
  if (thisSprite) thisSprite->sortingOrder = tiles::OrderInLayer(localPosition.y);
}

void Tiles::ShowTile() { StartRoutine(RiseOfTheTile(), "RiseOfTheTile"); }

void Tiles::DestroyTile() { StartRoutine(FallOfTile(), "FallOfTile"); }

tiles::Cell Tiles::CurrentCell() const { return tiles::CellOf({localPosition.x, localPosition.y}); }

tiles::SideMask Tiles::OpenSides() const {
  tiles::SideMask open = 0;
  for (int s = 0; s < 4; ++s)
    if (exits[static_cast<std::size_t>(s)]) open = static_cast<tiles::SideMask>(open | 1u << s);
  return open;
}

eng::Routine Tiles::RiseOfTheTile() {
  while (localScale.x < 0.75f) {
    const float grow = 10 * Clock().deltaTime;
    localScale.x += grow;
    localScale.y += grow;
    co_await eng::NextFrame{};
  }
  localScale = {1, 1, 1};
}

eng::Routine Tiles::FallOfTile() {
  const eng::Vec3 remembered = localPosition;
  int d = Rng().Range(-1, 2);
  if (d == 0) d = 1;
  const float step = eng::Time::fixedDeltaTime;
  const float sense = static_cast<float>(d);
  const float shrink = 1.5f * step;

  // The wobble: a turn one way, back past the middle, and one way again, shrinking all along.
  struct Swing {
    int frames;
    float degreesPerStep;
  };
  const Swing swings[] = {{7, -50}, {8, 50}, {12, -50}};
  for (const Swing& s : swings) {
    for (int i = 0; i < s.frames; ++i) {
      Rotate(sense * s.degreesPerStep * step);
      localScale = localScale - eng::Vec3{shrink, shrink, shrink};
      co_await eng::EndOfFrame{};
    }
  }

  eng::Color fade = kOpaqueWhite;
  for (int i = 0; i < 15; ++i) {
    localScale = localScale - eng::Vec3{shrink, shrink, shrink};
    Rotate(sense * 25 * step);
    fade.a -= 0.06666667f;
    Tint(fade);
    co_await eng::EndOfFrame{};
  }

  localPosition = remembered;
  co_await eng::NextFrame{};
}

void Tiles::MoveMe(eng::Vec2 where, bool removing, GameManager* GM) {
  if (!playing) return;
  const float a = std::fabs(where.x), b = std::fabs(where.y);
  if (a + b > 0.5f) StartRoutine(ExecuteMove(a > b ? where.x : where.y, a > b, removing, GM), "ExecuteMove");
}

eng::Routine Tiles::ExecuteMove(float where, bool how, bool removingMove, GameManager* GM) {
  const tiles::Cell from = CurrentCell();
  GM->PlayTileSwipeSound();  // before the checks: a blocked slide still sounds

  const int side = how ? (where > 0 ? static_cast<int>(Side::Right) : static_cast<int>(Side::Left))
                       : (where > 0 ? static_cast<int>(Side::Up) : static_cast<int>(Side::Down));
  const tiles::Cell to = tiles::Neighbour(from, side);
  if (!tiles::OnBoard(to, GM->LLM->sizeOfGame) || GM->gameTiles.At(to) != nullptr || !movable) co_return;

  const tiles::BoardPoint target = tiles::PositionOf(to);
  co_await StartRoutine(MoveTowardsTarget({target.x, target.y}, GM), "MoveTowardsTarget");

  GM->gameTiles.Clear(from);
  GM->gameTiles.Set(to, this);
  // Every slide started through MoveMe takes a move back: it records nothing, searches no
  // path and is not compared with a hint.
  (void)removingMove;
  if (!GM->Rules().carrotsOnBoard) GM->RefreshMovesCount();
  co_await eng::NextFrame{};
}

eng::Routine Tiles::MoveTowardsTarget(eng::Vec2 target, GameManager* GM) {
  struct SlideGuard {
    int& count;
    explicit SlideGuard(int& c) : count(c) { ++count; }
    ~SlideGuard() { --count; }
  } guard(slides_);
  const float kArrived = 0.02f, kSpeed = 12;
  for (;;) {
    const eng::Vec3 goal{target.x, target.y, 0};
    const eng::Vec3 gap = goal - localPosition;
    const float distance = gap.Length();
    if (distance <= kArrived) break;
    const float reach = kSpeed * Clock().deltaTime;
    localPosition = reach >= distance ? goal : localPosition + gap * (reach / distance);
    // A tile that slides under the runner during a moving-level hint carries it along.
    if (GM && GM->Rules().runnerWalksDuringPlay && GM->enabledHint) GM->RefreshRunnerPositionOnTile();
    co_await eng::NextFrame{};
  }
  localPosition = {target.x, target.y, 0};
  DetermineOrderInLayer();
}
