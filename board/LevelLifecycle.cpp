// The course of one level, from the chosen level to its result: loading and building the
// board, the start-up that shows it and sets the runner up, the won sequence, the loss, and
// taking the board down.
#include <initializer_list>

#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "data/SingleLevel.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"
#include "runner/TargetScript.h"

namespace {

// The won walk takes this long whatever the path's length (classic and yummy levels); a
// moving level's runner keeps this pace per tile instead.
constexpr float kWonWalkSeconds = 3.0f;
constexpr float kMovingWonPace = 0.28f;
// The pauses of the start-up and the won sequence.
constexpr float kTileRiseGap = 0.025f, kTileFallGap = 0.05f, kBeforeMenus = 0.15f;

// The routines of a level's course, which taking the board down ends.
constexpr const char* kCourseRoutines[] = {"InitiateTilesAndBunny", "ShowTiles", "LevelWonCoroutine"};

// The carrots a move count earns: three up to the level's bound, two up to the second, else one.
int CarrotsForMoves(int moves, int forThree, int forTwo) {
  if (moves <= forThree) return 3;
  if (moves <= forTwo) return 2;
  return 1;
}

}  // namespace

void GameManager::InitiateLevel(int type, int id) {
  if (!BeginLoading(type, nullptr)) return;
  LLM->LoadLevelOf(type, id);
  BuildAndStart(type);
}

void GameManager::InitiateSingleLevel(const SingleLevel& level) {
  if (!BeginLoading(level.mode, &level)) return;
  LLM->LoadSingleLevel(level);
  BuildAndStart(level.mode);
}

bool GameManager::BeginLoading(int type, const SingleLevel* level) {
  eng::Engine::Current().touches.CancelWorld();
  EnableDisablingOverlay(true);
  movesHistory.clear();
  collectedStars = 0;
  wonByHint = false;
  if (!modes::Find(type)) return false;
  single = level;
  typeOfThisLevel = type;
  tileID = -1;
  return true;
}

void GameManager::BuildAndStart(int type) {
  gameTiles.Allocate(LLM->sizeOfGame);
  LLM->CreateLevelOf(type);
  playing = true;
  SetAllLevelTexts();
  StartRoutine(InitiateTilesAndBunny(), "InitiateTilesAndBunny");
}

void GameManager::RestartLevel() {
  eng::Engine::Current().touches.CancelWorld();
  EnableDisablingOverlay(true);
  HideHint();
  movesHistory.clear();
  collectedStars = 0;
  wonByHint = false;
  playing = true;
  SetAllLevelTexts();
  StartRoutine(InitiateTilesAndBunny(), "InitiateTilesAndBunny");
}

void GameManager::StopPlaying() {
  // A sequence still under way belongs to the board being taken down: left running, it would
  // go on to show the result of this level over the next one or over the menus.
  for (const char* name : kCourseRoutines) StopRoutine(name);
  // A drag of this board must not go on over the next one or over the menus.
  eng::Engine::Current().touches.CancelWorld();
  StopBoardSounds();
  StopResultPanel();
  HideAll();
  LLM->DestroyLevel();
  playing = false;
  tileID = -1;
}

void GameManager::HideAll() {
  for (eng::Node* node : {static_cast<eng::Node*>(start), static_cast<eng::Node*>(end), bunny, selector, hand})
    if (node) node->SetActive(false);
}

eng::Routine GameManager::InitiateTilesAndBunny() {
  if (bunny) bunny->localScale = {0, 0, 0};
  co_await eng::EndOfFrame{};
  co_await StartRoutine(ShowTiles(), "ShowTiles");
  co_await eng::EndOfFrame{};

  if (SplineM) SplineM->InitCurve(start);
  if (bunnyScript) {
    for (eng::Sprite* s : {static_cast<eng::Sprite*>(bunnyScript->bunnySprite), bunnyScript->bunnyShadow})
      if (s) s->color = {1, 1, 1, 1};
  }
  // Enabled where it will stand: left where the last walk ended, its mouth could touch a
  // marker or carrot of this board before the runner is set up.
  if (SplineM && bunny) bunny->SetPosition(SplineM->GetPoint(0, 0));
  if (bunny) bunny->SetActive(true);
  co_await eng::EndOfFrame{};

  if (bunnyScript) {
    bunnyScript->duration = Bunny::kSlowDuration;
    bunnyScript->tileProgress = 0;
    bunnyScript->touchingTiles.clear();
    co_await bunny->StartRoutine(bunnyScript->Init(), "Init");
  }

  DestroyReferences();
  // The first level of every mode teaches with its hint, free of cost and without countdown.
  if (thisLevelID == 0 && !single && host) host->ShowHint();
  co_await eng::EndOfFrame{};

  if (LLM->timeToStart != 0) {
    if (bunnyScript) {
      bunnyScript->touchingTiles.clear();
      bunnyScript->Init(static_cast<float>(LLM->timeToStart));
    }
    co_await eng::EndOfFrame{};
    PathFinder();  // only for pathCount and the tiles' used exits
  }
  EnableDisablingOverlay(false);
}

eng::Routine GameManager::ShowTiles() {
  const int n = gameTiles.size();
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      Tiles* tile = gameTiles.At(x, y);
      if (!tile) continue;
      tile->ShowTile();
      PlayTileCreationSound();
      co_await eng::WaitSeconds{kTileRiseGap};
    }
  }
  containsHint = end && end->hint;
  if (target) target->StartRoutine(target->ShowTarget(containsHint), "ShowTarget");
  co_await eng::EndOfFrame{};
}

void GameManager::LevelWon() {
  playing = false;
  enabledHint = false;
  EnableDisablingOverlay(true);
  ImobilizeEveryTile();
  ++counts.levelsWon;
  StartRoutine(LevelWonCoroutine(), "LevelWonCoroutine");
}

eng::Routine GameManager::LevelWonCoroutine() {
  HideHint();
  if (panelBlockingButtons) panelBlockingButtons->SetActive(true);
  AnimGoOrComplCoroutine(false);
  if (bunnyScript) {
    bunnyScript->duration = Rules().runnerWalksDuringPlay || pathCount <= 0 ? kMovingWonPace
                                                                         : kWonWalkSeconds / static_cast<float>(pathCount);
    // Called off with the board (the level left or restarted): nothing of this result shows.
    const eng::RoutineResult walk = co_await bunny->StartRoutine(bunnyScript->StartBunny(), "StartBunny");
    if (walk == eng::RoutineResult::Stopped) co_return;
  }
  co_await eng::EndOfFrame{};

  // A moving level's runner was walking already: the walk goes on to the end tile.
  if (Rules().runnerWalksDuringPlay)
    while (bunnyScript && bunnyScript->moving) co_await eng::NextFrame{};

  if (Rules().carrotsOnBoard && collectedStars == 0) {
    // The walk's input blocker goes, or the lost panel could not be tapped.
    EnableDisablingOverlay(false);
    LevelFailed();
    co_return;
  }

  // Tiles off the walked path fall; the start, the end and the curve's tiles stay.
  const int n = gameTiles.size();
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      Tiles* tile = gameTiles.At(x, y);
      if (!tile) continue;
      const bool onPath = tile == start || tile == end || (SplineM && SplineM->Contains(tile));
      if (tile->CompareTag(emptyTag) || !onPath) {
        tile->DestroyTile();
        co_await eng::WaitSeconds{kTileFallGap};
      }
    }
  }

  if (collectedStars > 3) collectedStars = 3;
  if (Rules().carrotsOnBoard) {
    if (host) co_await host->RecordResult(typeOfThisLevel);
  } else {
    collectedStars = CarrotsForMoves(static_cast<int>(movesHistory.size()), LLM->movesForThreeStars,
                                     LLM->movesForTwoStars);
    co_await eng::EndOfFrame{};
    if (host) co_await host->RecordResult(typeOfThisLevel);
  }
  co_await eng::WaitSeconds{kBeforeMenus};

  DestroyReferences();
  EnableDisablingOverlay(false);
  if (host) co_await host->ReloadLevelMenus();
  ShowGameWon();
}

void GameManager::LevelFailed() {
  playing = false;
  enabledHint = false;
  revertMoveInMovingMode = false;
  ImobilizeEveryTile();
  ++counts.levelsFailed;
  ShowGameLost();
}
