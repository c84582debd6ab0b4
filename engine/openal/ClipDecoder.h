// Turns the bytes of a sound file (Ogg Vorbis or WAV) into 16-bit samples for the audio
// backend, with a plain message when the file is not one it can read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

// Decoded sound: interleaved 16-bit samples.
struct PcmClip {
  std::vector<std::int16_t> samples;
  int channels = 1;
  int rate = 44100;
  // Frames (samples per channel) in the clip.
  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

// Decodes an Ogg Vorbis or WAV file, told apart by their first bytes. On failure returns
// nothing and puts into `error` what is wrong ("not an Ogg Vorbis or WAV file", "damaged
// Vorbis header", ...). Only mono and stereo are accepted.
std::optional<PcmClip> DecodeClip(std::span<const std::uint8_t> bytes, std::string& error);
// The two decoders DecodeClip chooses between.
std::optional<PcmClip> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string& error);
// Reads PCM WAV (8, 16, 24 or 32 bits) and 32-bit float WAV.
std::optional<PcmClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace eng
