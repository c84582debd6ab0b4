// The hints file and the hint budget: the working copy of the stored solutions, the three
// solution lists parsed from it, and the budget fields that the hint timer works on.
#pragma once

#include <string>
#include <vector>

#include "data/HintRecords.h"
#include "engine/Node.h"

// The scene's hints manager (HM). The hint timer, the bonus hint and the in-level timer text
// build on these fields.
class HintsManager : public eng::Node {
 public:
  // Solution of level i of each mode at position i, in the hints file's order.
  std::vector<Hints> classicHintList;
  std::vector<Hints> yummyHintList;
  std::vector<MovingHints> movingHintList;

  // The budget: hints available now, at most maximumHintCount; copies of the save's
  // numberOfHints and hintsTimer while the game runs.
  int maximumHintCount = 10;
  int currentHintCount = 0;
  // Seconds counted towards the next free hint; -1 while the budget is full.
  int timeFromStart = 0;

  // Routine: a fresh working copy on a first run. Removes the old copy, runs CopyHintsFiles to
  // its end, then waits one frame.
  eng::Routine FirstStart();
  // Routine: copies the packaged hints file into the working folder.
  eng::Routine CopyHintsFiles();
  // The same steps at once, without the frame waits (tools, tests).
  void FirstStartNow();
  void CopyHintsFilesNow();
  // Empties the three lists and parses the working copy into them. Raises "FILE CONTAINING
  // HINTS IS MISSING!" when there is none; a line whose steps run past its end is logged with
  // its line number and skipped.
  void LoadHints();

  // The lines of the last file read, the text after the final line feed included.
  const std::vector<std::string>& HintsStrings() const { return hintsStrings; }

 private:
  std::vector<std::string> hintsStrings;
  const std::string fileName = "BunHints.dat";
};
