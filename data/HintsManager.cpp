// Working copy and parsing of the hints file.
#include "data/HintsManager.h"

#include "data/DataLines.h"
#include "data/LevelManager.h"
#include "data/WorkingCopy.h"

eng::Routine HintsManager::FirstStart() {
  LevelManager::RemoveWorkingCopy(fileName);
  co_await StartRoutine(CopyHintsFiles(), "CopyHintsFiles");
  co_await eng::NextFrame{};
}

eng::Routine HintsManager::CopyHintsFiles() {
  CopyHintsFilesNow();
  co_return;
}

void HintsManager::FirstStartNow() {
  LevelManager::RemoveWorkingCopy(fileName);
  CopyHintsFilesNow();
}

void HintsManager::CopyHintsFilesNow() { LevelManager::CopyPackagedFile(fileName); }

bool HintsManager::WellFormed(const std::string& line, int mode) {
  // A step names a tile of a 5 x 5 board at most and one of the four sides; a moving level's
  // wait names a number of tiles to walk.
  constexpr int kMaxTiles = 25, kSides = 4;
  const auto slide = [](int id, int move) { return id >= 0 && id < kMaxTiles && move >= 0 && move < kSides; };
  bool ok = true;
  return gamedata::Builds([&] {
    if (mode == 2) {
      for (const MovingMovesHistory& m : MovingHints{line}.movingMoves) {
        ok = ok && (m.id == MovingMovesHistory::kWaitId ? m.numberOfMoves >= 0 : slide(m.id, m.move));
      }
    } else {
      for (const MovesHistory& m : Hints{line}.moves) ok = ok && slide(m.id, m.move);
    }
  }) && ok;
}

void HintsManager::LoadHints() {
  classicHintList.clear();
  yummyHintList.clear();
  movingHintList.clear();
  hintsStrings = gamedata::CheckedDataLines(fileName, WellFormed, "FILE CONTAINING HINTS IS MISSING!");
  gamedata::ForEachModeLine(
      hintsStrings, fileName,
      [this](const std::string& line, int mode) {
        switch (mode) {
          case 0: classicHintList.emplace_back(line); break;
          case 1: yummyHintList.emplace_back(line); break;
          default: movingHintList.emplace_back(line); break;
        }
      },
      // A solution without steps holds the place of a line that cannot be read, so every later
      // level keeps its own.
      [this](int mode) {
        switch (mode) {
          case 0: classicHintList.emplace_back(0, std::string()); break;
          case 1: yummyHintList.emplace_back(1, std::string()); break;
          default: movingHintList.emplace_back(2, std::string()); break;
        }
      });
}
