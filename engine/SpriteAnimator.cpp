// Clip playback. The frame shown is the clip's time times its frame rate; a clip that does
// not loop stops on its last frame and reports that it no longer plays.
#include "engine/SpriteAnimator.h"

#include <cmath>
#include <set>

#include "engine/Log.h"
#include "engine/SpriteCollection.h"

namespace eng {

SpriteAnimator::SpriteAnimator() { InstanceList<SpriteAnimator>::Add(this, animatorEntry_); }

SpriteAnimator::~SpriteAnimator() { InstanceList<SpriteAnimator>::Remove(animatorEntry_); }

void SpriteAnimator::Play(std::string_view name) {
  if (playing_ && clip_ && clip_->name == name) return;
  const ClipDef* clip = Sprites().FindClip(std::string(name));
  if (!clip || clip->frames.empty()) {
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(name).second) Log("Animation clip " + std::string(name) + " is not in the sprite collection.");
    return;
  }
  clip_ = clip;
  time_ = 0;
  playing_ = true;
  Show(0);
}

void SpriteAnimator::Stop() { playing_ = false; }

void SpriteAnimator::SetFrame(int index) {
  if (!clip_ || index < 0 || index >= static_cast<int>(clip_->frames.size())) return;
  time_ = clip_->fps > 0 ? index / clip_->fps : 0;
  Show(index);
}

bool SpriteAnimator::IsPlaying(std::string_view clip) const { return playing_ && clip_ && clip_->name == clip; }

std::string_view SpriteAnimator::clipName() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }

void SpriteAnimator::Show(int index) {
  frame_ = index;
  spriteId = clip_->frames[static_cast<std::size_t>(index)];
}

void SpriteAnimator::Advance(float dt) {
  if (!playing_ || !clip_ || clip_->fps <= 0) return;
  const int count = static_cast<int>(clip_->frames.size());
  const float length = count / clip_->fps;
  time_ += dt * speed;
  if (time_ >= length) {
    if (!clip_->loop) {
      playing_ = false;
      Show(count - 1);
      return;
    }
    time_ = std::fmod(time_, length);
  }
  // Clamped: rounding at the very end of a loop must not index past the last frame.
  Show(std::min(count - 1, static_cast<int>(time_ * clip_->fps)));
}

void AdvanceAnimations(const Scene& scene, float dt) {
  for (SpriteAnimator* a : SpriteAnimator::All()) {
    if (a->scene() == &scene && a->activeInHierarchy()) a->Advance(dt);
  }
}

}  // namespace eng
