// Scattering the water lilies over a board and taking them off again.
#include "board/Waterlily.h"

#include <algorithm>

#include "anim/Tween.h"
#include "engine/Engine.h"

void Waterlily::Setup() {
  for (eng::Node* lily : leknos)
    if (lily) lily->SetActive(false);
  leknoID = 0;
}

void Waterlily::CreateLeknosFor(int levelKey, int sizeOfGame, const std::vector<tiles::Cell>& water) {
  if (levelKey == levelKey_ && sizeOfGame == size_ && !cells_.empty()) {
    for (auto& column : createdLeknos) column.fill(false);
    const std::vector<tiles::Cell> again = cells_;
    cells_.clear();
    for (const tiles::Cell c : again) Place(c);
    return;
  }
  levelKey_ = levelKey;
  size_ = sizeOfGame;
  Scatter(sizeOfGame, water);
}

void Waterlily::Scatter(int sizeOfGame, const std::vector<tiles::Cell>& first) {
  for (auto& column : createdLeknos) column.fill(false);
  cells_.clear();
  eng::Random& rng = eng::Engine::Current().random;
  int count = rng.Range(5, 3 * sizeOfGame + 1);
  // Cell (0, 0) comes first, then the cells asked for, then cells at random.
  Place({0, 0});
  for (const tiles::Cell c : first) {
    if (static_cast<int>(cells_.size()) >= kLilies) break;
    if (tiles::OnBoard(c, sizeOfGame) && !createdLeknos[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]) {
      Place(c);
    }
  }
  count = std::min(std::max(count, static_cast<int>(cells_.size())), kLilies);
  // At most 3n of n * n cells (n >= 4) get a lily, so the search for a free cell always ends.
  int x = 0, y = 0;
  while (static_cast<int>(cells_.size()) < count) {
    while (createdLeknos[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
      x = rng.Range(0, sizeOfGame);
      y = rng.Range(0, sizeOfGame);
    }
    Place({x, y});
  }
}

void Waterlily::Place(tiles::Cell cell) {
  CreateLekno(cell.x, cell.y);
  createdLeknos[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = true;
  cells_.push_back(cell);
}

void Waterlily::CreateLekno(int x, int y) {
  eng::Node* lily = leknos[static_cast<std::size_t>(leknoID)];
  lily->SetActive(true);
  const tiles::BoardPoint at = tiles::PositionOf({x, y});
  lily->localPosition = {at.x, at.y, 0};
  eng::Random& rng = eng::Engine::Current().random;
  const float maxChange = rng.Range(0.05f, 0.15f);
  const float speed = Tween::AbsRange(0.3f, 0.5f);
  // The routines belong to the lily: they end when it is disabled.
  lily->StartRoutine(Tween::BounceLocalScale(lily, maxChange, speed), "BounceLocalScale");
  lily->StartRoutine(Tween::ConstatRotation2D(lily, rng.Range(-2.0f, 2.0f)), "ConstatRotation2D");
  leknoID = leknoID + 1 > kLilies - 1 ? 0 : leknoID + 1;
}

void Waterlily::ResetLeknos() {
  for (eng::Node* lily : leknos) {
    lily->localScale = {1, 1, 1};
    lily->localRotation = 0;
    lily->SetActive(false);
  }
  for (auto& column : createdLeknos) column.fill(false);
}
