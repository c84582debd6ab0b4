// Loading, repairing and writing the save file.
#include "data/SaveManager.h"

#include <filesystem>
#include <optional>

#include "data/LevelManager.h"
#include "data/NrbfGraph.h"
#include "data/SaveFormat.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

std::string SavePath(const std::string& fileName) { return LevelManager::GetPath(fileName); }

// The save's bytes, or the reason they cannot be had. The size is checked before reading so
// that a huge file in the save's place is never loaded into memory.
std::optional<std::string> ReadSaveBytes(const std::string& path, std::string& why) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    why = "its size cannot be read";
    return std::nullopt;
  }
  if (size > nrbf::kMaxStreamBytes) {
    why = "it is larger than any save (" + std::to_string(size) + " bytes)";
    return std::nullopt;
  }
  std::optional<std::string> bytes = eng::files::ReadAllText(path);
  if (!bytes) why = "it cannot be read";
  return bytes;
}

std::optional<Save> DecodeSaveBytes(const std::string& bytes, std::string& why) {
  try {
    return nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  } catch (const nrbf::FormatError& e) {
    why = e.what();
    return std::nullopt;
  }
}

// Moves the unreadable file out of the way without losing it: renamed, or copied when the
// rename fails and its bytes are at hand.
std::string KeepAside(const std::string& path, const std::optional<std::string>& bytes) {
  const std::string aside = SaveManager::DamagedFilePath();
  if (eng::files::MoveFile(path, aside)) return aside;
  if (bytes && eng::files::WriteAllText(aside, *bytes)) return aside;
  return {};
}

void PadList(std::vector<OneSaveLevel>& list, std::size_t levels, const char* message) {
  if (list.size() >= levels) return;
  const std::size_t diff = levels - list.size();
  eng::Log(message + std::to_string(diff));
  list.resize(levels);
}

int SumUpToFirstUnwon(const std::vector<OneSaveLevel>& list) {
  int total = 0;
  for (const OneSaveLevel& e : list) {
    if (e.mrkvas == 0) break;
    total += e.mrkvas;
  }
  return total;
}

}  // namespace

Save& SaveManager::ReturnSaveFile() { return saveFile; }

void SaveManager::SaveSaveFile(const Save& newSave) {
  if (&newSave != &saveFile) saveFile = newSave;
  WriteCurrent();
}

bool SaveManager::WriteCurrent() {
  const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(saveFile);
  if (!eng::files::DirectoryExists(LevelManager::GetPath(""))) eng::files::CreateDirectory(LevelManager::GetPath(""));
  if (eng::files::WriteAllBytes(SavePath(fileName), bytes)) return true;
  eng::Log("Save file could not be written; the previous one is kept");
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
  if (!eng::files::FileExists(SavePath(fileName))) return false;
  eng::Log("Save file apparently exists");
  return true;
}

eng::Routine SaveManager::CreateSaveFile() {
  if (ReportExistingFile()) co_return;
  CreateNewRecord();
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
  if (!eng::files::FileExists(path)) {
    eng::Log("Save file missing, starting from a new record");
  } else {
    const std::optional<std::string> bytes = ReadSaveBytes(path, why);
    if (bytes) loaded = DecodeSaveBytes(*bytes, why);
    if (!loaded) {
      const std::string aside = KeepAside(path, bytes);
      eng::Log("Save file could not be read (" + why + "); " +
               (aside.empty() ? std::string("it could not be kept aside")
                              : "kept as " + std::filesystem::path(aside).filename().string()) +
               ", starting from a new record");
    }
  }
  if (loaded) {
    saveFile = std::move(*loaded);
  } else {
    saveFile = Save();
    CreateNewRecord();
    WriteCurrent();
  }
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

std::string SaveManager::DamagedFilePath() {
  const std::string base = SavePath(fileName) + ".damaged";
  if (!eng::files::FileExists(base)) return base;
  for (int n = 2;; ++n) {
    const std::string candidate = base + "-" + std::to_string(n);
    if (!eng::files::FileExists(candidate)) return candidate;
  }
}
