// One audio channel on an OpenAL source.
#include "engine/openal/OpenALChannel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// OpenAL refuses a pitch of zero or below; very high ones only cost mixing time.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

}  // namespace

OpenALChannel::OpenALChannel(std::string name, unsigned source, const std::vector<LoadedClip>& clips)
    : name_(std::move(name)), source_(source), clips_(clips) {
  if (source_ == 0) return;
  alSourcef(source_, AL_GAIN, volume_);
  alSourcef(source_, AL_PITCH, pitch_);
  alSourcei(source_, AL_LOOPING, AL_FALSE);
  // Game sounds are not placed in space: every channel plays straight, at full level.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
}

OpenALChannel::~OpenALChannel() {
  if (source_ == 0) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void OpenALChannel::SetClip(int clipId) {
  const bool known = clipId >= 0 && static_cast<std::size_t>(clipId) < clips_.size();
  const int id = known ? clipId : -1;
  if (id == clip_) return;
  clip_ = id;
  if (source_ == 0) return;
  // A playing source cannot change its buffer, and a new clip starts only on Play anyway.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, id < 0 ? 0 : static_cast<ALint>(clips_[static_cast<std::size_t>(id)].buffer));
}

void OpenALChannel::Play() {
  if (source_ == 0 || !enabled_ || clip_ < 0) return;
  alSourceRewind(source_);
  alSourcePlay(source_);
}

void OpenALChannel::Stop() {
  if (source_ != 0) alSourceStop(source_);
}

bool OpenALChannel::IsPlaying() const {
  if (source_ == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenALChannel::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  ApplyGain();
}

void OpenALChannel::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void OpenALChannel::SetLoop(bool loop) {
  loop_ = loop;
  if (source_ != 0) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALChannel::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  pitch_ = pitch;
  if (source_ != 0) alSourcef(source_, AL_PITCH, std::clamp(pitch, kMinPitch, kMaxPitch));
}

void OpenALChannel::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) Stop();
}

void OpenALChannel::ApplyGain() {
  if (source_ != 0) alSourcef(source_, AL_GAIN, mute_ ? 0.0f : volume_);
}

}  // namespace eng
