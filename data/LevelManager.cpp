// Working copy and parsing of the levels file.
#include "data/LevelManager.h"

#include "data/DataLines.h"
#include "data/Modes.h"
#include "data/WorkingCopy.h"
#include "engine/Files.h"
#include "engine/Log.h"

std::size_t LevelManager::LevelCount(int levelType) {
  switch (levelType) {
    case modes::kClassic: return classicLevelsList.size();
    case modes::kYummy: return yummyLevelsList.size();
    case modes::kMoving: return movingLevelsList.size();
    default: return 0;
  }
}

std::string LevelManager::GetPath(const std::string& file) {
  return eng::files::PersistentDataPath() + "/localFiles/" + file;
}

std::string LevelManager::GetFirstPath(const std::string& file) { return eng::files::AssetsPath() + "/data/" + file; }

bool LevelManager::CopyPackagedFile(const std::string& file) {
  // An unreadable package must not turn into an empty working copy: that would load as a game
  // without levels and hide the fault. Leaving the copy out makes the loader say what is missing.
  const std::optional<std::string> bytes = eng::files::ReadAllText(GetFirstPath(file));
  if (!bytes) {
    eng::Log("Packaged data file could not be read: " + file);
    return false;
  }
  if (!eng::files::WriteAllText(GetPath(file), *bytes)) {
    eng::Log("Working copy could not be written: " + file);
    return false;
  }
  return true;
}

void LevelManager::RemoveWorkingCopy(const std::string& file) {
  if (!eng::files::DirectoryExists(GetPath(""))) eng::files::CreateDirectory(GetPath(""));
  if (eng::files::FileExists(GetPath(file))) eng::files::DeleteFile(GetPath(file));
}

eng::Routine LevelManager::FirstStart() {
  RemoveWorkingCopy(fileName);
  co_await StartRoutine(CopyLevelFiles(), "CopyLevelFiles");
  co_await eng::NextFrame{};
}

// Our packaged files are plain files beside the game, so the request completes at once.
eng::Routine LevelManager::CopyLevelFiles() {
  CopyLevelFilesNow();
  co_return;
}

void LevelManager::FirstStartNow() {
  RemoveWorkingCopy(fileName);
  CopyLevelFilesNow();
}

void LevelManager::CopyLevelFilesNow() { CopyPackagedFile(fileName); }

bool LevelManager::WellFormed(const std::string& line, int mode) {
  // The board builder lays out 4 x 4 and 5 x 5 boards only.
  const auto boardSize = [](int size) { return size == 4 || size == 5; };
  bool ok = false;
  return gamedata::Builds([&] {
    switch (mode) {
      case 0: ok = boardSize(OneClassicLevel(line).size); break;
      case 1: ok = boardSize(OneYummyLevel(line).size); break;
      default: ok = boardSize(OneMovingLevel(line).size); break;
    }
  }) && ok;
}

void LevelManager::LoadLevels() {
  levelsStrings = gamedata::CheckedDataLines(fileName, WellFormed, "FILE CONTAINING LEVELS IS MISSING!");
  gamedata::ForEachModeLine(
      levelsStrings, fileName,
      [](const std::string& line, int mode) {
        switch (mode) {
          case 0: classicLevelsList.emplace_back(line); break;
          case 1: yummyLevelsList.emplace_back(line); break;
          default: movingLevelsList.emplace_back(line); break;
        }
      },
      // An empty record holds the place of a line that cannot be read.
      [](int mode) {
        switch (mode) {
          case 0: classicLevelsList.emplace_back(); break;
          case 1: yummyLevelsList.emplace_back(); break;
          default: movingLevelsList.emplace_back(); break;
        }
      });
}
