// The swipe handler and the move routine.
#include "board/SwipeManager.h"

#include <cmath>

#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "board/Tiles.h"
#include "engine/Engine.h"

namespace {

// Per direction (1..4): the side it moves toward and the step in the board's frame.
struct DirectionStep {
  int side;
  eng::Vec2 step;
  bool vertical;
};
constexpr DirectionStep kSteps[5] = {
    {-1, {0, 0}, false},
    {static_cast<int>(Side::Up), {0, tiles::kCellHeight}, true},
    {static_cast<int>(Side::Right), {tiles::kCellWidth, 0}, false},
    {static_cast<int>(Side::Down), {0, -tiles::kCellHeight}, true},
    {static_cast<int>(Side::Left), {-tiles::kCellWidth, 0}, false},
};

bool Decided(std::uint32_t direction) { return direction >= 1 && direction <= 4; }

// Tags of the tiles a finger may pick: the start and end tiles never move.
bool Pickable(const eng::Node& node) {
  const TileKind kind = tiles::KindFromTag(node.tag());
  return kind == TileKind::Corner || kind == TileKind::Straight || kind == TileKind::Empty;
}

}  // namespace

void SwipeManager::Setup() {
  direction = 0;
  eng::Engine& engine = eng::Engine::Current();
  handlerId_ = engine.AddFrameHandler([this] { Update(); }, this);
  engine.touches.AddCancelListener([this] { CancelDrag(); });
}

void SwipeManager::CancelDrag() {
  finger_ = kNoFinger;
  // A committed move finishes its slide (or is stopped with its level); only a tile still
  // under the finger goes back, at once, so the grid and the board agree again right away.
  if (check && !moving && tileScript && tileScript->activeInHierarchy()) {
    tileScript->localPosition = {oldPosition.x, oldPosition.y, tileScript->localPosition.z};
  }
  if (!moving) ResetSwipeState();
}

const eng::Touch* SwipeManager::FingerOfThisFrame() {
  eng::Engine& engine = eng::Engine::Current();
  const eng::Input& input = engine.input;
  eng::TouchRouter& router = engine.touches;
  if (finger_ != kNoFinger) {
    for (int i = 0; i < input.touchCount(); ++i) {
      const eng::Touch& touch = input.GetTouch(i);
      if (touch.fingerId == finger_ && router.Owns(finger_, this)) return &touch;
    }
    // Gone without an end this handler saw: the drag it held goes back.
    finger_ = kNoFinger;
    if (check) AbandonDrag();
    return nullptr;
  }
  // No touch is taken while a tile slides (a move, an undo, a tile going back): the cell it
  // heads for still looks free in the grid.
  if (ExecMoveRunning() || GM->TileSliding()) return nullptr;
  for (int i = 0; i < input.touchCount(); ++i) {
    const eng::Touch& touch = input.GetTouch(i);
    if (touch.phase != eng::TouchPhase::Began || router.LayerOf(touch.fingerId) != eng::TouchLayer::World) continue;
    if (!router.Claim(touch.fingerId, this)) continue;
    finger_ = touch.fingerId;
    return &touch;
  }
  return nullptr;
}

eng::Vec2 SwipeManager::World(eng::Vec2 screen) const {
  return eng::Engine::Current().camera.ScreenToWorldPoint(screen).xy();
}

void SwipeManager::Update() {
  const eng::Touch* touch = FingerOfThisFrame();
  if (!touch) {
    RevertIfAsked();
    return;
  }
  t = *touch;
  if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) finger_ = kNoFinger;

  if (t.phase == eng::TouchPhase::Began) {
    // A drag whose touch went away unseen is settled before a new one begins.
    if (check) AbandonDrag();
    eng::Node* hit = eng::Pick(World(t.position));
    Tiles* tile = hit ? hit->As<Tiles>() : nullptr;
    if (tile && Pickable(*tile)) {
      firstPress = t.position;
      tileScript = tile;
      swipedTile = tile;
      tileTransform = tile;
      oldPosition = tile->localPosition.xy();
      const tiles::Cell cell = tile->CurrentCell();
      oldPosX = cell.x;
      oldPosY = cell.y;
      check = true;
    }
  }

  if (check && tileScript->playing) {
    CheckDragging();
    DragWithFinger();
    if (t.phase == eng::TouchPhase::Ended) {
      if (!moving && tileScript->playing) {
        const float pulled = (tileScript->localPosition.xy() - oldPosition).Length();
        if (pulled > kReleasePull) {
          StartExecMove();
        } else {
          tileScript->StartRoutine(tileScript->MoveTowardsTarget(oldPosition, GM), "MoveTowardsTarget");
        }
      }
      ResetSwipeState();
    } else if (t.phase == eng::TouchPhase::Canceled && check) {
      AbandonDrag();
    }
  }
  RevertIfAsked();
}

void SwipeManager::RevertIfAsked() {
  // Heard while a finger is on the screen; with none, the request waits.
  if (eng::Engine::Current().input.touchCount() == 0) return;
  bool& revert = GM->revertMoveInMovingMode;
  if (revert) {
    // Only a tile still being dragged goes back; one whose move was committed stays in its
    // new slot, or it would no longer sit where the grid holds it.
    const bool dragging = check;
    ResetSwipeState();
    if (tileScript && dragging)
      tileScript->StartRoutine(tileScript->MoveTowardsTarget(oldPosition, GM), "MoveTowardsTarget");
    revert = false;
  }
}

void SwipeManager::AbandonDrag() {
  if (tileScript && !moving && tileScript->activeInHierarchy())
    tileScript->StartRoutine(tileScript->MoveTowardsTarget(oldPosition, GM), "MoveTowardsTarget");
  ResetSwipeState();
}

void SwipeManager::ResetSwipeState() {
  check = false;
  dirCheck = false;
  moving = false;
  offset = 0;
  direction = kUndecided;
}

void SwipeManager::CheckDragging() {
  if (dirCheck) return;
  const eng::Vec2 now = World(t.position), began = World(firstPress);
  if ((now - began).Length() <= kDirectionTravel) return;
  dirCheck = true;
  const eng::Vec2 d = t.position - firstPress;
  // A drag exactly diagonal counts as vertical.
  if (std::fabs(d.x) > std::fabs(d.y))
    direction = d.x > 0 ? kRight : kLeft;
  else
    direction = d.y > 0 ? kUp : kDown;
}

void SwipeManager::DragWithFinger() {
  const int n = GM->LLM->sizeOfGame;
  if (Decided(direction) && tileScript->movable) {
    const DirectionStep& s = kSteps[direction];
    const tiles::Cell from{oldPosX, oldPosY};
    const tiles::Cell to = tiles::Neighbour(from, s.side);
    if (tiles::OnBoard(to, n) && GM->gameTiles.At(to) == nullptr) {
      actualTouchPosition = World(t.position);
      const eng::Vec3 at = tileScript->position();
      if (s.vertical) {
        if (offset == 0) offset = actualTouchPosition.y - at.y;
        tileScript->SetPosition({at.x, actualTouchPosition.y - offset, 0});
      } else {
        if (offset == 0) offset = actualTouchPosition.x - at.x;
        tileScript->SetPosition({actualTouchPosition.x - offset, at.y, 0});
      }
      // Pulled back past its own cell (the cell on the far side of the start from the
      // swipe): the drag is cancelled and the tile snaps back.
      const tiles::Cell cell = tileScript->CurrentCell();
      const bool pulledBack = (direction == kUp && cell.y < oldPosY) || (direction == kRight && cell.x < oldPosX) ||
                              (direction == kDown && cell.y > oldPosY) || (direction == kLeft && cell.x > oldPosX);
      if (pulledBack) {
        tileScript->localPosition = {oldPosition.x, oldPosition.y, tileScript->localPosition.z};
        check = false;
        dirCheck = false;
        offset = 0;
        direction = kUndecided;
      }
    }
  }

  const float pulled = (tileScript->localPosition.xy() - oldPosition).Length();
  if (pulled > kCommitPull && !moving) {
    if (tileScript->playing) StartExecMove();
    check = false;
    dirCheck = false;
    moving = true;
    offset = 0;
  }
}

void SwipeManager::StartExecMove() { execMove_ = StartRoutine(ExecMove(), "ExecMove"); }

eng::Routine SwipeManager::ExecMove() {
  // What the touch captured: a touch that begins while the slide runs changes nothing here.
  Tiles* const tile = tileScript;
  const tiles::Cell from{oldPosX, oldPosY};
  const eng::Vec2 startPosition = oldPosition;
  const std::uint32_t dir = direction;
  // However the move ends (also stopped with its board), the swipe state is free again.
  struct Done {
    SwipeManager& swipe;
    ~Done() {
      swipe.moving = false;
      swipe.direction = kUndecided;
    }
  } done{*this};
  const int n = GM->gameTiles.size();
  const tiles::Cell to = Decided(dir) ? tiles::Neighbour(from, kSteps[dir].side) : from;
  // The cell must still be free and the tile still in its own: another tile may have been put
  // there since the drag began (an undo, a second finger).
  const bool free =
      Decided(dir) && tiles::OnBoard(to, n) && GM->gameTiles.At(to) == nullptr && GM->gameTiles.At(from) == tile;
  if (!free) {
    // A release that cannot name a free cell: the tile goes back.
    if (tile->activeInHierarchy())
      co_await tile->StartRoutine(tile->MoveTowardsTarget(startPosition, GM), "MoveTowardsTarget");
    co_return;
  }
  const DirectionStep& s = kSteps[dir];
  const int code = static_cast<int>(dir) - 1;
  GM->PlayTileSwipeSound();

  // A slide stopped on the way (its board was taken down) is no move.
  const eng::RoutineResult slide =
      co_await tile->StartRoutine(tile->MoveTowardsTarget(startPosition + s.step, GM), "MoveTowardsTarget");
  if (slide == eng::RoutineResult::Stopped) co_return;

  GM->gameTiles.Clear(from);
  GM->gameTiles.Set(to, tile);

  bool found = false;
  bool recorded = false;
  if (GM->playing) {
    GM->movesHistory.push_back(MovesHistory(tile->gameId, code));
    recorded = true;
    if (!GM->enabledHint) found = GM->PathFinder();
  }
  if (GM->enabledHint && recorded) {
    const MovesHistory& last = GM->movesHistory.back();
    const bool movingLevel = GM->Rules().runnerWalksDuringPlay;
    const int expectedId = movingLevel ? GM->movingMove.id : GM->move.id;
    const int expectedMove = movingLevel ? GM->movingMove.move : GM->move.move;
    if (last.id == expectedId && last.move == expectedMove) {
      if (GM->hand) GM->hand->SetActive(false);
      GM->hintMove = true;
    } else {
      GM->BackupFromMove();
    }
  }
  if (!GM->Rules().carrotsOnBoard) GM->RefreshMovesCount();
  if (found && GM->playing) GM->LevelWon();
  co_await eng::NextFrame{};
}
