// The audio facility of headless runs and tests: no sound device; every request to a channel
// is recorded with the frame it was made in, and a channel plays for as long as its clip
// lasts on the headless clock, so tests can assert on what would have been heard.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace eng {

// One request made to a channel.
struct AudioRecord {
  enum class Action { SetClip, Play, Stop, SetVolume, SetMute, SetLoop, SetPitch, SetEnabled };
  std::int64_t frame = 0;
  std::string channel;
  Action action = Action::Play;
  // The channel's state right after the request.
  int clip = -1;
  std::string clipPath;
  float volume = 1, pitch = 1;
  bool loop = false, mute = false, enabled = true;
};

class RecordingAudio : public Audio {
 public:
  RecordingAudio();
  ~RecordingAudio() override;

  // Loads a clip: its length comes from the file (Ogg Vorbis or WAV), or from SetClipLength;
  // -1 with a log line when the file cannot be read.
  int LoadClip(const std::string& path) override;
  float ClipLength(int clipId) const override;
  AudioChannel& CreateChannel(const std::string& name) override;
  // Advances the headless clock and, unless a frame source is set, the frame count.
  void Update(float unscaledDt) override;

  // Registers a clip of a given length without any file (for tests of the code that plays).
  int AddClip(const std::string& name, float seconds);
  // Where the frame numbers of records come from (the engine's frame count); by default the
  // number of Update calls so far.
  void SetFrameSource(std::function<std::int64_t()> source);
  // Everything requested so far, oldest first.
  const std::vector<AudioRecord>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // The path or name of a clip ("" for an unknown id).
  const std::string& ClipPath(int clipId) const;
  // Seconds of audio time so far.
  double time() const { return time_; }
  // What was heard, as text: a line per start and stop, "FRAME play|stop CHANNEL CLIP" (with
  // "loop" after a looping start), then a line "FRAME playing CHANNEL CLIP" for each channel
  // still sounding now, FRAME being the current one.
  std::string SoundLog() const;

 private:
  class Channel;
  friend class Channel;
  struct Clip {
    std::string path;
    float seconds = 0;
  };
  void Record(const Channel& channel, AudioRecord::Action action);
  std::int64_t Frame() const;

  std::vector<Clip> clips_;
  std::vector<std::unique_ptr<Channel>> channels_;
  std::vector<AudioRecord> records_;
  std::function<std::int64_t()> frameSource_;
  std::int64_t updates_ = 0;
  double time_ = 0;
};

}  // namespace eng
