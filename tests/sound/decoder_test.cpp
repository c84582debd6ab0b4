// Decoding of sound files: the WAV encodings the reader accepts, and clear refusals of
// damaged or unsupported files of both kinds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/openal/ClipDecoder.h"
#include "tests/sound/wav_fixture.h"

namespace {

using soundtest::MakeWav;
using soundtest::WavFormat;

// The view passed on only borrows the vector's bytes, so even a temporary from MakeWav lives long
// enough for the decoding call.
std::optional<eng::PcmClip> Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  return eng::DecodeClip({bytes.data(), bytes.size()}, error);
}

// A file that cannot be opened gives an empty vector rather than a failure here; the refusal test
// catches that by size, the reading test through the decoder.
std::vector<std::uint8_t> ShippedClick() {
  std::ifstream in(std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds/click.ogg", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ClipDecoder, ReadsEveryWavEncodingItAccepts) {
  struct Case {
    const char* what;
    WavFormat wav;
    std::vector<std::int16_t> expected;  // first samples after conversion to 16 bits
  };
  // Each WAV lists encoding, channels, rate, bits and data bytes, low byte first. 8-bit samples
  // centre on 128, so 255 becomes (255 - 128) * 256 = 32512. The 24-bit value 0x123499 loses its
  // low byte. The float bytes are 1.0 and -2.0; the second is clamped to -1.0, giving -32767.
  const Case cases[] = {
      {"8-bit unsigned", {1, 1, 8000, 8, {0, 128, 255}}, {-32768, 0, 32512}},
      {"16-bit stereo", {1, 2, 22050, 16, {0x01, 0x00, 0xFF, 0xFF}}, {1, -1}},
      {"24-bit keeps the top bytes", {1, 1, 8000, 24, {0x99, 0x34, 0x12}}, {0x1234}},
      {"32-bit integer", {1, 1, 8000, 32, {0, 0, 0x00, 0x80}}, {-32768}},
      {"32-bit float, clamped", {3, 1, 8000, 32, {0, 0, 0x80, 0x3F, 0, 0, 0x00, 0xC0}}, {32767, -32767}},
      {"extensible PCM", {0xFFFE, 1, 8000, 16, {0x34, 0x12}}, {0x1234}},
      {"data before format", {1, 1, 8000, 16, {0x02, 0x00}, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<eng::PcmClip> clip = Decode(MakeWav(c.wav), error);
    // An empty expected list marks a file that must be refused.
    if (c.expected.empty()) {
      // The reader wants the format before the data; a file the other way round is refused
      // with a message rather than read wrongly.
      EXPECT_FALSE(clip);
      EXPECT_NE(error.find("format"), std::string::npos) << error;
      continue;
    }
    // A fatal check, because the lines below dereference the clip.
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, c.wav.channels);
    EXPECT_EQ(clip->rate, static_cast<int>(c.wav.rate));
    // Whole vectors are compared, so a missing or extra sample fails as well as a wrong one.
    EXPECT_EQ(clip->samples, c.expected);
  }
}

TEST(ClipDecoder, RefusesBadFilesWithAMessage) {
  // A file of `bytes` zero bytes of data under the given header fields.
  const auto withData = [](std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                           std::size_t bytes, std::uint16_t subEncoding = 1) {
    WavFormat wav;
    wav.encoding = encoding;
    wav.channels = channels;
    wav.rate = rate;
    wav.bits = bits;
    wav.subEncoding = subEncoding;
    wav.data.assign(bytes, 0);
    return MakeWav(wav);
  };
  std::vector<std::uint8_t> cutShort = withData(1, 1, 8000, 16, 400);
  // The data chunk still claims 400 bytes, but only 300 of them are left.
  cutShort.resize(cutShort.size() - 100);
  std::vector<std::uint8_t> noWave = withData(1, 1, 8000, 16, 4);
  // Offset 8 follows the RIFF tag and the size, four bytes each, so this spoils the first letter
  // of WAVE.
  noWave[8] = 'X';
  std::vector<std::uint8_t> shortFormat = withData(1, 1, 8000, 16, 4);
  // A plain format chunk holds 16 bytes; claiming 8 leaves no room for all its fields.
  shortFormat[16] = 8;  // the format chunk's size field
  const std::vector<std::uint8_t> click = ShippedClick();
  // Guards the iterator arithmetic below, which would run past the end of an empty or tiny file.
  ASSERT_GT(click.size(), 200u);
  // The first Ogg page of a Vorbis stream takes 58 bytes, a 28-byte page header and a 30-byte
  // identification packet, so 60 bytes stop just inside the second page.
  std::vector<std::uint8_t> oggHeaderOnly(click.begin(), click.begin() + 60);
  std::vector<std::uint8_t> oggGarbage = click;
  // The first 28 bytes stay, so the file still starts like an Ogg page; everything after is
  // overwritten with a repeatable pattern, e.g. byte 28 becomes 3668 mod 256 = 84.
  for (std::size_t i = 28; i < oggGarbage.size(); ++i) oggGarbage[i] = static_cast<std::uint8_t>(i * 131);

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;  // part of the expected error
  };
  const Case cases[] = {
      {"empty", {}, "empty"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not an Ogg Vorbis or WAV"},
      {"RIFF but not WAVE", noWave, "not a RIFF WAVE"},
      {"data chunk cut short", cutShort, "cut short"},
      {"format chunk too short", shortFormat, "too short"},
      {"three channels", withData(1, 3, 8000, 16, 12), "3 channels"},
      {"12-bit", withData(1, 1, 8000, 12, 4), "unsupported WAV encoding"},
      {"ADPCM", withData(2, 1, 8000, 4, 4), "unsupported WAV encoding"},
      {"64-bit float", withData(3, 1, 8000, 64, 8), "unsupported WAV encoding"},
      {"extensible float of 16 bits", withData(0xFFFE, 1, 8000, 16, 4, 3), "unsupported WAV encoding"},
      {"rate 0", withData(1, 1, 0, 16, 4), "sample rate"},
      {"no frames", withData(1, 1, 8000, 16, 1), "no audio"},
      {"Ogg headers only", oggHeaderOnly, ""},
      {"Ogg with scrambled pages", oggGarbage, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case, so a message left by an earlier one cannot satisfy the checks.
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(ClipDecoder, ReadsAShippedOggClip) {
  std::string error;
  const std::optional<eng::PcmClip> clip = Decode(ShippedClick(), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->rate, 44100);
  // 1000 frames at 44100 Hz are about 23 ms, enough to notice a decoder that gives up after the
  // headers.
  EXPECT_GT(clip->frames(), 1000u);
}

}  // namespace
