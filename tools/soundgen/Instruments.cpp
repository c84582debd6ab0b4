// The instruments of the songs and jingles, each a few oscillators or a delay line with an envelope.
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One partial of a struck bar: frequency ratio to the fundamental, level, decay time constant.
struct Partial {
  double ratio;
  double level;
  double tau;
};

// A struck bar: decaying sine partials plus a short tap of filtered noise for the mallet.
Buffer StruckBar(const ToneParams& note, Random& random, const Partial* partials, int count, double seconds,
                 double malletHz) {
  Buffer out(Frames(seconds), 0.0);
  for (int p = 0; p < count; ++p) {
    const double hz = note.hz * partials[p].ratio;
    if (hz > 0.45 * kSampleRate) continue;
    const double phase = random.Uniform();
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      out[i] += partials[p].level * AttackDecay(t, 0.0015, partials[p].tau) *
                std::sin(kTwoPi * (hz * t + phase));
    }
  }
  Biquad mallet(Biquad::Kind::BandPass, malletHz, 0.8);
  const std::size_t tap = std::min(out.size(), Frames(0.006));
  for (std::size_t i = 0; i < tap; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] += 0.25 * std::exp(-t / 0.0015) * mallet.Process(random.Bipolar());
  }
  for (double& s : out) s *= note.velocity;
  FadeEdges(out, 0.0, 0.02);
  return out;
}

// Noise through a filter with a pluck envelope: the body of every drum.
Buffer NoiseHit(Random& random, double seconds, Biquad::Kind kind, double hz, double q, double attack, double tau) {
  Buffer out(Frames(seconds), 0.0);
  Biquad filter(kind, hz, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = AttackDecay(t, attack, tau) * filter.Process(random.Bipolar());
  }
  return out;
}

}  // namespace

Buffer Flute(const ToneParams& note, Random& random) {
  const Adsr env{0.045, 0.25, 0.8, 0.18};
  Buffer out(Frames(env.Length(note.held)), 0.0);
  Oscillator tone(Wave::Sine, random.Uniform());
  Oscillator second(Wave::Sine, random.Uniform());
  Oscillator third(Wave::Sine, random.Uniform());
  Oscillator vibrato(Wave::Sine);
  Biquad breath(Biquad::Kind::BandPass, 2.0 * note.hz, 2.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Vibrato grows in only after the note has settled, as a player would do it.
    const double depth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
    const double hz = note.hz * (1.0 + depth * vibrato.Next(5.2));
    const double body = tone.Next(hz) + 0.22 * second.Next(2.0 * hz) + 0.07 * third.Next(3.0 * hz);
    const double air = 0.12 * breath.Process(random.Bipolar());
    out[i] = note.velocity * env.Level(t, note.held) * (body + air);
  }
  Filter(out, Biquad::Kind::LowPass, 3500.0);
  return out;
}

Buffer Marimba(const ToneParams& note, Random& random) {
  // Tuned marimba bars ring at 1, 4 and about 10 times the fundamental.
  static constexpr Partial kPartials[] = {{1.0, 1.0, 0.42}, {4.0, 0.3, 0.06}, {9.9, 0.08, 0.018}};
  return StruckBar(note, random, kPartials, 3, 1.3, 2500.0);
}

Buffer Bell(const ToneParams& note, Random& random) {
  // A glockenspiel bar's partials are not harmonic; that is what makes it sound like metal.
  static constexpr Partial kPartials[] = {
      {1.0, 1.0, 0.9}, {2.76, 0.45, 0.35}, {5.40, 0.22, 0.16}, {8.93, 0.1, 0.08}};
  return StruckBar(note, random, kPartials, 4, 2.2, 6000.0);
}

Buffer RoundBass(const ToneParams& note, Random& random) {
  const Adsr env{0.008, 0.3, 0.55, 0.09};
  Buffer out(Frames(env.Length(note.held)), 0.0);
  Oscillator fundamental(Wave::Sine, random.Uniform());
  Oscillator octave(Wave::Sine, random.Uniform());
  Oscillator edge(Wave::Triangle, random.Uniform());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double body = fundamental.Next(note.hz) + 0.25 * octave.Next(2.0 * note.hz) + 0.12 * edge.Next(note.hz);
    out[i] = note.velocity * env.Level(t, note.held) * body;
  }
  Filter(out, Biquad::Kind::LowPass, 900.0);
  return out;
}

Buffer Pluck(const ToneParams& note, Random& random) {
  // Karplus-Strong: a burst of noise circulates in a delay line one period long; averaging
  // neighbours in the loop takes half a sample, so the line is made that much shorter.
  const double period = static_cast<double>(kSampleRate) / note.hz - 0.5;
  const std::size_t whole = static_cast<std::size_t>(period);
  const double frac = period - static_cast<double>(whole);
  const double length = std::min(note.held + 0.35, 1.6);
  Buffer out(Frames(length), 0.0);
  Biquad soften(Biquad::Kind::LowPass, std::min(6.0 * note.hz, 5000.0), 0.707);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i <= whole + 1) {
      out[i] = soften.Process(random.Bipolar());
      continue;
    }
    // Linear interpolation reads the line at its fractional length, keeping chords in tune.
    const double a = out[i - whole] * (1.0 - frac) + out[i - whole - 1] * frac;
    const double b = out[i - whole - 1] * (1.0 - frac) + out[i - whole - 2] * frac;
    out[i] = 0.996 * 0.5 * (a + b);
  }
  const Adsr env{0.002, 0.0, 1.0, 0.08};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] *= 0.8 * note.velocity * env.Level(t, length - 0.08);
  }
  return out;
}

Buffer Pad(const ToneParams& note, Random& random) {
  const Adsr env{0.4, 0.6, 0.8, 0.7};
  Buffer out(Frames(env.Length(note.held)), 0.0);
  // Three saws a few cents apart beat slowly against each other: a soft chorus.
  Oscillator a(Wave::Saw, random.Uniform());
  Oscillator b(Wave::Saw, random.Uniform());
  Oscillator c(Wave::Triangle, random.Uniform());
  const double detune = std::pow(2.0, 7.0 / 1200.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double body = a.Next(note.hz * detune) + b.Next(note.hz / detune) + c.Next(note.hz);
    out[i] = 0.33 * note.velocity * env.Level(t, note.held) * body;
  }
  Filter(out, Biquad::Kind::LowPass, 1100.0, 0.6);
  return out;
}

Buffer Kick(const ToneParams& note, Random& random) {
  Buffer out(Frames(0.35), 0.0);
  Oscillator body(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = 48.0 + 95.0 * std::exp(-t / 0.03);
    out[i] = AttackDecay(t, 0.001, 0.16) * body.Next(hz);
  }
  MixInto(out, NoiseHit(random, 0.01, Biquad::Kind::LowPass, 2500.0, 0.7, 0.0005, 0.002), 0, 0.3);
  for (double& s : out) s *= note.velocity;
  FadeEdges(out, 0.0, 0.03);
  return out;
}

Buffer Snare(const ToneParams& note, Random& random) {
  Buffer out = NoiseHit(random, 0.25, Biquad::Kind::BandPass, 1900.0, 0.7, 0.001, 0.06);
  Oscillator tone(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = note.velocity * (1.6 * out[i] + 0.35 * AttackDecay(t, 0.001, 0.04) * tone.Next(185.0));
  }
  FadeEdges(out, 0.0, 0.03);
  return out;
}

Buffer HiHat(const ToneParams& note, Random& random) {
  Buffer out = NoiseHit(random, 0.1, Biquad::Kind::HighPass, 7500.0, 0.8, 0.0005, 0.02);
  for (double& s : out) s *= note.velocity;
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Buffer Shaker(const ToneParams& note, Random& random) {
  Buffer out = NoiseHit(random, 0.12, Biquad::Kind::BandPass, 6000.0, 1.2, 0.012, 0.03);
  for (double& s : out) s *= 1.5 * note.velocity;
  FadeEdges(out, 0.0, 0.02);
  return out;
}

}  // namespace soundgen
