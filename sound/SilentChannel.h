// A channel that keeps its settings but never sounds: what the sound player falls back on
// when the game runs without any audio facility, so every call still has a channel to go to.
#pragma once

#include "engine/Audio.h"

class SilentChannel : public eng::AudioChannel {
 public:
  void SetClip(int clipId) override { clip_ = clipId; }
  int clip() const override { return clip_; }
  // Nothing is ever heard, so nothing is ever playing.
  void Play() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void SetVolume(float volume) override { volume_ = volume; }
  float volume() const override { return volume_; }
  void SetMute(bool mute) override { mute_ = mute; }
  bool mute() const override { return mute_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void SetPitch(float pitch) override { pitch_ = pitch; }
  float pitch() const override { return pitch_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }

 private:
  int clip_ = -1;
  float volume_ = 1, pitch_ = 1;
  bool mute_ = false, loop_ = false, enabled_ = true;
};
