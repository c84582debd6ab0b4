// The hints file and the hint budget: the working copy of the stored solutions, the three
// solution lists parsed from it, and the budget fields that the hint timer works on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/HintRecords.h"
#include "engine/Node.h"
#include "engine/Routine.h"

// What the hint budget asks of the game around it (the flow object, the in-level interface,
// the level in play); the flow object wires these at start-up. Unset links do nothing, and a
// level then counts as not on screen.
struct HintsManagerLinks {
  // The in-level interface is active and the result panel is away from the screen.
  std::function<bool()> levelOnScreen;
  // GameFlowManager.SaveHintsCount: the budget and the timer into the save file.
  std::function<void()> saveHintsCount;
  // UIManager.RefreshHintsCount and SetAllLevelTexts.
  std::function<void()> refreshHintsCount;
  std::function<void()> setAllLevelTexts;
  // GameManager.typeOfThisLevel: the LevelType of the level in play.
  std::function<int()> typeOfThisLevel;
  // The in-level text that shows the time to the next free hint got new words.
  std::function<void(const std::string&)> showTimeToHint;
};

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
  // Empties the three lists and parses the working copy into them, once it is checked against
  // the packaged file (CheckedDataLines). Raises "FILE CONTAINING HINTS IS MISSING!" when
  // neither can be read; a line whose steps run past its end is logged with its line number
  // and holds its place as a solution without steps.
  void LoadHints();
  // True when a line of that mode reads as a solution whose steps name tiles and sides a board
  // has (the check a working copy passes, line by line).
  static bool WellFormed(const std::string& line, int mode);

  // --- the budget, the hint timer and the bonus hint ---------------------------------------
  // Counted seconds that earn one free hint.
  static constexpr int kSecondsPerHint = 600;
  // The calls out, wired by the flow object.
  HintsManagerLinks links;
  // What the in-level timer text shows now.
  std::string timeToHint = "(0:00)";

  // Routine for the whole run: one counted second per second of scaled time while a level is
  // on screen, a free hint every kSecondsPerHint of them while the budget is below maximum.
  eng::Routine HintsTimer();
  // Refreshes the timer text from timeFromStart.
  void UpdateTimer();
  // The timer text: "(0:00)" while the budget is full or the timer idles, otherwise the time
  // left to the next free hint, "(10:00)" down to "(0:01)".
  static std::string TimerText(int timeFromStart, int currentHintCount, int maximumHintCount);
  // The runner picked up the bonus hint on the end tile of a tenth level: one more hint (none
  // beyond the maximum), the mode's collected bonus hints counted, the save file written.
  // Raises an error for a level type other than 0, 1 or 2.
  void AddHintIfTenthLevel();

 private:
  std::vector<std::string> hintsStrings;
  const std::string fileName = "BunHints.dat";
};
