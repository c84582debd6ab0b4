// One audio channel on an OpenAL source.
#include "engine/openal/OpenALChannel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/openal/ClipDecoder.h"

namespace eng {

namespace {

// OpenAL refuses a pitch of zero or below; very high ones only cost mixing time.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

}  // namespace

// Works at most once per clip: the bytes are released before the result is checked, so a clip that
// failed is not decoded or logged again on a later SetClip.
void LoadedClip::Decode() {
  if (!undecoded) return;
  std::string error;
  const std::optional<PcmClip> pcm = DecodeClip({undecoded->data(), undecoded->size()}, error);
  undecoded.reset();
  if (!pcm) {
    Log("Sound clip \"" + path + "\" could not be loaded (" + error + "); it stays silent.");
    return;
  }
  TakeSamples(*pcm);
}

bool LoadedClip::TakeSamples(const PcmClip& pcm) {
  // With nothing mixing, this counts as success and the buffer stays 0.
  if (!mixing) return true;
  alGetError();  // clear what earlier calls left
  alGenBuffers(1, &buffer);
  const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // The size is in bytes, two per sample: one second of stereo at 44100 Hz is 88200 samples, so
  // 176400 bytes.
  alBufferData(buffer, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * 2), pcm.rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    // Back to 0, so that SetClip attaches no buffer instead of a deleted one.
    buffer = 0;
    Log("Sound clip \"" + path + "\" could not be handed to OpenAL; it stays silent.");
    return false;
  }
  return true;
}

// Keeps a reference to the clip table, which must outlive the channel. Clips are looked up by
// index on each use, so the table may grow in the meantime.
OpenALChannel::OpenALChannel(std::string name, unsigned source, std::vector<LoadedClip>& clips)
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
  // The order matters: OpenAL refuses to change the buffer of a playing source, or to delete a
  // buffer still attached to one.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  if (streamBuffers_[0] != 0) alDeleteBuffers(kStreamBuffers, streamBuffers_.data());
}

bool OpenALChannel::Streamed() const {
  return clip_ >= 0 && clips_[static_cast<std::size_t>(clip_)].streamed != nullptr;
}

void OpenALChannel::SetClip(int clipId) {
  const bool known = clipId >= 0 && static_cast<std::size_t>(clipId) < clips_.size();
  const int id = known ? clipId : -1;
  // Setting the clip it already has changes nothing, so a sound under way plays on.
  if (id == clip_) return;
  StopStream();
  clip_ = id;
  if (source_ == 0) return;
  // A playing source cannot change its buffer, and a new clip starts only on Play anyway.
  alSourceStop(source_);
  const bool single = id >= 0 && !Streamed();
  // Must come before the buffer is attached, since decoding is what fills in its id.
  if (single) clips_[static_cast<std::size_t>(id)].Decode();
  alSourcei(source_, AL_BUFFER, single ? static_cast<ALint>(clips_[static_cast<std::size_t>(id)].buffer) : 0);
  // A song loops by starting its stream again, never through the source.
  alSourcei(source_, AL_LOOPING, single && loop_ ? AL_TRUE : AL_FALSE);
}

void OpenALChannel::Play() {
  if (source_ == 0 || !enabled_ || clip_ < 0) return;
  if (!Streamed()) {
    // A channel plays one sound at a time: a clip still sounding starts over.
    alSourceRewind(source_);
    alSourcePlay(source_);
    return;
  }
  StopStream();
  // The stream buffers are made for the first song and reused by later ones until the channel is
  // destroyed.
  if (streamBuffers_[0] == 0) {
    alGetError();
    alGenBuffers(kStreamBuffers, streamBuffers_.data());
    if (alGetError() != AL_NO_ERROR) {
      streamBuffers_ = {};
      return;
    }
  }
  stream_ = std::make_unique<VorbisStream>();
  std::string error;
  if (!stream_->Open(clips_[static_cast<std::size_t>(clip_)].streamed, error)) {
    stream_.reset();
    return;
  }
  scratch_.resize(kStreamFrames * static_cast<std::size_t>(stream_->channels()));
  // A song shorter than the queue fills fewer buffers. Mono at 44100 Hz with 11025 samples fills
  // 4410, 4410 and 2205, and the fourth Fill returns false unless the song loops.
  int queued = 0;
  while (queued < kStreamBuffers && Fill(streamBuffers_[static_cast<std::size_t>(queued)])) ++queued;
  if (queued == 0) return;
  alSourceQueueBuffers(source_, queued, streamBuffers_.data());
  streaming_ = true;
  alSourcePlay(source_);
}

bool OpenALChannel::Fill(unsigned buffer) {
  std::size_t got = stream_->Read(scratch_.data(), scratch_.size());
  // Tries the start only once, so a song that yields nothing after rewinding ends instead of
  // looping here forever. The last piece before the end may be a short buffer; the next one begins
  // the song again.
  if (got == 0 && loop_ && stream_->Rewind()) got = stream_->Read(scratch_.data(), scratch_.size());
  if (got == 0) return false;
  const ALenum format = stream_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, scratch_.data(), static_cast<ALsizei>(got * 2), stream_->rate());
  return true;
}

// Works in three steps: take off each played buffer, refill and requeue it, then look at the
// source. A buffer that gets no more data stays off, so the queue shrinks to nothing at the end of
// the song.
void OpenALChannel::Update() {
  if (!streaming_) return;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (Fill(buffer)) alSourceQueueBuffers(source_, 1, &buffer);
  }
  ALint queued = 0, state = AL_STOPPED;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING || state == AL_PAUSED) return;
  if (queued > 0) {
    // Played buffers are already off the queue, so playing from its head continues the song.
    alSourcePlay(source_);  // it ran dry before a refill: go on from where it stopped
  } else {
    streaming_ = false;  // the song is over
  }
}

void OpenALChannel::StopStream() {
  // After a song has ended, streaming_ is false but the decoder is still held, so both are
  // checked.
  if (!streaming_ && !stream_) return;
  streaming_ = false;
  stream_.reset();
  if (source_ == 0) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
}

void OpenALChannel::Stop() {
  if (Streamed()) {
    StopStream();
    return;
  }
  if (source_ != 0) alSourceStop(source_);
}

bool OpenALChannel::IsPlaying() const {
  if (source_ == 0) return false;
  // A song counts as playing until the Update that finds its queue empty.
  if (Streamed()) return streaming_;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenALChannel::SetVolume(float volume) {
  // Infinity and NaN become silence; a NaN would otherwise pass through clamp unchanged.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  ApplyGain();
}

void OpenALChannel::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void OpenALChannel::SetLoop(bool loop) {
  loop_ = loop;
  // A song reads loop_ in Fill instead, so a change takes effect when its decoder next reaches the
  // end.
  if (source_ != 0 && !Streamed()) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALChannel::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  // pitch() returns the value as asked, while the source gets it clamped: 0 is kept as 0 but plays
  // at 0.01.
  pitch_ = pitch;
  if (source_ != 0) alSourcef(source_, AL_PITCH, std::clamp(pitch, kMinPitch, kMaxPitch));
}

void OpenALChannel::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Enabling again does not resume the sound; it takes a new Play.
  if (!enabled) Stop();
}

void OpenALChannel::ApplyGain() {
  // Muting leaves volume_ alone, so unmuting brings back the last volume set, even one set while
  // muted.
  if (source_ != 0) alSourcef(source_, AL_GAIN, mute_ ? 0.0f : volume_);
}

}  // namespace eng
