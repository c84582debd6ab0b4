// The result-recording steps on the save record.
#include "flow/ResultRecording.h"

#include <string>

#include "engine/Log.h"

namespace {

// The level's entry, or null when the save has none (a save shorter than the levels file is
// padded at start-up, so this only guards against a caller's mistake).
OneSaveLevel* EntryOf(Save& save, const WonLevel& won) {
  // The mode's descriptor holds pointers to Save members, so the same code reaches each mode's
  // list; an unknown level type yields null.
  const Mode* fields = modes::Find(won.levelType);
  if (!fields) return nullptr;
  std::vector<OneSaveLevel>& list = save.*(fields->levels);
  if (won.levelIndex < 0 || won.levelIndex >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(won.levelIndex)];
}

}  // namespace

int FoldResultIntoEntry(Save& save, const WonLevel& won) {
  OneSaveLevel* entry = EntryOf(save, won);
  if (!entry) {
    eng::Log("No save entry for level " + std::to_string(won.levelIndex + 1) + " of mode " +
             std::to_string(won.levelType) + "; the result is not recorded");
    return -1;
  }
  // Read before the entry is overwritten, because CorrectModeTotal() needs the old carrots to work
  // out the change.
  const int previous = entry->mrkvas;
  // Stored moves of 0 count as no result yet, so any win replaces them.
  const bool fewerOrEqualMoves = entry->moves == 0 || entry->moves >= won.moves;
  if (modes::Find(won.levelType)->rules.carrotsOnBoard) {
    if (fewerOrEqualMoves) entry->moves = won.moves;
    if (won.collectedStars >= entry->mrkvas) entry->mrkvas = won.collectedStars;
  } else if (fewerOrEqualMoves) {
    // Carrots follow the moves even downwards: 12 moves with 3 carrots, then a win in 10 with 2,
    // stores 10 and 2. The branch above would store 10 and 3.
    entry->moves = won.moves;
    entry->mrkvas = won.collectedStars;
  }
  return previous;
}

bool OpenNextLevel(Save& save, const WonLevel& won) {
  if (!EntryOf(save, won)) return false;
  const Mode& fields = *modes::Find(won.levelType);
  std::vector<OneSaveLevel>& list = save.*(fields.levels);
  const int count = static_cast<int>(list.size());
  if (won.levelIndex + 1 == count) return save.*(fields.totalCarrots) == 3 * count;
  OneSaveLevel& next = list[static_cast<std::size_t>(won.levelIndex + 1)];
  // Replaying an earlier level finds the next one open and leaves the next-level field alone. That
  // field counts from 1: winning index 4 opens index 5 and stores 6.
  if (next.locked == 1) {
    next.locked = 0;
    save.*(fields.nextLevel) = won.levelIndex + 2;
  }
  return false;
}

int CorrectModeTotal(Save& save, const WonLevel& won, int previousMrkvas) {
  const OneSaveLevel* entry = EntryOf(save, won);
  if (!entry || previousMrkvas < 0) return 0;
  int& total = save.*(modes::Find(won.levelType)->totalCarrots);
  // With a total of 50, an entry going from 1 carrot to 3 gives 52. Run it once per fold, since a
  // repeat would add the same change again.
  total = total - previousMrkvas + entry->mrkvas;
  return entry->moves;
}
