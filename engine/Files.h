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

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadAllText(const std::string& path);
// Writes the whole file so that a crash at any moment leaves either the old or the new
// content: a temporary file in the same folder is written, flushed to disk and renamed over
// the target. False, with the old file untouched, when any step fails.
bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteAllText(const std::string& path, const std::string& text);

// Called after every change a write, move or delete made in a folder; a backend whose files
// live in memory (the browser) uses it to copy the change out to lasting storage. Null: none.
void SetChangeListener(void (*listener)());

}  // namespace eng::files
