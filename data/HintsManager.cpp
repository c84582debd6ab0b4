// Working copy and parsing of the hints file.
#include "data/HintsManager.h"

#include "data/DataLines.h"
#include "data/LevelManager.h"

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

void HintsManager::LoadHints() {
  classicHintList.clear();
  yummyHintList.clear();
  movingHintList.clear();
  hintsStrings = gamedata::ReadLinesOrRaise(LevelManager::GetPath(fileName), "FILE CONTAINING HINTS IS MISSING!");
  gamedata::ForEachModeLine(hintsStrings, fileName, [this](const std::string& line, int mode) {
    switch (mode) {
      case 0: classicHintList.emplace_back(line); break;
      case 1: yummyHintList.emplace_back(line); break;
      default: movingHintList.emplace_back(line); break;
    }
  });
}
