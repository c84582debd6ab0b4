// Screen <-> world mapping of the camera for several window shapes, and the touch snapshot.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Error.h"
#include "engine/Input.h"

namespace {

using eng::Camera;
using eng::Vec2;

TEST(CameraTest, ScreenToWorldForSeveralWindows) {
  struct Case {
    int w, h;
    Camera::Fit fit;
    Vec2 screen;
    Vec2 world;
    float aspect;
  };
  const Case cases[] = {
      {540, 960, Camera::Fit::Letterbox, {270, 480}, {0, 0}, 0.5625f},
      {540, 960, Camera::Fit::Letterbox, {540, 960}, {4.5f, 8}, 0.5625f},
      {1080, 1920, Camera::Fit::Letterbox, {0, 0}, {-4.5f, -8}, 0.5625f},
      // Wider than 9:16: bars left and right, the 540 px view sits at x 270..810.
      {1080, 960, Camera::Fit::Letterbox, {270, 0}, {-4.5f, -8}, 0.5625f},
      // Taller: bars above and below; the view is 540 x 960 at y 120..1080.
      {540, 1200, Camera::Fit::Letterbox, {540, 1080}, {4.5f, 8}, 0.5625f},
      // Expand keeps the whole window and shows more world on the long side.
      {1080, 960, Camera::Fit::Expand, {1080, 960}, {9, 8}, 1.125f},
      {540, 1200, Camera::Fit::Expand, {0, 1200}, {-4.5f, 10}, 0.45f},
  };
  for (const Case& c : cases) {
    Camera camera;
    camera.fit = c.fit;
    camera.SetWindowSize(c.w, c.h);
    const eng::Vec3 world = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(world.y, c.world.y, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(camera.aspect(), c.aspect, 1e-3f) << c.w << "x" << c.h;
    const Vec2 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  }
}

std::vector<eng::TouchPhase> Phases(eng::Input& input, int frames) {
  std::vector<eng::TouchPhase> phases;
  for (int i = 0; i < frames; ++i) {
    input.TakeSnapshot();
    if (input.touchCount() == 1) phases.push_back(input.GetTouch(0).phase);
  }
  return phases;
}

TEST(InputTest, EveryPhaseIsSeenForOneFrame) {
  using P = eng::TouchPhase;
  eng::Input input;
  // A tap within one frame: Began, then Ended, then gone.
  input.FingerDown(0, {10, 10});
  input.FingerUp(0, {10, 10});
  EXPECT_EQ(Phases(input, 3), (std::vector<P>{P::Began, P::Ended}));

  // A drag: moves between two frames merge; a frame without events is Stationary.
  input.FingerDown(1, {10, 10});
  input.TakeSnapshot();
  input.FingerMove(1, {20, 10});
  input.FingerMove(1, {30, 15});
  input.TakeSnapshot();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, P::Moved);
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{30, 15}));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{20, 5}));
  input.FingerCancel(1);
  EXPECT_EQ(Phases(input, 2), (std::vector<P>{P::Canceled}));

  input.PressBack();
  input.TakeSnapshot();
  EXPECT_TRUE(input.backKeyPressed());
  input.TakeSnapshot();
  EXPECT_FALSE(input.backKeyPressed());
  EXPECT_THROW(input.GetTouch(0), eng::Error);
}

}  // namespace
