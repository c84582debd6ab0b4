// Chooses the decoder for a sound file by its first bytes.
#include "engine/openal/ClipDecoder.h"

#include <cstring>

namespace eng {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

std::optional<PcmClip> DecodeClip(std::span<const std::uint8_t> bytes, std::string& error) {
  if (StartsWith(bytes, "OggS")) return DecodeOggVorbis(bytes, error);
  if (StartsWith(bytes, "RIFF")) return DecodeWav(bytes, error);
  error = bytes.empty() ? "the file is empty" : "not an Ogg Vorbis or WAV file";
  return std::nullopt;
}

}  // namespace eng
