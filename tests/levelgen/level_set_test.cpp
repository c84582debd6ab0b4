// A small level set: the same bytes on any number of threads, and the file checks that catch
// damaged or wrong content.
#include <gtest/gtest.h>

#include <algorithm>

#include "gen/LevelSet.h"
#include "gen/Verify.h"

using namespace levelgen;

namespace {

// Keeps the shipped settings apart from the count, so four levels in each of three modes make a
// set of twelve.
Settings Small() {
  Settings s = ShippedSettings();
  s.levelsPerMode = 4;
  return s;
}

// The set is made once for all tests here.
const LevelSet& SmallSet() {
  // Made on the first call, on one thread, and kept until the program ends, so tests may hold
  // references into it. This is also the single-threaded side of the thread comparison.
  static const LevelSet set = GenerateLevelSet(Small(), 1);
  return set;
}

// Replaces line `index` (0-based) of a file.
std::string WithLine(const std::string& file, std::size_t index, const std::string& line) {
  // The split result is used without a check, so the file must end with a line feed and the index
  // must lie within it. WriteLines puts the line feeds back, leaving the other lines as they were.
  std::string error;
  std::vector<std::string> lines = *SplitLines(file, error);
  lines[index] = line;
  return WriteLines(lines);
}

std::string Line(const std::string& file, std::size_t index) {
  std::string error;
  return (*SplitLines(file, error))[index];
}

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  // Looks for part of a message, so a case can name just the level and the start of the problem.
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

}  // namespace

TEST(LevelSet, ThreadsDoNotChangeTheBytes) {
  const LevelSet parallel = GenerateLevelSet(Small(), 3);
  EXPECT_EQ(parallel.levelsFile, SmallSet().levelsFile);
  EXPECT_EQ(parallel.hintsFile, SmallSet().hintsFile);
}

TEST(LevelSet, GeneratedFilesPassEveryCheck) {
  const LevelSet& set = SmallSet();
  EXPECT_EQ(set.entries.size(), 12u);
  const std::vector<std::string> problems = VerifyFiles(set.levelsFile, set.hintsFile, 4);
  // The message after << is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(LevelSet, ChecksCatchDamagedFiles) {
  const LevelSet& set = SmallSet();
  const std::string& levels = set.levelsFile;
  const std::string& hints = set.hintsFile;
  std::string lowered = Line(levels, 2);
  // Characters 2 and 3 of a classic line are the three-carrot bound, and 4 and 5 the two-carrot
  // bound. Raising the last digit turns 05 into 06.
  lowered[3] = static_cast<char>(lowered[3] + 1);  // three-carrot bound one above the optimum
  std::string wrongTwo = Line(levels, 1);
  // A 9 wraps to 0 so that the field remains a number: the line still reads, but with a wrong
  // bound.
  wrongTwo[5] = static_cast<char>(wrongTwo[5] == '9' ? '0' : wrongTwo[5] + 1);
  // The start tile turned to face elsewhere.
  std::string turned = Line(levels, 0);
  // Tile groups begin after the eight header characters and are three long. Kind 2 is the start
  // tile, and its rotation turns by two: 1 becomes 3, and 3 becomes 1.
  for (std::size_t p = 8; p < turned.size(); p += 3)
    if (turned[p] == '2') turned[p + 1] = static_cast<char>('0' + (turned[p + 1] - '0' + 2) % 4);
  const struct {
    const char* name;
    std::string levels, hints;
    const char* problem;
  } cases[] = {
      {"levels without the last line feed", levels.substr(0, levels.size() - 1), hints,
       "the last line has no line feed"},
      {"a level missing", levels.substr(levels.find('\n') + 1), hints.substr(hints.find('\n') + 1),
       "classic: 3 levels instead of 4"},
      {"hints out of step with the levels", levels, WithLine(hints, 0, Line(hints, 1)), "classic level 1: hint"},
      {"a bound above the optimum", WithLine(levels, 2, lowered), hints, "classic level 3: three-carrot bound"},
      {"a wrong two-carrot bound", WithLine(levels, 1, wrongTwo), hints, "classic level 2: the two-carrot bound"},
      {"a repeated level", WithLine(levels, 1, Line(levels, 0)), WithLine(hints, 1, Line(hints, 0)),
       "classic level 2: same as an earlier level"},
      {"a hint from another mode", levels, WithLine(hints, 4, "0" + Line(hints, 4).substr(1)),
       "classic: hint lines do not match"},
      {"a malformed tile group", WithLine(levels, 0, Line(levels, 0) + "1"), hints, "levels file line 1"},
      {"a level the hint no longer fits", WithLine(levels, 0, turned), hints, "classic level 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> problems = VerifyFiles(c.levels, c.hints, 4);
    // One damaged line may raise several problems, so the expected one may stand anywhere in the
    // list.
    EXPECT_TRUE(Mentions(problems, c.problem)) << (problems.empty() ? "no problem found" : problems.front());
  }
}
