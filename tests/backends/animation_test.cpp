// [backends][animation] Clip playback by name, and particle bursts.
#include <gtest/gtest.h>

#include "TestArt.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteAnimator.h"

namespace eng {
namespace {

// The tests step time themselves by this 1/60 s, so what they expect doesn't depend on how fast
// the machine runs.
constexpr float kFrame = 1.0f / 60;

class AnimationTest : public ::testing::Test {
 protected:
  test::TestArt art;  // before the engine: animators keep pointers into the collection
  Engine engine;
  SpriteAnimator& bunny = engine.scene.Create<SpriteAnimator>(nullptr, "Bunny");

  void Frames(int n) {
    for (int i = 0; i < n; ++i) AdvanceAnimations(engine.scene, kFrame);
  }
};

TEST_F(AnimationTest, AClipPlayedAgainWhilePlayingGoesOnInsteadOfRestarting) {
  // The counts stay clear of the exact 0.1 s edges, where summed floats could fall on either side:
  // 7 game frames are 0.117 s, clip frame 1, and 13 are 0.217 s, clip frame 2. A restart at the
  // second Play would leave only 6 game frames, too few for clip frame 2.
  bunny.Play("Walk");  // 10 fps: a frame every 6 game frames
  Frames(7);
  ASSERT_EQ(bunny.frame(), 1);
  bunny.Play("Walk");
  EXPECT_EQ(bunny.frame(), 1);
  EXPECT_EQ(bunny.spriteId, test::kBlue);
  Frames(6);
  EXPECT_EQ(bunny.frame(), 2) << "the replayed clip kept its time";

  bunny.Play("Eat");
  EXPECT_EQ(bunny.frame(), 0) << "another clip starts from its first frame";
  EXPECT_EQ(bunny.spriteId, test::kBlue);
  EXPECT_TRUE(bunny.IsPlaying("Eat"));
  EXPECT_FALSE(bunny.IsPlaying("Walk"));
}

TEST_F(AnimationTest, ALoopWrapsAndAOneShotStopsOnItsLastFrame) {
  struct Case {
    const char* clip;
    int frames;
    int shownFrame;
    bool playing;
  };
  // Each clip has three frames at 10 fps: 0.3 s = 18 game frames for one pass.
  const Case cases[] = {
      {"Walk", 17, 2, true}, {"Walk", 19, 0, true}, {"Eat", 17, 2, true}, {"Eat", 19, 2, false}, {"Eat", 100, 2, false},
  };
  for (const Case& c : cases) {
    // Play lets a running clip go on, so without Stop the second Walk row would start 17 game
    // frames in, where the first row left it.
    bunny.Stop();
    bunny.Play(c.clip);
    Frames(c.frames);
    EXPECT_EQ(bunny.frame(), c.shownFrame) << c.clip << " after " << c.frames;
    EXPECT_EQ(bunny.IsPlaying(), c.playing) << c.clip << " after " << c.frames;
  }
  // The last row left Eat finished on frame 2; a clip that has ended doesn't count as playing, so
  // Play starts it over.
  bunny.Play("Eat");
  EXPECT_EQ(bunny.frame(), 0) << "a finished one-shot plays again from the start";
}

TEST_F(AnimationTest, StopAndSetFrameGiveAStillPose) {
  bunny.Play("Walk");
  bunny.Stop();
  bunny.SetFrame(1);
  // Half a second is five clip frames at 10 fps, enough to move a clip that still ran away from
  // frame 1.
  Frames(30);
  EXPECT_FALSE(bunny.IsPlaying());
  EXPECT_EQ(bunny.frame(), 1);
  EXPECT_EQ(bunny.spriteId, test::kBlue);
  bunny.SetFrame(7);
  EXPECT_EQ(bunny.frame(), 1) << "an index outside the clip changes nothing";
}

TEST_F(AnimationTest, AnUnknownClipIsLoggedAndChangesNothing) {
  bunny.Play("Walk");
  std::vector<std::string> logged;
  const int l = AddLogListener([&](const std::string& m, const std::string&) { logged.push_back(m); });
  bunny.Play("Fly");
  bunny.Play("Fly");
  // Removed before the first ASSERT, which leaves the test when it fails: a listener left behind
  // would write into a vector that is gone.
  RemoveLogListener(l);
  EXPECT_TRUE(bunny.IsPlaying("Walk"));
  ASSERT_EQ(logged.size(), 1u) << "logged once, not every frame";
  EXPECT_NE(logged[0].find("Fly"), std::string::npos);
}

TEST_F(AnimationTest, AnInactiveAnimatorDoesNotAdvance) {
  bunny.Play("Walk");
  bunny.SetActive(false);
  // Ten game frames are 0.167 s, which would bring an active animator to clip frame 1.
  Frames(10);
  EXPECT_EQ(bunny.frame(), 0);
}

TEST_F(AnimationTest, ParticlesFlyOutFadeAndAllDieWithinTheirLifetime) {
  ParticleBurst& burst = engine.scene.Create<ParticleBurst>(nullptr, "Burst", 8);
  burst.spriteId = test::kRed;
  burst.Emit(5);
  ASSERT_EQ(burst.particles().size(), 5u);
  for (int i = 0; i < 10; ++i) AdvanceParticles(engine.scene, kFrame);
  for (const ParticleBurst::Particle& p : burst.particles()) EXPECT_GT(p.position.Length(), 0.1f);
  // Five live particles and ten new ones would make 15, but the burst was created with room for 8.
  burst.Emit(10);
  EXPECT_EQ(burst.particles().size(), 8u) << "a full burst reuses its oldest particles";
  // The cast drops a part frame and summed floats may fall just short, hence two frames more: a
  // lifetime of 0.5 s would give 30 + 2 = 32. The count starts after the second Emit, so it covers
  // the youngest particles too.
  const int lifeFrames = static_cast<int>(burst.lifetime / kFrame) + 2;
  for (int i = 0; i < lifeFrames; ++i) AdvanceParticles(engine.scene, kFrame);
  EXPECT_TRUE(burst.particles().empty());
}

}  // namespace
}  // namespace eng
