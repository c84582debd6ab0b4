// Building blocks of the sound generator: sample buffers, oscillators, envelopes, filters and
// the two room effects (echo and a small reverb).
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Every clip is mono at this rate.
constexpr int kSampleRate = 44100;

// A mono signal in full-scale units (±1 is the loudest a file can hold).
using Buffer = std::vector<double>;

// Seconds to a whole number of frames (rounded).
std::size_t Frames(double seconds);
// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractions bend the pitch.
double NoteHz(double midi);
// Adds `source` into `target` from frame `at` on, scaled by `gain`; grows `target` if needed.
void MixInto(Buffer& target, const Buffer& source, std::size_t at, double gain = 1.0);
// Largest absolute sample.
double Peak(const Buffer& buffer);
// Scales the buffer so that its peak becomes `peak` (silence stays silent).
void NormalizePeak(Buffer& buffer, double peak);
// Short linear fades at both ends so a one-shot clip starts and stops at zero.
void FadeEdges(Buffer& buffer, double fadeInSeconds, double fadeOutSeconds);

// Waveforms of the phase oscillator.
enum class Wave { Sine, Triangle, Saw, Square };

// A phase oscillator whose frequency may change every sample (sweeps, vibrato). Saw and square
// are band-limited with polyBLEP so high notes do not alias into whistles.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
  // The next sample at frequency `hz`.
  double Next(double hz);

 private:
  Wave wave_;
  double phase_;
};

// Attack, decay to a sustain level, hold while the note is held, release: the level at time t
// (seconds from the note's start) of a note held for `held` seconds.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
  double Level(double t, double held) const;
  // Seconds until the note is silent.
  double Length(double held) const { return held + release; }
};

// A quick linear attack followed by an exponential fall with time constant `tau`.
double AttackDecay(double t, double attack, double tau);

// Second-order filter (the well-known "audio EQ cookbook" forms). The coefficients may be set
// anew each sample for sweeps; the state carries over.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double hz, double q) : kind_(kind) { Set(hz, q); }
  // Moves the corner (or centre) frequency and the resonance.
  void Set(double hz, double q);
  double Process(double x);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a whole buffer through a fixed filter.
void Filter(Buffer& buffer, Biquad::Kind kind, double hz, double q = 0.707);

// A feedback echo with a darkening filter in its loop, added to the buffer in place.
void Echo(Buffer& buffer, double delaySeconds, double feedback, double mix, double toneHz);
// A small room (four combs and two all-passes), added to the buffer in place.
void Reverb(Buffer& buffer, double roomSize, double damping, double mix);

}  // namespace soundgen
