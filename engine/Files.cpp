// POSIX file access behind eng::files. Writes go through a temporary file and rename, so a
// progress file is never left half written.
#include "engine/Files.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::files {
namespace {

std::string& DataPath() {
  static std::string path;
  return path;
}

std::string& Assets() {
  static std::string path;
  return path;
}

using Listener = void (*)();

Listener& ChangeListener() {
  static Listener listener = nullptr;
  return listener;
}

bool Changed(bool done) {
  if (done && ChangeListener()) ChangeListener()();
  return done;
}

std::string StripSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

void SetPersistentDataPath(const std::string& path) { DataPath() = StripSlash(path); }
const std::string& PersistentDataPath() { return DataPath(); }
void SetAssetsPath(const std::string& path) { Assets() = StripSlash(path); }
const std::string& AssetsPath() { return Assets(); }
void SetChangeListener(void (*listener)()) { ChangeListener() = listener; }

std::string FindAssetsPath(const std::string& executablePath) {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("LILYPATH_ASSETS_DIR"); env && *env) return StripSlash(env);
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  if (ec) exe = fs::path(executablePath);
  const fs::path dir = exe.parent_path();
  for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "share" / "lilypath" / "assets"}) {
    if (fs::is_directory(candidate, ec)) return candidate.string();
  }
  return {};
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool CreateDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DirectoryExists(path);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  return Changed(std::filesystem::remove(path, ec));
}

bool MoveFile(const std::string& from, const std::string& to) {
  return Changed(std::rename(from.c_str(), to.c_str()) == 0);
}

std::optional<std::string> ReadAllText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool flushed = ::fsync(fd) == 0;
  if (::close(fd) != 0 || !flushed || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lives in the folder's entry: flush that too, so a power loss right
  // after the write cannot bring back the old name.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return Changed(true);
}

bool WriteAllText(const std::string& path, const std::string& text) {
  return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace eng::files
