// A tiny sequencer: notes, chords and drum patterns written as short text lines, and the
// rendering of a score into one seamless loop.
#pragma once

#include <string_view>
#include <vector>

#include "tools/soundgen/Dsp.h"
#include "tools/soundgen/Instruments.h"

namespace soundgen {

// One note of a track, placed in beats from the start of the score.
struct Note {
  double beat = 0.0;
  double beats = 1.0;
  double midi = 60.0;
  double velocity = 1.0;
};

// A chord of the progression: root note (MIDI), minor or major, and where it lasts.
struct Chord {
  double beat = 0.0;
  double beats = 4.0;
  int root = 60;
  bool minor = false;
  // The three tones of the triad from the root `octaves` octaves up or down.
  std::vector<int> Triad(int octaves = 0) const;
};

// Parses a tune such as "G4:1 C5:0.5 r:0.5 | E5+G5:2 ...": a pitch (C4 is middle C; '#'
// sharpens, a second 'b' flattens) or 'r' for a rest, then ':' and its length in beats (1
// when left out); '+' joins pitches that sound together; '|' ends a bar. Every bar must last
// `beatsPerBar` (0: no bars, for short phrases); a malformed token or a bar of the wrong length throws std::runtime_error
// naming it, so a slip in a score stops the generator instead of shifting the music.
std::vector<Note> ParseTune(std::string_view text, double beatsPerBar, double velocity, double startBeat = 0.0);
// Parses a progression such as "C | Am | F G | C": one or more chords per bar, sharing it evenly.
std::vector<Chord> ParseChords(std::string_view text, double beatsPerBar, double startBeat = 0.0);
// A drum line: one character per step ('x' a hit, 'o' a soft hit, '.' nothing), repeated for
// `bars` bars of `beatsPerBar` beats.
std::vector<Note> ParsePattern(std::string_view steps, double beatsPerBar, int bars, double velocity);

// One instrument's part.
struct Track {
  Instrument instrument = nullptr;
  std::vector<Note> notes;
  double gain = 1.0;
};

// A whole piece: tempo, length and parts.
struct Score {
  double bpm = 100.0;
  double beatsPerBar = 4.0;
  int bars = 8;
  std::vector<Track> tracks;
  // Length of one pass through the score, in seconds.
  double Seconds() const { return bars * beatsPerBar * 60.0 / bpm; }
};

// Folds everything past `period` frames back onto the start, so what rings on past the end of
// a loop is heard at its beginning, as it would be when the loop plays again.
Buffer FoldLoop(const Buffer& rendered, std::size_t period);
// Runs `effect` over two passes of a loop and keeps the second: the echoes and reverb of the
// end then carry into the start exactly as they do when the loop repeats.
Buffer LoopThrough(const Buffer& loop, void (*effect)(Buffer&));
// Renders the score as one seamless loop (its exact length), each track from its own seed.
Buffer RenderLoop(const Score& score, unsigned seed);

}  // namespace soundgen
