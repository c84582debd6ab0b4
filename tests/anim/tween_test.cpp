// The tween routines' edge cases: which clock each follows, exact arrival, the overshoot's
// direction, and the endless ones ending with their object.
#include <gtest/gtest.h>

#include <functional>

#include "../engine/EngineFixture.h"
#include "anim/Tween.h"

namespace {

using eng::Node;
using eng::Routine;
using eng::Vec3;

class TweenTest : public EngineFixture {
 protected:
  TweenTest() { Frames(1); }  // so the clocks hold a real frame's times
  Node& target = engine.scene.Create<Node>(&root, "target");
};

TEST_F(TweenTest, NullObjectEndsEveryRoutineAtItsFirstStep) {
  const std::function<Routine()> routines[] = {
      [] { return Tween::MoveToLocalPosition(nullptr, {1, 1, 1}, 1); },
      [] { return Tween::ScaleToLocalScale(nullptr, {1, 1, 1}, 1); },
      [] { return Tween::MoveToLocalPositionWithOvershoot(nullptr, {1, 1, 1}, 10, 0.2f); },
      [] { return Tween::ScaleToLocalScaleWithOvershoot(nullptr, {1, 1, 1}, 10, 0.2f); },
      [] { return Tween::BouncePositionUpwards(nullptr, 1, 1); },
      [] { return Tween::BounceLocalScale(nullptr, 1, 1); },
      [] { return Tween::ConstatRotation2D(nullptr, 90); },
  };
  for (const auto& make : routines) EXPECT_FALSE(root.StartRoutine(make(), "tween").IsRunning());
}

TEST_F(TweenTest, TargetRoutinesArriveExactlyOnTheirClock) {
  struct Case {
    const char* what;
    std::function<Routine(Node*)> make;
    Vec3 Node::*property;
    float timeScale;
    int framesToArrive;  // -1: must not arrive within 200 frames
  };
  const Vec3 goal{1.5f, -2, 0.25f};
  const Case cases[] = {
      {"zero-duration move ends without waiting", [&](Node* n) { return Tween::MoveToLocalPosition(n, goal, 0); },
       &Node::localPosition, 1, 0},
      {"zero-duration scale", [&](Node* n) { return Tween::ScaleToLocalScale(n, goal, 0); }, &Node::localScale, 1, 0},
      {"move counts unscaled time: arrives while paused",
       [&](Node* n) { return Tween::MoveToLocalPosition(n, goal, 0.5f); }, &Node::localPosition, 0, 30},
      // Fixed steps of 0.02 s: 0.5 s is 25 steps, paused or not.
      {"scale counts fixed steps", [&](Node* n) { return Tween::ScaleToLocalScale(n, goal, 0.5f); }, &Node::localScale, 0,
       25},
      {"overshoot swings on scaled time: never ends while paused",
       [&](Node* n) { return Tween::MoveToLocalPositionWithOvershoot(n, goal, 50, 0.3f); }, &Node::localPosition, 0, -1},
  };
  for (const Case& c : cases) {
    target.localPosition = {};
    target.localScale = {1, 1, 1};
    engine.time.timeScale = c.timeScale;
    Frames(1);
    const eng::RoutineHandle h = root.StartRoutine(c.make(&target), "tween");
    int frames = 0;
    while (h.IsRunning() && frames < 200) {
      Frames(1);
      ++frames;
    }
    if (c.framesToArrive < 0) {
      EXPECT_TRUE(h.IsRunning()) << c.what;
      root.StopRoutine(h);
    } else {
      // Started between frames, a routine that needs n clock steps ends n frames later.
      EXPECT_EQ(frames, c.framesToArrive) << c.what << ": " << frames << " frames";
      EXPECT_EQ(target.*c.property, goal) << c.what;
    }
  }
  engine.time.timeScale = 1;
}

TEST_F(TweenTest, OvershootSwingsPastTheTargetAlongTheArrivalDirection) {
  target.localPosition = {0, 0, 0};
  // speed 25: a step of 0.5 per frame, and an overshoot of 0.125 s.
  const eng::RoutineHandle h =
      root.StartRoutine(Tween::MoveToLocalPositionWithOvershoot(&target, {1, 0, 0}, 25, 0.2f), "in");
  float furthest = 0;
  for (int i = 0; i < 30 && h.IsRunning(); ++i) {
    Frames(1);
    furthest = std::max(furthest, target.localPosition.x);
    EXPECT_EQ(target.localPosition.y, 0);
  }
  EXPECT_FALSE(h.IsRunning());
  EXPECT_GT(furthest, 1.1f) << "no swing past the target";
  EXPECT_LE(furthest, 1.2f + 1e-5f);
  EXPECT_EQ(target.localPosition, (Vec3{1, 0, 0}));
}

TEST_F(TweenTest, OvershootWithStartEqualToTargetStaysThereForAQuarterStep) {
  target.localScale = {1, 1, 1};
  // step = 25 * 0.02 = 0.5: the swing lasts 0.125 s of game time, 7.5 frames.
  const eng::RoutineHandle h = root.StartRoutine(Tween::ScaleToLocalScaleWithOvershoot(&target, {1, 1, 1}, 25, 0.3f), "pulse");
  for (int i = 0; i < 7; ++i) {
    Frames(1);
    EXPECT_EQ(target.localScale, (Vec3{1, 1, 1}));
  }
  EXPECT_TRUE(h.IsRunning());
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(TweenTest, EndlessRoutinesEndWithTheirObject) {
  struct Case {
    const char* what;
    std::function<Routine(Node*)> make;
  };
  const Case cases[] = {
      {"bounce position", [](Node* n) { return Tween::BouncePositionUpwards(n, 0.5f, 1); }},
      {"bounce scale", [](Node* n) { return Tween::BounceLocalScale(n, 0.1f, -1); }},
      {"rotation", [](Node* n) { return Tween::ConstatRotation2D(n, 90); }},
  };
  for (const Case& c : cases) {
    // Started on an inactive object: ends at once, and stays ended when it comes back.
    target.SetActive(false);
    const eng::RoutineHandle first = root.StartRoutine(c.make(&target), "endless");
    EXPECT_FALSE(first.IsRunning()) << c.what;
    target.SetActive(true);
    Frames(2);
    EXPECT_FALSE(first.IsRunning()) << c.what;

    // Running on an active object: ends at the first step after it goes inactive.
    const eng::RoutineHandle second = root.StartRoutine(c.make(&target), "endless");
    Frames(10);
    EXPECT_TRUE(second.IsRunning()) << c.what;
    target.SetActive(false);
    Frames(1);
    EXPECT_FALSE(second.IsRunning()) << c.what;
    target.SetActive(true);
    target.localPosition = {};
    target.localScale = {1, 1, 1};
    target.localRotation = 0;
  }
}

TEST_F(TweenTest, StoppingABounceMidWaveLeavesTheObjectOffset) {
  target.localPosition = {2, 3, 0};
  const eng::RoutineHandle h = root.StartRoutine(Tween::BouncePositionUpwards(&target, 0.5f, 1), "bob");
  Frames(10);  // about 0.2 fixed-step seconds into the wave: sin(0.2 pi) > 0
  root.StopRoutine(h);
  EXPECT_EQ(target.localPosition.x, 2);
  EXPECT_GT(target.localPosition.y, 3.2f);
}

TEST_F(TweenTest, RotationFollowsScaledTime) {
  root.StartRoutine(Tween::ConstatRotation2D(&target, -60), "spin");
  Frames(60);
  EXPECT_NEAR(target.localRotation, -60, 1.5f);  // one second, give or take the start frame
  engine.time.timeScale = 0;
  const float paused = target.localRotation;
  Frames(30);
  EXPECT_EQ(target.localRotation, paused);
  engine.time.timeScale = 1;
}

TEST_F(TweenTest, AbsRangeDrawsEitherSignOfTheMagnitude) {
  engine.random.InitState(7);
  int negative = 0;
  for (int i = 0; i < 1000; ++i) {
    const float v = Tween::AbsRange(0.3f, 0.5f);
    EXPECT_TRUE((v >= 0.3f && v <= 0.5f) || (v >= -0.5f && v <= -0.3f)) << v;
    negative += v < 0;
  }
  EXPECT_GT(negative, 400);
  EXPECT_LT(negative, 600);
}

}  // namespace
