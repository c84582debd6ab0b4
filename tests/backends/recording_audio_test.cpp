// [backends][audio] The headless audio recorder: requests are recorded with their frame, and a
// channel plays exactly as long as its clip lasts on the headless clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/headless/RecordingAudio.h"

namespace eng {
namespace {

using A = AudioRecord::Action;
// At this step a clip of 0.5 s lasts 30 updates.
constexpr float kFrame = 1.0f / 60;

// The recorder's clock moves only through Update, so n calls here put the next request n frames
// later.
void Frames(RecordingAudio& audio, int n) {
  for (int i = 0; i < n; ++i) audio.Update(kFrame);
}

TEST(RecordingAudio, RecordsEveryRequestWithItsFrameAndState) {
  RecordingAudio audio;
  const int click = audio.AddClip("click", 0.5f);
  AudioChannel& fx = audio.CreateChannel("effects");
  fx.SetClip(click);
  // SetClip came before any update and is recorded in frame 0; these three updates put the volume,
  // pitch and play requests in frame 3.
  Frames(audio, 3);
  fx.SetVolume(0.25f);
  fx.SetPitch(1.5f);
  fx.Play();
  Frames(audio, 1);
  fx.SetMute(true);
  fx.Stop();

  const std::vector<std::tuple<std::int64_t, A>> expected = {
      {0, A::SetClip}, {3, A::SetVolume}, {3, A::SetPitch}, {3, A::Play}, {4, A::SetMute}, {4, A::Stop}};
  // Stops the test on a wrong count, since the loop and the fixed indexes below would read past
  // the end of a shorter list.
  ASSERT_EQ(audio.records().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(audio.records()[i].frame, std::get<0>(expected[i])) << i;
    EXPECT_EQ(audio.records()[i].action, std::get<1>(expected[i])) << i;
    EXPECT_EQ(audio.records()[i].channel, "effects");
  }
  // A record keeps the channel's state as it was at its request: Play shows mute off although
  // SetMute(true) followed one frame later.
  const AudioRecord& play = audio.records()[3];
  EXPECT_EQ(play.clipPath, "click");
  EXPECT_FLOAT_EQ(play.volume, 0.25f);
  EXPECT_FLOAT_EQ(play.pitch, 1.5f);
  EXPECT_FALSE(play.mute);
  EXPECT_TRUE(audio.records()[4].mute);
}

TEST(RecordingAudio, PlaysForTheClipLengthAtItsPitchUnlessLoopedOrDisabled) {
  struct Case {
    const char* name;
    float pitch;
    bool loop, enabled;
    int framesPlaying;  // -1: still playing after many frames
  };
  const Case cases[] = {
      {"plain half second", 1, false, true, 30},
      {"double pitch halves it", 2, false, true, 15},
      {"looped never ends", 1, true, true, -1},
      {"disabled plays nothing", 1, false, false, 0},
  };
  for (const Case& c : cases) {
    RecordingAudio audio;
    AudioChannel& ch = audio.CreateChannel("music");
    ch.SetClip(audio.AddClip("song", 0.5f));
    ch.SetPitch(c.pitch);
    ch.SetLoop(c.loop);
    ch.SetEnabled(c.enabled);
    ch.Play();
    // Counts the updates until the channel falls silent: 0.5 s at pitch 2 lasts 0.25 s, or 15
    // frames. The limit of 600 frames, twenty times the clip, ends the looped case; a disabled
    // channel never enters the loop.
    int playing = 0;
    while (ch.IsPlaying() && playing < 600) {
      Frames(audio, 1);
      ++playing;
    }
    EXPECT_EQ(playing, c.framesPlaying < 0 ? 600 : c.framesPlaying) << c.name;
  }
}

TEST(RecordingAudio, StopAndDisableEndPlayingAndUnknownClipsNeverPlay) {
  RecordingAudio audio;
  AudioChannel& ch = audio.CreateChannel("fx");
  ch.Play();
  EXPECT_FALSE(ch.IsPlaying()) << "no clip set";
  ch.SetClip(audio.AddClip("a", 1));
  ch.Play();
  EXPECT_TRUE(ch.IsPlaying());
  ch.Stop();
  EXPECT_FALSE(ch.IsPlaying());
  // Started again so that disabling is tried on a playing channel, not on one Stop has already
  // silenced.
  ch.Play();
  ch.SetEnabled(false);
  EXPECT_FALSE(ch.IsPlaying());
  EXPECT_FLOAT_EQ(audio.ClipLength(99), 0);
}

TEST(RecordingAudio, ReadsTheLengthOfAWavFileAndRefusesAMissingOne) {
  // The process id keeps test runs going on side by side from removing each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lilypath_audio_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string wav = (dir / "beep.wav").string();
  // 0.25 s of 16-bit mono silence at 8000 Hz.
  const Uint32 samples = 2000, dataBytes = samples * 2;
  std::ofstream out(wav, std::ios::binary);
  auto u32 = [&](Uint32 v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](Uint16 v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus 4000 of samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // The 16-byte format chunk: PCM, one channel, 8000 samples a second, 16000 bytes a second, 2
  // bytes a sample, 16 bits. The length follows as 4000 / 16000 = 0.25 s.
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (Uint32 i = 0; i < samples; ++i) u16(0);
  // Flushes the samples to disk before LoadClip opens the file.
  out.close();

  std::vector<std::string> logged;
  const int listener = AddLogListener([&](const std::string& m, const std::string&) { logged.push_back(m); });
  RecordingAudio audio;
  const int beep = audio.LoadClip(wav);
  const int missing = audio.LoadClip((dir / "nothing.ogg").string());
  // Done before the assertions: a failing ASSERT returns at once and would leave a listener
  // pointing at the destroyed list.
  RemoveLogListener(listener);
  std::filesystem::remove_all(dir);

  ASSERT_GE(beep, 0);
  EXPECT_NEAR(audio.ClipLength(beep), 0.25f, 1e-4f);
  EXPECT_EQ(missing, -1);
  // One message in all means the good file logged nothing.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("nothing.ogg"), std::string::npos);
}

}  // namespace
}  // namespace eng
