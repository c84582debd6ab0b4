// The game's modes in one table: each mode's name, the files its levels and hints come from, the
// save record's fields and keys that hold its progress, and the rules it plays by. Code that
// treats the modes differently reads this table instead of naming a mode.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/Save.h"

// What sets one mode's play apart.
struct ModeRules {
  // Carrots lie on the board: a level won without eating one is lost, the HUD shows no moves,
  // and the best moves and the most carrots of a level are kept apart.
  bool carrotsOnBoard = false;
  // The runner walks while the player slides tiles: no undo, a faster button, hints that wait
  // for the runner, and a tile dragged when the runner fails goes back.
  bool runnerWalksDuringPlay = false;
};

struct Mode {
  // The LevelType: the mode's number in level and hint lines and in every per-mode list.
  int type = 0;
  // As the player and the command line name it.
  const char* name = "";
  // The levels and the hints file (one file for every mode; its lines carry the type).
  const char* levelsFile = "";
  const char* hintsFile = "";
  // The save record's fields of the mode and their keys in the save file.
  std::vector<OneSaveLevel> Save::*levels = nullptr;
  int Save::*totalCarrots = nullptr;
  int Save::*nextLevel = nullptr;
  int Save::*hintsCollected = nullptr;
  const char* levelsKey = "";
  const char* totalCarrotsKey = "";
  const char* nextLevelKey = "";
  const char* hintsCollectedKey = "";
  ModeRules rules;
};

namespace modes {

// LevelType values.
inline constexpr int kClassic = 0, kYummy = 1, kMoving = 2;

inline constexpr std::array<Mode, 3> kAll{{
    {kClassic, "classic", "BunLevels.dat", "BunHints.dat", &Save::classicLevelsSave, &Save::totalClassicMrkvas,
     &Save::nextClassicLevel, &Save::classicHintsCollected, "classicLevelsSave", "totalClassicMrkvas",
     "nextClassicLevel", "classicHintsCollected", {}},
    {kYummy, "yummy", "BunLevels.dat", "BunHints.dat", &Save::yummyLevelsSave, &Save::totalYummyMrkvas,
     &Save::nextStarLevel, &Save::yummyHintsCollected, "yummyLevelsSave", "totalYummyMrkvas", "nextStarLevel",
     "yummyHintsCollected", {.carrotsOnBoard = true}},
    {kMoving, "moving", "BunLevels.dat", "BunHints.dat", &Save::movingLevelsSave, &Save::totalMovingMrkvas,
     &Save::nextMovingLevel, &Save::movingHintsCollected, "movingLevelsSave", "totalMovingMrkvas",
     "nextMovingLevel", "movingHintsCollected", {.runnerWalksDuringPlay = true}},
}};

inline constexpr int kCount = static_cast<int>(kAll.size());

// The mode of a LevelType, or null for any other value.
inline const Mode* Find(int type) {
  return type >= 0 && type < kCount ? &kAll[static_cast<std::size_t>(type)] : nullptr;
}

// The rules of a LevelType; none apply to any other value.
inline const ModeRules& RulesOf(int type) {
  static constexpr ModeRules kNone{};
  const Mode* mode = Find(type);
  return mode ? mode->rules : kNone;
}

}  // namespace modes
