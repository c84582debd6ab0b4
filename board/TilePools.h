// The three pools of pre-made board pieces (empty, straight, corner): a level takes pieces
// from the front of a pool and gives them back to its end when the board is taken down.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

class Tiles;

// What the three pools share; they differ only in the kind of piece they hold.
class TilePool : public eng::Node {
 public:
  // The holder of the pieces that are not on the board.
  eng::Node* dispenserParent = nullptr;
  // How many pieces are handed out: the first currID entries of the list are on the board.
  int currID = 0;

  // Set-up, once, after the scene has made the pieces: every piece idle and disabled.
  void Setup();
  // Hands out the next idle piece, placed in cell (x, y) of its holder's frame and checked.
  // An empty pool raises an error naming the pool and its size.
  Tiles* CreateTile(int x, int y, int rotation, bool movable);
  // Takes a piece back: disabled, under the holder, at the end of the list. A piece of
  // another pool raises an error (it would corrupt this pool's count).
  void ResetTile(Tiles* res);
  // The pre-made pieces, handed-out ones first.
  std::vector<Tiles*>& pieces() { return pieces_; }
  const std::vector<Tiles*>& pieces() const { return pieces_; }

 protected:
  explicit TilePool(std::string kindName) : kindName_(std::move(kindName)) {}

 private:
  std::vector<Tiles*> pieces_;
  std::string kindName_;
};

// The pool of empty pieces.
class Emptys : public TilePool {
 public:
  Emptys() : TilePool("EMPTY") {}
  std::vector<Tiles*>& emptyTiles = pieces();
};

// The pool of straight pieces.
class Straights : public TilePool {
 public:
  Straights() : TilePool("STRAIGHT") {}
  std::vector<Tiles*>& straightTiles = pieces();
};

// The pool of corner pieces.
class Corners : public TilePool {
 public:
  Corners() : TilePool("CORNER") {}
  std::vector<Tiles*>& cornerTiles = pieces();
};
