// The audio facility: clips loaded from files and channels that play them. One implementation
// per backend (OpenAL for real output, a recorder for headless runs and tests).
#pragma once

#include <memory>
#include <string>

namespace eng {

// One voice: the game's music channel, effect channels and footsteps each own one.
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;
  // The clip to play (an id from Audio::LoadClip); -1 for none.
  virtual void SetClip(int clipId) = 0;
  virtual int clip() const = 0;
  // Starts the clip from its beginning (restarts it when already playing).
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float volume() const = 0;
  virtual void SetMute(bool mute) = 0;
  virtual bool mute() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual bool loop() const = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual float pitch() const = 0;
  // A disabled channel plays nothing and stops what it played.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool enabled() const = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Loads a clip (Ogg Vorbis or WAV) and returns its id; -1 with a log line naming the file
  // when it cannot be read (the game goes on silent for that clip).
  virtual int LoadClip(const std::string& path) = 0;
  // Length of a loaded clip in seconds (0 for an unknown id).
  virtual float ClipLength(int clipId) const = 0;
  // Makes a new channel; the audio facility owns it for the rest of the run.
  virtual AudioChannel& CreateChannel(const std::string& name) = 0;
  // Called once a frame by the loop (streams, finished voices, headless clock).
  virtual void Update(float unscaledDt) = 0;
};

}  // namespace eng
