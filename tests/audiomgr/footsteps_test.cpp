// [audiomgr][footsteps] The runner's footsteps: a looped clip chosen per walk, its pitch
// drawn anew every frame from the band of that clip and speed, and a clean stop.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "AudioFixture.h"

namespace {

using A = eng::AudioRecord::Action;

class Footsteps : public AudioFixture {
 protected:
  Footsteps() {
    Initialize();
    Frames(1);
  }

  // The pitch band of a footstep clip at a speed: clip 1 sits 0.3 above clip 0.
  struct Band {
    float low, high;
  };
  Band BandOf(int clip, bool fast) const {
    const float c = clip == am.audioClips[1] ? 1.0f : 0.0f;
    const float low = (fast ? 0.9f : 0.7f) + 0.3f * c;
    return {low, low + 0.2f};
  }

  // Runs n frames of a walk and checks every frame: one new pitch, inside the band of the
  // clip the channel plays at that speed. Returns the clips heard.
  std::set<int> ExpectWalk(int n, bool fast) {
    std::set<int> clips;
    std::set<float> pitches;
    for (int i = 0; i < n; ++i) {
      const std::size_t from = audio.records().size();
      Frames(1);
      std::vector<eng::AudioRecord> set;
      for (const eng::AudioRecord& r : RecordsOf("bunnySoundSource", from)) {
        if (r.action == A::SetPitch) set.push_back(r);
      }
      EXPECT_EQ(set.size(), 1u) << "frame " << i << ": one pitch a frame";
      const eng::AudioChannel& ch = *am.bunnySoundSource;
      EXPECT_TRUE(ch.IsPlaying() && ch.loop());
      const Band band = BandOf(ch.clip(), fast);
      EXPECT_GE(ch.pitch(), band.low) << "clip " << ch.clip() << (fast ? " fast" : " slow");
      EXPECT_LE(ch.pitch(), band.high) << "clip " << ch.clip() << (fast ? " fast" : " slow");
      clips.insert(ch.clip());
      pitches.insert(ch.pitch());
    }
    EXPECT_GT(pitches.size(), static_cast<std::size_t>(n / 2)) << "the pitch wanders";
    return clips;
  }
};

TEST_F(Footsteps, PitchWandersInsideTheBandOfItsClipAndSpeed) {
  for (bool fast : {true, false}) {
    std::set<int> clips;
    for (int walk = 0; walk < 8; ++walk) {
      am.PlayBunnySound(fast);
      for (int clip : ExpectWalk(20, fast)) clips.insert(clip);
      am.StopBunnySound();
      Frames(2);
    }
    EXPECT_EQ(clips, (std::set<int>{am.audioClips[0], am.audioClips[1]})) << "each walk picks one of the two";
  }
}

TEST_F(Footsteps, ChangesOfSpeedKeepThePitchInTheBandOfTheClipPlaying) {
  struct Case {
    const char* name;
    std::function<void(AudioManager&)> change;
    bool fastAfter;
  };
  const Case cases[] = {
      {"faster pressed mid-walk", [](AudioManager& m) { m.PlayBunnySound(true); }, true},
      {"faster released mid-walk", [](AudioManager& m) { m.PlayBunnySound(false); }, false},
      {"stopped and started again in one frame",
       [](AudioManager& m) {
         m.StopBunnySound();
         m.PlayBunnySound(true);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several walks, so that the clip chosen before and after the change differ in some.
    for (int walk = 0; walk < 6; ++walk) {
      am.PlayBunnySound(!c.fastAfter);
      Frames(5);
      c.change(am);
      ExpectWalk(10, c.fastAfter);
      am.StopBunnySound();
      Frames(2);
    }
  }
}

TEST_F(Footsteps, StopEndsTheLoopAndItsRoutine) {
  const int routinesBefore = am.routineCount();
  am.PlayBunnySound(true);
  Frames(5);
  am.StopBunnySound();
  EXPECT_FALSE(am.bunnySoundSource->IsPlaying());
  EXPECT_FALSE(am.bunnySoundSource->loop());
  Frames(2);
  EXPECT_EQ(am.routineCount(), routinesBefore);
  const std::size_t from = audio.records().size();
  Frames(10);
  EXPECT_TRUE(RecordsOf("bunnySoundSource", from).empty()) << "nothing touches the channel after the walk";
}

}  // namespace
