// What lets the runner walk while the player still builds the path: the countdown start, the
// faster control, the steps driven by hint playback, riding a tile that slides under it, and
// the check at the end of every walk that fails a moving level.
#include <cmath>
#include <string>

#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "engine/Engine.h"
#include "engine/TextMesh.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"

namespace {

// The countdown always lasts this long, whatever the level record says, in steps of kTick.
constexpr float kCountdownSeconds = 6;
constexpr float kTick = 0.1f;
// How far beyond the outer cell centres the runner may stop and still be on the board.
constexpr float kBoardMargin = 0.3f;

const eng::Time& Clock() { return eng::Engine::Current().time; }

// The digits for the time left: no decimals, halves away from zero.
std::string Digits(float left) { return std::to_string(std::lround(left)); }

}  // namespace

// --- countdown start ----------------------------------------------------------------------------

void Bunny::Init(float timeToStart) {
  moving = false;
  // A faster press meant for a countdown that was stopped must not cut this one short.
  breakCoroutine = false;
  if (timeToStart <= 0) return;
  progress = 0;
  PlaceAt(0, 0);
  StartRoutine(MovingBunnyMovement(timeToStart), "MovingBunnyMovement");
}

eng::Routine Bunny::MovingBunnyMovement(float time) {
  runningCor = true;
  // Also when the level is left or restarted mid-countdown: no countdown runs any more, so
  // the faster control must not think one does.
  struct CountdownOver {
    Bunny& bunny;
    ~CountdownOver() {
      bunny.runningCor = false;
      bunny.breakCoroutine = false;
    }
  } over{*this};
  const eng::RoutineResult countdown = co_await StartRoutine(Timer(time), "Timer");
  if (countdown == eng::RoutineResult::Stopped) co_return;
  touchingTiles.push_back(Level().start);
  runningCor = false;
  co_await StartRoutine(StartBunny(), "StartBunny");
  co_await eng::NextFrame{};
}

eng::Routine Bunny::Timer(float time) {
  (void)time;  // the record's value only arms the countdown; its length is fixed
  const float total = kCountdownSeconds;
  float i = 0;
  // Counter-mirrored, so the digits of a runner facing left stay readable.
  if (timeText) timeText->localScale = localScale.x < 0 ? eng::Vec3{-1, 1, 0} : eng::Vec3{1, 1, 0};
  while (i < total) {
    if (breakCoroutine) {
      breakCoroutine = false;
      break;
    }
    if (moving) break;  // the walk was started another way
    if (timeText) timeText->text = Digits(total - i);
    i += kTick;
    co_await eng::WaitSeconds{kTick};
  }
  if (timeText) timeText->text.clear();
  runningCor = false;
  co_await eng::NextFrame{};
}

// --- faster control -----------------------------------------------------------------------------

void Bunny::FasterPressed() {
  if (runningCor) {
    runningCor = false;
    breakCoroutine = true;
    return;
  }
  duration = kFastDuration;
  if (LevelHost* sound = Sound()) {
    sound->PlayBunnySound(true);
    if (!moving) sound->StopBunnySound();
  }
}

void Bunny::FasterReleased() {
  duration = kSlowDuration;
  if (LevelHost* sound = Sound()) {
    sound->PlayBunnySound(false);
    if (!moving) sound->StopBunnySound();
  }
}

// --- hint-driven steps --------------------------------------------------------------------------

eng::Routine Bunny::MoveBunnySomeTiles(int numberOfTiles) {
  moving = true;
  for (int i = 0; i < numberOfTiles; ++i) {
    co_await StartRoutine(MoveMovingBunny(), "MoveMovingBunny");
    Level().PathFinder();
    tileProgress += 1;
  }
  moving = false;
}

eng::Routine Bunny::MoveMovingBunny() {
  // A hint asking for more steps than the curve holds: the runner stays where it stands
  // rather than asking the curve for a tile it does not have.
  if (tileProgress < 0 || tileProgress >= spline->ReturnCount()) co_return;
  if (progress >= 0.9f) progress = 0;
  while (progress < 1) {
    progress += Clock().deltaTime / duration;
    PlaceAt(progress, tileProgress);
    co_await eng::NextFrame{};
  }
  if (tileProgress + 1 >= spline->ReturnCount()) co_return;
  progress = 0;
  while (progress < 0.5f) {
    progress += Clock().deltaTime / duration;
    PlaceAt(progress, tileProgress + 1);
    co_await eng::NextFrame{};
  }
}

void Bunny::RefreshPositionOnTile() {
  if (tileProgress >= 0 && tileProgress < spline->ReturnCount()) PlaceAt(0.5f, tileProgress);
}

// --- end-of-walk check --------------------------------------------------------------------------

eng::Routine Bunny::WhenMovingCheckIfComplete() {
  GameManager& level = Level();
  if (!level.Rules().runnerWalksDuringPlay) co_return;

  // The runner sits in the board's frame: cell centres at (2.05 x, 1.85 y).
  const float s = static_cast<float>(level.LLM ? level.LLM->sizeOfGame : 4);
  const eng::Vec3 at = localPosition;
  const bool offBoard = at.x < -kBoardMargin || at.x > (s - 1) * 2.05f + kBoardMargin || at.y < -kBoardMargin ||
                        at.y > (s - 1) * 1.85f + kBoardMargin;
  const int count = spline->ReturnCount();
  const bool blocked = count > 0 && touchingTiles.size() == 2 && touchingTiles[1] &&
                       !touchingTiles[1]->CompareTag(endTag);
  const bool reachedEnd = count == 0 || spline->tilesCreatingSpline.back()->CompareTag(endTag);

  if (offBoard || blocked) {
    co_await StartRoutine(Fail(false), "Fail");
  } else if (!reachedEnd) {
    co_await StartRoutine(Fail(true), "Fail");
  }
}

eng::Routine Bunny::Fail(bool waterOrTile) {
  GameManager& level = Level();
  level.revertMoveInMovingMode = true;
  level.playing = false;
  level.ImobilizeEveryTile();
  co_await StartRoutine(ExplosionOfTheBunny(waterOrTile), "ExplosionOfTheBunny");
  level.LevelFailed();
}
