// The OpenAL audio backend on its silent mix (there is no sound card on a build machine):
// clip loading and its failures, and the play, stop, loop, pitch, mute and enable state of
// channels as the game's clock moves the mix on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/openal/OpenALAudio.h"
#include "tests/sound/wav_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A temporary folder with clip files, and the log lines written while the test runs.
class OpenALAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("openal-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    listener_ = eng::AddLogListener([this](const std::string& m, const std::string&) { log_.push_back(m); });
  }
  void TearDown() override {
    eng::RemoveLogListener(listener_);
    std::filesystem::remove_all(dir_);
  }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // A half-second clip.
  std::string HalfSecond() { return Write("half.wav", soundtest::SilentWav(8000, 4000)); }

  // Advances the mix by whole frames of the headless clock.
  static void Advance(eng::Audio& audio, float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) audio.Update(kFrame);
  }

  bool Logged(const std::string& part) const {
    for (const std::string& m : log_) {
      if (m.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path dir_;
  std::vector<std::string> log_;
  int listener_ = 0;
};

TEST_F(OpenALAudioTest, SilentMixSaysOnceThatSoundIsOff) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  EXPECT_TRUE(audio.mixing());
  EXPECT_FALSE(audio.audible());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("Sound is off"), std::string::npos) << log_[0];
}

TEST_F(OpenALAudioTest, DefaultDeviceOrItsFallbackStillPlays) {
  // On a machine without a sound card this is the fallback to the silent mix; with one, the
  // real device. Either way one line says which, and a channel plays.
  eng::OpenALAudio audio;
  EXPECT_TRUE(audio.mixing());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].rfind("Sound ", 0), 0u) << log_[0];
  const int clip = audio.LoadClip(HalfSecond());
  eng::AudioChannel& channel = audio.CreateChannel("effects");
  channel.SetClip(clip);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(OpenALAudioTest, LoadsClipsOnceAndKnowsTheirLength) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const std::string wav = HalfSecond();
  const int id = audio.LoadClip(wav);
  ASSERT_GE(id, 0);
  EXPECT_EQ(audio.LoadClip(wav), id);
  EXPECT_FLOAT_EQ(audio.ClipLength(id), 0.5f);
  const int song = audio.LoadClip(std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds/click.ogg");
  ASSERT_GE(song, 0);
  EXPECT_NE(song, id);
  EXPECT_GT(audio.ClipLength(song), 0.03f);
  EXPECT_EQ(audio.ClipLength(-1), 0.0f);
  EXPECT_EQ(audio.ClipLength(99), 0.0f);
}

TEST_F(OpenALAudioTest, MissingOrDamagedClipLogsItsFileAndGivesMinusOne) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  struct Case {
    const char* what;
    std::string path;
  };
  const Case cases[] = {
      {"missing", (dir_ / "nowhere.ogg").string()},
      {"damaged", Write("damaged.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3})},
      {"not a sound", Write("notes.wav", {'h', 'e', 'l', 'l', 'o'})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    EXPECT_EQ(audio.LoadClip(c.path), -1);
    EXPECT_TRUE(Logged(c.path));
  }
  // A channel given the failed clip stays silent instead of failing.
  eng::AudioChannel& channel = audio.CreateChannel("effects");
  channel.SetClip(-1);
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(OpenALAudioTest, NewChannelHasPlainSettings) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const eng::AudioChannel& channel = audio.CreateChannel("music");
  EXPECT_EQ(channel.clip(), -1);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.volume(), 1.0f);
  EXPECT_EQ(channel.pitch(), 1.0f);
  EXPECT_FALSE(channel.mute());
  EXPECT_FALSE(channel.loop());
  EXPECT_TRUE(channel.enabled());
}

TEST_F(OpenALAudioTest, ClipEndsAfterItsLengthDividedByPitch) {
  struct Case {
    float pitch;
    float stillPlayingAt;
    float stoppedBy;
  };
  const Case cases[] = {{1.0f, 0.45f, 0.55f}, {2.0f, 0.2f, 0.3f}, {0.5f, 0.9f, 1.1f}};
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const int clip = audio.LoadClip(HalfSecond());
  eng::AudioChannel& channel = audio.CreateChannel("effects");
  channel.SetClip(clip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    channel.SetPitch(c.pitch);
    EXPECT_EQ(channel.pitch(), c.pitch);
    channel.Play();
    Advance(audio, c.stillPlayingAt);
    EXPECT_TRUE(channel.IsPlaying());
    Advance(audio, c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(channel.IsPlaying());
  }
}

TEST_F(OpenALAudioTest, PlayRestartsFromTheBeginning) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  eng::AudioChannel& channel = audio.CreateChannel("effects");
  channel.SetClip(audio.LoadClip(HalfSecond()));
  channel.Play();
  Advance(audio, 0.4f);
  channel.Play();
  Advance(audio, 0.35f);  // 0.75 s since the first start: only a restart keeps it going
  EXPECT_TRUE(channel.IsPlaying());
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(OpenALAudioTest, LoopPlaysOnUntilLoopingIsTurnedOff) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  eng::AudioChannel& channel = audio.CreateChannel("footsteps");
  channel.SetClip(audio.LoadClip(HalfSecond()));
  channel.SetLoop(true);
  channel.Play();
  Advance(audio, 3.0f);
  EXPECT_TRUE(channel.IsPlaying());
  channel.SetLoop(false);
  EXPECT_FALSE(channel.loop());
  Advance(audio, 0.6f);  // the pass under way ends, and no new one begins
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(OpenALAudioTest, MutedChannelKeepsPlayingAndKeepsItsVolume) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  eng::AudioChannel& channel = audio.CreateChannel("music");
  channel.SetClip(audio.LoadClip(HalfSecond()));
  channel.SetVolume(0.65f);
  channel.SetMute(true);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_EQ(channel.volume(), 0.65f);
  Advance(audio, 0.3f);
  EXPECT_TRUE(channel.IsPlaying());
  channel.SetMute(false);
  EXPECT_FALSE(channel.mute());
  Advance(audio, 0.3f);
  EXPECT_FALSE(channel.IsPlaying());  // muting did not hold the clip back
}

TEST_F(OpenALAudioTest, VolumeStaysBetweenSilenceAndFull) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  eng::AudioChannel& channel = audio.CreateChannel("music");
  const float cases[][2] = {{0.75f, 0.75f}, {1.04f, 1.0f}, {-0.03f, 0.0f}};
  for (const auto& c : cases) {
    channel.SetVolume(c[0]);
    EXPECT_EQ(channel.volume(), c[1]) << c[0];
  }
}

TEST_F(OpenALAudioTest, DisabledChannelStopsAndPlaysNothingUntilEnabled) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  eng::AudioChannel& channel = audio.CreateChannel("effects");
  channel.SetClip(audio.LoadClip(HalfSecond()));
  channel.Play();
  channel.SetEnabled(false);
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
  channel.SetEnabled(true);
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(OpenALAudioTest, ChangingTheClipStopsTheOldOne) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const int half = audio.LoadClip(HalfSecond());
  const int quarter = audio.LoadClip(Write("quarter.wav", soundtest::SilentWav(8000, 2000)));
  eng::AudioChannel& channel = audio.CreateChannel("footsteps");
  channel.SetClip(half);
  channel.Play();
  channel.SetClip(quarter);
  EXPECT_EQ(channel.clip(), quarter);
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();
  Advance(audio, 0.35f);
  EXPECT_FALSE(channel.IsPlaying());  // the new, shorter clip played
  channel.SetClip(42);                // no such clip: the channel holds none
  EXPECT_EQ(channel.clip(), -1);
  channel.Play();
  EXPECT_FALSE(channel.IsPlaying());
}

}  // namespace

// The shipped songs are long enough to be streamed: they must play to their end, loop without
// a gap in the channel's state, and stop when asked.
TEST_F(OpenALAudioTest, StreamedSongPlaysToItsEndAndLoopsWhenAsked) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const int song = audio.LoadClip(std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds/song1.ogg");
  ASSERT_GE(song, 0);
  const float length = audio.ClipLength(song);
  EXPECT_NEAR(length, 41.74f, 0.05f);
  eng::AudioChannel& channel = audio.CreateChannel("music");
  channel.SetClip(song);
  channel.Play();
  Advance(audio, length - 0.5f);
  EXPECT_TRUE(channel.IsPlaying());
  Advance(audio, 1.0f);
  EXPECT_FALSE(channel.IsPlaying());

  channel.SetLoop(true);
  channel.Play();
  Advance(audio, length + 3.0f);
  EXPECT_TRUE(channel.IsPlaying());
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  Advance(audio, 0.5f);
  EXPECT_FALSE(channel.IsPlaying()) << "a stopped song does not pick up again";
}

// Short Ogg clips are decoded the first time a channel takes them, not when they are loaded.
TEST_F(OpenALAudioTest, ShortOggClipIsDecodedWhenFirstTakenAndPlaysItsLength) {
  eng::OpenALAudio audio(eng::OpenALAudio::Output::Silent);
  const int jingle = audio.LoadClip(std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds/jingle3.ogg");
  ASSERT_GE(jingle, 0);
  const float length = audio.ClipLength(jingle);
  EXPECT_NEAR(length, 2.55f, 0.05f);
  eng::AudioChannel& channel = audio.CreateChannel("effects");
  channel.SetClip(jingle);
  channel.Play();
  Advance(audio, length - 0.2f);
  EXPECT_TRUE(channel.IsPlaying());
  Advance(audio, 0.4f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_FALSE(Logged("could not be loaded"));
}
