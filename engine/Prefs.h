// Stored preferences: integer values under string keys, kept in memory and written out by an
// explicit Flush (and by the engine when the application loses focus), atomically, as a small
// text file ("key=value" lines) in the persistent data folder. A file that cannot be read, or
// a damaged line, is logged and the game goes on from the defaults and the good lines; the
// damaged file is kept aside under a name of its own and never written over, so nothing is
// lost. Reading is bounded and follows no link.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Prefs {
 public:
  // The file's name inside the persistent data folder.
  static constexpr const char* kFileName = "prefs.txt";
  // Larger than any preferences file the game writes, by far.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  bool HasKey(const std::string& key);
  // The value under key, or fallback when there is none.
  int Get(const std::string& key, int fallback = 0);
  // Keys are one line of text, not empty; any other key is refused with a log line.
  void Set(const std::string& key, int value);
  void Delete(const std::string& key);
  void DeleteAll();
  // Writes every value out (the whole file, atomically); false, logged, when it cannot.
  bool Flush();
  // Flush, when a value changed since the last one.
  bool FlushIfChanged();

  // Reads the file now (otherwise it is read on first use, once the data folder is known);
  // values set before are replaced.
  void Load();
  // The values of a preferences file's text; each line that is not "key=value" (nor blank,
  // nor a '#' comment) goes to `damaged` with its 1-based number.
  static std::map<std::string, int> Parse(std::string_view text,
                                          const std::function<void(int lineNumber, std::string_view line)>& damaged);
  // The file this instance reads and writes: the persistent data folder's, unless set.
  std::string path() const;
  void SetPath(const std::string& path) { path_ = path; }

 private:
  void EnsureLoaded() {
    if (!loaded_) Load();
  }

  std::map<std::string, int> values_;  // sorted: the file comes out the same every time
  std::string path_;
  bool loaded_ = false;
  bool changed_ = false;
};

}  // namespace eng
