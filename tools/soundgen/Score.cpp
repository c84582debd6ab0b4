// The tiny sequencer: parsing of tunes, progressions and drum lines, and loop rendering.
#include "tools/soundgen/Score.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

// Splits on blanks, keeping '|' as a token of its own.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::string current;
  const auto flush = [&] {
    // Runs of blanks would otherwise yield empty tokens.
    if (!current.empty()) tokens.push_back(current);
    current.clear();
  };
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') {
      flush();
    } else if (c == '|') {
      // Ends the token before the bar line, so "C4|" splits into "C4" and "|" even without a
      // blank.
      flush();
      tokens.emplace_back("|");
    } else {
      current += c;
    }
  }
  flush();
  return tokens;
}

// Semitones above C of a note letter; -1 for anything else.
int LetterSemitone(char letter) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (letter < 'A' || letter > 'G') return -1;
  return kSemitones[letter - 'A'];
}

// A pitch such as "C4", "F#3" or "Bb4" as a MIDI number (C4 = 60).
int ParsePitch(const std::string& text) {
  const int base = text.empty() ? -1 : LetterSemitone(text[0]);
  if (base < 0) throw std::runtime_error("not a pitch: \"" + text + "\"");
  std::size_t pos = 1;
  int semitone = base;
  // The accidental may leave the octave: Cb4 is 60 - 1 = 59 and B#4 is 71 + 1 = 72.
  if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) semitone += text[pos++] == '#' ? 1 : -1;
  char* end = nullptr;
  const std::string octave = text.substr(pos);
  const long value = std::strtol(octave.c_str(), &end, 10);
  // The range is checked on the long, before the cast to int, and *end catches trailing characters
  // as well as text without digits.
  if (octave.empty() || *end != '\0' || value < 0 || value > 8) {
    throw std::runtime_error("pitch without a valid octave: \"" + text + "\"");
  }
  return 12 * (static_cast<int>(value) + 1) + semitone;
}

double ParseBeats(const std::string& text, const std::string& token) {
  char* end = nullptr;
  const double beats = std::strtod(text.c_str(), &end);
  // Written as !(beats > 0.0) so that a NaN, which strtod can parse, is refused as well.
  if (text.empty() || *end != '\0' || !(beats > 0.0)) throw std::runtime_error("bad length in \"" + token + "\"");
  return beats;
}

// Checks that a bar just closed lasts its full length.
void CheckBar(double barStart, double beat, double beatsPerBar, int bar, std::string_view what) {
  // A `beatsPerBar` of 0 or less turns the check off. The tolerance absorbs rounding from adding
  // up fractional lengths.
  if (beatsPerBar > 0.0 && std::fabs(beat - barStart - beatsPerBar) > 1e-9) {
    throw std::runtime_error(std::string(what) + ": bar " + std::to_string(bar) + " lasts " +
                             std::to_string(beat - barStart) + " beats instead of " + std::to_string(beatsPerBar));
  }
}

}  // namespace

std::vector<int> Chord::Triad(int octaves) const {
  // An A minor chord with root 57 and `octaves` 0 gives 57, 60, 64; each octave adds 12 to all
  // three.
  const int root12 = root + 12 * octaves;
  return {root12, root12 + (minor ? 3 : 4), root12 + 7};
}

std::vector<Note> ParseTune(std::string_view text, double beatsPerBar, double velocity, double startBeat) {
  std::vector<Note> notes;
  double beat = startBeat;
  double barStart = startBeat;
  int bar = 1;
  for (const std::string& token : Tokens(text)) {
    if (token == "|") {
      // The number of the bar just closed goes into the message before the count moves on.
      CheckBar(barStart, beat, beatsPerBar, bar++, "tune");
      barStart = beat;
      continue;
    }
    const std::size_t colon = token.find(':');
    // Without a colon substr takes the whole token, and the length defaults to one beat. "C4+E4:2"
    // becomes two notes on the same beat, two beats long each.
    const std::string pitches = token.substr(0, colon);
    const double beats = colon == std::string::npos ? 1.0 : ParseBeats(token.substr(colon + 1), token);
    if (pitches != "r") {
      std::size_t from = 0;
      // The <= matters: after a trailing '+' one more, empty pitch is read, and ParsePitch refuses
      // it instead of letting it pass unnoticed. Without a further '+', `plus` is the size, so
      // `from` ends one past it and the loop stops.
      while (from <= pitches.size()) {
        const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
        notes.push_back({beat, beats, static_cast<double>(ParsePitch(pitches.substr(from, plus - from))), velocity});
        from = plus + 1;
      }
    }
    // Rests advance the time too; they merely add no note.
    beat += beats;
  }
  // The last bar may go without its '|'. If the text ended with one, `beat` equals `barStart` and
  // there is nothing left to check.
  if (beat > barStart) CheckBar(barStart, beat, beatsPerBar, bar, "tune");
  return notes;
}

std::vector<Chord> ParseChords(std::string_view text, double beatsPerBar, double startBeat) {
  std::vector<Chord> chords;
  std::vector<std::string> bar;
  double beat = startBeat;
  const auto closeBar = [&] {
    // Also guards the division below. A leading or doubled '|' ends up here.
    if (bar.empty()) throw std::runtime_error("progression: empty bar");
    // The chords of a bar share it evenly: two in a bar of 4 beats last 2 each.
    const double each = beatsPerBar / static_cast<double>(bar.size());
    for (const std::string& name : bar) {
      // "F#m" becomes root "F#" and minor, then pitch "F#3" = 54. The size test keeps a lone "m"
      // whole, so ParsePitch reports it.
      const bool minor = name.size() > 1 && name.back() == 'm';
      const std::string root = minor ? name.substr(0, name.size() - 1) : name;
      // Roots sit in the octave from C3, where the voicings of the tracks are built.
      chords.push_back({beat, each, ParsePitch(root + "3"), minor});
      beat += each;
    }
    bar.clear();
  };
  for (const std::string& token : Tokens(text)) {
    if (token == "|") {
      closeBar();
    } else {
      bar.push_back(token);
    }
  }
  if (!bar.empty()) closeBar();
  return chords;
}

std::vector<Note> ParsePattern(std::string_view steps, double beatsPerBar, int bars, double velocity) {
  std::vector<Note> notes;
  if (steps.empty()) return notes;
  // The line's length sets the grid: 16 steps in 4 beats are 0.25 beats apart. Blanks are not
  // skipped but refused as unknown steps.
  const double step = beatsPerBar / static_cast<double>(steps.size());
  for (int b = 0; b < bars; ++b) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const char c = steps[i];
      if (c != 'x' && c != 'o' && c != '.') {
        throw std::runtime_error("drum line: unknown step '" + std::string(1, c) + "' in \"" + std::string(steps) + "\"");
      }
      if (c == '.') continue;
      notes.push_back({b * beatsPerBar + static_cast<double>(i) * step, step, 60.0, c == 'x' ? velocity : 0.5 * velocity});
    }
  }
  return notes;
}

Buffer FoldLoop(const Buffer& rendered, std::size_t period) {
  Buffer loop(period, 0.0);
  // What rings past the end is added to the start, as it would sound when the loop repeats: with a
  // period of 100, frame 130 lands on 30. A longer tail wraps several times. The period must not
  // be 0 unless `rendered` is empty.
  for (std::size_t i = 0; i < rendered.size(); ++i) loop[i % period] += rendered[i];
  return loop;
}

Buffer LoopThrough(const Buffer& loop, void (*effect)(Buffer&)) {
  Buffer twice(loop);
  twice.insert(twice.end(), loop.begin(), loop.end());
  // The first pass only fills the effect's memory, so the second starts with the tail of the
  // loop's end already sounding and the seam is not heard. The effect must keep the buffer's
  // length, because everything after the first pass is returned.
  effect(twice);
  return Buffer(twice.begin() + static_cast<std::ptrdiff_t>(loop.size()), twice.end());
}

Buffer RenderLoop(const Score& score, unsigned seed) {
  const double secondsPerBeat = 60.0 / score.bpm;
  Buffer mix;
  unsigned trackSeed = seed;
  for (const Track& track : score.tracks) {
    // Each track draws from its own generator, seeded by its position, so changing the notes of
    // one track leaves the random variation of the others as it was.
    Random random(++trackSeed);
    for (const Note& note : track.notes) {
      const ToneParams tone{NoteHz(note.midi), note.beats * secondsPerBeat, note.velocity};
      // Each onset is rounded from the start of the score, so rounding errors do not add up over
      // the song.
      MixInto(mix, track.instrument(tone, random), Frames(note.beat * secondsPerBeat), track.gain);
    }
  }
  return FoldLoop(mix, Frames(score.Seconds()));
}

}  // namespace soundgen
