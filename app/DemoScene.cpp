// The demo scene. The follower is the walking bunny when the collection has its clip, else the
// first of a few favourite pictures it has (or its first sprite), so the demo runs with any
// collection, even a test's one-sprite one.
#include "app/DemoScene.h"

#include <cmath>

#include "anim/Tween.h"
#include "engine/Engine.h"
#include "engine/ExceptionHandler.h"
#include "engine/Routine.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteCollection.h"
#include "engine/TextMesh.h"

namespace {

int DemoSpriteId() {
  static const char* const kFavourites[] = {"bunny_down_sit", "carrot"};
  for (const char* name : kFavourites) {
    if (const eng::SpriteDef* def = eng::Sprites().FindByName(name)) return def->id;
  }
  const auto& sprites = eng::Sprites().sprites;
  // No collection at all: an id that draws the placeholder, so the demo still shows a box.
  return sprites.empty() ? 0 : sprites.front().id;
}

}  // namespace

void BuildDemoScene(eng::Engine& engine) {
  eng::Scene& scene = engine.scene;
  eng::Node& root = scene.Create<eng::Node>(nullptr, "Demo");
  // The error guard: an error anywhere ends the run with a message and a failing status.
  scene.Create<eng::ExceptionHandler>(&root, "ExceptionHandler");
  eng::SpriteAnimator& follower = scene.Create<eng::SpriteAnimator>(&root, "Follower");
  follower.spriteId = DemoSpriteId();
  follower.sortingOrder = 10;
  if (eng::Sprites().FindClip("BunnyDown")) follower.Play("BunnyDown");
  eng::TextMesh& title = scene.Create<eng::TextMesh>(&root, "Title", "Lily Path", 12.0f);
  title.color = {1, 1, 1, 1};
  title.localPosition = {-12, 6, 0};
  scene.FinishLoading();

  engine.AddFrameHandler([&engine, &follower] {
    // The demo has no quit panel: the back key ends it.
    if (engine.input.backKeyPressed()) engine.Quit(0);
    if (engine.input.touchCount() == 0) return;
    const eng::Vec3 world = engine.camera.ScreenToWorldPoint(engine.input.GetTouch(0).position);
    follower.localPosition = {world.x, world.y, 0};
  });
  title.StartRoutine(Tween::MoveToLocalPositionWithOvershoot(&title, {0, 6, 0}, 50, 1), "SlideIn");
}
