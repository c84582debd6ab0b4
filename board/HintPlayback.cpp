// Hint playback: the level's stored solution shown move by move with the selector on the
// target cell, a pulsing tile and a gliding hand; in moving levels also waits while the runner
// walks. The swipe routine compares each completed move with the expected one.
#include <algorithm>
#include <string>

#include "anim/Tween.h"
#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "data/SingleLevel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "runner/Bunny.h"

namespace {

// The local offset of the cell a tile moves to, by move code (a Side); none for other codes.
eng::Vec3 StepOf(int move) {
  static constexpr eng::Vec3 kSteps[] = {{0, 1.85f, 0}, {2.05f, 0, 0}, {0, -1.85f, 0}, {-2.05f, 0, 0}};
  return move >= 0 && move < 4 ? kSteps[move] : eng::Vec3{};
}

// Where the hand rests for a tile at local position p: a third of a cell right of and half a
// cell below the tile's origin.
eng::Vec3 HandRestPoint(eng::Vec3 p) { return {p.x + 0.68333334f, p.y - 0.925f, 0}; }

void Show(eng::Node* n, bool shown) {
  if (n) n->SetActive(shown);
}

// The hand's picture: the hand itself or the first sprite below it.
eng::Sprite* HandSprite(eng::Node* hand) {
  if (!hand) return nullptr;
  if (auto* sprite = hand->As<eng::Sprite>()) return sprite;
  return hand->GetComponentInChildren<eng::Sprite>(true);
}

// The hint list's entry for a level, or null when the hints file is shorter than the level list.
template <class List>
const typename List::value_type* EntryAt(const List& list, int index, const char* mode) {
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(index)];
  eng::Log(std::string("No hint stored for ") + mode + " level " + std::to_string(index + 1));
  return nullptr;
}

}  // namespace

const Hints* GameManager::ClassicHintOfThisLevel() const {
  if (single) return &single->hint;
  if (!HM) return nullptr;
  return typeOfThisLevel != kClassic ? EntryAt(HM->yummyHintList, thisLevelID, "yummy")
                                     : EntryAt(HM->classicHintList, thisLevelID, "classic");
}

const MovingHints* GameManager::MovingHintOfThisLevel() const {
  if (single) return &single->movingHint;
  if (!HM) return nullptr;
  return EntryAt(HM->movingHintList, thisLevelID, "moving");
}

eng::Routine GameManager::PositionHintObjects() {
  if (Rules().runnerWalksDuringPlay) {
    co_await StartRoutine(PositionMovingHint(), "PositionMovingHint");
  } else {
    co_await StartRoutine(PositionClassicHint(), "PositionClassicHint");
  }
}

eng::Routine GameManager::PositionClassicHint() {
  enabledHint = true;
  co_await eng::EndOfFrame{};
  const Hints* stored = ClassicHintOfThisLevel();
  // A solution without steps holds the place of a hints line that could not be read: there is
  // nothing to show, and playing it out would win the level for nothing.
  if (!stored || stored->moves.empty()) {
    if (stored) eng::Log("The hint of this level could not be read; hint ended");
    HideHint();
    co_return;
  }
  const std::vector<MovesHistory> moves = stored->moves;
  co_await eng::NextFrame{};
  for (const MovesHistory& m : moves) {
    if (!enabledHint) co_return;
    move = m;
    co_await StartRoutine(WaitForMove(m.id, m.move), "WaitForMove");
  }
  if (!enabledHint) co_return;
  PathFinder();
  co_await eng::EndOfFrame{};
  wonByHint = true;
  LevelWon();
}

eng::Routine GameManager::PositionMovingHint() {
  enabledHint = true;
  co_await eng::EndOfFrame{};
  const MovingHints* stored = MovingHintOfThisLevel();
  if (!stored || stored->movingMoves.empty()) {
    if (stored) eng::Log("The hint of this level could not be read; hint ended");
    HideHint();
    co_return;
  }
  const std::vector<MovingMovesHistory> steps = stored->movingMoves;
  SetRunnerPaceForHint();
  co_await eng::EndOfFrame{};
  for (const MovingMovesHistory& s : steps) {
    if (!enabledHint) co_return;
    PathFinder();
    movingMove = s;
    if (s.IsWait()) {
      co_await StartRoutine(WaitForBunny(s.numberOfMoves), "WaitForBunny");
    } else {
      co_await StartRoutine(WaitForMove(s.id, s.move), "WaitForMove");
    }
  }
  if (!enabledHint) co_return;
  DestroyReferences();
  co_await eng::NextFrame{};
  if (PathFinder()) {
    wonByHint = true;
    LevelWon();
  } else {
    LevelFailed();
  }
}

eng::Routine GameManager::WaitForMove(int id, int moveCode) {
  const eng::Vec3 step = StepOf(moveCode);
  Tiles* tile = FindGameObjectFromID(id);
  if (!tile) {
    // A hints file that does not match the board: there is nothing to point at, so the hint
    // ends instead of waiting for a move nobody can make.
    eng::Log("Hint names tile " + std::to_string(id) + ", which this board does not have; hint ended");
    HideHint();
    co_return;
  }
  const eng::Vec3 p = tile->localPosition;
  const eng::Vec3 rest = HandRestPoint(p);
  if (selector) selector->localPosition = {p.x + step.x, p.y + step.y, 0};
  Show(selector, true);
  co_await eng::EndOfFrame{};
  if (hand) hand->localPosition = rest;
  co_await eng::EndOfFrame{};

  const eng::RoutineHandle pulse = StartRoutine(Tween::BounceLocalScale(tile, 0.05f, 1.5f), "HintPulse");
  // Shown before the glide starts: the glide ends at once on a hidden hand.
  Show(hand, true);
  const eng::RoutineHandle glide = StartRoutine(MoveWithHand(rest, rest + step), "MoveWithHand");
  while (!hintMove && enabledHint) co_await eng::NextFrame{};

  Show(hand, false);
  StopRoutine(glide);
  StopRoutine(pulse);
  tile->localScale = {1, 1, 1};
  hintMove = false;
}

eng::Routine GameManager::WaitForBunny(int numberOfTiles) {
  // The footsteps end with this wait, however it ends.
  struct Footsteps {
    LevelHost* host;
    ~Footsteps() {
      if (host && !eng::RoutinesShuttingDown()) host->StopBunnySound();
    }
  } footsteps{host};
  if (host) host->PlayBunnySound(false);
  Show(selector, false);
  // The runner's steps stopped (the level left or restarted): the hint is over, so its
  // selector stays hidden.
  const eng::RoutineResult steps = co_await StartRoutine(MoveRunnerSomeTiles(numberOfTiles), "MoveBunnySomeTiles");
  if (steps == eng::RoutineResult::Stopped || !enabledHint) co_return;
  co_await eng::NextFrame{};
  if (!enabledHint) co_return;
  Show(selector, true);
}

eng::Routine GameManager::MoveWithHand(eng::Vec3 from, eng::Vec3 to) {
  eng::Sprite* sprite = HandSprite(hand);
  const eng::Time& time = eng::Engine::Current().time;
  for (;;) {
    if (!hand || !hand->activeSelf()) co_return;
    if (sprite) sprite->color = {1, 1, 1, 1};
    while ((hand->localPosition - to).Length() > 0.15f) {
      const float k = std::min(1.0f, 3 * time.deltaTime);
      hand->localPosition = hand->localPosition + (to - hand->localPosition) * k;
      if (sprite) sprite->color.a -= 2 * time.deltaTime;
      co_await eng::NextFrame{};
    }
    hand->localPosition = from;
    co_await eng::NextFrame{};
  }
}

void GameManager::HideHint() {
  enabledHint = false;
  Show(hand, false);
  Show(selector, false);
}

// --- the runner's hint-driven steps ------------------------------------------------------------

void GameManager::SetRunnerPaceForHint() {
  if (!bunnyScript) return;
  bunnyScript->tileProgress = 0;
  bunnyScript->duration = Bunny::kDefaultDuration;
}

eng::Routine GameManager::MoveRunnerSomeTiles(int numberOfTiles) {
  counts.runnerTilesAskedByHints += numberOfTiles;
  if (bunnyScript) {
    const eng::RoutineResult steps =
        co_await bunny->StartRoutine(bunnyScript->MoveBunnySomeTiles(numberOfTiles), "MoveBunnySomeTiles");
    if (steps == eng::RoutineResult::Stopped) HideHint();
  } else {
    // A board without a runner: the steps take as long as the runner's would.
    co_await eng::WaitSeconds{Bunny::kDefaultDuration * static_cast<float>(numberOfTiles)};
  }
}
