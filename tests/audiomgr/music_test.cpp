// [audiomgr][music] The song rotation: which song comes up, how it fades in and out, how often
// each plays, and what switching music off and on does to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AudioFixture.h"

namespace {

using A = eng::AudioRecord::Action;
constexpr float kStep = 0.04f;
constexpr float kTolerance = 1e-4f;

class Music : public AudioFixture {
 protected:
  // The volume a song keeps once faded in, and how often it plays before the change.
  float FinalVolume(int clip) const { return clip == song1 ? 0.65f : 1.0f; }
  int Plays(int clip) const { return clip == song1 ? 3 : 4; }

  // Music fades: from one frame to the next the volume moves by one step of 0.04, or snaps
  // by at most 0.05 (to the final volume, or to silence before the next song).
  static void ExpectNoJumps(const std::vector<MusicFrame>& frames, float before) {
    for (const MusicFrame& f : frames) {
      ASSERT_LE(std::abs(f.volume - before), 0.05f + kTolerance) << "from " << before << " to " << f.volume;
      before = f.volume;
    }
  }

  // Checks a fade-in that began at `start` (the volume right after the call that began it):
  // +0.04 a frame up to the final volume of the song it plays, which it then keeps.
  void ExpectFadeIn(float start, const std::vector<MusicFrame>& frames) const {
    ASSERT_FALSE(frames.empty());
    const float target = FinalVolume(frames.front().clip);
    EXPECT_NEAR(start, kStep, kTolerance);
    float before = start;
    bool reached = false;
    for (const MusicFrame& f : frames) {
      if (reached) {
        EXPECT_FLOAT_EQ(f.volume, target);
        continue;
      }
      reached = f.volume == target;
      if (reached) {
        EXPECT_LE(f.volume - before, 0.05f + kTolerance);
      } else {
        EXPECT_NEAR(f.volume - before, kStep, kTolerance) << "fading in to " << target;
      }
      before = f.volume;
    }
    EXPECT_TRUE(reached) << "never reached " << target;
    EXPECT_FALSE(frames.back().mute);
    EXPECT_TRUE(frames.back().playing);
  }

  // One song's turn: the clip set by a song change and the plays started before the next one.
  struct Turn {
    int clip;
    int plays;
  };
  std::vector<Turn> Turns(std::size_t fromRecord) const {
    std::vector<Turn> turns;
    for (const eng::AudioRecord& r : RecordsOf("musicSource", fromRecord)) {
      if (r.action == A::SetClip) turns.push_back({r.clip, 0});
      if (r.action == A::Play && !turns.empty()) ++turns.back().plays;
    }
    return turns;
  }
};

TEST_F(Music, StartUpFadesARandomSongInFromSilence) {
  std::set<int> songsSeen;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Initialize(seed);
    const float start = am.musicSource->volume();
    const std::vector<MusicFrame> frames = MusicFrames(40);
    ExpectFadeIn(start, frames);
    songsSeen.insert(frames.back().clip);
    // The next seed starts from a fresh change with the music cut to silence.
    am.StartOrStopMusic(false);
  }
  EXPECT_EQ(songsSeen, (std::set<int>{song1, song2})) << "the first song is a random choice";
  EXPECT_TRUE(Logged("Audio set to loaded values."));
}

TEST_F(Music, SongsTakeTurnsThreeAndFourPlaysWithFadesBetween) {
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    const std::size_t from = audio.records().size();
    Initialize(seed);
    const std::vector<MusicFrame> frames = MusicFrames(900);
    const std::vector<Turn> turns = Turns(from);
    ASSERT_GE(turns.size(), 3u);
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
      EXPECT_NE(turns[i].clip, turns[i + 1].clip) << "turn " << i;
      EXPECT_EQ(turns[i].plays, Plays(turns[i].clip)) << "turn " << i;
    }
    ExpectNoJumps(frames, kStep);

    // Each turn peaks at its song's volume, and the one before it faded out to 0.05 or less
    // before the new song started.
    float peak = 0, low = 1;
    int clip = frames.front().clip;
    for (const MusicFrame& f : frames) {
      if (f.clip != clip) {
        EXPECT_FLOAT_EQ(peak, FinalVolume(clip));
        EXPECT_LE(low, 0.05f + kTolerance) << "the song before was not faded out";
        clip = f.clip;
        peak = 0;
      }
      peak = std::max(peak, f.volume);
      low = f.volume;
    }
    am.StartOrStopMusic(false);
  }
}

TEST_F(Music, OffAndOnPausesTheLoopThenFadesInANewSongOnce) {
  // Frames between switching off and on again: the same frame, during the muted song change,
  // and after the muted song has played out.
  for (int gap : {0, 5, 120}) {
    SCOPED_TRACE(gap);
    Initialize(static_cast<std::uint64_t>(gap) + 7);
    Frames(80);

    const std::size_t offAt = audio.records().size();
    am.StartOrStopMusic(false);
    EXPECT_TRUE(am.musicSource->mute());
    Frames(gap);
    const std::vector<Turn> muted = Turns(offAt);
    ASSERT_EQ(muted.size(), 1u);
    EXPECT_LE(muted[0].plays, 1) << "while off, the chosen song plays once at most";

    const std::size_t onAt = audio.records().size();
    am.StartOrStopMusic(true);
    const float start = am.musicSource->volume();
    const std::vector<MusicFrame> frames = MusicFrames(400);
    EXPECT_FALSE(am.musicSource->mute());
    ExpectNoJumps(frames, start);
    ExpectFadeIn(start, std::vector<MusicFrame>(frames.begin(), frames.begin() + 30));

    // The song change begins at once and its song gets its full count of plays.
    const std::vector<Turn> turns = Turns(onAt);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(turns[0].plays, Plays(turns[0].clip));
    am.StartOrStopMusic(false);
    Frames(1);
  }
}

TEST_F(Music, NothingHappensBeforeInitialization) {
  am.StartOrStopMusic(true);
  am.StartOrStopSounds(false);
  Frames(30);
  for (const eng::AudioRecord& r : audio.records()) {
    EXPECT_EQ(r.action, A::SetClip) << "only the scene's clip settings, found a request on " << r.channel;
  }
  EXPECT_EQ(am.routineCount(), 0);
}

}  // namespace
