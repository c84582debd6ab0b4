// The player's progress on disk: the one current Save record, the save file "bunny_save.dat"
// in the working folder, and the repairs made when it is loaded.
#pragma once

#include <string>

#include "data/Save.h"
#include "engine/Routine.h"

class SaveManager {
 public:
  // The current record; every change to progress is made here, then written by SaveSaveFile.
  static Save& ReturnSaveFile();
  // Makes `newSave` the current record and writes the whole file. The write goes through a
  // temporary file and a rename, so a crash leaves the old or the new file, never a torn one;
  // a failed write is logged and keeps the old file.
  static void SaveSaveFile(const Save& newSave);

  // Routine: when the file exists, logs "Save file apparently exists" and ends; otherwise gives
  // the current record one entry per level (logged), waits one frame, writes the file and
  // waits one frame.
  static eng::Routine CreateSaveFile();
  // Routine: reads the file into the current record, pads it, on a first run recounts the
  // totals, then waits one frame. A missing or unreadable file (truncated, damaged, foreign,
  // naming another class) is logged; an unreadable one is kept beside it under a new name
  // (".damaged", ".damaged-2", ...: never over an earlier one), and play goes on from a new
  // record, written at once. Something that is not a plain file is left alone. The values
  // read are brought into their valid ranges (StoredRanges).
  static eng::Routine LoadSaveFile(bool firstRun);
  // The same steps at once, without the frame waits (tools, tests, benchmarks).
  static void CreateSaveFileNow();
  static void LoadSaveFileNow(bool firstRun);

  // Appends locked entries to each per-level list shorter than its mode's level list, logging
  // the difference.
  static void CheckIfSaveHasEnoughLevels();
  // Recounts each mode's total over its entries up to the first one without carrots.
  static void CheckAllStars();

 private:
  // True, logged, when a save file exists already.
  static bool ReportExistingFile();
  // A new record with one entry per level, the first yummy one open, logged.
  static void CreateNewRecord();
  static bool WriteCurrent();

  static inline Save saveFile;
  static inline const std::string fileName = "bunny_save.dat";
};
