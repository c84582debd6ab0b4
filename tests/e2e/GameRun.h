// The end-to-end fixture: the lilypath executable run headless from a fresh data folder with
// the source tree's assets, its exit status, output and log, the files it leaves, and its
// screenshots.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct Outcome {
  int status = -1;
  std::string out, err;
  // The lines it logged, in order.
  std::vector<std::string> log;
};

struct Rgb {
  int r, g, b;
};

class GameRun : public ::testing::Test {
 protected:
  GameRun();
  ~GameRun() override;

  // Runs the game headless with these extra arguments, logging to a file of the run folder;
  // `assets` replaces the source tree's assets folder.
  Outcome Run(const std::string& args, const std::filesystem::path& assets = {}) const;
  // The same in a window of SDL's offscreen video driver (no display needed; real time).
  Outcome RunInWindow(const std::string& args) const;
  // A path in the run's own folder; the data folder the game keeps its progress in.
  std::filesystem::path Here(const std::string& name) const { return folder_ / name; }
  std::filesystem::path Data(const std::string& name) const { return folder_ / "data" / name; }
  // A file of the packaged assets.
  static std::filesystem::path Packaged(const std::string& name);
  static std::string Slurp(const std::filesystem::path& path);
  void Write(const std::filesystem::path& path, const std::string& text) const;

 private:
  Outcome Launch(const std::string& environment, const std::string& args) const;
  std::filesystem::path folder_;
};

// True when a line starts with `prefix`.
bool HasLine(const std::vector<std::string>& lines, const std::string& prefix);

// A screenshot, read back; null when it is missing (the test then fails on it).
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const;
  int height() const;
  Rgb At(int x, int y) const;
  // The mean colour of a box of pixels.
  Rgb Mean(int x0, int y0, int x1, int y1) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace e2e
