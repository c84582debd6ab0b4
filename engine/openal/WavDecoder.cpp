// A small reader for RIFF WAVE files: PCM of 8 to 32 bits and 32-bit float, mono or stereo.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/openal/ClipDecoder.h"

namespace eng {

namespace {

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// The parts of the "fmt " chunk the reader uses.
struct Format {
  std::uint16_t encoding = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// One sample of the data chunk, as 16 bits.
std::int16_t Sample(const std::uint8_t* p, const Format& f) {
  if (f.encoding == kFloat) {
    float v;
    std::memcpy(&v, p, 4);  // WAV is little-endian, as is every machine the game runs on
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  switch (f.bits) {
    case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);  // 8-bit WAV is unsigned
    case 16: return static_cast<std::int16_t>(U16(p));
    case 24: return static_cast<std::int16_t>(U16(p + 1));  // the top two of three bytes
    default: return static_cast<std::int16_t>(U16(p + 2));  // 32 bits: the top two of four
  }
}

}  // namespace

std::optional<PcmClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  Format format;
  bool haveFormat = false;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size() && !haveData) {
    const std::uint8_t* chunk = bytes.data() + pos;
    const std::size_t size = U32(chunk + 4);
    const std::size_t body = pos + 8;
    if (size > bytes.size() - body) {
      error = std::string("the \"") + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" chunk is cut short";
      return std::nullopt;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) {
        error = "the format chunk is too short";
        return std::nullopt;
      }
      const std::uint8_t* f = bytes.data() + body;
      format.encoding = U16(f);
      format.channels = U16(f + 2);
      format.rate = static_cast<int>(U32(f + 4));
      format.bits = U16(f + 14);
      // The extensible header names the real encoding in the first two bytes of its sub-format.
      if (format.encoding == kExtensible && size >= 26) format.encoding = U16(f + 24);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = bytes.subspan(body, size);
      haveData = true;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFormat || !haveData) {
    error = haveFormat ? "no data chunk" : "no format chunk before the data";
    return std::nullopt;
  }
  const bool pcm = format.encoding == kPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  const bool floats = format.encoding == kFloat && format.bits == 32;
  if (!pcm && !floats) {
    error = "unsupported WAV encoding " + std::to_string(format.encoding) + " with " + std::to_string(format.bits) +
            " bits; only PCM and 32-bit float are read";
    return std::nullopt;
  }
  if (format.channels < 1 || format.channels > 2) {
    error = std::to_string(format.channels) + " channels; only mono and stereo are supported";
    return std::nullopt;
  }
  if (format.rate <= 0 || format.rate > 384000) {
    error = "implausible sample rate " + std::to_string(format.rate);
    return std::nullopt;
  }
  const std::size_t width = static_cast<std::size_t>(format.bits / 8);
  const std::size_t frameBytes = width * static_cast<std::size_t>(format.channels);
  const std::size_t frames = data.size() / frameBytes;
  if (frames == 0) {
    error = "no audio in the file";
    return std::nullopt;
  }
  PcmClip clip;
  clip.channels = format.channels;
  clip.rate = format.rate;
  clip.samples.resize(frames * static_cast<std::size_t>(format.channels));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = Sample(data.data() + i * width, format);
  return clip;
}

}  // namespace eng
