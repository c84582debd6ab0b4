// Helpers for the localization tests: a log recorder and a throw-away folder of tables.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace l10n_test {

// Records every log line while it lives, so a test can look for the lines it expects.
class LogCapture {
 public:
  LogCapture() {
    handle_ = eng::AddLogListener([this](const std::string& m, const std::string&) { lines.push_back(m); });
  }
  ~LogCapture() { eng::RemoveLogListener(handle_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // How many lines contain the piece.
  int Count(const std::string& piece) const {
    int n = 0;
    for (const std::string& l : lines) n += l.find(piece) != std::string::npos;
    return n;
  }
  bool Has(const std::string& piece) const { return Count(piece) > 0; }

  std::vector<std::string> lines;

 private:
  int handle_ = 0;
};

// A folder of its own for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("lilypath-l10n-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  void Write(const std::string& file, const std::string& content) const {
    ASSERT_TRUE(eng::files::WriteAllText((path / file).string(), content));
  }
  std::string str() const { return path.string(); }

  std::filesystem::path path;
};

// The tables the game ships.
inline std::string ShippedTables() { return std::string(LILYPATH_SOURCE_DIR) + "/assets/lang"; }

}  // namespace l10n_test
