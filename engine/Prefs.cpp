// Reading and writing the preferences file.
#include "engine/Prefs.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/StoreStatus.h"

namespace eng {
namespace {

constexpr const char* kHeader = "# Lily Path preferences: key=value, one a line\n";

// A stored line quoted in the log: control bytes shown as '?', and no more than a screenful.
std::string Printable(std::string_view line) {
  constexpr std::size_t kMaxShown = 80;
  std::string shown(line.substr(0, kMaxShown));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  if (line.size() > kMaxShown) shown += "...";
  return shown;
}

bool ValidKey(const std::string& key) { return !key.empty() && key.find_first_of("\r\n") == std::string::npos; }

// "key=value": the key is everything before the last '=' (the value never holds one).
bool ParseLine(std::string_view line, std::string& key, int& value) {
  const std::size_t eq = line.rfind('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  const std::string_view number = line.substr(eq + 1);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return false;
  key.assign(line.substr(0, eq));
  return true;
}

}  // namespace

std::string Prefs::path() const {
  if (!path_.empty()) return path_;
  const std::string& folder = files::PersistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + kFileName;
}

void Prefs::Load() {
  loaded_ = true;
  values_.clear();
  changed_ = false;
  const std::string file = path();
  if (file.empty()) return;
  files::ReadFault fault = files::ReadFault::None;
  const std::optional<std::string> text = files::ReadFile(file, kMaxFileBytes, fault, false);
  if (fault == files::ReadFault::Missing) return;  // a first run: the defaults hold
  if (!text) {
    // Whatever is there may hold the player's choices: it is never written over.
    const std::string kept = files::KeepAsideUnreadable(file, fault);
    Log("Preferences file " + file + " cannot be read (" + files::Describe(fault, kMaxFileBytes) +
        "); starting from defaults" + (kept.empty() ? std::string(", the file is left as it is") : ", kept as " + kept));
    return;
  }
  int damaged = 0;
  std::map<std::string, int> read = Parse(*text, [&](int lineNumber, std::string_view line) {
    ++damaged;
    Log("Preferences file " + file + ", line " + std::to_string(lineNumber) + " is damaged and skipped: \"" +
        Printable(line) + "\"");
  });
  values_ = std::move(read);
  if (damaged > 0) {
    // Keep the damaged file for whoever looks into it, under a name no earlier one has, and
    // put the good values straight back in its place; until that write succeeds (a full disk)
    // the file stays where it is, so the good lines are read again next time.
    const std::string kept = files::KeepAside(file, true);
    if (!kept.empty()) {
      Log("The damaged preferences file is kept as " + kept);
      Flush();
    }
  }
}

std::map<std::string, int> Prefs::Parse(std::string_view text,
                                        const std::function<void(int lineNumber, std::string_view line)>& damaged) {
  std::map<std::string, int> read;
  std::size_t start = 0;
  for (int lineNumber = 1; start < text.size(); ++lineNumber) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string key;
    int value = 0;
    if (ParseLine(line, key, value) && ValidKey(key)) {
      read[key] = value;
    } else if (damaged) {
      damaged(lineNumber, line);
    }
  }
  return read;
}

bool Prefs::HasKey(const std::string& key) {
  EnsureLoaded();
  return values_.count(key) > 0;
}

int Prefs::Get(const std::string& key, int fallback) {
  EnsureLoaded();
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::Set(const std::string& key, int value) {
  EnsureLoaded();
  if (!ValidKey(key)) {
    Log("Preference key \"" + key + "\" refused: a key is one line of text, not empty.");
    return;
  }
  const auto [it, added] = values_.try_emplace(key, value);
  if (added || it->second != value) changed_ = true;
  it->second = value;
}

void Prefs::Delete(const std::string& key) {
  EnsureLoaded();
  if (values_.erase(key) > 0) changed_ = true;
}

void Prefs::DeleteAll() {
  EnsureLoaded();
  if (!values_.empty()) changed_ = true;
  values_.clear();
}

bool Prefs::FlushIfChanged() { return !changed_ || Flush(); }

bool Prefs::Flush() {
  EnsureLoaded();
  const std::string file = path();
  // Whatever fails, the values stay in memory and the next change or focus loss tries again.
  changed_ = false;
  if (file.empty()) {
    Log("Preferences not written: there is no persistent data folder.");
    StoreStatus::Report("preferences", false);
    return false;
  }
  const std::string folder = std::filesystem::path(file).parent_path().string();
  if (!folder.empty() && !files::CreateDirectory(folder)) {
    Log("Preferences not written: cannot create " + folder);
    StoreStatus::Report(file, false);
    return false;
  }
  std::string text = kHeader;
  for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
  if (!files::WriteAllText(file, text)) {
    Log("Preferences not written: cannot write " + file);
    return false;
  }
  return true;
}

}  // namespace eng
