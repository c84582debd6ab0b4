// The instruments of the songs and jingles: each renders one note into a buffer of its own,
// starting at the note's onset and running until the note has died away.
#pragma once

#include "tools/soundgen/Dsp.h"
#include "tools/soundgen/Random.h"

namespace soundgen {

// One note to play: pitch, how long it is held, how hard it is struck (0..1).
struct ToneParams {
  double hz = 440.0;
  double held = 0.25;
  double velocity = 1.0;
};

// Renders one note; `random` varies strikes and breath so repeated notes do not sound stamped.
using Instrument = Buffer (*)(const ToneParams& note, Random& random);

// Soft breathy lead with a slow vibrato: the calm song's tune.
Buffer Flute(const ToneParams& note, Random& random);
// Wooden mallet: the bright tunes and the broken chords.
Buffer Marimba(const ToneParams& note, Random& random);
// Small glockenspiel bar: sparkle on top of tunes and jingles.
Buffer Bell(const ToneParams& note, Random& random);
// Round sine bass that follows the note's length.
Buffer RoundBass(const ToneParams& note, Random& random);
// Plucked string (a Karplus-Strong delay line): the lively song's bass and strummed chords.
Buffer Pluck(const ToneParams& note, Random& random);
// Slow, dark chord pad under the calm song.
Buffer Pad(const ToneParams& note, Random& random);
// Light percussion; the pitch is ignored.
Buffer Kick(const ToneParams& note, Random& random);
Buffer Snare(const ToneParams& note, Random& random);
Buffer HiHat(const ToneParams& note, Random& random);
Buffer Shaker(const ToneParams& note, Random& random);

}  // namespace soundgen
