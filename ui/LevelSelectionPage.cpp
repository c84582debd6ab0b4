// Filling the selection pages from the save, and the lock of the classic and moving modes.
#include "ui/LevelSelectionPage.h"

#include <string>

#include "board/GameManager.h"
#include "data/Modes.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/TextMesh.h"
#include "ui/ModeLock.h"
#include "ui/LevelSelectionButton.h"
#include "ui/ModeProgress.h"
#include "ui/Row.h"

namespace {

using modes::kClassic, modes::kYummy, modes::kMoving;

void Show(eng::Node* node, bool shown) {
  // Nodes the scene left unset are skipped, so a page without a badge or lock panel still works.
  if (node) node->SetActive(shown);
}

void SetText(eng::TextMesh* mesh, const std::string& text) {
  if (mesh) mesh->text = text;
}

// Counts in the current language's digits.
std::string Count(int n) { return eng::Localization::Shared().Number(n); }
std::string OutOf(int have, int of) { return Count(have) + " / " + Count(of); }

}  // namespace

void LevelSelectionPage::OnEnable() {
  // Later showings change nothing; new counts or locks appear only when Refresh is called again.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  Init();
  Refresh();
}

void LevelSelectionPage::SetLevels(std::vector<OneSaveLevel>& savedLevels) {
  // Capacity follows the rows actually set, not kLevels; saved levels past it are logged and
  // skipped.
  const std::size_t buttons = soManyRows.size() * Row::kButtons;
  if (savedLevels.size() > buttons) {
    eng::Log("The selection page of mode " + std::to_string(mode_) + " has " + std::to_string(buttons) +
             " buttons for " + std::to_string(savedLevels.size()) + " saved levels; the rest are not shown.");
  }
  for (std::size_t i = 0; i < savedLevels.size() && i < buttons; ++i) {
    OneSaveLevel& level = savedLevels[i];
    if (level.mrkvas > 3) level.mrkvas = 3;
    // Levels fill the rows left to right, top to bottom: with four buttons to a row, index 5 goes
    // to row 1, slot 1.
    LevelSelectionButton* button = soManyRows[i / Row::kButtons]->fourButtonsInRow[i % Row::kButtons];
    // Only a stored 1 means locked; any other value is passed on as unlocked.
    if (button) button->SetParameters(level.mrkvas, mode_, level.locked == 1);
  }
}

void LevelSelectionPage::Init() {
  for (Row* row : soManyRows) Show(row, true);
}

void LevelSelectionPage::Refresh() {
  for (std::size_t k = 0; k < soManyRows.size() && k < static_cast<std::size_t>(kRows); ++k) {
    Row* row = soManyRows[k];
    // Level numbers start at 1, so with four buttons to a row, row 0 starts at 1, row 1 at 5 and
    // row 59 at 237.
    row->startingIndex = 1 + Row::kButtons * static_cast<int>(k);
    row->lastUnlockedLevel = nextLevel();
    row->Refresh();
  }
  SetText(mrkvasInMenu, Count(modeMrkvas()));
  SetText(mrkvasInMainMenu, OutOf(modeMrkvas(), kMaxMrkvas));
}

void LockableLevelPage::ShowLocked(bool shownLocked) {
  Show(lockPanel, shownLocked);
  Show(unlockPanel, !shownLocked);
}

// A mode opened by the level just won stays shown locked until its unlock animation has played
// in the main menu.
void LockableLevelPage::CheckLockAndBadge() {
  const int collected = GM ? GM->collectedStars : 0;
  const ModeLockOutcome lock = CheckModeLock(totalMrkvas, requiredMrkvas, collected, nextLevel());
  ShowLocked(lock.shownLocked);
  // The text is written only while the lock is shown; otherwise the label keeps its last content.
  if (lock.shownLocked) SetText(mrkvasOnLock, OutOf(totalMrkvas, requiredMrkvas));
  if (lock.justUnlocked && progress) progress->*unlockFlag_ = true;
  // Must come before Refresh, which hands the next-level number to every row.
  SetNextLevel(lock.next);
  Show(badge, progress && progress->*completedFlag_);
  Refresh();
}

// The base only stores these addresses; the counters themselves are initialised after it, so its
// constructor must not read them.
ClassicLevelManager::ClassicLevelManager()
    : LockableLevelPage(kClassic, &totalClassicMrkvas, &nextClassicLevel, &ModeProgress::unlockClassicMode,
                        &ModeProgress::completedClassicLevels) {}

MovingLevelManager::MovingLevelManager()
    : LockableLevelPage(kMoving, &totalMovingMrkvas, &nextMovingLevel, &ModeProgress::unlockMovingMode,
                        &ModeProgress::completedMovingLevels) {}

YummyLevelManager::YummyLevelManager() : LevelSelectionPage(kYummy, &totalYummyMrkvas, &nextYummyLevel) {}

// This mode has no lock check to update its badge, so the badge is set here, including on the
// first OnEnable, which calls this override.
void YummyLevelManager::Refresh() {
  LevelSelectionPage::Refresh();
  Show(badge, progress && progress->completedStarLevels);
}
