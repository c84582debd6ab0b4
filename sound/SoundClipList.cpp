// Reading the clip list: every line checked on its own, so one damaged line costs one clip.
#include "sound/SoundClipList.h"

#include <charconv>
#include <sstream>

namespace {

// True when the file stays inside the list's folder.
bool StaysInFolder(const std::string& file) {
  return !file.empty() && file[0] != '/' && file[0] != '\\' && file.find("..") == std::string::npos;
}

// The index field as a number in range, or -1.
int ParseIndex(const std::string& field) {
  int value = -1;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0 || value > kMaxSoundClipIndex) return -1;
  return value;
}

}  // namespace

SoundClipList ParseSoundClipList(std::string_view text) {
  SoundClipList list;
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;

    std::istringstream fields(line);
    std::string table, index, name, file, extra;
    fields >> table >> index >> name >> file;
    const std::string where = "Sound clip list, line " + std::to_string(lineNumber) + ": ";
    if (file.empty() || (fields >> extra)) {
      list.problems.push_back(where + "expected \"table index name file\", found \"" + line + "\"");
      continue;
    }
    SoundClipEntry entry{table, ParseIndex(index), name, file};
    if (entry.index < 0) {
      list.problems.push_back(where + "index \"" + index + "\" is not a number from 0 to " +
                              std::to_string(kMaxSoundClipIndex));
      continue;
    }
    if (!StaysInFolder(file)) {
      list.problems.push_back(where + "file \"" + file + "\" lies outside the sounds folder");
      continue;
    }
    list.entries.push_back(std::move(entry));
  }
  return list;
}
