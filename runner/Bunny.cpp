// The runner's set-up, its walk along the curve, the hand-over from tile to tile through its
// trigger contacts, and eating.
#include "runner/Bunny.h"

#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "board/Tiles.h"
#include "data/HintsManager.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/SpriteAnimator.h"
#include "engine/TextMesh.h"
#include "runner/BezierSpline.h"
#include "runner/Mrkva.h"
#include "runner/TargetScript.h"

namespace {

// Room for every tile the runner's area can touch at once, and more: recording a contact
// never reaches the heap.
constexpr std::size_t kTouchRoom = 16;

// The eating sound.
constexpr int kEatingClip = 2;

float PlanarDistance(eng::Vec3 a, eng::Vec3 b) { return (a.xy() - b.xy()).Length(); }

const eng::Time& Clock() { return eng::Engine::Current().time; }

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Bunny::Bunny() { touchingTiles.reserve(kTouchRoom); }

void Bunny::OnCreated() { tr = this; }

void Bunny::OnEnable() {
  if (enabledBefore_) return;
  enabledBefore_ = true;
  // Invisible until a level places it.
  moving = false;
  localScale = {0, 0, 0};
}

GameManager& Bunny::Level() const {
  if (!GM) eng::RaiseError("THE RUNNER HAS NO LEVEL!");
  return *GM;
}

LevelHost* Bunny::Sound() const { return GM ? GM->host : nullptr; }

void Bunny::PlaceAt(float t, int tile) { SetPosition(spline->GetPoint(t, tile)); }

// --- set-up and walk -------------------------------------------------------------------------

eng::Routine Bunny::Init() {
  moving = false;
  if (bunnyText) bunnyText->localScale = {0, 0, 0};
  if (bunnySprite) {
    bunnySprite->Stop();
    bunnySprite->SetFrame(0);
  }
  progress = 0;
  localScale = {0, 0, 0};
  PlaceAt(0, 0);
  Face(spline->GetPoint(0.2f, tileProgress));
  RotateBunnyOnStart();
  co_await eng::EndOfFrame{};
  co_await StartRoutine(ShowBunny(), "ShowBunny");
  progress = 0;
  tileProgress = 0;
  PlaceAt(0, 0);
}

eng::Routine Bunny::StartBunny() {
  if (timeText) timeText->text.clear();
  if (moving) co_return;
  moving = true;
  co_await StartRoutine(Move(), "Move");
}

eng::Routine Bunny::Move() {
  waiting = false;
  // The footsteps loop until told to stop: a walk stopped half-way (the level left or
  // restarted) stops them as well as one that ends.
  struct Footsteps {
    Bunny& bunny;
    ~Footsteps() {
      bunny.moving = false;
      if (LevelHost* sound = bunny.Sound(); sound && !eng::RoutinesShuttingDown()) sound->StopBunnySound();
    }
  } footsteps{*this};
  co_await eng::EndOfFrame{};
  co_await StartRoutine(ShowFullSizedBunny(), "ShowFullSizedBunny");
  if (LevelHost* sound = Sound()) sound->PlayBunnySound(duration < kFastSoundBelow);
  // The curve grows while the runner walks, so the walk goes on as long as the next tile has
  // joined the curve by the time the current one is done.
  while (tileProgress < spline->ReturnCount()) {
    co_await StartRoutine(MoveBunny(), "MoveBunny");
    GameManager& level = Level();
    TargetScript* target = level.target;
    // Near the end of a won level's walk the goal marker sinks away; one carrying the bonus
    // hint stays until the carrot eater touches it.
    if (!level.playing && target && target->activeInHierarchy() && tileProgress >= level.pathCount - 2 &&
        !level.containsHint) {
      StartRoutine(target->HideTarget(), "HideTarget");
    }
  }
  moving = false;
  if (bunnySprite && bunnySprite->IsPlaying()) {
    bunnySprite->Stop();
    co_await eng::NextFrame{};
  }
  if (bunnySprite) bunnySprite->SetFrame(1);
  if (LevelHost* sound = Sound()) sound->StopBunnySound();
  StartRoutine(WhenMovingCheckIfComplete(), "WhenMovingCheckIfComplete");
}

eng::Routine Bunny::MoveBunny() {
  if (progress >= 1) progress = 0;
  Face(spline->GetPoint(0.2f, tileProgress));
  StartRoutine(RotateBunny(), "RotateBunny");
  for (;;) {
    if (progress >= 1) {
      tileProgress += 1;
      co_return;
    }
    progress += Clock().deltaTime / duration;
    // The turn in the middle of a corner.
    if (progress >= 0.5f && progress < 0.7f) {
      Face(spline->GetPoint(0.9f, tileProgress));
      StartRoutine(RotateBunny(), "RotateBunny");
    }
    PlaceAt(progress, tileProgress);
    co_await eng::NextFrame{};
  }
}

// --- hand-over -------------------------------------------------------------------------------

float Bunny::HandOverScale() const {
  if (!boardRoot || designBoardScale <= 0) return 1;
  return std::max(1.0f, std::fabs(boardRoot->lossyScale().x) / designBoardScale);
}

bool Bunny::CheckIfExitIsNear(const Tiles* t) const {
  if (!t || t->CompareTag(t->emptyTag)) return false;
  const eng::Vec3 at = position();
  const float near = kExitNear * HandOverScale();
  return PlanarDistance(at, t->forSpline[0]->position()) < near ||
         PlanarDistance(at, t->forSpline[3]->position()) < near;
}

void Bunny::OnContactStart(eng::Node& other, const std::string& otherTag) {
  if (otherTag == mrkvaTag || otherTag == hintTag) return;
  Tiles* T = other.As<Tiles>();
  if (Holds(touchingTiles, T) || !moving) return;
  if (spline->ReturnCount() > 0) {
    const Tiles* last = spline->tilesCreatingSpline.back();
    const eng::Node* entry = spline->direction.back() ? last->forSpline[0] : last->forSpline[3];
    // Just handed over: the runner stands at the entry of its newest tile.
    if (PlanarDistance(position(), entry->position()) < kAtEntry * HandOverScale()) return;
  }
  touchingTiles.push_back(T);
  if (!CheckIfExitIsNear(T)) return;
  // A tile met again (slid round to lie ahead once more) is walked anew from the end of the
  // curve; tiles ahead of the runner have left the curve when their overlap ended, so this one
  // lies at or behind the runner.
  if (spline->Contains(T)) {
    spline->RemoveTileAndDirection(T);
    tileProgress -= 1;
  }
  spline->AddToCurve(T);
}

void Bunny::OnContactEnd(eng::Node& other, const std::string& otherTag) {
  if (otherTag == mrkvaTag || otherTag == hintTag) return;
  Tiles* T = other.As<Tiles>();
  if (const auto it = std::find(touchingTiles.begin(), touchingTiles.end(), T); it != touchingTiles.end()) {
    touchingTiles.erase(it);
  }
  // A tile that slid away ahead of the runner is no longer its path.
  if (T && spline->IndexOf(T) > tileProgress) spline->RemoveTileAndDirection(T);
}

void Bunny::TriggerEnteredFromBox(eng::Node& other, const std::string& otherTag) {
  GameManager& level = Level();
  if (otherTag == mrkvaTag && moving) {
    if (Mrkva* carrot = other.As<Mrkva>()) carrot->DestroyThisGameObject();
    level.collectedStars += 1;
    if (LevelHost* sound = Sound()) sound->PlayAudioClip(kEatingClip);
    OpenMouthAnim();
    return;
  }
  if (otherTag == hintTag) {
    if (TargetScript* marker = other.As<TargetScript>()) StartRoutine(marker->HideTarget(), "HideTarget");
    if (level.end) level.end->hint = false;
    if (level.HM) level.HM->AddHintIfTenthLevel();
  }
}
