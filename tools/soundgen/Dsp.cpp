// Building blocks of the sound generator: buffers, oscillators, envelopes, filters, echo and reverb.
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The polyBLEP correction near a discontinuity of a phase in [0, 1) moving `step` a sample.
double PolyBlep(double phase, double step) {
  // With t running from 0 to 1 after the wrap, the correction climbs from -1 to 0. A saw at phase
  // 0 thus gives -1 - (-1) = 0, the middle of its jump. A step of 0 enters neither branch, so
  // nothing is divided by it.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

std::size_t Frames(double seconds) {
  // The clamp comes before the cast because a negative count would turn into a huge unsigned one.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void MixInto(Buffer& target, const Buffer& source, std::size_t at, double gain) {
  // Only ever grows, padding with silence, so notes may be mixed in any order and leave gaps.
  // `source` must not be `target` itself, whose size would change under the loop.
  if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0);
  for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += gain * source[i];
}

double Peak(const Buffer& buffer) {
  double peak = 0.0;
  for (const double s : buffer) peak = std::max(peak, std::fabs(s));
  return peak;
}

void NormalizePeak(Buffer& buffer, double peak) {
  const double current = Peak(buffer);
  // Silence has no peak to scale from and would divide by zero.
  if (current <= 0.0) return;
  const double gain = peak / current;
  for (double& s : buffer) s *= gain;
}

void FadeEdges(Buffer& buffer, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t n = buffer.size();
  const std::size_t in = std::min(n, Frames(fadeInSeconds));
  const std::size_t out = std::min(n, Frames(fadeOutSeconds));
  for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<double>(i) / static_cast<double>(in);
  // Counts back from the end, so the last sample is multiplied by 0. With four frames the factors
  // from the end are 0, 0.25, 0.5 and 0.75. In a clip shorter than both fades together they
  // overlap and multiply.
  for (std::size_t i = 0; i < out; ++i) buffer[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

double Oscillator::Next(double hz) {
  // At most half a cycle a sample, so a phase that started in [0, 1) needs just one subtraction to
  // wrap below.
  const double step = std::clamp(hz / kSampleRate, 0.0, 0.5);
  double value = 0.0;
  switch (wave_) {
    case Wave::Sine: value = std::sin(kTwoPi * phase_); break;
    case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
    case Wave::Saw: value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step); break;
    case Wave::Square: {
      // The square also falls at phase 0.5. Shifting by half a cycle brings that edge to 0 for
      // PolyBlep, and it is subtracted because the jump goes down: at 0.5 the value is -1 + 0 -
      // (-1) = 0.
      double shifted = phase_ + 0.5;
      if (shifted >= 1.0) shifted -= 1.0;
      value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, step) - PolyBlep(shifted, step);
      break;
    }
  }
  phase_ += step;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

double Adsr::Level(double t, double held) const {
  // The level the note has reached by time x while still held.
  const auto heldLevel = [this](double x) {
    // Zero attack or decay is allowed: its comparison then fails before the division is reached.
    if (x < attack) return x / attack;
    if (x < attack + decay) return 1.0 - (1.0 - sustain) * (x - attack) / decay;
    return sustain;
  };
  if (t < 0.0) return 0.0;
  if (t < held) return heldLevel(t);
  if (t >= held + release) return 0.0;
  // The fall starts from the level reached at `held`, not from `sustain`, so a note let go early
  // does not jump. With attack 0.4 and held 0.2 it falls from 0.5.
  return heldLevel(held) * (1.0 - (t - held) / release);
}

double AttackDecay(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

void Biquad::Set(double hz, double q) {
  // Keeps the corner between 10 Hz and 19845 Hz, below half the sample rate, so sin(w) stays
  // positive. `q` must be positive too, or the feedback no longer dies away.
  const double w = kTwoPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1.0 - cw) / 2.0;
      b1_ = 1.0 - cw;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + cw) / 2.0;
      b1_ = -(1.0 + cw);
      b2_ = b0_;
      break;
    case Kind::BandPass:  // peak gain 1 at the centre
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  // Dividing by a0 here lets Process leave out the output's own coefficient.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cw / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Filter(Buffer& buffer, Biquad::Kind kind, double hz, double q) {
  Biquad filter(kind, hz, q);
  for (double& s : buffer) s = filter.Process(s);
}

void Echo(Buffer& buffer, double delaySeconds, double feedback, double mix, double toneHz) {
  // At least one frame, since an empty line could be neither indexed nor wrapped.
  const std::size_t delay = std::max<std::size_t>(1, Frames(delaySeconds));
  Buffer line(delay, 0.0);
  Biquad tone(Biquad::Kind::LowPass, toneHz, 0.707);
  std::size_t pos = 0;
  for (double& s : buffer) {
    // The slot is read before it is overwritten, so it holds what was stored `delay` frames ago.
    // The line is fed before `s` receives the echo, so `mix` sets only the loudness and `feedback`
    // the number of repeats.
    const double delayed = line[pos];
    line[pos] = tone.Process(s + feedback * delayed);
    pos = (pos + 1) % delay;
    s += mix * delayed;
  }
}

void Reverb(Buffer& buffer, double roomSize, double damping, double mix) {
  // Comb and all-pass lengths in frames, mutually prime so their echoes do not line up.
  static constexpr std::size_t kCombs[] = {1116, 1188, 1277, 1356};
  static constexpr std::size_t kAllPasses[] = {556, 441};
  struct Comb {
    Buffer line;
    std::size_t pos = 0;
    double store = 0.0;
  };
  std::vector<Comb> combs;
  for (const std::size_t n : kCombs) combs.push_back({Buffer(n, 0.0)});
  std::vector<Comb> allPasses;
  for (const std::size_t n : kAllPasses) allPasses.push_back({Buffer(n, 0.0)});
  for (double& s : buffer) {
    const double input = 0.25 * s;
    double wet = 0.0;
    for (Comb& c : combs) {
      const double out = c.line[c.pos];
      // A one-pole low-pass in the loop: damping 0 changes nothing, values nearer 1 darken each
      // round more. Its gain for a steady signal is 1, so `roomSize` must stay below 1 for the
      // tail to die.
      c.store = out * (1.0 - damping) + c.store * damping;
      c.line[c.pos] = input + c.store * roomSize;
      c.pos = (c.pos + 1) % c.line.size();
      wet += out;
    }
    for (Comb& a : allPasses) {
      const double delayed = a.line[a.pos];
      // The line must take the old `wet` before the next statement replaces it. The combs run side
      // by side, but each all-pass feeds the next.
      a.line[a.pos] = wet + 0.5 * delayed;
      a.pos = (a.pos + 1) % a.line.size();
      wet = delayed - wet;
    }
    // The buffer keeps its length, so a tail is heard only as far as the caller left room for it.
    s += mix * wet;
  }
}

}  // namespace soundgen
