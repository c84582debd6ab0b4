// The level selection pages: 60 rows of four numbered level buttons per mode, the carrots
// collected in the mode on the page and on the main menu, the completion badge, and for the
// classic and moving modes the lock that opens once enough carrots are collected over all modes.
#pragma once

#include <string>
#include <vector>

#include "data/Save.h"
#include "engine/Node.h"

namespace eng {
class TextMesh;
}

class GameManager;
class Row;
struct ModeProgress;

// What the three pages share.
class LevelSelectionPage : public eng::Node {
 public:
  // Rows laid out, buttons in them, and the carrots they can hold (the main menu counts
  // against this, whatever the number of levels in the levels file).
  static constexpr int kRows = 60, kLevels = 240, kMaxMrkvas = 720;

  // Set by the scene: the rows top to bottom, the level (for the carrots just earned), the
  // modes' progress flags, the mode's badge and the carrot counts on the page and on the main
  // menu.
  std::vector<Row*> soManyRows;
  GameManager* GM = nullptr;
  ModeProgress* progress = nullptr;
  eng::Node* badge = nullptr;
  eng::TextMesh* mrkvasInMenu = nullptr;
  eng::TextMesh* mrkvasInMainMenu = nullptr;

  // Hands each saved level's carrots and lock flag to its button; carrots above 3 are
  // corrected to 3 in the record itself.
  void SetLevels(std::vector<OneSaveLevel>& savedLevels);
  // Shows every row.
  void Init();
  // Numbers and locks every button from the next-level number; writes the carrot counts.
  virtual void Refresh();

  // The page's LevelType, carrots collected in its mode, and next-level number.
  int mode() const { return mode_; }
  int modeMrkvas() const { return *modeMrkvas_; }
  int nextLevel() const { return *nextLevel_; }

 protected:
  LevelSelectionPage(int mode, int* modeMrkvas, int* nextLevel) : mode_(mode), modeMrkvas_(modeMrkvas), nextLevel_(nextLevel) {}
  // The first time the page is shown it lays itself out from whatever its fields hold.
  void OnEnable() override;
  void SetNextLevel(int next) { *nextLevel_ = next; }

 private:
  const int mode_;
  int* const modeMrkvas_;
  int* const nextLevel_;
  bool enabledOnce_ = false;
};

// The classic and the moving page: locked until enough carrots are collected over all modes.
class LockableLevelPage : public LevelSelectionPage {
 public:
  // Carrots over all modes, and the number that opens this mode (both set by the flow object
  // before the lock check).
  int totalMrkvas = 0;
  int requiredMrkvas = 0;
  // Set by the scene: the mode's locked and unlocked looks, and the progress on the lock.
  eng::Node* lockPanel = nullptr;
  eng::Node* unlockPanel = nullptr;
  eng::TextMesh* mrkvasOnLock = nullptr;

  // Decides the lock; a mode opened by the level just won stays shown locked and raises the
  // flow object's unlock flag, so that its unlock animation plays in the main menu.
  void CheckLockAndBadge();

 protected:
  LockableLevelPage(int mode, int* modeMrkvas, int* nextLevel, bool ModeProgress::*unlockFlag,
                    bool ModeProgress::*completedFlag)
      : LevelSelectionPage(mode, modeMrkvas, nextLevel), unlockFlag_(unlockFlag), completedFlag_(completedFlag) {}

 private:
  void ShowLocked(bool shownLocked);

  bool ModeProgress::*const unlockFlag_;
  bool ModeProgress::*const completedFlag_;
};

class ClassicLevelManager : public LockableLevelPage {
 public:
  ClassicLevelManager();
  int totalClassicMrkvas = 0;
  // Levels in the levels file (written by the flow object, not read here).
  int totalClassicLevels = 0;
  int nextClassicLevel = 0;
};

class MovingLevelManager : public LockableLevelPage {
 public:
  MovingLevelManager();
  int totalMovingMrkvas = 0;
  int totalMovingLevels = 0;
  int nextMovingLevel = 0;
};

class YummyLevelManager : public LevelSelectionPage {
 public:
  YummyLevelManager();
  int totalYummyMrkvas = 0;
  int totalYummyLevels = 0;
  int nextYummyLevel = 0;

  // Also shows the badge once every carrot of the mode is collected.
  void Refresh() override;
};
