// Handing pool pieces out and taking them back.
#include "board/TilePools.h"

#include <algorithm>

#include "board/Tiles.h"
#include "engine/Error.h"

// Reuses a fixed set of pieces by moving one boundary, currID: handing out steps it forward,
// taking back steps it back.
void TilePool::Setup() {
  for (Tiles* piece : pieces_) piece->SetActive(false);
  currID = 0;
}

Tiles* TilePool::CreateTile(int x, int y, int rotation, bool movable) {
  if (currID < 0 || currID >= static_cast<int>(pieces_.size()))
    eng::RaiseError("NOT ENOUGH " + kindName_ + " PIECES: THE POOL HOLDS " + std::to_string(pieces_.size()) + "!");
  Tiles* piece = pieces_[static_cast<std::size_t>(currID)];
  piece->SetActive(true);
  const tiles::BoardPoint at = tiles::PositionOf({x, y});
  piece->localPosition = {at.x, at.y, 0};
  piece->movable = movable;
  piece->rotation = rotation;
  // Must follow the assignments above: the picture, open sides and draw order derive from
  // rotation, movable and position.
  piece->CheckEverything();
  ++currID;
  return piece;
}

void TilePool::ResetTile(Tiles* res) {
  const auto found = std::find(pieces_.begin(), pieces_.end(), res);
  if (found == pieces_.end())
    eng::RaiseError("PIECE " + (res ? res->name() : std::string("(none)")) + " DOES NOT BELONG TO THE " + kindName_ + " POOL!");
  res->SetActive(false);
  // Erasing closes the gap, so the handed-out pieces stay in front: with currID 3, returning piece
  // 0 leaves the others at 0 and 1, and currID becomes 2.
  pieces_.erase(found);
  res->SetParent(dispenserParent);
  pieces_.push_back(res);
  currID = std::max(0, currID - 1);
}
