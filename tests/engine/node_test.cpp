// Scene objects: local <-> world mapping through parents, re-parenting, activation hooks and
// the checked look-ups by type.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Error.h"

namespace {

using eng::Vec3;

// Compares each component within 1e-4, since turns and scales go through float arithmetic and need
// not come out exact; the label tells which row failed.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

using NodeTest = EngineFixture;

TEST_F(NodeTest, TransformPointThroughParents) {
  struct Case {
    const char* what;
    Vec3 parentPosition, parentScale;
    float parentRotation;
    Vec3 childPosition;
    float childRotation;
    Vec3 local, world;
  };
  // A local point is scaled, turned and then offset, once per node on the way up. In the fourth
  // row both turns make (1, 0, 0) into (-1, 0, 0), the child's own offset becomes (0, 1, 0) under
  // the turned parent, and the sum is (-1, 1, 0). In the fifth, 1 + 0.5 = 1.5 is mirrored to -1.5.
  const Case cases[] = {
      {"plain offset", {1, 2, 3}, {1, 1, 1}, 0, {1, 0, 0}, 0, {0, 0, 0}, {2, 2, 3}},
      {"parent scale stretches child offsets", {0, 0, 0}, {0.8f, 0.8f, 1}, 0, {2.05f, 1.85f, 0}, 0, {0, 0, 0}, {1.64f, 1.48f, 0}},
      {"parent turned 90 degrees", {0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, 0, {0, 0, 0}, {0, 1, 0}},
      {"child turned too: local x follows both turns", {0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, 90, {1, 0, 0}, {-1, 1, 0}},
      {"negative scale mirrors", {0, 0, 0}, {-1, 1, 1}, 0, {1, 0, 0}, 0, {0.5f, 0, 0}, {-1.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    auto& parent = engine.scene.Create<eng::Node>(nullptr, "parent");
    auto& child = engine.scene.Create<eng::Node>(&parent, "child");
    parent.localPosition = c.parentPosition;
    parent.localScale = c.parentScale;
    parent.localRotation = c.parentRotation;
    child.localPosition = c.childPosition;
    child.localRotation = c.childRotation;
    ExpectNear(child.TransformPoint(c.local), c.world, c.what);
    ExpectNear(child.InverseTransformPoint(c.world), c.local, std::string(c.what) + " (inverse)");
    // Setting the world position lands the node's origin there.
    child.SetPosition(c.world);
    // Only rows with a local point off the origin really move the child, the fourth from (0, 1, 0)
    // to (-1, 1, 0); in the others it is already there and must stay.
    ExpectNear(child.position(), c.world, std::string(c.what) + " (SetPosition)");
  }
}

TEST_F(NodeTest, SetParentKeepsLocalOrWorldPlacement) {
  auto& board = engine.scene.Create<eng::Node>(nullptr, "board");
  board.localPosition = {0, -0.4f, 0};
  board.localScale = {0.8f, 0.8f, 1};
  board.localRotation = 90;
  auto& tile = engine.scene.Create<eng::Node>(nullptr, "tile");
  tile.localPosition = {2, 3, 0};
  tile.localRotation = 30;

  // Keeping the world placement means new local values: turn 30 - 90 = -60, scale 1 / 0.8 = 1.25,
  // position (4.25, -2.5, 0). The board scales that to (3.4, -2), turns it to (2, 3.4) and shifts
  // it by -0.4 back to (2, 3).
  tile.SetParent(&board, true);
  ExpectNear(tile.position(), {2, 3, 0}, "world position kept");
  EXPECT_NEAR(tile.rotation(), 30, 1e-4f);
  ExpectNear(tile.lossyScale(), {1, 1, 1}, "world scale kept");

  tile.SetParent(nullptr, false);
  ExpectNear(tile.localPosition, tile.position(), "at top level local is world");
  EXPECT_THROW(board.SetParent(&board), eng::Error);
  tile.SetParent(&board);
  // The tile has to hang under the board first: this is the longer cycle, a node placed below its
  // own child, where the check above covers a node below itself.
  EXPECT_THROW(board.SetParent(&tile), eng::Error);
}

// Counts its hooks.
class Probe : public eng::Node {
 public:
  int enabled = 0, disabled = 0, firstFrames = 0;

 protected:
  void OnEnable() override { ++enabled; }
  void OnDisable() override { ++disabled; }
  void OnFirstFrame() override { ++firstFrames; }
};

TEST_F(NodeTest, HooksFollowActiveInHierarchy) {
  auto& holder = engine.scene.Create<eng::Node>(nullptr, "holder");
  auto& probe = engine.scene.Create<Probe>(&holder, "probe");
  EXPECT_EQ(probe.enabled, 1) << "made active after loading: enabled at once";

  probe.SetActive(false);
  holder.SetActive(false);
  // Sets only the probe's own flag. Its holder is still off, so no hook may fire until the holder
  // comes back.
  probe.SetActive(true);
  EXPECT_FALSE(probe.activeInHierarchy());
  EXPECT_EQ(probe.enabled, 1);
  EXPECT_EQ(probe.disabled, 1) << "already inactive when its parent went off";
  holder.SetActive(true);
  EXPECT_EQ(probe.enabled, 2);

  // Moving under an inactive parent counts as deactivation.
  auto& off = engine.scene.Create<eng::Node>(nullptr, "off");
  off.SetActive(false);
  probe.SetParent(&off);
  EXPECT_EQ(probe.disabled, 2);
  EXPECT_EQ(probe.firstFrames, 0);
  Frames(1);
  EXPECT_EQ(probe.firstFrames, 0) << "not yet active in any frame";
  probe.SetParent(&holder);
  // Three frames instead of one, to show that the hook fires once and not in each active frame.
  Frames(3);
  EXPECT_EQ(probe.firstFrames, 1);
}

// Builds its own engine instead of using the fixture, because the scene must not have loaded yet
// when the probes are made.
TEST(NodeLoadingTest, OnEnableWaitsUntilTheSceneHasLoaded) {
  eng::Engine engine;
  auto& probe = engine.scene.Create<Probe>(nullptr, "probe");
  auto& hidden = engine.scene.Create<Probe>(nullptr, "hidden");
  hidden.SetActive(false);
  EXPECT_EQ(probe.enabled, 0);
  engine.RunFrame(1.0f / 60);  // the first frame finishes loading
  EXPECT_EQ(probe.enabled, 1);
  EXPECT_EQ(probe.firstFrames, 1);
  // The counters only go up, so a zero sum means that none of the three hooks ran.
  EXPECT_EQ(hidden.enabled + hidden.disabled + hidden.firstFrames, 0);
}

class Tile : public eng::Node {};
class Carrot : public eng::Node {};

TEST_F(NodeTest, LookUpByTypeIsACheckedDowncast) {
  auto& tile = engine.scene.Create<Tile>(&root, "tile");
  auto& carrot = engine.scene.Create<Carrot>(&tile, "carrot");
  EXPECT_EQ(root.FindChild<Tile>("tile"), &tile);
  EXPECT_EQ(root.FindChild<Carrot>("tile"), nullptr) << "wrong type";
  EXPECT_EQ(root.FindChild("carrot"), nullptr) << "grandchildren are not direct children";
  // Unlike FindChild, this search goes below the direct children: the carrot is a grandchild of
  // root.
  EXPECT_EQ(root.GetComponentInChildren<Carrot>(), &carrot);
  EXPECT_EQ(carrot.GetComponentInParent<Tile>(), &tile);
  EXPECT_EQ(carrot.As<Tile>(), nullptr);
  tile.SetActive(false);
  // The carrot's own flag is still on; its inactive parent is enough to hide it unless inactive
  // nodes are asked for.
  EXPECT_EQ(root.GetComponentInChildren<Carrot>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Carrot>(true), &carrot);
}

}  // namespace
