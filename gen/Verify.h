// Checks shipped level and hint files as a whole: every line reads back to itself, every
// level is sound and fits the scene's pools, and every hint wins its level with three carrots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// Pieces of each kind (empty, straight, corner) the scene's pools hold.
inline constexpr int kPoolSize = 23;

// The problems found, each a sentence naming the mode, the level and what is wrong; empty
// when the files are sound. `levelsPerMode` is how many lines each mode must have.
std::vector<std::string> VerifyFiles(std::string_view levelsFile, std::string_view hintsFile, int levelsPerMode);

}  // namespace levelgen
