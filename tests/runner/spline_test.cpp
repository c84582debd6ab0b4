// [runner][curve] The path curve on its own: the cubic point and its clamp, the direction a
// tile is walked in, the start tile, removal from the middle, and the curve object's placement.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/Tiles.h"
#include "engine/Engine.h"
#include "runner/Bezier.h"
#include "runner/BezierSpline.h"

namespace runnertest {
namespace {

using eng::Vec3;

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST(Bezier, EndsAtItsOuterPointsClampsItsParameterAndBendsTowardTheInnerOnes) {
  const Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 1};
  struct Case {
    float t;
    Vec3 expected;
  };
  const Case cases[] = {
      {0, p0}, {1, p3}, {-0.2f, p0}, {1.3f, p3},
      // u = t = 0.5: (p0 + 3 p1 + 3 p2 + p3) / 8.
      {0.5f, {2, 1.5f, 0.125f}},
  };
  for (const Case& c : cases) ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, c.t), c.expected, "t = " + std::to_string(c.t));
}

class Curve : public ::testing::Test {
 protected:
  // A tile of that kind label whose four curve points lie at these world points.
  Tiles& MakeTile(const std::string& tag, const std::array<Vec3, 4>& points) {
    Tiles& t = engine.scene.Create<Tiles>(nullptr, tag + std::to_string(++made_));
    t.SetTag(tag);
    for (std::size_t i = 0; i < 4; ++i) {
      t.forSpline[i] = &engine.scene.Create<eng::Node>(&t, "Point" + std::to_string(i));
      t.forSpline[i]->localPosition = points[i];
    }
    return t;
  }
  // A straight along x from `from` to `to`, its points in stored order.
  Tiles& Straight(float from, float to, float y = 0) {
    const float third = (to - from) / 3;
    return MakeTile("straight", {{{from, y, 0}, {from + third, y, 0}, {to - third, y, 0}, {to, y, 0}}});
  }

  eng::Engine engine;
  BezierSpline& spline = engine.scene.Create<BezierSpline>(nullptr, "PathCurve");

 private:
  int made_ = 0;
};

TEST_F(Curve, StartsWithTheStartTileWalkedForwardAndNeverAppendsItAgain) {
  Tiles& start = MakeTile("start", {{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}}});
  spline.InitCurve(&start);
  spline.AddToCurve(&start);
  ASSERT_EQ(spline.ReturnCount(), 1);
  EXPECT_TRUE(spline.direction[0]);
  ExpectNear(spline.GetPoint(0, 0), {0, 0, 0}, "the start tile's point 0");
}

TEST_F(Curve, EachTileIsWalkedFromItsEndNearerToPointThreeOfTheTileBefore) {
  Tiles& start = MakeTile("start", {{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}}});
  Tiles& forward = Straight(1, 3);
  Tiles& backward = Straight(5, 3);  // stored from its far end
  // Both ends as far from point 3 of the tile before (the backward tile's entry, at x 3): a tie
  // walks it backward.
  Tiles& tie = MakeTile("corner", {{{5, 1, 0}, {5.5f, 1, 0}, {6, 0.5f, 0}, {5, -1, 0}}});
  spline.InitCurve(&start);
  for (Tiles* t : {&forward, &backward, &tie}) spline.AddToCurve(t);
  ASSERT_EQ(spline.ReturnCount(), 4);
  EXPECT_TRUE(spline.direction[1]);
  EXPECT_FALSE(spline.direction[2]);
  ExpectNear(spline.GetPoint(0, 2), {3, 0, 0}, "a backward tile begins at its point 3");
  ExpectNear(spline.GetPoint(1.3f, 2), spline.GetPoint(1, 2), "clamped above");
  ExpectNear(spline.GetPoint(-0.2f, 2), spline.GetPoint(0, 2), "clamped below");
  EXPECT_FALSE(spline.direction[3]);
}

TEST_F(Curve, RemovingATileFromTheMiddleKeepsEveryOtherDirectionWithItsTile) {
  Tiles& start = MakeTile("start", {{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}}});
  Tiles& a = Straight(1, 3);
  Tiles& b = Straight(5, 3);
  Tiles& c = Straight(5, 7);
  Tiles& d = Straight(9, 7);
  spline.InitCurve(&start);
  for (Tiles* t : {&a, &b, &c, &d}) spline.AddToCurve(t);
  const bool before[] = {spline.direction[1], spline.direction[3], spline.direction[4]};
  spline.RemoveTileAndDirection(&b);
  ASSERT_EQ(spline.ReturnCount(), 4);
  const Tiles* kept[] = {&a, &c, &d};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(spline.tilesCreatingSpline[static_cast<std::size_t>(i + 1)], kept[i]);
    EXPECT_EQ(spline.direction[static_cast<std::size_t>(i + 1)], before[i]) << kept[i]->name();
  }
}

TEST_F(Curve, PointsLieInTheCurveObjectsSpaceAndAnIndexOutsideTheCurveIsRefused) {
  Tiles& start = MakeTile("start", {{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}}});
  spline.InitCurve(&start);
  spline.localPosition = {2, 1, 0};
  ExpectNear(spline.GetPoint(1, 0), {3, 1, 0}, "moved with the curve object");
  EXPECT_ANY_THROW(spline.GetPoint(0, 1));
  EXPECT_ANY_THROW(spline.GetPoint(0, -1));
}

}  // namespace
}  // namespace runnertest
