// [runner][yummy] Carrots in a yummy level: eaten by the runner's mouth only while it walks,
// counted into the result (at most three), and a walk that eats none loses the level.
#include "RunnerFixture.h"
#include "board/GameManager.h"
#include "board/Tiles.h"
#include "data/SaveManager.h"
#include "runner/Bunny.h"
#include "runner/Mrkva.h"

namespace runnertest {
namespace {

class YummyLevel : public RunnerFixture {
 protected:
  Mrkva& CarrotOf(int gameId) const { return *TileNumber(gameId).mrkvaObj->As<Mrkva>(); }
  // Completes the path and steps until a result panel is in.
  void CompletePath() {
    SwipeTile(kMovableStraight, kUp);
    StepUntil([this] { return UIManager::Shown(flow.UIM->gameWon); }, 600, "a result panel");
  }
};

TEST_F(YummyLevel, CarrotsOnThePathAreEatenOnTheWalkAndFourEatenRecordThree) {
  StartGame();
  OpenLevel(kYummy, 2);
  Mrkva& first = CarrotOf(1);
  ASSERT_TRUE(first.activeSelf());

  // A carrot the mouth meets while the runner stands still stays and counts nothing.
  runnerScript().TriggerEnteredFromBox(first, "mrkva");
  Step(30);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_EQ(GM().collectedStars, 0);

  GM().collectedStars = 1;  // as if one had been eaten before: four in all
  CompletePath();
  for (int id : {1, kMovableStraight, 7}) EXPECT_FALSE(CarrotOf(id).activeSelf()) << "carrot of tile " << id;
  EXPECT_EQ(GM().collectedStars, 3);
  EXPECT_EQ(SaveManager::ReturnSaveFile().yummyLevelsSave[1].mrkvas, 3);
  EXPECT_EQ(GM().counts.levelsFailed, 0);
}

TEST_F(YummyLevel, AWalkThatEatsNoCarrotLosesAlthoughThePathIsComplete) {
  StartGame();
  OpenLevel(kYummy, 3);
  CompletePath();
  EXPECT_EQ(GM().counts.levelsWon, 1);
  EXPECT_EQ(GM().counts.levelsFailed, 1);
  EXPECT_FALSE(GM().playing);
  for (int id : {kBesidePath, kShuttle}) {
    EXPECT_TRUE(CarrotOf(id).activeSelf()) << "the carrot beside the path of tile " << id;
    EXPECT_FLOAT_EQ(TileNumber(id).localScale.x, 1) << "a lost board does not fall";
  }
  EXPECT_EQ(SaveManager::ReturnSaveFile().yummyLevelsSave[2].mrkvas, 0) << "nothing recorded";
}

}  // namespace
}  // namespace runnertest
