// The list of clips the generator makes, in the order of the game's sound tables, and the
// writing of the files and of their list (clips.txt).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

// One clip: where the game finds it, how it is made, how finely it is encoded.
struct ClipEntry {
  const char* table;  // "audio": effects by the game's index; "music": the songs; "button": the click
  int index;
  const char* name;  // also the file's name without ".ogg"
  Buffer (*render)();
  float quality;  // Vorbis quality
};

// Every clip, effects first in index order, then the songs, then the click.
const std::vector<ClipEntry>& Clips();
// The file an entry is written to, relative to the sounds folder.
std::string FileName(const ClipEntry& entry);
// The text of clips.txt: a comment, then one "table index name file" line per clip.
std::string ClipList();
// Renders one clip.
Buffer Render(const ClipEntry& entry);
// Renders and encodes one clip: the bytes of its file.
std::vector<std::uint8_t> Generate(const ClipEntry& entry);
// Writes every clip and clips.txt into `folder`, which must exist, spreading the work over
// `threads` threads. Returns an error message naming the file that failed, or "" on success.
std::string WriteAll(const std::string& folder, int threads);

}  // namespace soundgen
