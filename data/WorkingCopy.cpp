// Checking and repairing the working copy of a data file against its packaged file.
#include "data/WorkingCopy.h"

#include <array>
#include <optional>

#include "data/DataLines.h"
#include "data/LevelManager.h"
#include "data/Modes.h"
#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace gamedata {
namespace {

std::optional<std::string> Read(const std::string& path, bool followLinks, std::string& why) {
  eng::files::ReadFault fault = eng::files::ReadFault::None;
  std::optional<std::string> text = eng::files::ReadFile(path, kMaxDataFileBytes, fault, followLinks);
  if (!text) why = eng::files::Describe(fault, kMaxDataFileBytes);
  return text;
}

// The read lines of each mode (every piece but the last one), by mode.
std::array<int, modes::kCount> CountByMode(const std::vector<std::string>& pieces) {
  std::array<int, modes::kCount> counts{};
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const int mode = LineMode(pieces[i]);
    if (mode >= 0) ++counts[static_cast<std::size_t>(mode)];
  }
  return counts;
}

// Why the working copy cannot stand for the package, logged line by line; empty when it can.
bool Disagrees(const std::string& fileName, const std::vector<std::string>& working,
               const std::vector<std::string>& packaged, const LineShape& shape) {
  bool disagrees = false;
  const std::array<int, modes::kCount> have = CountByMode(working), want = CountByMode(packaged);
  for (std::size_t m = 0; m < have.size(); ++m) {
    if (have[m] == want[m]) continue;
    eng::Log(fileName + " working copy holds " + std::to_string(have[m]) + " " + modes::kAll[m].name +
             " lines, the packaged file " + std::to_string(want[m]));
    disagrees = true;
  }
  for (std::size_t i = 0; i + 1 < working.size(); ++i) {
    const int mode = LineMode(working[i]);
    if (mode < 0 || shape(working[i], mode)) continue;
    eng::Log(fileName + " working copy line " + std::to_string(i + 1) + " is damaged");
    disagrees = true;
  }
  return disagrees;
}

}  // namespace

std::vector<std::string> CheckedDataLines(const std::string& fileName, const LineShape& shape,
                                          const std::string& missingMessage) {
  std::string whyPackaged, whyWorking;
  const std::optional<std::string> packaged = Read(LevelManager::GetFirstPath(fileName), true, whyPackaged);
  const std::string workingPath = LevelManager::GetPath(fileName);
  const std::optional<std::string> working = Read(workingPath, false, whyWorking);
  if (!packaged) {
    if (!working) {
      eng::Log("Neither the packaged " + fileName + " (" + whyPackaged + ") nor its working copy (" + whyWorking +
               ") can be read");
      eng::RaiseError(missingMessage);
    }
    eng::Log("Packaged " + fileName + " cannot be read (" + whyPackaged + "); the working copy is used as it is");
    return SplitAtLineFeeds(*working);
  }
  std::vector<std::string> packagedLines = SplitAtLineFeeds(*packaged);
  // The usual start: the copy is the package's, byte for byte, and needs no line checks.
  if (working && *working == *packaged) return packagedLines;
  if (working) {
    std::vector<std::string> workingLines = SplitAtLineFeeds(*working);
    if (!Disagrees(fileName, workingLines, packagedLines, shape)) return workingLines;
  } else {
    eng::Log(fileName + " working copy cannot be read (" + whyWorking + ")");
  }
  eng::Log(fileName + ": the packaged file is used and copied to the working folder again");
  // What lies in the copy's place that is not a plain file is left alone (the write refuses
  // it); a failed write is reported by the file layer and play goes on from the package.
  if (!eng::files::DirectoryExists(LevelManager::GetPath(""))) eng::files::CreateDirectory(LevelManager::GetPath(""));
  if (!eng::files::WriteAllText(workingPath, *packaged)) {
    eng::Log(fileName + " working copy could not be written; the packaged file is read at every start");
  }
  return packagedLines;
}

}  // namespace gamedata
