// The player's progress on disk: the one current Save record, the save file "bunny_save.dat"
// in the working folder, and the repairs made when it is loaded.
#pragma once

#include <string>

#include "data/Save.h"

class SaveManager {
 public:
  // The current record; every change to progress is made here, then written by SaveSaveFile.
  static Save& ReturnSaveFile();
  // Makes `newSave` the current record and writes the whole file. The write goes through a
  // temporary file and a rename, so a crash leaves the old or the new file, never a torn one;
  // a failed write is logged and keeps the old file.
  static void SaveSaveFile(const Save& newSave);

  // The CreateSaveFile routine's steps: when the file exists, logs "Save file apparently
  // exists"; otherwise gives the current record one entry per level and writes it.
  static void CreateSaveFileNow();
  // The LoadSaveFile routine's steps: reads the file into the current record, pads it, and on a
  // first run recounts the totals. A missing or unreadable file (truncated, damaged, foreign,
  // naming another class) is logged; an unreadable one is kept beside it under a new name, and
  // play goes on from a new record, written at once.
  static void LoadSaveFileNow(bool firstRun);

  // Appends locked entries to each per-level list shorter than its mode's level list, logging
  // the difference.
  static void CheckIfSaveHasEnoughLevels();
  // Recounts each mode's total over its entries up to the first one without carrots.
  static void CheckAllStars();

  // Where an unreadable save is kept: the file name + ".damaged", then ".damaged-2", ... (the
  // first name not yet taken).
  static std::string DamagedFilePath();

 private:
  // A new record with one entry per level, the first yummy one open, logged.
  static void CreateNewRecord();
  static bool WriteCurrent();

  static inline Save saveFile;
  static inline const std::string fileName = "bunny_save.dat";
};
