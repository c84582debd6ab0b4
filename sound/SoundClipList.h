// The list of the game's sound clips (assets/sounds/clips.txt): one "table index name file"
// line per clip, telling which slot of which sound table a file fills.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One clip of the list.
struct SoundClipEntry {
  std::string table;  // "audio" (effects), "music" (songs) or "button" (the click)
  int index = -1;     // slot within the table
  std::string name;
  std::string file;  // relative to the list's folder
};

// What a list held: the usable lines, and one message per line that was not usable.
struct SoundClipList {
  std::vector<SoundClipEntry> entries;
  std::vector<std::string> problems;
};

// Highest slot a line may name; a larger index is a damaged line, not a table to grow to.
constexpr int kMaxSoundClipIndex = 63;

// Reads the text of a clip list. Blank lines and lines starting with '#' are skipped; a line
// without exactly four fields, with an index that is not a number in [0, kMaxSoundClipIndex],
// or with a file that leaves the list's folder becomes a problem naming its line number.
SoundClipList ParseSoundClipList(std::string_view text);
