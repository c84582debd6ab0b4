// The result-recording steps on the save record.
#include "flow/ResultRecording.h"

#include <string>

#include "engine/Log.h"

namespace {

const ModeSaveFields kModeFields[] = {
    {&Save::classicLevelsSave, &Save::totalClassicMrkvas, &Save::nextClassicLevel},
    {&Save::yummyLevelsSave, &Save::totalYummyMrkvas, &Save::nextStarLevel},
    {&Save::movingLevelsSave, &Save::totalMovingMrkvas, &Save::nextMovingLevel},
};

constexpr int kYummy = 1;

// The level's entry, or null when the save has none (a save shorter than the levels file is
// padded at start-up, so this only guards against a caller's mistake).
OneSaveLevel* EntryOf(Save& save, const WonLevel& won) {
  const ModeSaveFields* fields = SaveFieldsOf(won.levelType);
  if (!fields) return nullptr;
  std::vector<OneSaveLevel>& list = save.*(fields->levels);
  if (won.levelIndex < 0 || won.levelIndex >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(won.levelIndex)];
}

}  // namespace

const ModeSaveFields* SaveFieldsOf(int levelType) {
  if (levelType < 0 || levelType > 2) return nullptr;
  return &kModeFields[levelType];
}

int FoldResultIntoEntry(Save& save, const WonLevel& won) {
  OneSaveLevel* entry = EntryOf(save, won);
  if (!entry) {
    eng::Log("No save entry for level " + std::to_string(won.levelIndex + 1) + " of mode " +
             std::to_string(won.levelType) + "; the result is not recorded");
    return -1;
  }
  const int previous = entry->mrkvas;
  const bool fewerOrEqualMoves = entry->moves == 0 || entry->moves >= won.moves;
  if (won.levelType == kYummy) {
    if (fewerOrEqualMoves) entry->moves = won.moves;
    if (won.collectedStars >= entry->mrkvas) entry->mrkvas = won.collectedStars;
  } else if (fewerOrEqualMoves) {
    entry->moves = won.moves;
    entry->mrkvas = won.collectedStars;
  }
  return previous;
}

bool OpenNextLevel(Save& save, const WonLevel& won) {
  if (!EntryOf(save, won)) return false;
  const ModeSaveFields& fields = *SaveFieldsOf(won.levelType);
  std::vector<OneSaveLevel>& list = save.*(fields.levels);
  const int count = static_cast<int>(list.size());
  if (won.levelIndex + 1 == count) return save.*(fields.total) == 3 * count;
  OneSaveLevel& next = list[static_cast<std::size_t>(won.levelIndex + 1)];
  if (next.locked == 1) {
    next.locked = 0;
    save.*(fields.next) = won.levelIndex + 2;
  }
  return false;
}

int CorrectModeTotal(Save& save, const WonLevel& won, int previousMrkvas) {
  const OneSaveLevel* entry = EntryOf(save, won);
  if (!entry || previousMrkvas < 0) return 0;
  int& total = save.*(SaveFieldsOf(won.levelType)->total);
  total = total - previousMrkvas + entry->mrkvas;
  return entry->moves;
}
