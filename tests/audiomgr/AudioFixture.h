// A sound player on the headless engine: recorded channels, short made-up clips (so a song's
// plays take a second, not a minute), the player's sound switches, and helpers that step the
// 1/60 s frame loop and sample what the music channel does each frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/RecordingAudio.h"
#include "sound/SoundSwitches.h"
#include "sound/AudioManager.h"

// The music channel as it stood at the end of one frame.
struct MusicFrame {
  float volume;
  int clip;
  bool playing, mute;
};

class AudioFixture : public ::testing::Test {
 protected:
  static constexpr float kSong1Seconds = 1.0f;
  static constexpr float kSong2Seconds = 0.75f;

  AudioFixture() {
    listener_ = eng::AddLogListener([this](const std::string& m, const std::string&) { logged.push_back(m); });
    engine.audio = &audio;
    audio.SetFrameSource([this] { return static_cast<std::int64_t>(engine.time.frameCount); });
    song1 = audio.AddClip("song1", kSong1Seconds);
    song2 = audio.AddClip("song2", kSong2Seconds);
    am.musicClips = {song1, song2};
    for (std::size_t i = 0; i < am.audioClips.size(); ++i) {
      // Footsteps (0, 1) loop under a walk; every other effect is short.
      am.audioClips[i] = audio.AddClip("effect" + std::to_string(i), i < 2 ? 0.5f : 0.3f);
    }
    am.musicSource->SetClip(song1);
    am.buttonsSource->SetClip(audio.AddClip("click", 0.1f));
    am.switches = &flow;
    engine.scene.FinishLoading();
  }
  ~AudioFixture() override { eng::RemoveLogListener(listener_); }

  // Runs the start-up step of the sound player with the switches as they are, under a seed
  // (which decides the first song).
  void Initialize(std::uint64_t seed = 1) {
    engine.random.InitState(seed);
    am.StartRoutine(am.InitializeSoundsAndMusic(), "InitializeSoundsAndMusic");
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
  }

  // Runs n frames and returns the music channel after each.
  std::vector<MusicFrame> MusicFrames(int n) {
    std::vector<MusicFrame> out;
    for (int i = 0; i < n; ++i) {
      Frames(1);
      const eng::AudioChannel& m = *am.musicSource;
      out.push_back({m.volume(), m.clip(), m.IsPlaying(), m.mute()});
    }
    return out;
  }

  // The records of one channel made from index `from` of the record list on.
  std::vector<eng::AudioRecord> RecordsOf(const std::string& channel, std::size_t from = 0) const {
    std::vector<eng::AudioRecord> out;
    for (std::size_t i = from; i < audio.records().size(); ++i) {
      if (audio.records()[i].channel == channel) out.push_back(audio.records()[i]);
    }
    return out;
  }

  bool Logged(const std::string& piece) const {
    for (const std::string& line : logged) {
      if (line.find(piece) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the engine: the channels outlive the scene that uses them.
  eng::RecordingAudio audio;
  eng::Engine engine;
  SoundSwitches flow;
  AudioManager& am = engine.scene.Create<AudioManager>(nullptr, "AudioManager", &audio, engine.random);
  int song1 = -1, song2 = -1;
  std::vector<std::string> logged;

 private:
  int listener_ = 0;
};
