// Trigger contacts and the point pick: shapes in world space, enter/exit exactly once per
// crossing, exits for deactivated areas, and which area a finger picks.
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "engine/TriggerArea.h"

namespace {

using eng::TriggerArea;
using eng::Vec2;

using TriggerTest = EngineFixture;

// Makes a tagged object holding one area; the object is what contacts and picks report.
TriggerArea& Object(eng::Scene& scene, const char* name, const char* tag, eng::Vec3 at) {
  auto& owner = scene.Create<eng::Node>(nullptr, name);
  owner.SetTag(tag);
  owner.localPosition = at;
  // The area is a child with no offset of its own, so moving or deactivating the owner does the
  // same to the area.
  return scene.Create<TriggerArea>(&owner, std::string(name) + " area");
}

TEST_F(TriggerTest, ACircleWalkingAcrossARowOfBoxesEntersAndLeavesEachOnce) {
  std::vector<TriggerArea*> boxes;
  for (int i = 0; i < 4; ++i) {
    // The spacing equals the box width, so neighbours share an edge: tile0 ends at x = 1.025,
    // where tile1 begins. Around each edge the circle overlaps two boxes at once.
    boxes.push_back(&Object(engine.scene, ("tile" + std::to_string(i)).c_str(), "straight", {2.05f * i, 0, 0}));
    boxes.back()->SetBox({2.05f, 1.85f});
  }
  // Starts clear of the row: the circle reaches x = -2 + 0.3 = -1.7, while tile0 begins at -1.025.
  TriggerArea& runner = Object(engine.scene, "bunny", "Player", {-2, 0.3f, 0});
  runner.SetCircle(0.3f);
  std::map<std::string, int> enters, exits;
  std::vector<std::string> order;
  runner.onEnter = [&](eng::Node& other, const std::string& tag) {
    EXPECT_EQ(tag, "straight");
    ++enters[other.name()];
    order.push_back(other.name());
  };
  runner.onExit = [&](eng::Node& other, const std::string&) { ++exits[other.name()]; };

  eng::Node& bunny = runner.owner();
  // The last box ends at 6.15 + 1.025 = 7.175, so at x = 10 the circle has left them all and each
  // exit is due. Steps of 0.07 are far too short to jump over a box.
  while (bunny.localPosition.x < 10) {
    Frames(1);
    bunny.localPosition.x += 0.07f;
  }
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"tile0", "tile1", "tile2", "tile3"}));
  for (int i = 0; i < 4; ++i) {
    const std::string name = "tile" + std::to_string(i);
    // Looking up a missing name in the map gives 0, so a contact that never came fails here as
    // well.
    EXPECT_EQ(enters[name], 1) << name;
    EXPECT_EQ(exits[name], 1) << name;
  }
}

TEST_F(TriggerTest, DeactivatedAreaSendsExitAndEntersAgainWhenBack) {
  TriggerArea& carrot = Object(engine.scene, "carrot", "mrkva", {0, 0, 0});
  TriggerArea& eater = Object(engine.scene, "eater", "Untagged", {0.2f, 0, 0});
  int in = 0;
  // Counts only the carrot's tag, while the exit handler subtracts for any area; a stray exit
  // would therefore push the count off.
  eater.onEnter = [&](eng::Node&, const std::string& tag) { in += tag == "mrkva"; };
  eater.onExit = [&](eng::Node&, const std::string&) { --in; };
  Frames(1);
  EXPECT_EQ(in, 1);
  carrot.owner().SetActive(false);
  Frames(1);
  EXPECT_EQ(in, 0);
  carrot.owner().SetActive(true);
  Frames(1);
  EXPECT_EQ(in, 1);
  Frames(5);
  EXPECT_EQ(in, 1) << "a lasting overlap is one contact";
}

TEST_F(TriggerTest, OverlapHonoursWorldScaleTurnAndOffset) {
  struct Case {
    const char* what;
    float scale, turn;
    Vec2 size, offset;
    eng::Vec3 circleAt;
    float radius;
    bool overlaps;
  };
  // Sizes are full extents, so {2, 1} reaches 1 sideways and 0.5 up. Under scale 2 the box reaches
  // 2 and the circle grows to 0.6: 2.5 - 0.6 = 1.9 is inside, while an unscaled radius would stop
  // at 2.2. Near the corner each axis alone would overlap (1.2 - 0.25 = 0.95), but the centre is
  // 0.283 from (1, 1), more than 0.25.
  const Case cases[] = {
      {"inside", 1, 0, {2, 1}, {}, {0.5f, 0, 0}, 0.1f, true},
      {"just past the edge", 1, 0, {2, 1}, {}, {1.2f, 0, 0}, 0.1f, false},
      {"touching the edge only", 1, 0, {2, 1}, {}, {1.25f, 0, 0}, 0.25f, false},
      {"parent scale shrinks the box", 0.5f, 0, {2, 1}, {}, {0.8f, 0, 0}, 0.1f, false},
      {"parent scale grows the circle too", 2, 0, {2, 1}, {}, {2.5f, 0, 0}, 0.3f, true},
      {"turned box reaches up", 1, 90, {2, 1}, {}, {0, 0.9f, 0}, 0.05f, true},
      {"turned box no longer reaches sideways", 1, 90, {2, 1}, {}, {0.9f, 0, 0}, 0.05f, false},
      {"near a corner but outside the rounded reach", 1, 0, {2, 2}, {}, {1.2f, 1.2f, 0}, 0.25f, false},
      {"offset moves the box", 1, 0, {1, 1}, {3, 0}, {3, 0, 0}, 0.1f, true},
  };
  for (const Case& c : cases) {
    auto& holder = engine.scene.Create<eng::Node>(nullptr, "holder");
    holder.localScale = {c.scale, c.scale, 1};
    holder.localRotation = c.turn;
    auto& box = engine.scene.Create<TriggerArea>(&holder, "box");
    box.SetBox(c.size, c.offset);
    auto& circle = engine.scene.Create<TriggerArea>(&holder, "circle");
    circle.SetCircle(c.radius);
    // The circle's placement is given in world units: put it there through the parent.
    circle.SetPosition(c.circleAt);
    EXPECT_EQ(box.Overlaps(circle), c.overlaps) << c.what;
    // The answer must not depend on which of the two shapes is asked.
    EXPECT_EQ(circle.Overlaps(box), c.overlaps) << c.what << " (reversed)";
  }
}

TEST_F(TriggerTest, TwoBoxesTurnedAgainstEachOther) {
  // Axis-aligned bounds overlap, the turned boxes do not: only the separating axes see it.
  auto& a = engine.scene.Create<TriggerArea>(nullptr, "a");
  a.SetBox({2, 2});
  auto& b = engine.scene.Create<TriggerArea>(nullptr, "b");
  b.SetBox({2, 2});
  b.localRotation = 45;
  b.localPosition = {2.3f, 0, 0};
  EXPECT_TRUE(a.Overlaps(b));  // the diamond's corner (2.3 - 1.414) reaches into a
  // The bounds still overlap: b's start at x = 0.886 and y = 0.486, inside a's reach of 1. Along
  // the diagonal, though, a ends at 1.414 while b begins at (2.3 + 1.9) / 1.414 - 1 = 1.97.
  b.localPosition = {2.3f, 1.9f, 0};
  EXPECT_FALSE(a.Overlaps(b));
}

TEST_F(TriggerTest, PickFindsTheTopmostAreaUnderAPoint) {
  TriggerArea& tile = Object(engine.scene, "tile", "corner", {0, 0, 0});
  tile.SetBox({2.05f, 1.85f});
  // A smaller z is nearer the camera, so -1 puts the button in front of the tile.
  TriggerArea& button = Object(engine.scene, "button", "Untagged", {0.5f, 0, -1});
  button.SetBox({0.5f, 0.5f});
  TriggerArea& marker = Object(engine.scene, "marker", "hint", {-0.5f, 0, 0});
  marker.SetBox({0.5f, 0.5f});
  marker.pickOrder = 3;
  // Nearest of all at z = -2. It would win at (-0.5, -0.5) if it could be picked; the marker ends
  // at y = -0.25 and does not cover that point.
  TriggerArea& ghost = Object(engine.scene, "ghost", "Untagged", {-0.5f, -0.5f, -2});
  ghost.SetBox({0.3f, 0.3f});
  ghost.pickable = false;

  struct Case {
    Vec2 point;
    const eng::Node* expected;
  };
  const Case cases[] = {
      {{0, 0.6f}, &tile.owner()},     // only the tile
      {{0.5f, 0}, &button.owner()},   // nearer the camera wins
      {{-0.5f, 0}, &marker.owner()},  // same depth: higher pick order wins
      {{-0.5f, -0.5f}, &tile.owner()},  // not pickable: seen through
      {{3, 0}, nullptr},              // water: no area, nothing picked
  };
  for (const Case& c : cases) {
    // Pick returns the object that owns the area, not the area itself.
    EXPECT_EQ(eng::Pick(c.point), c.expected) << c.point.x << ", " << c.point.y;
  }
  tile.owner().SetActive(false);
  // The same point found the tile in the first row, so only the deactivation can explain the empty
  // result.
  EXPECT_EQ(eng::Pick({0, 0.6f}), nullptr) << "inactive areas are not picked";
}

}  // namespace
