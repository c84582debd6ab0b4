// The audio facility over OpenAL Soft, with a silent mix for machines without sound.
#include "engine/openal/OpenALAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <memory>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/openal/ClipDecoder.h"

namespace eng {

namespace {

// The loopback device (ALC_SOFT_loopback) renders the mix on request instead of to a sound
// card. Its entry points are looked up at run time, since not every OpenAL has them.
using OpenLoopbackFn = ALCdevice*(ALC_APIENTRY*)(const ALCchar*);
using RenderSamplesFn = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);
constexpr ALCint kFormatChannels = 0x1990;  // ALC_FORMAT_CHANNELS_SOFT
constexpr ALCint kFormatType = 0x1991;      // ALC_FORMAT_TYPE_SOFT
constexpr ALCint kMono = 0x1500;            // ALC_MONO_SOFT
constexpr ALCint kShort = 0x1402;           // ALC_SHORT_SOFT
constexpr int kSilentRate = 44100;
// The game plays no effects, so no source needs an auxiliary send: OpenAL Soft sizes every
// voice it allocates up front (256 of them) by the number of sends, 0.75 MB at the default.
constexpr ALCint kMaxAuxiliarySends = 0x20003;  // ALC_MAX_AUXILIARY_SENDS (ALC_EXT_EFX)
// The silent mix is rendered in pieces of at most this many frames (less than a stream buffer,
// so songs are refilled between pieces).
constexpr std::size_t kRenderChunk = 2048;
// Ogg clips longer than this are streamed; shorter ones are decoded once, whole.
constexpr double kStreamLongerThan = 5.0;

// Attribute lists open with the sends entry: an OpenAL that refuses attributes it does not
// know is asked again without it.
ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributesWithSends) {
  ALCcontext* context = alcCreateContext(device, attributesWithSends);
  return context != nullptr ? context : alcCreateContext(device, attributesWithSends + 2);
}

}  // namespace

OpenALAudio::OpenALAudio(Output output) {
  if (output == Output::Device) {
    device_ = alcOpenDevice(nullptr);
    if (device_ != nullptr) {
      const ALCint attributes[] = {kMaxAuxiliarySends, 0, 0};
      context_ = CreateContext(device_, attributes);
      if (context_ != nullptr && alcMakeContextCurrent(context_) == ALC_TRUE) {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        Log(std::string("Sound on: ") + (name != nullptr ? name : "default device") + ".");
        return;
      }
      if (context_ != nullptr) alcDestroyContext(context_);
      context_ = nullptr;
      alcCloseDevice(device_);
      device_ = nullptr;
    }
  }
  const bool silentMix = OpenSilentMix();
  const char* reason = output == Output::Silent ? "Sound is off: playing to a silent output."
                                                : "Sound is off: no audio device could be opened.";
  Log(silentMix ? reason : "Sound is off: OpenAL could not be started; no clip will play.");
}

OpenALAudio::~OpenALAudio() {
  channels_.clear();  // their sources go before the context
  for (const LoadedClip& clip : clips_) {
    if (clip.buffer != 0) alDeleteBuffers(1, &clip.buffer);
  }
  if (context_ != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_ != nullptr) alcCloseDevice(device_);
}

bool OpenALAudio::OpenSilentMix() {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return false;
  const auto render = reinterpret_cast<RenderSamplesFn>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  const auto open = reinterpret_cast<OpenLoopbackFn>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (open == nullptr || render == nullptr) return false;
  device_ = open(nullptr);
  if (device_ == nullptr) return false;
  const ALCint attributes[] = {kMaxAuxiliarySends, 0,           kFormatChannels, kMono, kFormatType, kShort,
                               ALC_FREQUENCY,      kSilentRate, 0};
  context_ = CreateContext(device_, attributes);
  if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
    if (context_ != nullptr) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  render_ = render;
  scratch_.resize(kRenderChunk);
  return true;
}

int OpenALAudio::LoadClip(const std::string& path) {
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].path == path) return static_cast<int>(i);
  }
  const std::optional<std::string> bytes = files::ReadAllText(path);
  if (!bytes) {
    Log("Sound clip \"" + path + "\" could not be read; it stays silent.");
    return -1;
  }
  std::string error;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (bytes->rfind("OggS", 0) == 0) {
    // Only the headers are read now: a song is streamed as it plays, a short clip is decoded
    // the first time a channel takes it, so that start-up decodes no sound at all.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(data, data + bytes->size());
    VorbisStream probe;
    if (probe.Open(shared, error)) {
      const bool stream = probe.seconds() > kStreamLongerThan;
      LoadedClip clip;
      clip.seconds = static_cast<float>(probe.seconds());
      clip.path = path;
      (stream ? clip.streamed : clip.undecoded) = std::move(shared);
      clip.mixing = context_ != nullptr;
      clips_.push_back(std::move(clip));
      return static_cast<int>(clips_.size() - 1);
    }
    error.clear();  // the whole decode below names the fault
  }
  const std::optional<PcmClip> pcm = DecodeClip({data, bytes->size()}, error);
  if (!pcm) {
    Log("Sound clip \"" + path + "\" could not be loaded (" + error + "); it stays silent.");
    return -1;
  }
  LoadedClip clip;
  clip.seconds = static_cast<float>(pcm->seconds());
  clip.path = path;
  clip.mixing = context_ != nullptr;
  if (!clip.TakeSamples(*pcm)) return -1;
  clips_.push_back(std::move(clip));
  return static_cast<int>(clips_.size() - 1);
}

float OpenALAudio::ClipLength(int clipId) const {
  if (clipId < 0 || static_cast<std::size_t>(clipId) >= clips_.size()) return 0.0f;
  return clips_[static_cast<std::size_t>(clipId)].seconds;
}

AudioChannel& OpenALAudio::CreateChannel(const std::string& name) {
  ALuint source = 0;
  if (context_ != nullptr) {
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      source = 0;
      Log("Sound channel \"" + name + "\" got no OpenAL source; it stays silent.");
    }
  }
  channels_.push_back(std::make_unique<OpenALChannel>(name, source, clips_));
  return *channels_.back();
}

void OpenALAudio::Update(float unscaledDt) {
  for (const auto& channel : channels_) channel->Update();
  if (render_ == nullptr || !(unscaledDt > 0.0f) || !std::isfinite(unscaledDt)) return;
  // Rendering the silent mix is what moves its clips on, so sources end and loops wrap on
  // the game's clock exactly as they would on a sound card.
  pendingFrames_ += static_cast<double>(unscaledDt) * kSilentRate;
  auto frames = static_cast<std::size_t>(pendingFrames_);
  pendingFrames_ -= static_cast<double>(frames);
  while (frames > 0) {
    const std::size_t n = frames < kRenderChunk ? frames : kRenderChunk;
    render_(device_, scratch_.data(), static_cast<ALCsizei>(n));
    frames -= n;
    for (const auto& channel : channels_) channel->Update();
  }
}

}  // namespace eng
