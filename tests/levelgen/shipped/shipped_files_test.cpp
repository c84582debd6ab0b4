// The shipped level and hint files: exactly what the generator writes from its committed
// settings, and sound level by level. Slow: it generates the whole set.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "gen/LevelFiles.h"
#include "gen/LevelSet.h"
#include "gen/Verify.h"

using namespace levelgen;

namespace {

std::string Shipped(const char* name) {
  std::ifstream in(std::string(LILYPATH_SOURCE_DIR) + "/assets/data/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line where two files differ, for a readable failure.
std::string FirstDifference(const std::string& shipped, const std::string& generated) {
  std::string error;
  const auto a = SplitLines(shipped, error), b = SplitLines(generated, error);
  if (!a || !b) return "a file does not end with a line feed";
  for (std::size_t i = 0; i < std::min(a->size(), b->size()); ++i)
    if ((*a)[i] != (*b)[i]) return "line " + std::to_string(i + 1) + ": shipped " + (*a)[i] + ", generated " + (*b)[i];
  return "shipped " + std::to_string(a->size()) + " lines, generated " + std::to_string(b->size());
}

}  // namespace

TEST(ShippedFiles, AreExactlyWhatTheGeneratorWrites) {
  const std::string levels = Shipped("BunLevels.dat"), hints = Shipped("BunHints.dat");
  ASSERT_FALSE(levels.empty());
  ASSERT_FALSE(hints.empty());
  const LevelSet set = GenerateLevelSet(ShippedSettings(), static_cast<int>(std::thread::hardware_concurrency()));
  EXPECT_TRUE(levels == set.levelsFile) << FirstDifference(levels, set.levelsFile);
  EXPECT_TRUE(hints == set.hintsFile) << FirstDifference(hints, set.hintsFile);
}

TEST(ShippedFiles, EveryLevelIsSoundAndEveryHintWinsWithThreeCarrots) {
  const std::vector<std::string> problems =
      VerifyFiles(Shipped("BunLevels.dat"), Shipped("BunHints.dat"), kLevelsPerMode);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}
