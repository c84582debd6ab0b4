// A sprite that plays the collection's animation clips by name: each clip is a list of sprite
// ids shown one after another at the clip's frame rate, looping or once. Animations advance
// in the frame's animation step on scaled time, so a pause freezes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace eng {

struct ClipDef;

class SpriteAnimator : public Sprite {
 public:
  SpriteAnimator();
  ~SpriteAnimator() override;

  // Starts a clip from its first frame. Asked for the clip that is playing already, it goes
  // on where it is rather than starting over. An unknown clip name is logged once and changes
  // nothing.
  void Play(std::string_view clip);
  // Stops on the frame shown now.
  void Stop();
  // Shows frame index of the current clip (it keeps playing if it was, from that frame). An
  // index outside the clip changes nothing.
  void SetFrame(int index);
  // True while some clip plays (IsPlaying()) or while that clip plays (IsPlaying(name)).
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view clip) const;
  // The current clip's name ("" before any) and the index of the frame shown.
  std::string_view clipName() const;
  int frame() const { return frame_; }
  // Moves the animation on by dt seconds (called by the animation step).
  void Advance(float dt);

  // Playback speed factor.
  float speed = 1;

  // Every live animator (of every scene).
  static const std::vector<SpriteAnimator*>& All() { return InstanceList<SpriteAnimator>::All(); }
  InstanceList<SpriteAnimator>::Entry& instanceEntry() { return animatorEntry_; }

 private:
  void Show(int index);

  const ClipDef* clip_ = nullptr;
  float time_ = 0;
  int frame_ = 0;
  bool playing_ = false;
  InstanceList<SpriteAnimator>::Entry animatorEntry_;
};

// Advances every active animator of the scene by dt (the frame's animation step).
void AdvanceAnimations(const Scene& scene, float dt);

}  // namespace eng
