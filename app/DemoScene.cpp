// The demo scene. The follower is the walking bunny when the collection has its clip, else the
// first of a few favourite pictures it has (or its first sprite), so the demo runs with any
// collection, even a test's one-sprite one.
#include "app/DemoScene.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteCollection.h"
#include "engine/TextMesh.h"

namespace {

// Eases from 0 to 1 overshooting the end a little before settling (the usual "back" ease).
float EaseOutBack(float t) {
  constexpr float c = 1.70158f;
  const float u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

eng::Routine SlideIn(eng::Node& node, eng::Vec3 from, eng::Vec3 to, float seconds) {
  for (float t = 0; t < seconds; t += eng::Engine::Current().time.deltaTime) {
    node.localPosition = from + (to - from) * EaseOutBack(t / seconds);
    co_await eng::NextFrame{};
  }
  node.localPosition = to;
}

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
  eng::SpriteAnimator& follower = scene.Create<eng::SpriteAnimator>(&root, "Follower");
  follower.spriteId = DemoSpriteId();
  follower.sortingOrder = 10;
  if (eng::Sprites().FindClip("BunnyDown")) follower.Play("BunnyDown");
  eng::TextMesh& title = scene.Create<eng::TextMesh>(&root, "Title", "Lily Path", 12.0f);
  title.color = {1, 1, 1, 1};
  title.localPosition = {-12, 6, 0};
  scene.FinishLoading();

  engine.AddFrameHandler([&engine, &follower] {
    if (engine.input.touchCount() == 0) return;
    const eng::Vec3 world = engine.camera.ScreenToWorldPoint(engine.input.GetTouch(0).position);
    follower.localPosition = {world.x, world.y, 0};
  });
  title.StartRoutine(SlideIn(title, title.localPosition, {0, 6, 0}, 0.6f), "SlideIn");
}
