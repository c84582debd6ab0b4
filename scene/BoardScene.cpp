// The board's objects, made once with the main scene: every piece, lily and manager the
// levels reuse, with their pictures, curve marker points and touch areas.
#include "scene/BoardScene.h"

#include <string>
#include <vector>

#include "board/TileTables.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TriggerArea.h"
#include "runner/Hint.h"
#include "runner/Mrkva.h"

namespace {

// Sprite ids of the collection (assets/art/sprites.txt).
constexpr int kBoardWater4 = 101, kBoardWater5 = 102;
constexpr int kFirstMovableTile = 110, kFirstFixedTile = 130;  // four per kind, by rotation
constexpr int kTileShadow = 150, kCarrot = 151, kCarrotShadow = 152, kBonusHint = 154;
constexpr int kFirstLily = 160, kLilyShapes = 4;

// Draw orders: water, lilies and shadows behind every tile (tiles take 50..54 by row),
// carrots and the pickup in front of them.
constexpr int kWaterOrder = 5, kLilyOrder = 10, kShadowOrder = 40, kCarrotShadowOrder = 59, kCarrotOrder = 60,
              kPickupOrder = 60;

// Where the board root puts cell (0, 0): the middle of a 4 x 4 board's cells (and of its
// frame) on the holder's centre line. The 5 x 5 board shares that middle (SizeManager).
constexpr eng::Vec3 kBoardRootPosition{-1.5f * tiles::kCellWidth, -3.4f, 0};

// The carrot stands on its tile a little above the middle; its shadow lies at the middle.
constexpr eng::Vec3 kCarrotOffset{-0.07f, 0.7f, 0};

// The touch and contact area of a tile: its whole cell, which reaches 0.85 up and 1 down.
constexpr eng::Vec2 kCellArea{tiles::kCellWidth, tiles::kCellHeight};
constexpr eng::Vec2 kCellAreaOffset{0, (0.85f - 1.0f) / 2};
// The carrot's contact area, round its foot at the tile's middle: the carrot eater reaches it
// while the runner crosses the middle of the tile, never from a neighbouring cell. The eater
// sits above the runner's feet, so on a corner that opens upward it passes some 0.7 from the
// middle: the two areas together must reach that far.
constexpr float kCarrotAreaRadius = 0.45f;

// The picture ids of a kind, by rotation.
std::vector<int> SpriteIds(int first, TileKind kind) {
  // The collection lists the kinds in TileKind order from the empty piece on.
  const int base = first + 4 * (static_cast<int>(kind) - static_cast<int>(TileKind::Empty));
  return {base, base + 1, base + 2, base + 3};
}

struct Builder {
  eng::Scene& scene;

  // A tile of `kind` with its picture, shadow, marker holder and area; carrots for pool
  // pieces, the pickup for the end tile.
  Tiles& MakeTile(eng::Node* parent, const std::string& name, TileKind kind) {
    Tiles& tile = scene.Create<Tiles>(parent, name);
    tile.SetTag(std::string(tiles::TagOf(kind)));
    tile.idsOfUnlockedSprites = SpriteIds(kFirstMovableTile, kind);
    tile.idsOfLockedSprites = SpriteIds(kFirstFixedTile, kind);
    tile.shadowSprite = &scene.Create<eng::Sprite>(&tile, "Shadow", kTileShadow, kShadowOrder);
    tile.thisSprite = &scene.Create<eng::Sprite>(&tile, "Picture", tile.idsOfLockedSprites[0], 54);

    tile.child = &scene.Create<eng::Node>(&tile, "Holder");
    const std::array<eng::Vec3, 4> design = tiles::DesignMarkers(kind);
    for (std::size_t i = 0; i < design.size(); ++i) {
      eng::Node& point = scene.Create<eng::Node>(tile.child, "Point" + std::to_string(i));
      point.localPosition = design[i];
      tile.forSpline[i] = &point;
    }

    if (kind == TileKind::Empty || kind == TileKind::Straight || kind == TileKind::Corner) {
      Mrkva& carrot = scene.Create<Mrkva>(&tile, "Carrot");
      carrot.SetTag("mrkva");
      tile.mrkvaShadowSprite = &scene.Create<eng::Sprite>(&carrot, "CarrotShadow", kCarrotShadow, kCarrotShadowOrder);
      tile.mrkvaSprite = &scene.Create<eng::Sprite>(&carrot, "CarrotPicture", kCarrot, kCarrotOrder);
      tile.mrkvaSprite->localPosition = kCarrotOffset;
      carrot.mrkva = tile.mrkvaSprite;
      carrot.mrkvaShadow = tile.mrkvaShadowSprite;
      eng::TriggerArea& reach = scene.Create<eng::TriggerArea>(&carrot, "CarrotArea");
      reach.SetCircle(kCarrotAreaRadius);
      reach.pickable = false;  // a touch on the carrot moves its tile
      carrot.SetActive(false);
      tile.mrkvaObj = &carrot;
    }
    if (kind == TileKind::End) {
      tile.hintSprite = &scene.Create<Hint>(&tile, "BonusHint", kBonusHint, kPickupOrder);
      tile.hintSprite->SetActive(false);
      tile.hintObj = tile.hintSprite;
    }

    eng::TriggerArea& area = scene.Create<eng::TriggerArea>(&tile, "Area");
    area.SetBox(kCellArea, kCellAreaOffset);
    return tile;
  }

  template <class Pool>
  Pool& MakePool(eng::Node* parent, const std::string& name, TileKind kind) {
    Pool& pool = scene.Create<Pool>(parent, name);
    pool.dispenserParent = &pool;
    for (int i = 0; i < kPiecesPerPool; ++i)
      pool.pieces().push_back(&MakeTile(&pool, name + std::to_string(i), kind));
    pool.Setup();
    return pool;
  }
};

}  // namespace

BoardScene BuildBoardScene(eng::Scene& scene, eng::Node* parent) {
  Builder b{scene};
  BoardScene s;
  s.boardRoot = &scene.Create<eng::Node>(parent, "Board");
  s.boardRoot->localPosition = kBoardRootPosition;
  s.GameParent = &scene.Create<eng::Node>(s.boardRoot, "GameParent");

  // Every holder lies at the origin of GameParent, so that a cell sits at the same place in
  // every mode whichever holder its piece is under.
  s.SM = &scene.Create<SizeManager>(s.boardRoot, "SizeManager");
  s.SM->GameParent = s.GameParent;
  s.SM->water = &scene.Create<eng::Sprite>(s.GameParent, "BoardWater", kBoardWater4, kWaterOrder);
  s.SM->waterSprites = {kBoardWater4, kBoardWater5};
  s.SM->Setup();

  s.leknos = &scene.Create<Waterlily>(s.GameParent, "Waterlily");
  for (int i = 0; i < Waterlily::kLilies; ++i)
    s.leknos->leknos[static_cast<std::size_t>(i)] =
        &scene.Create<eng::Sprite>(s.leknos, "Lekno" + std::to_string(i), kFirstLily + i % kLilyShapes, kLilyOrder);
  s.leknos->Setup();

  s.tileSpawner = &scene.Create<eng::Node>(s.GameParent, "TileSpawner");
  s.empty = &b.MakePool<Emptys>(s.GameParent, "Emptys", TileKind::Empty);
  s.straight = &b.MakePool<Straights>(s.GameParent, "Straights", TileKind::Straight);
  s.corner = &b.MakePool<Corners>(s.GameParent, "Corners", TileKind::Corner);
  s.start = &b.MakeTile(s.GameParent, "StartTile", TileKind::Start);
  s.end = &b.MakeTile(s.GameParent, "EndTile", TileKind::End);

  s.GM = &scene.Create<GameManager>(parent, "GameManager");
  s.LLM = &scene.Create<LoadedLevelManager>(parent, "LoadedLevelManager");
  s.swipe = &scene.Create<SwipeManager>(parent, "SwipeManager");

  GameManager& GM = *s.GM;
  GM.LLM = s.LLM;
  GM.start = s.start;
  GM.end = s.end;
  GM.empty = s.empty;
  GM.straight = s.straight;
  GM.corner = s.corner;
  GM.leknos = s.leknos;
  GM.HideAll();

  s.LLM->GM = s.GM;
  s.LLM->SM = s.SM;
  s.LLM->tileSpawner = s.tileSpawner;

  s.swipe->GM = s.GM;
  s.swipe->Setup();
  return s;
}
