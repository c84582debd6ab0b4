// Reading and writing the preferences file.
#include "engine/Prefs.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {
namespace {

constexpr const char* kHeader = "# Lily Path preferences: key=value, one a line\n";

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
  const std::string file = path();
  if (file.empty() || !files::FileExists(file)) {
    // A first run, or a folder that is not there (yet): the defaults hold.
    if (!file.empty() && std::filesystem::exists(file)) {
      Log("Preferences file " + file + " cannot be read; starting from defaults.");
    }
    return;
  }
  const std::optional<std::string> text = files::ReadAllText(file);
  if (!text) {
    Log("Preferences file " + file + " cannot be read; starting from defaults.");
    return;
  }
  std::map<std::string, int> read;
  int damaged = 0;
  std::size_t start = 0;
  for (int lineNumber = 1; start < text->size(); ++lineNumber) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string_view line(text->data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string key;
    int value = 0;
    if (ParseLine(line, key, value)) {
      read[key] = value;
    } else {
      ++damaged;
      Log("Preferences file " + file + ", line " + std::to_string(lineNumber) + " is damaged and skipped: \"" +
          std::string(line) + "\"");
    }
  }
  if (damaged > 0) {
    // The next Flush replaces the file: keep the damaged one for whoever looks into it.
    const std::string kept = file + ".damaged";
    if (files::WriteAllText(kept, *text)) Log("The damaged preferences file is kept as " + kept);
  }
  values_ = std::move(read);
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
  values_[key] = value;
}

void Prefs::Delete(const std::string& key) {
  EnsureLoaded();
  values_.erase(key);
}

void Prefs::DeleteAll() {
  EnsureLoaded();
  values_.clear();
}

bool Prefs::Flush() {
  EnsureLoaded();
  const std::string file = path();
  if (file.empty()) {
    Log("Preferences not written: there is no persistent data folder.");
    return false;
  }
  const std::string folder = std::filesystem::path(file).parent_path().string();
  if (!folder.empty() && !files::CreateDirectory(folder)) {
    Log("Preferences not written: cannot create " + folder);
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
