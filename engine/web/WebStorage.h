// The data folder of the browser build: a folder in the page's memory that is read from the
// browser's IndexedDB at start-up and written back after every store, and whenever the page
// is hidden or left (a phone may end a hidden tab without warning).
#pragma once

#include <string>

namespace eng::web {

// Mounts the browser's storage at folder and starts reading it in.
void OpenStorage(const std::string& folder);
// True once the read has finished, kept or refused.
bool StorageReady();
// False when the browser refuses storage (private mode, no IndexedDB, quota): the game
// plays on with its progress in memory only. Why, in words, for the log.
bool StorageKept();
std::string StorageRefusal();
// Writes the folder out to the browser's storage; a write already running is followed by
// one more, so the last change always gets out.
void PersistStorage();
// Tells the game's store status whether the browser keeps what is stored: refused from the
// start, or a write out that failed (a full quota) until one succeeds. Called once a frame;
// it reports only changes.
void ReportStorageStatus();

}  // namespace eng::web
