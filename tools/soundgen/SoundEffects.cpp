// The game's sound effects. Each starts from its own fixed seed, so it is the same every run.
#include "tools/soundgen/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Random.h"
#include "tools/soundgen/Score.h"

namespace soundgen {

namespace {

// Noise through a band-pass whose centre glides from `fromHz` to `toHz`, under an attack-decay
// envelope: the raw material of taps, crackles, splashes and swooshes.
Buffer Burst(Random& random, double seconds, double fromHz, double toHz, double q, double attack, double tau) {
  Buffer out(Frames(seconds), 0.0);
  Biquad filter(Biquad::Kind::BandPass, fromHz, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double along = static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(1, out.size() - 1));
    filter.Set(fromHz * std::pow(toHz / fromHz, along), q);
    out[i] = AttackDecay(t, attack, tau) * filter.Process(random.Bipolar());
  }
  return out;
}

// A sine whose pitch glides exponentially from `fromHz` towards `toHz` with time constant
// `glide`, under an attack-decay envelope: thumps, bloops and bubbles.
Buffer Sweep(double seconds, double fromHz, double toHz, double glide, double attack, double tau) {
  Buffer out(Frames(seconds), 0.0);
  Oscillator osc(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
    out[i] = AttackDecay(t, attack, tau) * osc.Next(hz);
  }
  return out;
}

// Places `sound` at `seconds` into `out`.
void Put(Buffer& out, const Buffer& sound, double seconds, double gain) { MixInto(out, sound, Frames(seconds), gain); }

// Finishes a one-shot: level, and edges that start and end at zero.
Buffer Finish(Buffer out, double peak, double fadeOut) {
  NormalizePeak(out, peak);
  FadeEdges(out, 0.0005, fadeOut);
  return out;
}

// One paw on the ground: a muffled tap of noise over a tiny low thump.
void Paw(Buffer& out, Random& random, double at, double gain, double groundHz) {
  const double hz = groundHz * random.Range(0.85, 1.15);
  Put(out, Burst(random, 0.05, hz, 0.7 * hz, 1.4, 0.002, 0.012), at, gain);
  Put(out, Sweep(0.07, 170.0, 80.0, 0.015, 0.003, 0.02), at, 0.5 * gain);
}

}  // namespace

Buffer Footsteps(int variant) {
  // A hopping bunny lands front paws, then hind paws, just after: "pa-tap", twice a loop.
  struct Gait {
    double loopSeconds;
    double pawGap;
    double groundHz;
  };
  static constexpr Gait kGaits[] = {{0.52, 0.055, 900.0}, {0.46, 0.045, 1400.0}};
  const Gait& gait = kGaits[variant % 2];
  Random random(1000 + static_cast<unsigned>(variant));
  Buffer out(Frames(gait.loopSeconds), 0.0);
  const double hop = gait.loopSeconds / 2.0;
  for (int h = 0; h < 2; ++h) {
    // The first paw lands a little after the loop's start, so the seam falls in a quiet gap.
    const double at = 0.02 + h * hop + random.Range(0.0, 0.01);
    Paw(out, random, at, random.Range(0.55, 0.7), gait.groundHz);
    Paw(out, random, at + gait.pawGap, random.Range(0.85, 1.0), gait.groundHz);
  }
  out = FoldLoop(out, Frames(gait.loopSeconds));
  NormalizePeak(out, 0.45);
  return out;
}

Buffer Crunch(int variant) {
  Random random(2000 + static_cast<unsigned>(variant));
  const int bites = variant == 0 ? 3 : 2;
  Buffer out(Frames(0.5), 0.0);
  for (int b = 0; b < bites; ++b) {
    const double at = 0.01 + 0.13 * b + random.Range(0.0, 0.015);
    const double gain = 1.0 - 0.22 * b;
    // The crack of the carrot: a cluster of tiny bright snaps.
    const int snaps = 7 + static_cast<int>(random.Range(0.0, 5.0));
    for (int s = 0; s < snaps; ++s) {
      const double hz = random.Range(2200.0, 5500.0);
      Put(out, Burst(random, 0.012, hz, hz, 2.5, 0.0003, 0.002), at + random.Range(0.0, 0.07),
          gain * random.Range(0.5, 1.0));
    }
    // The munch of the mouth under it.
    Put(out, Burst(random, 0.08, 600.0, 300.0, 1.0, 0.004, 0.025), at, 0.6 * gain);
    Put(out, Sweep(0.08, 240.0, 150.0, 0.03, 0.004, 0.025), at, 0.35 * gain);
  }
  return Finish(out, 0.7, 0.02);
}

Buffer Splash(int variant) {
  Random random(3000 + static_cast<unsigned>(variant));
  const double length = variant == 0 ? 0.9 : 1.15;
  Buffer out(Frames(length), 0.0);
  // The body hits the water: a wide burst of noise that darkens as it falls back.
  Put(out, Burst(random, 0.6, 3200.0, 500.0, 0.6, 0.004, variant == 0 ? 0.12 : 0.17), 0.0, 1.0);
  // The cavity closing: one deep plop whose pitch rises.
  Put(out, Sweep(0.16, 180.0, 520.0, 0.05, 0.004, 0.05), 0.03, 0.55);
  // Bubbles coming up, each a quick rising chirp, thinning out towards the end.
  const int bubbles = variant == 0 ? 10 : 14;
  for (int b = 0; b < bubbles; ++b) {
    const double at = 0.08 + (length - 0.25) * std::pow(random.Uniform(), 1.6);
    const double hz = random.Range(500.0, 1300.0);
    const double gain = 0.3 * random.Range(0.4, 1.0) * (1.0 - 0.6 * at / length);
    Put(out, Sweep(0.05, hz, 1.8 * hz, 0.012, 0.002, 0.012), at, gain);
  }
  return Finish(out, 0.8, 0.06);
}

Buffer TilePop() {
  Random random(4000);
  Buffer out(Frames(0.16), 0.0);
  Put(out, Sweep(0.16, 330.0, 820.0, 0.03, 0.003, 0.04), 0.0, 1.0);
  Put(out, Sweep(0.16, 660.0, 1640.0, 0.03, 0.003, 0.025), 0.0, 0.2);
  Put(out, Burst(random, 0.01, 3000.0, 3000.0, 1.0, 0.0003, 0.0015), 0.0, 0.2);
  return Finish(out, 0.6, 0.02);
}

Buffer Slide(int variant) {
  // Each slide glides its own way: up, down, or a short low scrape.
  struct Glide {
    double seconds;
    double fromHz;
    double toHz;
  };
  static constexpr Glide kGlides[] = {{0.32, 700.0, 1500.0}, {0.3, 1400.0, 650.0}, {0.26, 500.0, 900.0}};
  const Glide& glide = kGlides[variant % 3];
  Random random(5000 + static_cast<unsigned>(variant));
  Buffer out = Burst(random, glide.seconds, glide.fromHz, glide.toHz, 2.2, 0.0, 1.0);
  Filter(out, Biquad::Kind::LowPass, 4000.0);  // a soft swoosh, not a hiss
  // A swell that rises quickly and falls off slowly, with a light ripple of water in it.
  const double ripple = random.Range(18.0, 26.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double swell = std::sin(std::numbers::pi * std::pow(t / glide.seconds, 0.6));
    out[i] *= swell * (0.8 + 0.2 * std::sin(2.0 * std::numbers::pi * ripple * t));
  }
  // The tile settling into its cell.
  Put(out, Sweep(0.06, 260.0, 150.0, 0.02, 0.002, 0.015), glide.seconds - 0.06, 0.35);
  return Finish(out, 0.55, 0.02);
}

Buffer Jingle(int carrots) {
  // Runs up the C major pentatonic; more carrots climb further and end on a fuller chord.
  static const char* const kRuns[] = {
      "G4:0.5 C5:0.5 E5:3",
      "G4:0.5 C5:0.5 E5:0.5 G5:2.5",
      "C5:0.5 D5:0.5 E5:0.5 G5:0.5 A5:0.5 C6:2.5",
  };
  static const char* const kChords[] = {"C4+E4:3", "C4+E4+G4:3", "C4+E4+G4+C5:3"};
  const int i = std::clamp(carrots, 1, 3) - 1;
  const double beat = 0.22;  // seconds per beat: the run goes in quick eighths
  const std::vector<Note> run = ParseTune(kRuns[i], 0.0, 0.9);
  const double last = run.back().beat;
  const std::vector<Note> chord = ParseTune(kChords[i], 0.0, 0.45, last);
  Random random(6000 + static_cast<unsigned>(carrots));
  Buffer out;
  for (const Note& n : run) {
    const ToneParams tone{NoteHz(n.midi), n.beats * beat, n.velocity};
    Put(out, Marimba(tone, random), n.beat * beat, 1.0);
    Put(out, Bell(tone, random), n.beat * beat, 0.35);
  }
  for (const Note& n : chord) Put(out, Marimba({NoteHz(n.midi), 0.3, n.velocity}, random), n.beat * beat, 1.0);
  if (i == 2) {
    // Three carrots earn a sparkle: a quick shimmer of high bells over the last note.
    for (int s = 0; s < 6; ++s) {
      static constexpr double kSparkle[] = {96, 98, 100, 103, 105, 108};
      Put(out, Bell({NoteHz(kSparkle[s]), 0.2, 0.25}, random), last * beat + 0.05 + 0.06 * s, 1.0);
    }
  }
  out.resize(Frames(last * beat + (i == 2 ? 2.0 : 1.5)), 0.0);
  Reverb(out, 0.75, 0.4, 0.25);
  return Finish(out, 0.8, 0.3);
}

Buffer Thud() {
  Random random(7000);
  Buffer out(Frames(0.55), 0.0);
  // The body lands low, but not so low that a phone's small speaker loses it.
  Put(out, Sweep(0.55, 210.0, 85.0, 0.07, 0.003, 0.12), 0.0, 1.0);
  Put(out, Burst(random, 0.2, 700.0, 250.0, 0.9, 0.002, 0.04), 0.0, 0.6);
  // The knock of wood on wood, a little after the body lands.
  Put(out, Burst(random, 0.06, 420.0, 380.0, 3.0, 0.001, 0.02), 0.01, 0.7);
  Put(out, Burst(random, 0.06, 900.0, 850.0, 4.0, 0.001, 0.012), 0.012, 0.4);
  return Finish(out, 0.85, 0.05);
}

Buffer Click() {
  Random random(8000);
  Buffer out(Frames(0.07), 0.0);
  Put(out, Sweep(0.07, 1900.0, 1500.0, 0.01, 0.0008, 0.009), 0.0, 1.0);
  Put(out, Sweep(0.07, 3900.0, 3600.0, 0.01, 0.0005, 0.004), 0.0, 0.3);
  Put(out, Burst(random, 0.004, 5000.0, 5000.0, 0.8, 0.0002, 0.0008), 0.0, 0.3);
  return Finish(out, 0.5, 0.01);
}

}  // namespace soundgen
