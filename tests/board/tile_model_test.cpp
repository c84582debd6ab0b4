// [board][tiles] The tile model: markers and open sides agree for every kind and turn, the
// curve over a tile is smooth, pictures and draw orders, rising and falling.
#include <cmath>
#include <set>
#include <stdexcept>

#include "BoardFixture.h"
#include "board/TileTables.h"
#include "engine/Sprite.h"

namespace boardtest {
namespace {

// The side of the cell's edge a point (relative to the tile's origin) lies on, or -1.
int EdgeSide(eng::Vec2 p) {
  // Midpoints of the cell's four edges. The origin lies below the middle of the cell: 0.85 up and
  // 1 down make the row height 1.85, and 1.025 to either side makes the width 2.05.
  struct Edge {
    eng::Vec2 at;
    int side;
  };
  const Edge edges[] = {{{0, 0.85f}, 0}, {{1.025f, 0}, 1}, {{0, -1}, 2}, {{-1.025f, 0}, 3}};
  for (const Edge& e : edges)
    if (std::fabs(p.x - e.at.x) < 1e-4f && std::fabs(p.y - e.at.y) < 1e-4f) return e.side;
  return -1;
}

// The outward unit vector of a side.
eng::Vec2 Outward(int side) {
  // Sides count clockwise from the top: 0 up, 1 right, 2 down, 3 left, the same numbering EdgeSide
  // returns.
  const eng::Vec2 v[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  return v[side];
}

class TileModelTest : public BoardFixture {
 protected:
  // A tile of the scene, checked for this kind and turn, as board construction leaves it.
  Tiles& Tile(TileKind kind, int rotation, bool movable = false) {
    // Start and end exist once each, and the other kinds take the first piece of their pool.
    // Asking for the same kind again therefore returns the same object with a new turn, so
    // readings of the earlier state must be taken before the next call.
    Tiles* t = kind == TileKind::Start ? board.start : kind == TileKind::End ? board.end : nullptr;
    if (!t) {
      TilePool* pool = kind == TileKind::Empty      ? static_cast<TilePool*>(board.empty)
                       : kind == TileKind::Straight ? static_cast<TilePool*>(board.straight)
                                                    : static_cast<TilePool*>(board.corner);
      t = pool->pieces()[0];
    }
    t->SetActive(true);
    // Turn and mobility are set before CheckEverything, which works out the open sides, the
    // picture and the holder's turn from them.
    t->rotation = rotation;
    t->movable = movable;
    t->CheckEverything();
    t->localScale = {1, 1, 1};  // enabling a tile leaves it at scale 0 until it rises
    return *t;
  }
  // Marker point i relative to the tile's origin, after the holder's turn.
  eng::Vec2 Marker(const Tiles& t, int i) const {
    // The inverse transform removes the tile's own position and scale but keeps the turn of the
    // holder below it. It needs a scale other than zero, which Tile provides.
    return t.InverseTransformPoint(t.forSpline[static_cast<std::size_t>(i)]->position()).xy();
  }
};

TEST_F(TileModelTest, PathEndsSitOnTheEdgesOfTheOpenSides) {
  for (TileKind kind : {TileKind::Start, TileKind::End, TileKind::Straight, TileKind::Corner}) {
    for (int r = 0; r < 4; ++r) {
      Tiles& t = Tile(kind, r);
      const int first = EdgeSide(Marker(t, 0)), last = EdgeSide(Marker(t, 3));
      std::set<int> open;
      for (int s = 0; s < 4; ++s)
        if (t.exits[static_cast<std::size_t>(s)]) open.insert(s);
      std::set<int> ends;
      // A path begins inside the start tile and stops inside the end tile, so the start's point 0
      // and the end's point 3 are left out. A marker that misses every edge adds -1, which no open
      // side can match, so it fails the comparison too.
      if (kind != TileKind::Start) ends.insert(first);
      if (kind != TileKind::End) ends.insert(last);
      EXPECT_EQ(ends, open) << "kind " << static_cast<int>(kind) << " rotation " << r;
      // Point 0 lies opposite the holder's +x side, point 3 on side r (a corner's on r + 1).
      if (kind != TileKind::Start) {
        // For a corner with r = 3, point 0 is on side (3 + 2) % 4 = 1, the right, and point 3 on
        // side (3 + 1) % 4 = 0, the top.
        EXPECT_EQ(first, (r + 2) % 4);
      }
      if (kind == TileKind::Straight || kind == TileKind::Start) {
        EXPECT_EQ(last, r);
      }
      if (kind == TileKind::Corner) {
        EXPECT_EQ(last, (r + 1) % 4);
      }
    }
  }
}

TEST_F(TileModelTest, TheCurveLeavesAndEntersEachTileAlongTheAxis) {
  // A curve that meets the cell's edge square to it joins its neighbour's without a kink.
  for (TileKind kind : {TileKind::Start, TileKind::End, TileKind::Straight, TileKind::Corner}) {
    for (int r = 0; r < 4; ++r) {
      Tiles& t = Tile(kind, r);
      const eng::Vec2 p0 = Marker(t, 0), p1 = Marker(t, 1), p2 = Marker(t, 2), p3 = Marker(t, 3);
      // The dot product divided by the length is 1 only when the tangent points the same way as
      // the unit axis. The minimum length rules out points that nearly coincide, which give no
      // usable direction and could divide by zero.
      const auto along = [](eng::Vec2 tangent, eng::Vec2 axis) {
        const float len = tangent.Length();
        return len > 0.05f && std::fabs((tangent.x * axis.x + tangent.y * axis.y) / len - 1) < 1e-4f;
      };
      if (kind != TileKind::Start) {
        // Entering runs inward, hence the -1. For an upright straight, p0 is (0, -1) and p1 about
        // (0, -0.383), so the tangent points up, opposite to the bottom side's outward vector.
        EXPECT_TRUE(along(p1 - p0, Outward(EdgeSide(p0)) * -1)) << "enters kind " << static_cast<int>(kind) << " r " << r;
      }
      if (kind != TileKind::End) {
        EXPECT_TRUE(along(p3 - p2, Outward(EdgeSide(p3)))) << "leaves kind " << static_cast<int>(kind) << " r " << r;
      }
    }
  }
}

TEST_F(TileModelTest, StraightsTurnedOppositeRunTheirPointsOppositeWays) {
  Tiles& up = Tile(TileKind::Straight, 0);
  EXPECT_NEAR(Marker(up, 0).y, -1, 1e-4f);
  EXPECT_NEAR(Marker(up, 3).y, 0.85f, 1e-4f);
  // The second point lies a third of the way along the tile: -1 + 1.85 / 3 is about -0.38333.
  EXPECT_NEAR(Marker(up, 1).y, -0.383334f, 1e-4f);
  Tiles& down = Tile(TileKind::Straight, 2);
  EXPECT_NEAR(Marker(down, 0).y, 0.85f, 1e-4f);
  EXPECT_NEAR(Marker(down, 3).y, -1, 1e-4f);
  EXPECT_EQ(up.exits, down.exits);
}

TEST_F(TileModelTest, KindsComeFromTheTag) {
  Tiles& t = engine.scene.Create<Tiles>(nullptr, "Loose");
  struct Tag {
    const char* tag;
    int id;
  };
  // One object goes through all the tags, with the two unknown ones last, so an id or open sides
  // left over from the corner would show up.
  for (const Tag& c : {Tag{"empty", 1}, Tag{"start", 2}, Tag{"end", 3}, Tag{"straight", 4}, Tag{"corner", 5},
                       Tag{"mrkva", -1}, Tag{"Untagged", -1}}) {
    t.SetTag(c.tag);
    t.rotation = 1;
    t.CheckEverything();  // a loose object without pictures or markers checks without harm
    EXPECT_EQ(t.id, c.id) << c.tag;
    if (c.id < 0) {
      EXPECT_EQ(t.OpenSides(), 0) << c.tag;
    }
  }
}

TEST_F(TileModelTest, ARotationOutsideTheFourTurnsFailsLoudlyAndTurnsNothing) {
  Tiles& t = Tile(TileKind::Straight, 1);
  // The angle is noted while the turn is still valid, to show that the exception comes before the
  // holder is moved. PlacedMarkers, given the same bad turn, reports its first marker as not
  // placed instead of throwing.
  const float turned = t.child->localRotation;
  t.rotation = 7;
  EXPECT_THROW(t.CheckEverything(), std::out_of_range);
  EXPECT_FLOAT_EQ(t.child->localRotation, turned);
  EXPECT_EQ(tiles::PlacedMarkers(TileKind::Straight, 7)[0].placed, false);
}

TEST_F(TileModelTest, PicturesFollowTurnAndMobility) {
  // The turn is the index into the picture list: turn 2 takes locked entry 2, turn 3 unlocked
  // entry 3. Both calls return the same corner piece, so the first expectation has to come before
  // the second call.
  Tiles& fixedCorner = Tile(TileKind::Corner, 2);
  EXPECT_EQ(fixedCorner.thisSprite->spriteId, fixedCorner.idsOfLockedSprites[2]);
  Tiles& movableCorner = Tile(TileKind::Corner, 3, true);
  EXPECT_EQ(movableCorner.thisSprite->spriteId, movableCorner.idsOfUnlockedSprites[3]);

  std::set<int> fixedShown, movableShown;
  // A fixed empty piece must give the same picture in all 40 rounds, the one its turn selects. A
  // movable one needs only two different pictures among its 40 draws, each from its unlocked list.
  for (int i = 0; i < 40; ++i) {
    fixedShown.insert(Tile(TileKind::Empty, 1).thisSprite->spriteId);
    movableShown.insert(Tile(TileKind::Empty, 1, true).thisSprite->spriteId);
  }
  EXPECT_EQ(fixedShown, std::set<int>{board.empty->pieces()[0]->idsOfLockedSprites[1]});
  const std::vector<int>& unlocked = board.empty->pieces()[0]->idsOfUnlockedSprites;
  EXPECT_GT(movableShown.size(), 1u) << "a movable empty piece draws its picture anew";
  for (int id : movableShown) {
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), id), unlocked.end());
  }
}

TEST_F(TileModelTest, DrawOrderByRow) {
  struct Row {
    float y;
    int order;
  };
  // The order drops by one per full row of 1.85, starting from 54 at the bottom. A tile halfway
  // between rows keeps the lower row's order: 2.775 / 1.85 = 1.5 counts as one row, giving 53.
  for (const Row& r : {Row{0, 54}, Row{1.85f, 53}, Row{2.775f, 53}, Row{3.7f, 52}, Row{5.55f, 51}, Row{7.4f, 50}}) {
    Tiles& t = Tile(TileKind::Straight, 0);
    t.localPosition.y = r.y;
    t.DetermineOrderInLayer();
    EXPECT_EQ(t.thisSprite->sortingOrder, r.order) << "y = " << r.y;
    EXPECT_EQ(tiles::OrderInLayer(r.y), r.order);
  }
}

TEST_F(TileModelTest, OnlyTheEndTileShowsItsPickupWhileItCarriesOne) {
  Tiles& end = Tile(TileKind::End, 0);
  end.hint = true;
  // Changing hint alone shows nothing; the pickup object is switched when the tile is checked.
  end.CheckEverything();
  EXPECT_TRUE(end.hintObj->activeSelf());
  end.hint = false;
  end.CheckEverything();
  EXPECT_FALSE(end.hintObj->activeSelf());
  Tiles& start = Tile(TileKind::Start, 0);
  // The start tile has no pickup object, so a check with hint set must cope with a null hintObj.
  start.hint = true;
  start.CheckEverything();
  EXPECT_EQ(start.hintObj, nullptr);
}

TEST_F(TileModelTest, AFallenTileIsPlacedAgainOpaqueUnturnedAndRisesFromNothing) {
  // The four cells fill the top row, which is y = 3, so the end tile stands at (3, 3) and its x is
  // 3 * 2.05 = 6.15.
  SetLevels(0, {LevelLine(0, 4, "S1 I1 I1 E3")});
  StartLevel(0, 1);
  Tiles* end = board.end;
  end->DestroyTile();
  // Sixty frames let the fall play out: by then the tile is transparent, turned and shrunk, yet
  // back at its old position.
  Step(60);
  EXPECT_LT(end->thisSprite->color.a, 0.01f);
  EXPECT_NE(end->localRotation, 0);
  EXPECT_LT(end->localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(end->localPosition.x, 3 * 2.05f) << "put back where it fell";

  board.GM->StopPlaying();
  board.GM->InitiateLevel(0, 1);
  // The level gets the same end object again, so whatever the fall changed has to be reset on
  // placement. Scale is the exception: it starts at 0 for the rise.
  ASSERT_EQ(At(3, 3), end);
  EXPECT_FLOAT_EQ(end->thisSprite->color.a, 1);
  EXPECT_FLOAT_EQ(end->shadowSprite->color.a, 1);
  EXPECT_FLOAT_EQ(end->localRotation, 0);
  EXPECT_FLOAT_EQ(end->localScale.x, 0);
  float last = 0;
  // The rise may pause but never shrink, and it has 60 frames to reach full size; the check after
  // the loop catches one that does not.
  for (int i = 0; i < 60 && end->localScale.x < 1; ++i) {
    Step();
    EXPECT_GE(end->localScale.x, last);
    last = end->localScale.x;
  }
  EXPECT_FLOAT_EQ(end->localScale.x, 1);
  EXPECT_FLOAT_EQ(end->localScale.y, 1);
}

}  // namespace
}  // namespace boardtest
