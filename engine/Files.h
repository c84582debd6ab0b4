// File access for the game: the persistent data folder (progress, preferences, working copies
// of the data files) and the packaged assets folder (read only).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng::files {

// The persistent data folder, without a trailing slash. Set once at start-up by the backend
// (SDL's pref path, or LILYPATH_DATA_DIR); tests point it at a temporary folder.
void SetPersistentDataPath(const std::string& path);
const std::string& PersistentDataPath();

// The packaged assets folder, without a trailing slash.
void SetAssetsPath(const std::string& path);
const std::string& AssetsPath();
// Finds the assets folder: LILYPATH_ASSETS_DIR, else "assets" next to the executable, else
// the install prefix's share folder. Empty when none exists.
std::string FindAssetsPath(const std::string& executablePath);

bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectory(const std::string& path);
bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);
// Renames, replacing the target; false (and nothing changed) on failure.
bool MoveFile(const std::string& from, const std::string& to);

// True when the path names something that is not a regular file: a folder, a device, a pipe,
// or a link (a link is not followed). Such a path is never written, replaced or removed.
bool IsNonRegular(const std::string& path);

// Every read is bounded: nothing larger than this is ever taken into memory.
inline constexpr std::size_t kDefaultReadLimit = 64u << 20;
// How a read ended.
enum class ReadFault { None, Missing, NotRegular, TooLarge, Unreadable };
// The fault in words, for a log line ("it is missing", "it is a folder or a device", ...).
std::string Describe(ReadFault fault, std::size_t limit);
// The whole file as bytes, at most `limit` of them; nothing, with the fault, when it is
// missing, not a regular file (a folder, a device, a pipe; with followLinks false, a link
// too), larger than the limit or unreadable.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit, ReadFault& fault,
                                    bool followLinks = true);
// The whole file as bytes, or nothing when it cannot be read (bounded as above).
std::optional<std::string> ReadAllText(const std::string& path);
// Writes the whole file so that a crash at any moment leaves either the old or the new
// content: a temporary file in the same folder is written, flushed to disk and renamed over
// the target. False, with the old file untouched, when any step fails, and when the target
// exists but is not a regular file (it is then left alone). Every write into the persistent
// data folder reports its outcome to StoreStatus.
bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteAllText(const std::string& path, const std::string& text);

// Moves a damaged file out of the way under "<path>.damaged", then ".damaged-2", ...: the
// first name not taken, so an earlier kept file is never overwritten. Returns the new path,
// or "" when the file could not be moved (it is then left where it was). With
// `leaveOriginal`, the file also stays where it is until a write replaces it.
std::string KeepAside(const std::string& path, bool leaveOriginal = false);

// A file that could not be read, as ReadFile's `fault` tells: a plain file goes aside (as
// KeepAside does); something that is not a plain file (a folder, a device, a link) is not ours
// to move and stays, with every write refusing to replace it. Returns the new path or "".
std::string KeepAsideUnreadable(const std::string& path, ReadFault fault);

// Test and platform hook: makes the file layer's writes fail as a full disk or a refused
// folder would, whoever runs the game (the superuser ignores file permissions).
enum class WriteFault { None, Refused, DiskFull };
void SimulateWriteFault(WriteFault fault);

// Called after every change a write, move or delete made in a folder; a backend whose files
// live in memory (the browser) uses it to copy the change out to lasting storage. Null: none.
void SetChangeListener(void (*listener)());

}  // namespace eng::files
