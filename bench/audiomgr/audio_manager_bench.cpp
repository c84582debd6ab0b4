// What the sound player costs the frame loop: a frame with the music loop, a song change and
// the footsteps running, and one effect request when every channel is busy.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/headless/RecordingAudio.h"
#include "sound/AudioManager.h"
#include "sound/SoundSwitches.h"

namespace {

// A sound player on the headless engine with short clips, started up with every switch on.
struct Player {
  Player() {
    engine.audio = &audio;
    am.musicClips = {audio.AddClip("song1", 1.0f), audio.AddClip("song2", 0.75f)};
    for (int& clip : am.audioClips) clip = audio.AddClip("effect", 0.3f);
    am.musicSource->SetClip(am.musicClips[0]);
    am.switches = &flow;
    engine.scene.FinishLoading();
    am.StartRoutine(am.InitializeSoundsAndMusic(), "InitializeSoundsAndMusic");
  }
  eng::RecordingAudio audio;
  eng::Engine engine;
  SoundSwitches flow;
  AudioManager& am = engine.scene.Create<AudioManager>(nullptr, "AudioManager", &audio, engine.random);
};

// Songs take turns every second or so, so the runs cover fades as well as plain play.
void BM_FrameWithMusicAndFootsteps(benchmark::State& state) {
  Player p;
  p.am.PlayBunnySound(true);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 10 == 0) p.am.PlayTileSwipeSound();
    p.engine.RunFrame(1.0f / 60.0f);
    // The recorder keeps every request; dropping them keeps memory flat over long runs.
    if (frame % 1024 == 0) p.audio.ClearRecords();
  }
}
BENCHMARK(BM_FrameWithMusicAndFootsteps);

void BM_EffectWithEveryChannelBusy(benchmark::State& state) {
  Player p;
  for (int i = 0; i < 4; ++i) p.am.PlayAudioClip(2);
  int n = 0;
  for (auto _ : state) {
    p.am.PlayAudioClip(7);
    if (++n % 1024 == 0) p.audio.ClearRecords();
  }
}
BENCHMARK(BM_EffectWithEveryChannelBusy);

}  // namespace

BENCHMARK_MAIN();
