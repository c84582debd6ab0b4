// [audiomgr][effects] Effects by index: which channel each one gets when several sound at
// once, the volume it plays at, the clips the fixed effects choose from, and the requests
// that are dropped.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "AudioFixture.h"

namespace {

using A = eng::AudioRecord::Action;
constexpr int kSlide = -1;  // a step that plays PlayTileSwipeSound instead of an index

class Effects : public AudioFixture {
 protected:
  // Start-up has to run first, since effect requests before it are dropped.
  Effects() {
    Initialize();
    Frames(1);
  }

  // The effect index whose clip a record holds, or -1.
  int IndexOf(int clip) const {
    // The fixture gives each index a clip of its own, which is what makes this reverse search
    // exact. If two slots shared a clip, the lower index would be returned.
    for (std::size_t i = 0; i < am.audioClips.size(); ++i) {
      if (am.audioClips[i] == clip) return static_cast<int>(i);
    }
    return -1;
  }

  // The effect requests made on the four effect channels since record `from`.
  std::vector<eng::AudioRecord> EffectRecords(std::size_t from, A action) const {
    std::vector<eng::AudioRecord> out;
    for (std::size_t i = from; i < audio.records().size(); ++i) {
      const eng::AudioRecord& r = audio.records()[i];
      // rfind with position 0 tests for a prefix. It matches soundSource1 to soundSource4 but not
      // bunnySoundSource, whose capital S and leading word keep the footsteps out.
      if (r.channel.rfind("soundSource", 0) == 0 && r.action == action) out.push_back(r);
    }
    return out;
  }
};

TEST_F(Effects, EachEffectTakesAFreeChannelAndTheNewestCutsOffTheFirst) {
  struct Step {
    int waitFrames;  // frames run before the request (every effect clip lasts 18 frames)
    int index;       // kSlide: a tile slide
    const char* channel;
    bool cutsOff;  // the channel's effect is stopped first
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the second case the requests fall at frames 0, 10 and 20: at 10 the first effect still has
  // 8 of its 18 frames left, so channel 2 is used, and at 20 channel 1 is free again. In the first
  // case the last two slides both cut off soundSource1, although by then channel 2 holds an older
  // effect: the channel given up is fixed, not the oldest.
  const Case cases[] = {
      {"five slides while another effect plays",
       {{0, 6, "soundSource1", false},
        {0, kSlide, "soundSource2", false},
        {0, kSlide, "soundSource3", false},
        {0, kSlide, "soundSource4", false},
        {0, kSlide, "soundSource1", true},
        {0, kSlide, "soundSource1", true}}},
      {"a finished effect frees its channel",
       {{0, 2, "soundSource1", false}, {10, 2, "soundSource2", false}, {10, 2, "soundSource1", false}}},
      {"the fourth channel only when the first three are busy",
       {{0, 2, "soundSource1", false},
        {0, 2, "soundSource2", false},
        {0, 2, "soundSource3", false},
        {10, 13, "soundSource4", false},
        {10, 13, "soundSource1", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 60 frames are one second, longer than the longest effect clip (0.5 s, 30 frames).
    Frames(60);  // every channel free again
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE(i);
      Frames(s.waitFrames);
      // Taken after the wait, so that only records made by this one request are counted.
      const std::size_t from = audio.records().size();
      if (s.index == kSlide) {
        am.PlayTileSwipeSound();
      } else {
        am.PlayAudioClip(s.index);
      }
      const std::vector<eng::AudioRecord> plays = EffectRecords(from, A::Play);
      // A fatal check, because plays[0] is read right below.
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].channel, s.channel);
      const int index = IndexOf(plays[0].clip);
      if (s.index == kSlide) {
        EXPECT_TRUE(index >= 7 && index <= 9) << index;
      } else {
        EXPECT_EQ(index, s.index);
      }
      EXPECT_EQ(EffectRecords(from, A::Stop).size(), s.cutsOff ? 1u : 0u);
    }
  }
}

TEST_F(Effects, SlidesPlayAtThreeQuartersAndEveryOtherEffectAtFull) {
  for (int index = 0; index < 14; ++index) {
    // Without the pause the requests would pile up, and from the fifth on they would cut off a
    // channel still in use.
    Frames(60);
    const std::size_t from = audio.records().size();
    am.PlayAudioClip(index);
    const std::vector<eng::AudioRecord> plays = EffectRecords(from, A::Play);
    ASSERT_EQ(plays.size(), 1u) << index;
    EXPECT_FLOAT_EQ(plays[0].volume, index >= 7 && index <= 9 ? 0.75f : 1.0f) << index;
  }
}

// Each effect is requested 40 times, so that every clip it can choose comes up. Comparing whole
// sets fails both for a clip outside the list and for a listed clip that is never heard.
TEST_F(Effects, FixedEffectsChooseAmongTheirClips) {
  struct Case {
    const char* name;
    std::function<void(AudioManager&)> play;
    std::set<int> indices;
  };
  const Case cases[] = {
      {"tile appears", [](AudioManager& m) { m.PlayTileCreationSound(); }, {6}},
      {"tile slides", [](AudioManager& m) { m.PlayTileSwipeSound(); }, {7, 8, 9}},
      {"runner falls in the water", [](AudioManager& m) { m.PlayFailSound(true); }, {4, 5}},
      {"runner hits a tile", [](AudioManager& m) { m.PlayFailSound(false); }, {13}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
      // 20 frames outlast the 18 of these clips, so each request finds the channels free.
      Frames(20);
      const std::size_t from = audio.records().size();
      c.play(am);
      for (const eng::AudioRecord& r : EffectRecords(from, A::Play)) seen.insert(IndexOf(r.clip));
    }
    EXPECT_EQ(seen, c.indices) << c.name;
  }
}

TEST_F(Effects, RequestsThatCannotPlayAreDroppedQuietly) {
  struct Case {
    const char* name;
    std::function<void(AudioManager&)> prepare;
    int index;
    const char* logged;  // "" when nothing is logged
  };
  // In the first case soundSource1 is free and would be the one chosen, yet the request is
  // dropped: one disabled channel among the first three is enough. Index 14 is the first past the
  // table, which runs from 0 to 13.
  const Case cases[] = {
      {"a first-three channel is disabled", [](AudioManager& m) { m.soundSource2->SetEnabled(false); }, 2, ""},
      {"an index past the table", [](AudioManager&) {}, 14, "There is no sound effect 14"},
      {"a negative index", [](AudioManager&) {}, -1, "There is no sound effect -1"},
  };
  for (const Case& c : cases) {
    Frames(60);
    c.prepare(am);
    const std::size_t from = audio.records().size();
    // Cleared so that a message from an earlier case cannot satisfy this one.
    logged.clear();
    am.PlayAudioClip(c.index);
    EXPECT_TRUE(EffectRecords(from, A::Play).empty()) << c.name;
    EXPECT_TRUE(!*c.logged || Logged(c.logged)) << c.name;
    // Undoes the first case, so that the index cases are dropped for their index alone.
    am.soundSource2->SetEnabled(true);
  }
}

TEST(EffectsBeforeStartUp, AreDroppedButTheClickAndFootstepsPlay) {
  eng::RecordingAudio audio;
  eng::Engine engine;
  AudioManager& am = engine.scene.Create<AudioManager>(nullptr, "AudioManager", &audio, engine.random);
  // All 14 slots can share one clip here, because the plays below are counted by channel and not
  // by clip.
  am.audioClips.assign(14, audio.AddClip("effect", 0.3f));
  am.buttonsSource->SetClip(audio.AddClip("click", 0.1f));
  engine.scene.FinishLoading();
  am.PlayAudioClip(2);
  am.PlayTileSwipeSound();
  am.PlayButtonSound();
  am.PlayBunnySound(false);
  std::map<std::string, int> plays;
  // The comparison adds 1 for a play and 0 for any other action, but the lookup creates an entry
  // either way. A channel with any record at all thus appears in the map, and the check also
  // proves that the effect and music channels were left untouched.
  for (const eng::AudioRecord& r : audio.records()) plays[r.channel] += r.action == eng::AudioRecord::Action::Play;
  EXPECT_EQ(plays, (std::map<std::string, int>{{"bunnySoundSource", 1}, {"buttonsSource", 1}}));
}

}  // namespace
