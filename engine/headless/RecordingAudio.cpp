// Headless channels: each keeps the state a real voice would have and reports every change to
// the recorder. Clip lengths are read from the files themselves (libvorbisfile for Ogg, SDL
// for WAV), so "is playing" lasts exactly as long as the sound would.
#include "engine/headless/RecordingAudio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {
namespace {

// Answers what would be sounding from a clip list and a clock, with no work per channel as time
// passes. Loading a clip gives an id, its index in the list; a channel keeps that id and the time
// of its last Play, and asks its owner for the length and the clock when queried. Setters change
// their field and then pass the channel to the owner's Record, which copies its state into one
// list that SoundLog later reads. The clock moves only in Update, so without those calls a started
// clip never ends.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Length of an Ogg Vorbis file in seconds; negative when it cannot be read.
double OggLength(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return -1;
  // The index -1 asks for the length of the whole file; ov_clear then closes it, so the length
  // must be taken first.
  const double seconds = ov_time_total(&vf, -1);
  ov_clear(&vf);
  return seconds;
}

// Length of a WAV file in seconds; negative when it cannot be read.
double WavLength(const std::string& path) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &wav, &data, &bytes)) return -1;
  SDL_FreeWAV(data);
  // A frame is one sample for each channel: 16-bit stereo gives 2 * 2 = 4 bytes, so 176400 bytes
  // at 44100 Hz last 1 second.
  const double frameBytes = double(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
  return frameBytes > 0 && wav.freq > 0 ? bytes / frameBytes / wav.freq : -1;
}

}  // namespace

class RecordingAudio::Channel : public AudioChannel {
 public:
  Channel(RecordingAudio& audio, std::string name) : audio_(audio), name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  void SetClip(int clipId) override {
    clip_ = clipId;
    playing_ = false;
    Record(AudioRecord::Action::SetClip);
  }
  int clip() const override { return clip_; }
  void Play() override {
    // A disabled channel or an unknown clip (length 0) stays quiet, though the request is still
    // recorded.
    playing_ = enabled_ && audio_.ClipLength(clip_) > 0;
    started_ = audio_.time_;
    Record(AudioRecord::Action::Play);
  }
  void Stop() override {
    playing_ = false;
    Record(AudioRecord::Action::Stop);
  }
  bool IsPlaying() const override {
    if (!playing_) return false;
    if (loop_) return true;
    // A voice at a higher pitch runs through its clip faster.
    const double length = audio_.ClipLength(clip_) / (pitch_ > 0 ? pitch_ : 1.0f);
    // Nothing clears playing_ when a clip runs out; the end is worked out here. A 3 s clip at
    // pitch 1.5 lasts 2 s, so started at 10 it is silent from 12 on.
    return audio_.time_ - started_ < length;
  }
  void SetVolume(float volume) override {
    volume_ = volume;
    Record(AudioRecord::Action::SetVolume);
  }
  float volume() const override { return volume_; }
  void SetMute(bool mute) override {
    mute_ = mute;
    Record(AudioRecord::Action::SetMute);
  }
  bool mute() const override { return mute_; }
  void SetLoop(bool loop) override {
    loop_ = loop;
    Record(AudioRecord::Action::SetLoop);
  }
  bool loop() const override { return loop_; }
  void SetPitch(float pitch) override {
    pitch_ = pitch;
    Record(AudioRecord::Action::SetPitch);
  }
  float pitch() const override { return pitch_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    // Disabling ends the sound for good: enabling again does not resume it, a new Play is needed.
    if (!enabled) playing_ = false;
    Record(AudioRecord::Action::SetEnabled);
  }
  bool enabled() const override { return enabled_; }

 private:
  // Call this after changing the field, because the recorder reads the state back through the
  // getters.
  void Record(AudioRecord::Action action) { audio_.Record(*this, action); }

  RecordingAudio& audio_;
  std::string name_;
  int clip_ = -1;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false, enabled_ = true, playing_ = false;
  double started_ = 0;
};

RecordingAudio::RecordingAudio() = default;
// Defined here because destroying the channel list needs the complete Channel type, which the
// header only declares.
RecordingAudio::~RecordingAudio() = default;

int RecordingAudio::LoadClip(const std::string& path) {
  double seconds = -1;
  if (files::FileExists(path)) seconds = EndsWith(path, ".wav") ? WavLength(path) : OggLength(path);
  if (seconds < 0) {
    Log("Sound clip " + path + " cannot be read; it stays silent.");
    return -1;
  }
  // Clips are never removed or reordered, so an id stays valid; loading one path twice gives two
  // ids.
  clips_.push_back({path, static_cast<float>(seconds)});
  return static_cast<int>(clips_.size()) - 1;
}

int RecordingAudio::AddClip(const std::string& name, float seconds) {
  clips_.push_back({name, seconds});
  return static_cast<int>(clips_.size()) - 1;
}

float RecordingAudio::ClipLength(int clipId) const {
  return clipId >= 0 && static_cast<std::size_t>(clipId) < clips_.size() ? clips_[clipId].seconds : 0.0f;
}

// The reference points into the clip list and may dangle once another clip is added, so copy the
// text to keep it, as Record does.
const std::string& RecordingAudio::ClipPath(int clipId) const {
  static const std::string none;
  return clipId >= 0 && static_cast<std::size_t>(clipId) < clips_.size() ? clips_[clipId].path : none;
}

AudioChannel& RecordingAudio::CreateChannel(const std::string& name) {
  // Channels are held by pointer so that references handed out earlier survive growth of the list.
  channels_.push_back(std::make_unique<Channel>(*this, name));
  return *channels_.back();
}

void RecordingAudio::Update(float unscaledDt) {
  ++updates_;
  time_ += unscaledDt;
}

std::string RecordingAudio::SoundLog() const {
  const auto clipName = [](const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return path.empty() ? std::string("-") : path.substr(slash == std::string::npos ? 0 : slash + 1);
  };
  std::string text;
  for (const AudioRecord& r : records_) {
    // A clip that runs out by itself makes no record, so it gets no stop line.
    if (r.action != AudioRecord::Action::Play && r.action != AudioRecord::Action::Stop) continue;
    text += std::to_string(r.frame) + (r.action == AudioRecord::Action::Play ? " play " : " stop ") + r.channel + " " +
            clipName(r.clipPath) + (r.action == AudioRecord::Action::Play && r.loop ? " loop" : "") + "\n";
  }
  for (const auto& channel : channels_) {
    if (!channel->IsPlaying()) continue;
    text += std::to_string(Frame()) + " playing " + channel->name() + " " + clipName(ClipPath(channel->clip())) + "\n";
  }
  return text;
}

void RecordingAudio::SetFrameSource(std::function<std::int64_t()> source) { frameSource_ = std::move(source); }

// Without a source, requests made before the first Update belong to frame 0.
std::int64_t RecordingAudio::Frame() const { return frameSource_ ? frameSource_() : updates_; }

void RecordingAudio::Record(const Channel& channel, AudioRecord::Action action) {
  AudioRecord r;
  r.frame = Frame();
  r.channel = channel.name();
  r.action = action;
  r.clip = channel.clip();
  r.clipPath = ClipPath(r.clip);
  r.volume = channel.volume();
  r.pitch = channel.pitch();
  r.loop = channel.loop();
  r.mute = channel.mute();
  r.enabled = channel.enabled();
  records_.push_back(std::move(r));
}

}  // namespace eng
