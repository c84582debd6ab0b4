// Helpers shared by the data tests: a temporary persistent folder with clean process-wide
// records, a recorder of log lines, the stored save vectors and a reader of their values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Save.h"

// Every test gets its own persistent data folder (and an assets folder inside it), and starts
// with empty level lists and a fresh current save record.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The working location of a data file (what LevelManager::GetPath gives).
  std::string Working(const std::string& file) const;
  // Writes a packaged data file.
  void Package(const std::string& file, const std::string& content) const;

  std::filesystem::path root;
};

// Collects every log line written while it lives.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // The first line that starts with `prefix`, or "" when there is none.
  std::string LineStartingWith(const std::string& prefix) const;

 private:
  int handle_;
  std::vector<std::string> lines_;
};

void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);
std::vector<std::uint8_t> Bytes(const std::string& s);

// A stored save vector, by file name.
std::filesystem::path VectorPath(const std::string& name);
std::vector<std::uint8_t> ReadVector(const std::string& name);
// The values of a vector's .json file: the eleven integers, then the three lists.
Save SaveFromJson(const std::string& text);
