// Encodes a generated clip as an Ogg Vorbis file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

// Rounds the clip to 16-bit steps and encodes it (mono, kSampleRate) at Vorbis quality
// `quality` (-0.1 to 1). The stream serial number, normally random, is the given one, so the
// same samples always give the same bytes. Throws std::runtime_error when the encoder refuses.
std::vector<std::uint8_t> EncodeOggVorbis(const Buffer& samples, float quality, int serial, const std::string& title);

}  // namespace soundgen
