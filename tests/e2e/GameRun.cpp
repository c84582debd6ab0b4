// The end-to-end fixture: folders, the command that runs the game, and reading its pictures.
#include "GameRun.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

GameRun::GameRun() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "lilypath-e2e-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
  // Parameterised tests have slashes in their names, so "Sizes/EveryScreen" becomes
  // "Sizes_EveryScreen". A slash left in would nest folders, and the destructor would remove only
  // the innermost.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  folder_ = std::filesystem::temp_directory_path() / name;
  // Process ids come round again, so a folder left by an earlier run is cleared first; otherwise
  // its save would spoil a test that expects a first run.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

GameRun::~GameRun() { std::filesystem::remove_all(folder_); }

std::filesystem::path GameRun::Packaged(const std::string& name) {
  return std::filesystem::path(LILYPATH_SOURCE_DIR) / "assets" / name;
}

std::string GameRun::Slurp(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, so a run that wrote no log gives an
  // empty `log`.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void GameRun::Write(const std::filesystem::path& path, const std::string& text) const {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

Outcome GameRun::Run(const std::string& args, const std::filesystem::path& assets) const {
  return Launch("LILYPATH_ASSETS_DIR='" + (assets.empty() ? Packaged("") : assets).string() + "'", "--headless " + args);
}

Outcome GameRun::RunInWindow(const std::string& args) const {
  // The sound and video drivers that a window loads (ALSA, OpenAL's backends) keep some of
  // their allocations to the end of the process; in a sanitized build that is not ours to find.
  return Launch("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" SDL_VIDEODRIVER=offscreen LILYPATH_ASSETS_DIR='" +
                    Packaged("").string() + "'",
                args);
}

Outcome GameRun::Launch(const std::string& environment, const std::string& args) const {
  // The shell applies the leading assignments to this one command. Single quotes keep paths with
  // spaces whole, while `args` goes in bare so that the shell splits it into separate options.
  const std::string cmd = environment + " LILYPATH_DATA_DIR='" + (folder_ / "data").string() +
                          "' '" LILYPATH_BINARY_DIR "/app/lilypath' --log '" + Here("log.txt").string() + "' " + args +
                          " >'" + Here("out.txt").string() + "' 2>'" + Here("err.txt").string() + "'";
  const int raw = std::system(cmd.c_str());
  Outcome o;
  // std::system returns a wait status, not the exit code, so it is unpacked here; -1 means there
  // was no normal exit.
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = Slurp(Here("out.txt"));
  o.err = Slurp(Here("err.txt"));
  std::istringstream log(Slurp(Here("log.txt")));
  for (std::string line; std::getline(log, line);) o.log.push_back(line);
  return o;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines) {
    if (l.starts_with(prefix)) return true;
  }
  return false;
}

Picture::Picture(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  // The surface stays null here, so callers check ok() before asking for sizes or pixels, which
  // dereference it.
  if (!loaded) return;
  // RGBA32 puts the bytes in the order R, G, B, A on either endianness, which At relies on.
  surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
}

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Picture::width() const { return surface_->w; }
int Picture::height() const { return surface_->h; }

Rgb Picture::At(int x, int y) const {
  // Rows are `pitch` bytes apart, which may exceed width * 4. With a pitch of 4320, pixel (3, 2)
  // starts at byte 8652. The caller keeps x and y inside the picture.
  const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// The right and bottom edges are excluded: (700, 850, 740, 880) averages 40 * 30 = 1200 pixels. An
// empty box gives black.
Rgb Picture::Mean(int x0, int y0, int x1, int y1) const {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgb c = At(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
      ++n;
    }
  }
  if (n == 0) return {0, 0, 0};
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

}  // namespace e2e
