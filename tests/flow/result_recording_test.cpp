// [flow][results] Folding a won level into the save record, opening the next level, the mode
// totals, and the mode unlock rule.
#include <gtest/gtest.h>

#include "ui/ModeLock.h"
#include "flow/ResultRecording.h"

namespace {

constexpr int kClassic = 0, kYummy = 1, kMoving = 2;

// A save with `count` levels in each mode, as a new save file makes it.
Save SaveWithLevels(int count) {
  Save s;
  s.CreateClassicList(count);
  s.CreateYummyList(count);
  s.CreateMovingList(count);
  return s;
}

// Runs the three steps the recording routine runs; returns the best moves it reports.
int Record(Save& s, WonLevel won, bool* completed = nullptr) {
  // The order matters: CorrectModeTotal needs the value that FoldResultIntoEntry returned, and
  // OpenNextLevel comes between them, so it judges completion by the total as it was before this
  // win.
  const int previous = FoldResultIntoEntry(s, won);
  const bool done = OpenNextLevel(s, won);
  if (completed) *completed = done;
  return CorrectModeTotal(s, won, previous);
}

// Describes one replay of level 1: the entry before it, the result played and the entry expected
// after it. Entries read carrots, moves, lock.
struct ReplayCase {
  const char* name;
  int type;
  OneSaveLevel before;  // entry of level 1 after the first win
  int moves, stars;     // the replay
  OneSaveLevel after;
  int totalAfter;
};

}  // namespace

// The result reads mode, zero-based level, moves, carrots. The entry's last value stays 1 because
// a win clears the lock of the following level, not its own. The yummy total of 7 shows that the
// other modes are left alone.
TEST(ResultRecording, FirstClassicWinStoresResultOpensNextAndAddsCarrots) {
  Save s = SaveWithLevels(5);
  s.totalYummyMrkvas = 7;
  const int best = Record(s, {kClassic, 0, 4, 3});
  EXPECT_EQ(s.classicLevelsSave[0], (OneSaveLevel{3, 4, 1}));
  EXPECT_EQ(s.classicLevelsSave[1].locked, 0);
  EXPECT_EQ(s.nextClassicLevel, 2);
  EXPECT_EQ(s.totalClassicMrkvas, 3);
  EXPECT_EQ(s.totalYummyMrkvas, 7);
  EXPECT_EQ(best, 4);
}

// Carrots and moves improve independently of each other, so a stored entry can combine two wins.
// With 3 carrots in 9 moves on record, a replay with 1 carrot in 5 moves leaves 3 carrots and 5
// moves.
TEST(ResultRecording, ReplaysKeepTheBetterResultAndTheTotalMatchesTheEntries) {
  const ReplayCase cases[] = {
      {"classic worse moves", kClassic, {3, 4, 0}, 6, 2, {3, 4, 0}, 3},
      {"classic equal moves", kClassic, {3, 4, 0}, 4, 3, {3, 4, 0}, 3},
      {"classic fewer moves same carrots", kClassic, {3, 4, 0}, 3, 3, {3, 3, 0}, 3},
      {"classic fewer moves more carrots", kClassic, {1, 12, 0}, 8, 3, {3, 8, 0}, 3},
      {"moving fewer moves more carrots", kMoving, {2, 9, 0}, 5, 3, {3, 5, 0}, 3},
      {"yummy more moves more carrots", kYummy, {2, 5, 0}, 9, 3, {3, 5, 0}, 3},
      {"yummy fewer moves fewer carrots", kYummy, {3, 9, 0}, 5, 1, {3, 5, 0}, 3},
      {"yummy equal carrots", kYummy, {2, 5, 0}, 7, 2, {2, 5, 0}, 2},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Save s = SaveWithLevels(3);
    // The mode's member pointers let one loop body serve all three modes. Find is dereferenced
    // unchecked, so the type must be a known one.
    const Mode& f = *modes::Find(c.type);
    (s.*f.levels)[0] = c.before;
    (s.*f.levels)[1].locked = 0;
    // The other entries hold no carrots, so the total has to start equal to this one entry for the
    // sum to be right afterwards.
    s.*f.totalCarrots = c.before.mrkvas;
    s.*f.nextLevel = 2;
    const int best = Record(s, {c.type, 0, c.moves, c.stars});
    EXPECT_EQ((s.*f.levels)[0], c.after);
    EXPECT_EQ(s.*f.totalCarrots, c.totalAfter);
    EXPECT_EQ(s.*f.nextLevel, 2) << "replaying an earlier level never moves the next-level field";
    EXPECT_EQ(best, c.after.moves);
  }
}

// Three levels with 3 carrots each make 9 the full total. Both rows end at 9, but completion is
// reported only where 9 was already held before the win.
TEST(ResultRecording, LastLevelOfAModeOpensNothingAndReportsCompletionFromTheOldTotal) {
  struct Case {
    int totalBefore;
    int stars;
    bool completed;
  } cases[] = {
      {9, 3, true},   // replaying the last level with every carrot already held
      {6, 3, false},  // this win brings the total to 9; the menu reload sets the flag then
  };
  for (const Case& c : cases) {
    Save s = SaveWithLevels(3);
    for (OneSaveLevel& e : s.movingLevelsSave) e = {3, 2, 0};
    // Empties the last entry so that the entries add up to the stated 6; the win then adds its 3
    // carrots.
    if (c.totalBefore == 6) s.movingLevelsSave[2] = {0, 0, 0};
    s.totalMovingMrkvas = c.totalBefore;
    s.nextMovingLevel = 3;
    bool completed = false;
    Record(s, {kMoving, 2, 2, c.stars}, &completed);
    EXPECT_EQ(completed, c.completed) << c.totalBefore;
    EXPECT_EQ(s.nextMovingLevel, 3);
    // The win on the last level must not append an entry for a level that does not exist.
    EXPECT_EQ(s.movingLevelsSave.size(), 3u);
    EXPECT_EQ(s.totalMovingMrkvas, 9);
  }
}

// Covers an index just past the end (2 of 2 entries), a negative index and an unknown mode. The
// save is carried over from one case to the next, so it is compared after each.
TEST(ResultRecording, AMissingEntryChangesNothing) {
  Save s = SaveWithLevels(2);
  const Save before = s;
  for (const WonLevel& won : {WonLevel{kClassic, 2, 4, 3}, WonLevel{kYummy, -1, 4, 3}, WonLevel{3, 0, 4, 3}}) {
    Record(s, won);
    EXPECT_EQ(s, before);
  }
}

// The total already includes the last win's carrots, so the state before the win is total minus
// collected. 12 - 1 = 11 is below 12, so this win unlocks the mode; 15 - 3 = 12 was already
// enough. An open mode raises a next level of 0 to 1 and keeps a 4. A total of 0 stays locked even
// when nothing is required.
TEST(ModeLock, ThresholdCarrotsOfTheLastWinAndTheNextLevel) {
  struct Case {
    const char* name;
    int total, required, collected, next;
    ModeLockOutcome expected;
  } cases[] = {
      {"nothing collected", 0, 0, 0, 0, {true, false, 0}},
      {"below the threshold", 11, 12, 3, 0, {true, false, 0}},
      {"this win crosses the threshold", 12, 12, 1, 0, {true, true, 1}},
      {"this win crosses it by more", 30, 30, 2, 0, {true, true, 1}},
      {"start-up above the threshold", 12, 12, 0, 0, {false, false, 1}},
      {"open before this win", 15, 12, 3, 0, {false, false, 1}},
      {"a level of the mode already reached", 12, 12, 3, 4, {false, false, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ModeLockOutcome out = CheckModeLock(c.total, c.required, c.collected, c.next);
    EXPECT_EQ(out.shownLocked, c.expected.shownLocked);
    EXPECT_EQ(out.justUnlocked, c.expected.justUnlocked);
    EXPECT_EQ(out.next, c.expected.next);
  }
}
