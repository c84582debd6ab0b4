// The recording routines started by the level-won sequence, and the hint budget's write.
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/HintsManager.h"
#include "data/SaveManager.h"
#include "flow/GameFlowManager.h"
#include "flow/ResultRecording.h"

// Records a won level by running the three recording steps one frame apart, then writes the save
// together with the hint budget; SaveHintsCount() writes the same record with only the hint fields
// refreshed.
eng::Routine GameFlowManager::SaveResult(int levelType) {
  bool& completed = Completed(levelType);
  Save& save = SaveManager::ReturnSaveFile();
  // Copied before the first wait, so later changes in the game manager cannot alter the result
  // being recorded.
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
