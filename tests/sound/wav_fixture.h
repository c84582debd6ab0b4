// Builds small WAV files in memory for the decoder and backend tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

// The header fields of a WAV file to build; `data` is the data chunk's bytes as they stand.
struct WavFormat {
  std::uint16_t encoding = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  std::vector<std::uint8_t> data;
  bool formatFirst = true;          // false: the data chunk comes before the format chunk
  std::uint16_t subEncoding = 1;    // the real encoding inside an extensible header
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, static_cast<std::uint16_t>(v));
  PutU16(out, static_cast<std::uint16_t>(v >> 16));
}
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

inline std::vector<std::uint8_t> MakeWav(const WavFormat& wav) {
  std::vector<std::uint8_t> format;
  PutU16(format, wav.encoding);
  PutU16(format, wav.channels);
  PutU32(format, wav.rate);
  PutU32(format, wav.rate * wav.channels * wav.bits / 8);
  PutU16(format, static_cast<std::uint16_t>(wav.channels * wav.bits / 8));
  PutU16(format, wav.bits);
  if (wav.encoding == 0xFFFE) {
    PutU16(format, 22);  // size of the extension
    PutU16(format, wav.bits);
    PutU32(format, 0);  // channel mask
    PutU16(format, wav.subEncoding);
    for (int i = 0; i < 14; ++i) format.push_back(0);  // rest of the sub-format GUID
  }
  std::vector<std::uint8_t> chunks;
  const auto fmt = [&] {
    PutTag(chunks, "fmt ");
    PutU32(chunks, static_cast<std::uint32_t>(format.size()));
    chunks.insert(chunks.end(), format.begin(), format.end());
  };
  const auto data = [&] {
    PutTag(chunks, "data");
    PutU32(chunks, static_cast<std::uint32_t>(wav.data.size()));
    chunks.insert(chunks.end(), wav.data.begin(), wav.data.end());
    if (wav.data.size() % 2 != 0) chunks.push_back(0);
  };
  if (wav.formatFirst) {
    fmt();
    data();
  } else {
    data();
    fmt();
  }
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<std::uint32_t>(4 + chunks.size()));
  PutTag(out, "WAVE");
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

// `frames` frames of 16-bit mono silence at `rate`: a clip of known length.
inline std::vector<std::uint8_t> SilentWav(std::uint32_t rate, std::size_t frames) {
  WavFormat wav;
  wav.rate = rate;
  wav.data.assign(frames * 2, 0);
  return MakeWav(wav);
}

}  // namespace soundtest
