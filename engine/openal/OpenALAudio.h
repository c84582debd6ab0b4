// The audio facility over OpenAL Soft: one OpenAL source per channel, short clips decoded whole
// into buffers once, songs streamed while they play. Without an audio device the game still
// runs and its channels still play, into a silent mix that advances with the game's clock.
#pragma once

#include <AL/alc.h>

// Emscripten's OpenAL headers leave the calling convention macro out.
#ifndef ALC_APIENTRY
#define ALC_APIENTRY
#endif

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/openal/OpenALChannel.h"

namespace eng {

// Only one may exist at a time: OpenAL has one current context per process.
class OpenALAudio final : public Audio {
 public:
  // Where the mix goes.
  enum class Output {
    Device,  // the system's default audio device, or the silent mix when none can be opened
    Silent,  // always the silent mix: nothing is heard, and clips advance only with Update
  };

  explicit OpenALAudio(Output output = Output::Device);
  ~OpenALAudio() override;
  OpenALAudio(const OpenALAudio&) = delete;
  OpenALAudio& operator=(const OpenALAudio&) = delete;

  // Reading the same path again returns the same id.
  int LoadClip(const std::string& path) override;
  float ClipLength(int clipId) const override;
  AudioChannel& CreateChannel(const std::string& name) override;
  // Advances the silent mix by `unscaledDt` seconds; nothing to do on a real device.
  void Update(float unscaledDt) override;

  // True when a real device plays the sound.
  bool audible() const { return device_ != nullptr && render_ == nullptr; }
  // True when OpenAL mixes at all (a device or the silent mix). False only when even the
  // silent mix could not be started: channels then keep their settings and never play.
  bool mixing() const { return context_ != nullptr; }

 private:
  // Opens the silent mix; false when this OpenAL has no loopback device.
  bool OpenSilentMix();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  // Renders the silent mix (alcRenderSamplesSOFT); null on a real device.
  void(ALC_APIENTRY* render_)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;
  // Frames of the silent mix owed to the clock but not yet rendered (less than one).
  double pendingFrames_ = 0.0;
  std::vector<short> scratch_;
  std::vector<LoadedClip> clips_;
  std::vector<std::unique_ptr<OpenALChannel>> channels_;
};

}  // namespace eng
