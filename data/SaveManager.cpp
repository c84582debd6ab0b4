// Loading, repairing and writing the save file.
#include "data/SaveManager.h"

#include <filesystem>
#include <optional>

#include "data/LevelManager.h"
#include "data/NrbfGraph.h"
#include "data/SaveFormat.h"
#include "data/StoredRanges.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

std::string SavePath(const std::string& fileName) { return LevelManager::GetPath(fileName); }

// The save's bytes, or the reason they cannot be had. The read is bounded, so a huge file in
// the save's place is never loaded into memory, and a link in its place is not followed.
std::optional<std::string> ReadSaveBytes(const std::string& path, std::string& why, eng::files::ReadFault& fault) {
  std::optional<std::string> bytes = eng::files::ReadFile(path, nrbf::kMaxStreamBytes, fault, false);
  if (!bytes) why = eng::files::Describe(fault, nrbf::kMaxStreamBytes);
  return bytes;
}

// Folds a FormatError from the decoder into an empty result with its text in `why`, so
// LoadSaveFileNow handles an unreadable file and an undecodable one on the same path. Other
// exception types pass through.
std::optional<Save> DecodeSaveBytes(const std::string& bytes, std::string& why) {
  try {
    // The span only views the string's memory; the Save that comes back owns its own lists, so it
    // may outlive `bytes`.
    return nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  } catch (const nrbf::FormatError& e) {
    why = e.what();
    return std::nullopt;
  }
}

// Grows a list but never shrinks it: 30 entries against 36 levels logs 6 and appends 6 default,
// locked entries, while 40 entries against 36 stay as they are.
void PadList(std::vector<OneSaveLevel>& list, std::size_t levels, const char* message) {
  // Returning here also keeps the unsigned subtraction below from wrapping round.
  if (list.size() >= levels) return;
  const std::size_t diff = levels - list.size();
  eng::Log(message + std::to_string(diff));
  list.resize(levels);
}

// An entry with 0 carrots ends the count even if later ones have some: 3, 2, 0, 3 gives 5.
int SumUpToFirstUnwon(const std::vector<OneSaveLevel>& list) {
  int total = 0;
  for (const OneSaveLevel& e : list) {
    if (e.mrkvas == 0) break;
    total += e.mrkvas;
  }
  return total;
}

}  // namespace

// Hands out the live record itself, so changes through the reference show at once in memory but
// reach the disk only with the next write.
Save& SaveManager::ReturnSaveFile() { return saveFile; }

void SaveManager::SaveSaveFile(const Save& newSave) {
  // Callers may pass back the very reference ReturnSaveFile gave them; the record is then already
  // current and needs no copy.
  if (&newSave != &saveFile) saveFile = newSave;
  WriteCurrent();
}

bool SaveManager::WriteCurrent() {
  const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(saveFile);
  if (!eng::files::DirectoryExists(LevelManager::GetPath(""))) eng::files::CreateDirectory(LevelManager::GetPath(""));
  if (eng::files::WriteAllBytes(SavePath(fileName), bytes)) return true;
  // Play goes on from the record in memory; the next store tries again.
  eng::Log("Save file could not be written; progress is kept in memory and the previous file is left as it was");
  return false;
}

void SaveManager::CreateNewRecord() {
  saveFile.CreateClassicList(static_cast<int>(LevelManager::classicLevelsList.size()));
  saveFile.CreateYummyList(static_cast<int>(LevelManager::yummyLevelsList.size()));
  saveFile.CreateMovingList(static_cast<int>(LevelManager::movingLevelsList.size()));
  eng::Log("Save lists created, total stars: " + std::to_string(saveFile.totalYummyMrkvas) + ", " +
           std::to_string(saveFile.totalClassicMrkvas) + "," + std::to_string(saveFile.totalMovingMrkvas));
}

void SaveManager::CreateSaveFileNow() {
  if (ReportExistingFile()) return;
  CreateNewRecord();
  WriteCurrent();
}

bool SaveManager::ReportExistingFile() {
  // Anything in the save's place counts: what cannot be read is dealt with by the load.
  std::error_code ec;
  // symlink_status looks at a link itself and not at its target, so even a dangling link counts as
  // something in the save's place.
  if (!std::filesystem::exists(std::filesystem::symlink_status(SavePath(fileName), ec))) return false;
  eng::Log("Save file apparently exists");
  return true;
}

eng::Routine SaveManager::CreateSaveFile() {
  if (ReportExistingFile()) co_return;
  CreateNewRecord();
  // The record is complete before this wait, so code running meanwhile already finds the full
  // lists.
  co_await eng::NextFrame{};
  WriteCurrent();
  co_await eng::NextFrame{};
}

eng::Routine SaveManager::LoadSaveFile(bool firstRun) {
  LoadSaveFileNow(firstRun);
  co_await eng::NextFrame{};
}

void SaveManager::LoadSaveFileNow(bool firstRun) {
  const std::string path = SavePath(fileName);
  std::string why;
  std::optional<Save> loaded;
  eng::files::ReadFault fault = eng::files::ReadFault::None;
  const std::optional<std::string> bytes = ReadSaveBytes(path, why, fault);
  if (fault == eng::files::ReadFault::Missing) {
    eng::Log("Save file missing, starting from a new record");
  } else {
    // When the read failed, `why` already holds the reason and decoding is skipped; otherwise the
    // decoder supplies it.
    if (bytes) loaded = DecodeSaveBytes(*bytes, why);
    // This has to come before WriteCurrent below, which writes to the same path and would
    // otherwise replace the file that is to be kept.
    if (!loaded) {
      // What is not a plain file stays where it is, so play goes on from memory.
      const std::string aside = eng::files::KeepAsideUnreadable(path, fault);
      eng::Log("Save file could not be read (" + why + "); " +
               (aside.empty() ? std::string("it is left where it is")
                              : "kept as " + std::filesystem::path(aside).filename().string()) +
               ", starting from a new record");
    }
  }
  if (loaded) {
    // Repairs change only the record in memory; the file keeps its old values until the next
    // store.
    saveFile = std::move(*loaded);
    stored::RepairSave(saveFile);
  } else {
    // The reset must precede CreateNewRecord, whose list builders append and touch no fields but
    // the lists and totals. The hint budget and next levels come from Save's defaults.
    saveFile = Save();
    CreateNewRecord();
    WriteCurrent();
  }
  // Runs on both paths; after a new record the lists already match and nothing is added. Padded
  // entries have no carrots, so they leave the recount unchanged.
  CheckIfSaveHasEnoughLevels();
  if (firstRun) CheckAllStars();
}

void SaveManager::CheckIfSaveHasEnoughLevels() {
  PadList(saveFile.yummyLevelsSave, LevelManager::yummyLevelsList.size(), "Star levels missing in save, diff: ");
  PadList(saveFile.classicLevelsSave, LevelManager::classicLevelsList.size(), "Classic levels missing in save, diff: ");
  PadList(saveFile.movingLevelsSave, LevelManager::movingLevelsList.size(), "Moving levels missing in save, diff: ");
}

void SaveManager::CheckAllStars() {
  saveFile.totalYummyMrkvas = SumUpToFirstUnwon(saveFile.yummyLevelsSave);
  saveFile.totalClassicMrkvas = SumUpToFirstUnwon(saveFile.classicLevelsSave);
  saveFile.totalMovingMrkvas = SumUpToFirstUnwon(saveFile.movingLevelsSave);
  eng::Log("Checked all mrkvas, result: " + std::to_string(saveFile.totalYummyMrkvas) + ", " +
           std::to_string(saveFile.totalClassicMrkvas) + ", " + std::to_string(saveFile.totalMovingMrkvas));
}
