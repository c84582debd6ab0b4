// What sound costs the game: decoding the shipped clips at start-up, and one frame of the
// silent mix with every channel busy (headless runs and machines without a sound card).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/openal/ClipDecoder.h"
#include "engine/openal/OpenALAudio.h"

namespace {

std::string Shipped(const std::string& file) { return std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds/" + file; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DecodeClip(benchmark::State& state, const char* file) {
  const std::string bytes = ReadBytes(Shipped(file));
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  double seconds = 0.0;
  for (auto _ : state) {
    std::string error;
    const auto clip = eng::DecodeClip({data, bytes.size()}, error);
    if (!clip) state.SkipWithError(error.c_str());
    seconds = clip ? clip->seconds() : 0.0;
    benchmark::DoNotOptimize(clip);
  }
  state.counters["audio_s"] = seconds;
}
BENCHMARK_CAPTURE(DecodeClip, song2, "song2.ogg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeClip, slide1, "slide1.ogg")->Unit(benchmark::kMicrosecond);

// One 1/60 s frame of the silent mix while the music, four effects and the footsteps play.
void SilentMixFrame(benchmark::State& state) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const int song = audio.LoadClip(Shipped("song1.ogg"));
  const int steps = audio.LoadClip(Shipped("footsteps1.ogg"));
  for (int c = 0; c < 6; ++c) {
    eng::AudioChannel& channel = audio.CreateChannel("channel" + std::to_string(c));
    channel.SetClip(c == 0 ? song : steps);
    channel.SetLoop(true);
    channel.SetPitch(0.8f + 0.1f * static_cast<float>(c));
    channel.Play();
  }
  for (auto _ : state) audio.Update(1.0f / 60.0f);
}
BENCHMARK(SilentMixFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
