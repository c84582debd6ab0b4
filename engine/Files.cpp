// POSIX file access behind eng::files. Writes go through a temporary file and rename, so a
// progress file is never left half written.
#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/StoreStatus.h"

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

WriteFault& SimulatedFault() {
  static WriteFault fault = WriteFault::None;
  return fault;
}

bool SimulatedWriteRefused() { return SimulatedFault() == WriteFault::Refused; }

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
  if (SimulatedWriteRefused()) return DirectoryExists(path);
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DirectoryExists(path);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DeleteFile(const std::string& path) {
  if (SimulatedWriteRefused() || IsNonRegular(path)) return false;
  std::error_code ec;
  return Changed(std::filesystem::remove(path, ec));
}

bool MoveFile(const std::string& from, const std::string& to) {
  return Changed(std::rename(from.c_str(), to.c_str()) == 0);
}

bool IsNonRegular(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string Describe(ReadFault fault, std::size_t limit) {
  switch (fault) {
    case ReadFault::None: return "it was read";
    case ReadFault::Missing: return "it is missing";
    case ReadFault::NotRegular: return "it is not a regular file (a folder, a device or a link)";
    case ReadFault::TooLarge: return "it is larger than " + std::to_string(limit) + " bytes";
    case ReadFault::Unreadable: return "it cannot be read";
  }
  return "it cannot be read";
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit, ReadFault& fault, bool followLinks) {
  // Non-blocking, so that a pipe in the file's place cannot hold the game up; the type is
  // checked on the opened file itself, so nothing can be swapped in between.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    fault = errno == ENOENT || errno == ENOTDIR ? ReadFault::Missing
            : errno == ELOOP                    ? ReadFault::NotRegular
                                                : ReadFault::Unreadable;
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fault = ReadFault::NotRegular;
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    ::close(fd);
    fault = ReadFault::TooLarge;
    return std::nullopt;
  }
  // The size may change while reading: never take more than the limit whatever it says.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  fault = ReadFault::None;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fault = ReadFault::Unreadable;
      break;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      fault = ReadFault::TooLarge;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (fault != ReadFault::None) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadAllText(const std::string& path) {
  ReadFault fault = ReadFault::None;
  return ReadFile(path, kDefaultReadLimit, fault);
}

namespace {

bool InDataFolder(const std::string& path) {
  const std::string& folder = DataPath();
  return !folder.empty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

// The write itself: a fresh temporary file beside the target, written whole, flushed and
// renamed over it.
bool ReplaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (SimulatedFault() == WriteFault::Refused) return false;
  // Whatever lies in the target's place that is not a plain file (a folder, a device, a link
  // the player or the system put there) is not ours to replace.
  if (IsNonRegular(path)) return false;
  const std::string temp = path + ".tmp";
  // A temporary file left by a killed run is ours to remove; a folder there is not, and the
  // exclusive, link-refusing open below fails on it and on anything put back in between.
  if (!DirectoryExists(temp)) ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // A full disk takes part of the bytes and then refuses the rest.
  const std::size_t room = SimulatedFault() == WriteFault::DiskFull ? bytes.size() / 2 : bytes.size();
  std::size_t done = 0;
  bool written = true;
  while (done < bytes.size()) {
    const ssize_t n = done < room ? ::write(fd, bytes.data() + done, room - done) : -1;
    if (n < 0 && errno == EINTR && done < room) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool flushed = written && ::fsync(fd) == 0;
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

}  // namespace

void SimulateWriteFault(WriteFault fault) { SimulatedFault() = fault; }

bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  const bool ok = ReplaceWhole(path, bytes);
  if (InDataFolder(path)) StoreStatus::Report(path, ok);
  return ok;
}

bool WriteAllText(const std::string& path, const std::string& text) {
  return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string KeepAsideUnreadable(const std::string& path, ReadFault fault) {
  if (fault == ReadFault::NotRegular || fault == ReadFault::Missing) return {};
  return KeepAside(path);
}

std::string KeepAside(const std::string& path, bool leaveOriginal) {
  if (SimulatedFault() == WriteFault::Refused) return {};
  const std::string base = path + ".damaged";
  for (int n = 1; n < 10000; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    // A hard link never replaces an existing name, so two runs keeping files aside at once
    // cannot overwrite each other's; where links are not supported, a checked rename serves.
    if (::link(path.c_str(), candidate.c_str()) == 0) {
      if (!leaveOriginal) ::unlink(path.c_str());
      return candidate;
    }
    if (errno == EEXIST) continue;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) continue;
    if (!leaveOriginal) return std::rename(path.c_str(), candidate.c_str()) == 0 ? candidate : std::string();
    ReadFault fault = ReadFault::None;
    const std::optional<std::string> bytes = ReadFile(path, kDefaultReadLimit, fault, false);
    return bytes && ReplaceWhole(candidate, std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                                       bytes->size()))
               ? candidate
               : std::string();
  }
  return {};
}

}  // namespace eng::files
