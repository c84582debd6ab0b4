// One audio channel on an OpenAL source: the clip, volume, mute, loop, pitch and enabled
// settings of the channel, mirrored onto its source. A short clip plays from its one buffer; a
// song is streamed through a few queued buffers that Update keeps filled.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/openal/VorbisStream.h"

namespace eng {

struct PcmClip;

// A clip decoded into an OpenAL buffer (buffer 0 when nothing mixes), or a song kept as its
// file's bytes and decoded while it plays (streamed).
struct LoadedClip {
  unsigned buffer = 0;
  float seconds = 0.0f;
  std::string path;
  VorbisStream::Bytes streamed;
  // The file of a short clip not decoded yet: it is, the first time a channel takes it.
  VorbisStream::Bytes undecoded;
  // Whether OpenAL mixes (buffers can be made).
  bool mixing = false;

  // Decodes an undecoded clip into its buffer; a fault is logged and leaves it silent.
  void Decode();
  // Hands decoded samples to OpenAL; false (logged) when it refuses them.
  bool TakeSamples(const PcmClip& pcm);
};

class OpenALChannel final : public AudioChannel {
 public:
  // `source` is the channel's OpenAL source, or 0 when OpenAL could not be started: the
  // channel then keeps its settings and plays nothing. `clips` is the audio facility's table.
  OpenALChannel(std::string name, unsigned source, std::vector<LoadedClip>& clips);
  ~OpenALChannel() override;
  OpenALChannel(const OpenALChannel&) = delete;
  OpenALChannel& operator=(const OpenALChannel&) = delete;

  void SetClip(int clipId) override;
  int clip() const override { return clip_; }
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override;
  void SetVolume(float volume) override;
  float volume() const override { return volume_; }
  // Muting silences the channel without stopping it: a muted clip plays on and ends as usual.
  void SetMute(bool mute) override;
  bool mute() const override { return mute_; }
  void SetLoop(bool loop) override;
  bool loop() const override { return loop_; }
  void SetPitch(float pitch) override;
  float pitch() const override { return pitch_; }
  void SetEnabled(bool enabled) override;
  bool enabled() const override { return enabled_; }

  // The name the scene gave the channel, for the log.
  const std::string& name() const { return name_; }
  // Refills the buffers a streamed song has played; called once a frame.
  void Update();

  // Buffers queued ahead for a song, and the samples (per channel) of each: 4 x 0.1 s at
  // 44.1 kHz, enough for a few slow frames.
  static constexpr int kStreamBuffers = 4;
  static constexpr std::size_t kStreamFrames = 4410;

 private:
  bool Streamed() const;
  // Stops a song and takes its buffers off the source.
  void StopStream();
  // Decodes the next piece of the song into a buffer; false at its end.
  bool Fill(unsigned buffer);

  // The gain the source gets from volume and mute.
  void ApplyGain();

  std::string name_;
  unsigned source_;
  std::vector<LoadedClip>& clips_;
  int clip_ = -1;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  float pitch_ = 1.0f;
  bool enabled_ = true;
  // The song being streamed: its decoder, its buffers, and whether it is meant to be heard
  // (the source itself stops for a moment when a buffer is late).
  std::unique_ptr<VorbisStream> stream_;
  std::array<unsigned, kStreamBuffers> streamBuffers_{};
  bool streaming_ = false;
  std::vector<std::int16_t> scratch_;
};

}  // namespace eng
