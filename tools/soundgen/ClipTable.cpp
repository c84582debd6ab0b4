// The generator's clip list and the writing of the sounds folder.
#include "tools/soundgen/ClipTable.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tools/soundgen/OggWriter.h"
#include "tools/soundgen/SoundEffects.h"
#include "tools/soundgen/Songs.h"

namespace soundgen {

namespace {

// Songs are long, so they get a leaner encoding than the short effects.
constexpr float kEffectQuality = 0.4f;
constexpr float kSongQuality = 0.3f;

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffered bytes, so a late write error counts as failure; a
  // failed open also leaves the stream in a failed state and returns false.
  file.close();
  return static_cast<bool>(file);
}

}  // namespace

// The table is built once, on first use, and is const, so references into it stay valid and the
// worker threads can read it together. Listing the clips synthesizes nothing; that waits until
// render is called.
const std::vector<ClipEntry>& Clips() {
  static const std::vector<ClipEntry> kClips = {
      {"audio", 0, "footsteps1", [] { return Footsteps(0); }, kEffectQuality},
      {"audio", 1, "footsteps2", [] { return Footsteps(1); }, kEffectQuality},
      {"audio", 2, "crunch1", [] { return Crunch(0); }, kEffectQuality},
      // Nothing plays index 3; a second crunch keeps the table without a hole.
      {"audio", 3, "crunch2", [] { return Crunch(1); }, kEffectQuality},
      {"audio", 4, "splash1", [] { return Splash(0); }, kEffectQuality},
      {"audio", 5, "splash2", [] { return Splash(1); }, kEffectQuality},
      {"audio", 6, "pop", [] { return TilePop(); }, kEffectQuality},
      {"audio", 7, "slide1", [] { return Slide(0); }, kEffectQuality},
      {"audio", 8, "slide2", [] { return Slide(1); }, kEffectQuality},
      {"audio", 9, "slide3", [] { return Slide(2); }, kEffectQuality},
      {"audio", 10, "jingle1", [] { return Jingle(1); }, kEffectQuality},
      {"audio", 11, "jingle2", [] { return Jingle(2); }, kEffectQuality},
      {"audio", 12, "jingle3", [] { return Jingle(3); }, kEffectQuality},
      {"audio", 13, "thud", [] { return Thud(); }, kEffectQuality},
      {"music", 0, "song1", [] { return CalmSong(); }, kSongQuality},
      {"music", 1, "song2", [] { return LivelySong(); }, kSongQuality},
      {"button", 0, "click", [] { return Click(); }, kEffectQuality},
  };
  return kClips;
}

std::string FileName(const ClipEntry& entry) { return std::string(entry.name) + ".ogg"; }

std::string ClipList() {
  std::string text =
      "# The game's sound clips, made by tools/soundgen: table, index, name, file.\n"
      "# audio: the effects, by the index the game plays them with; music: the songs; button: the click.\n";
  for (const ClipEntry& e : Clips()) {
    text += std::string(e.table) + " " + std::to_string(e.index) + " " + e.name + " " + FileName(e) + "\n";
  }
  return text;
}

Buffer Render(const ClipEntry& entry) { return entry.render(); }

// entry must be an element of Clips() itself, not a copy, because its place comes from pointer
// subtraction. The index field would not do, as it restarts in each table: click has index 0 but
// place 16.
std::vector<std::uint8_t> Generate(const ClipEntry& entry) {
  // The serial number only has to be fixed; the clip's place in the list keeps it unique.
  const auto place = static_cast<int>(&entry - Clips().data());
  return EncodeOggVorbis(Render(entry), entry.quality, 0x4C500000 + place, entry.name);
}

// Returns an empty string on success, otherwise the first error in list order, whichever thread
// failed first. One failing clip does not stop the others, but clips.txt is written only when all
// clips succeeded.
std::string WriteAll(const std::string& folder, int threads) {
  const std::vector<ClipEntry>& clips = Clips();
  // One slot per clip, so the threads write to different elements and need no lock.
  std::vector<std::string> errors(clips.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic counter hands each index to one thread, and a thread that finishes a short effect
    // simply takes the next clip.
    for (std::size_t i = next++; i < clips.size(); i = next++) {
      const std::string path = folder + "/" + FileName(clips[i]);
      try {
        if (!WriteFile(path, Generate(clips[i]))) errors[i] = "cannot write " + path;
      } catch (const std::exception& e) {
        // An exception leaving a pool thread's function would end the program, so it becomes that
        // clip's message.
        errors[i] = path + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // The calling thread works too, so counting starts at 1: threads 4 adds three, and 1 or less
  // adds none.
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
  work();
  // Every worker must have finished before errors is read.
  for (std::thread& t : pool) t.join();
  for (const std::string& e : errors) {
    if (!e.empty()) return e;
  }
  const std::string list = folder + "/clips.txt";
  const std::string text = ClipList();
  if (!WriteFile(list, std::vector<std::uint8_t>(text.begin(), text.end()))) return "cannot write " + list;
  return "";
}

}  // namespace soundgen
