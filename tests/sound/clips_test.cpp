// The shipped sound clips: listed in the order the game's sound tables use, decodable, of
// sensible length and level, loops that join without a click, and exactly what the generator
// makes from its sources today.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/openal/ClipDecoder.h"
#include "tools/soundgen/ClipTable.h"

namespace {

const std::string kSounds = std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line of clips.txt.
struct Listed {
  std::string table;
  int index = -1;
  std::string name;
  std::string file;
};

std::vector<Listed> ReadList() {
  std::vector<Listed> list;
  std::istringstream in(ReadBytes(kSounds + "/clips.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    Listed l;
    std::istringstream fields(line);
    fields >> l.table >> l.index >> l.name >> l.file;
    EXPECT_FALSE(fields.fail()) << "malformed line in clips.txt: " << line;
    list.push_back(l);
  }
  return list;
}

// What each slot of the game's sound tables must hold.
struct Slot {
  const char* table;
  int index;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

constexpr Slot kSlots[] = {
    {"audio", 0, 0.3, 1.0, true},     // footsteps, looped under the walk
    {"audio", 1, 0.3, 1.0, true},     //
    {"audio", 2, 0.2, 0.8, false},    // carrot crunch
    {"audio", 3, 0.2, 0.8, false},    // spare crunch
    {"audio", 4, 0.5, 1.5, false},    // splashes
    {"audio", 5, 0.5, 1.5, false},    //
    {"audio", 6, 0.08, 0.4, false},   // tile pop
    {"audio", 7, 0.15, 0.6, false},   // slides
    {"audio", 8, 0.15, 0.6, false},   //
    {"audio", 9, 0.15, 0.6, false},   //
    {"audio", 10, 0.8, 3.0, false},   // jingles for one to three carrots
    {"audio", 11, 0.8, 3.0, false},   //
    {"audio", 12, 0.8, 3.0, false},   //
    {"audio", 13, 0.3, 1.0, false},   // thud
    {"music", 0, 30.0, 90.0, true},   // songs
    {"music", 1, 30.0, 90.0, true},   //
    {"button", 0, 0.03, 0.2, false},  // click
};

// Decoded mono samples in full-scale units (stereo is folded to mono).
struct Decoded {
  std::vector<double> samples;
  double seconds = 0.0;
};

Decoded Decode(const std::string& path, std::string& error) {
  const std::string bytes = ReadBytes(path);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::optional<eng::PcmClip> pcm = eng::DecodeClip({data, bytes.size()}, error);
  Decoded d;
  if (!pcm) return d;
  d.seconds = pcm->seconds();
  const auto channels = static_cast<std::size_t>(pcm->channels);
  for (std::size_t f = 0; f < pcm->frames(); ++f) {
    double sum = 0.0;
    for (std::size_t c = 0; c < channels; ++c) sum += pcm->samples[f * channels + c];
    d.samples.push_back(sum / static_cast<double>(channels) / 32768.0);
  }
  return d;
}

// Typical (root mean square) step between neighbouring samples within `window` samples on
// either side of the loop's seam, the seam itself left out.
double TypicalStepNearSeam(const std::vector<double>& s, std::size_t window) {
  double sum = 0.0;
  for (std::size_t i = 1; i < window; ++i) {
    sum += std::pow(s[i] - s[i - 1], 2) + std::pow(s[s.size() - i] - s[s.size() - i - 1], 2);
  }
  return std::sqrt(sum / (2.0 * static_cast<double>(window - 1)));
}

TEST(SoundClips, ListFillsEverySlotOfTheGameTablesInOrder) {
  const std::vector<Listed> list = ReadList();
  ASSERT_EQ(list.size(), std::size(kSlots));
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].table, kSlots[i].table) << "line " << i;
    EXPECT_EQ(list[i].index, kSlots[i].index) << "line " << i;
    EXPECT_TRUE(std::filesystem::exists(kSounds + "/" + list[i].file)) << list[i].file;
  }
}

TEST(SoundClips, EveryClipDecodesWithSensibleLengthLevelAndEdges) {
  const std::vector<Listed> list = ReadList();
  ASSERT_EQ(list.size(), std::size(kSlots));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Slot& slot = kSlots[i];
    SCOPED_TRACE(list[i].file);
    std::string error;
    const Decoded d = Decode(kSounds + "/" + list[i].file, error);
    ASSERT_FALSE(d.samples.empty()) << error;
    EXPECT_GE(d.seconds, slot.minSeconds);
    EXPECT_LE(d.seconds, slot.maxSeconds);
    double peak = 0.0;
    for (const double s : d.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.98) << "clips at full scale";
    EXPECT_GT(peak, 0.1) << "barely audible";
    const double first = d.samples.front();
    const double last = d.samples.back();
    if (slot.loops) {
      // Played in a loop, the last sample is followed by the first: that step must look
      // like any other step of the music, not like a click.
      const double seam = std::fabs(first - last);
      EXPECT_LT(seam, 0.05);
      EXPECT_LE(seam, 0.01 + 4.0 * TypicalStepNearSeam(d.samples, 500)) << "the loop clicks at its seam";
    } else {
      // A one-shot starts from silence and dies away to it.
      EXPECT_LT(std::fabs(first), 0.02);
      EXPECT_LT(std::fabs(last), 0.02);
    }
  }
}

TEST(SoundClips, GeneratorReproducesTheShippedFilesByteForByte) {
  // The encoder holds no randomness once its serial number is fixed, so the same build of
  // libvorbis writes the same bytes; a difference means a sound's recipe changed without the
  // files being made again (run soundgen) or libvorbis itself changed.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("soundgen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string error = soundgen::WriteAll(dir.string(), 4);
  ASSERT_EQ(error, "");
  std::vector<std::string> files{"clips.txt"};
  for (const soundgen::ClipEntry& e : soundgen::Clips()) files.push_back(soundgen::FileName(e));
  for (const std::string& f : files) {
    const std::string made = ReadBytes((dir / f).string());
    const std::string shipped = ReadBytes(kSounds + "/" + f);
    EXPECT_EQ(made.size(), shipped.size()) << f;
    EXPECT_TRUE(made == shipped) << f << " differs from what the generator makes";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
