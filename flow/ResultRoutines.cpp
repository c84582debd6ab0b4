// The recording routines started by the level-won sequence, and the hint budget's write.
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/HintsManager.h"
#include "data/Modes.h"
#include "data/SaveManager.h"
#include "flow/GameFlowManager.h"
#include "flow/ResultRecording.h"

namespace {

using modes::kClassic, modes::kYummy, modes::kMoving;

}  // namespace

eng::Routine GameFlowManager::SaveClassic() { return SaveResult(kClassic, completedClassicLevels); }
eng::Routine GameFlowManager::SaveStar() { return SaveResult(kYummy, completedStarLevels); }
eng::Routine GameFlowManager::SaveMoving() { return SaveResult(kMoving, completedMovingLevels); }

eng::Routine GameFlowManager::SaveResult(int levelType, bool& completed) {
  Save& save = SaveManager::ReturnSaveFile();
  const WonLevel won{levelType, GM->thisLevelID, static_cast<int>(GM->movesHistory.size()), GM->collectedStars};
  const int previousMrkvas = FoldResultIntoEntry(save, won);
  co_await eng::NextFrame{};
  if (OpenNextLevel(save, won)) completed = true;
  co_await eng::NextFrame{};
  if (previousMrkvas >= 0) LLM->bestMoves = CorrectModeTotal(save, won, previousMrkvas);
  save.numberOfHints = HM->currentHintCount;
  save.hintsTimer = HM->timeFromStart;
  SaveManager::SaveSaveFile(save);
}

void GameFlowManager::SaveHintsCount() {
  Save& save = SaveManager::ReturnSaveFile();
  save.numberOfHints = HM->currentHintCount;
  save.hintsTimer = HM->timeFromStart;
  SaveManager::SaveSaveFile(save);
}
