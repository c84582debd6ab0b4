// The two songs: their tunes, progressions and parts, written in the sequencer's notation.
#include "tools/soundgen/Songs.h"

#include "tools/soundgen/Score.h"

namespace soundgen {

namespace {

// Tones of a chord for an accompaniment figure: which triad tone, and how many octaves up.
struct ChordTone {
  int tone;
  int octave;
};

// Repeats a figure of chord tones in steps of `stepBeats` over every chord of the progression.
std::vector<Note> Figure(const std::vector<Chord>& chords, const std::vector<ChordTone>& figure, double stepBeats,
                         double velocity, double heldBeats) {
  std::vector<Note> notes;
  for (const Chord& chord : chords) {
    std::size_t i = 0;
    for (double beat = 0.0; beat < chord.beats - 1e-9; beat += stepBeats, ++i) {
      const ChordTone& ct = figure[i % figure.size()];
      const int midi = chord.Triad(ct.octave)[static_cast<std::size_t>(ct.tone)];
      notes.push_back({chord.beat + beat, heldBeats, static_cast<double>(midi), velocity});
    }
  }
  return notes;
}

// Whole chords struck at the given beats of each chord, the tones spread by `strum` beats.
std::vector<Note> Strums(const std::vector<Chord>& chords, const std::vector<double>& beats, int octave,
                         double heldBeats, double velocity, double strum) {
  std::vector<Note> notes;
  for (const Chord& chord : chords) {
    for (const double at : beats) {
      if (at >= chord.beats - 1e-9) continue;
      const std::vector<int> triad = chord.Triad(octave);
      for (std::size_t t = 0; t < triad.size(); ++t) {
        notes.push_back({chord.beat + at + strum * static_cast<double>(t), heldBeats, static_cast<double>(triad[t]),
                         velocity});
      }
    }
  }
  return notes;
}

// The same notes moved by `semitones`, at a share of their strength.
std::vector<Note> Doubled(std::vector<Note> notes, int semitones, double velocityScale) {
  for (Note& n : notes) {
    n.midi += semitones;
    n.velocity *= velocityScale;
  }
  return notes;
}

// A progression of `bars` bars played `times` times over.
std::vector<Chord> Repeated(const char* progression, double beatsPerBar, int bars, int times) {
  std::vector<Chord> chords;
  for (int i = 0; i < times; ++i) {
    const std::vector<Chord> pass = ParseChords(progression, beatsPerBar, i * bars * beatsPerBar);
    chords.insert(chords.end(), pass.begin(), pass.end());
  }
  return chords;
}

// Appends one list of notes to another.
void Append(std::vector<Note>& to, const std::vector<Note>& from) { to.insert(to.end(), from.begin(), from.end()); }

void CalmRoom(Buffer& mix) {
  Echo(mix, 0.489, 0.25, 0.16, 2400.0);
  Reverb(mix, 0.8, 0.35, 0.3);
}

void LivelyRoom(Buffer& mix) {
  Echo(mix, 0.375, 0.2, 0.1, 3000.0);
  Reverb(mix, 0.72, 0.4, 0.2);
}

// The songs sit well below the effects, which must be heard over them.
Buffer Master(Buffer mix) {
  NormalizePeak(mix, 0.6);
  return mix;
}

}  // namespace

Buffer CalmSong() {
  constexpr double kBar = 4.0;
  // C major pentatonic tune: a first half that asks and a second that answers.
  const char* const kTuneA =
      "G4 C5 D5 E5 | E5:1.5 D5:0.5 C5 A4 | C5 A4 G4 A4 | G4:3 r | "
      "G4 C5 D5 E5 | G5:1.5 E5:0.5 D5 E5 | C5 A4 D5 G4 | C5:3 r |";
  const char* const kTuneB =
      "E5:0.5 G5:0.5 A5 G5 E5 | A5 G5:0.5 E5:0.5 C5:2 | A4 C5 D5 C5:0.5 A4:0.5 | D5:3 r | "
      "E5:0.5 G5:0.5 A5 G5 E5 | G5 E5 D5 E5 | C5 D5 E5 D5 | C5:3 r |";
  const char* const kChords = "C | Am | F | G | C | Em | F G | C |";

  const std::vector<Chord> chords = Repeated(kChords, kBar, 8, 2);

  std::vector<Note> tune = ParseTune(kTuneA, kBar, 0.8);
  const std::vector<Note> answer = ParseTune(kTuneB, kBar, 0.8, 8 * kBar);
  Append(tune, answer);

  Score score;
  score.bpm = 92.0;
  score.beatsPerBar = kBar;
  score.bars = 16;
  score.tracks = {
      {Flute, tune, 0.5},
      {Bell, Doubled(answer, 12, 0.22), 0.5},
      {Marimba, Figure(chords, {{0, 1}, {2, 1}, {1, 2}, {2, 1}}, 0.5, 0.3, 0.5), 0.45},
      {Pad, Strums(chords, {0.0}, 1, 3.8, 0.5, 0.0), 0.3},
      {RoundBass, Figure(chords, {{0, 0}, {2, -1}}, 2.0, 0.7, 1.8), 0.32},
      {Shaker, ParsePattern(".x.x.x.x", kBar, 16, 0.3), 1.2},
      {Kick, ParsePattern("x.......o.......", kBar, 16, 0.45), 0.5},
  };
  return Master(LoopThrough(RenderLoop(score, 101), CalmRoom));
}

Buffer LivelySong() {
  constexpr double kBar = 4.0;
  // G major pentatonic: a bouncy tune in eighths, a singing middle, then the tune again.
  const char* const kTuneA =
      "G4:0.5 B4:0.5 D5:0.5 B4:0.5 E5 D5 | A4:0.5 D5:0.5 E5:0.5 D5:0.5 A4 r | "
      "B4:0.5 E5:0.5 G5:0.5 E5:0.5 D5 B4 | E5:1.5 D5:0.5 B4 G4 | "
      "G4:0.5 B4:0.5 D5:0.5 B4:0.5 E5 G5 | A5 G5:0.5 E5:0.5 D5:2 | "
      "E5:0.5 D5:0.5 B4:0.5 A4:0.5 G4 E4 | A4 B4 D5:2 |";
  const char* const kTuneB =
      "D5 G5:1.5 A5:0.5 G5 | A5 D5 E5 D5 | E5:1.5 G5:0.5 B5 G5 | E5:2 D5 B4 | "
      "D5:0.5 E5:0.5 G5 A5:0.5 G5:0.5 E5 | D5 A4 D5 E5 | G5 E5 D5:0.5 B4:0.5 A4 | A4:2 B4 D5 |";
  const char* const kChords = "G | D | Em | C | G | D | C | D |";

  const std::vector<Chord> chords = Repeated(kChords, kBar, 8, 3);
  std::vector<Note> tune = ParseTune(kTuneA, kBar, 0.85);
  Append(tune, ParseTune(kTuneB, kBar, 0.8, 8 * kBar));
  const std::vector<Note> reprise = ParseTune(kTuneA, kBar, 0.85, 16 * kBar);
  Append(tune, reprise);

  Score score;
  score.bpm = 120.0;
  score.beatsPerBar = kBar;
  score.bars = 24;
  score.tracks = {
      {Marimba, tune, 0.6},
      {Bell, Doubled(reprise, 12, 0.3), 0.5},
      {Pluck, Figure(chords, {{0, -1}, {0, 0}, {2, -1}, {0, 0}}, 0.5, 0.75, 0.45), 1.3},
      {Pluck, Strums(chords, {1.0, 3.0}, 1, 0.4, 0.35, 0.015), 0.9},
      {Kick, ParsePattern("x.......x.x.....", kBar, 24, 0.6), 0.55},
      {Snare, ParsePattern("....x.......x...", kBar, 24, 0.4), 1.1},
      {HiHat, ParsePattern("xoxoxoxo", kBar, 24, 0.28), 0.9},
  };
  return Master(LoopThrough(RenderLoop(score, 202), LivelyRoom));
}

}  // namespace soundgen
