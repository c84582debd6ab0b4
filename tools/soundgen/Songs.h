// The two songs of the music loop, each rendered as a seamless loop.
#pragma once

#include "tools/soundgen/Dsp.h"

namespace soundgen {

// The first song: calm, C major, flute over marimba and a soft pad, about 42 s.
Buffer CalmSong();
// The second song: livelier, G major, marimba tune over plucked bass and light drums, 48 s.
Buffer LivelySong();

}  // namespace soundgen
