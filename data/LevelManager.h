// The levels file: its working copy in the persistent data folder, and the three process-wide
// lists of level records parsed from it at every start.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/LevelRecords.h"
#include "engine/Node.h"

// The scene's level manager (LM).
class LevelManager : public eng::Node {
 public:
  // Classic, yummy and moving levels in file order; a level's 1-based number is its position
  // plus 1. Filled once per start and never shrunk.
  static inline std::vector<OneClassicLevel> classicLevelsList;
  static inline std::vector<OneYummyLevel> yummyLevelsList;
  static inline std::vector<OneMovingLevel> movingLevelsList;

  // Levels in the list of a LevelType (0 classic, 1 yummy, 2 moving); 0 for any other value.
  static std::size_t LevelCount(int levelType);

  // Working location of a data file: the persistent data folder + "/localFiles/" + file.
  // GetPath("") is the working folder itself.
  static std::string GetPath(const std::string& file);
  // Location of the copy packaged with the game: the assets folder + "/data/" + file.
  static std::string GetFirstPath(const std::string& file);
  // Copies a packaged data file over its working copy; false, logged, when the packaged file
  // cannot be read (the working copy is then left as it was).
  static bool CopyPackagedFile(const std::string& file);
  // Makes the working folder if it is missing and deletes the working copy of a data file.
  static void RemoveWorkingCopy(const std::string& file);

  // Routine: a fresh working copy on a first run. Makes the working folder if needed, removes
  // the old copy, runs CopyLevelFiles to its end, then waits one frame.
  eng::Routine FirstStart();
  // Routine: copies the packaged levels file into the working folder.
  eng::Routine CopyLevelFiles();
  // The same steps at once, without the frame waits (tools, tests).
  void FirstStartNow();
  void CopyLevelFilesNow();
  // Parses the working copy into the three lists (appending), once it is checked against the
  // packaged file (CheckedDataLines). Raises "FILE CONTAINING LEVELS IS MISSING!" when neither
  // can be read; a line too short for its header or its board is logged with its line number
  // and holds its place as an empty record.
  void LoadLevels();
  // True when a line of that mode reads as a level with a 4 x 4 or 5 x 5 board.
  static bool WellFormed(const std::string& line, int mode);

  // The lines of the last file read, the text after the final line feed included.
  const std::vector<std::string>& LevelsStrings() const { return levelsStrings; }

 private:
  std::vector<std::string> levelsStrings;
  const std::string fileName = "BunLevels.dat";
};
