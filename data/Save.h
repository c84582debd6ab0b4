// The player's progress record: hint budget and timer, carrot totals, unlocked levels and one
// small record per level of each mode. Its fields, in this order, are the save file's members.
#pragma once

#include <vector>

// Progress on one level.
struct OneSaveLevel {
  int mrkvas = 0;   // best carrots earned, 0 to 3; 0 means never won
  int moves = 0;    // move count stored with the best result; 0 means none
  int locked = 1;   // 1 locked, 0 unlocked

  friend bool operator==(const OneSaveLevel&, const OneSaveLevel&) = default;
};

// All progress; one current instance lives in SaveManager.
struct Save {
  int numberOfHints = 5;
  int hintsTimer = 0;             // seconds towards the next free hint; -1 while the budget is full
  int totalClassicMrkvas = 0;
  int totalYummyMrkvas = 0;
  int totalMovingMrkvas = 0;
  int nextClassicLevel = 0;       // 1-based number of the highest open level; 0 while none is
  int nextStarLevel = 1;
  int nextMovingLevel = 0;
  int classicHintsCollected = 0;  // bonus hints picked up on every tenth level
  int yummyHintsCollected = 0;
  int movingHintsCollected = 0;
  std::vector<OneSaveLevel> classicLevelsSave;   // entry i: classic level i
  std::vector<OneSaveLevel> yummyLevelsSave;
  std::vector<OneSaveLevel> movingLevelsSave;

  // Append `count` locked entries to the mode's list and set its total to 0.
  void CreateClassicList(int count);
  // The same for yummy levels, then unlocks the first entry, if there is one.
  void CreateYummyList(int count);
  void CreateMovingList(int count);

  friend bool operator==(const Save&, const Save&) = default;
};
