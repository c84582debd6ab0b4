// [audiomgr][clips] Loading the clip list into the sound tables: the shipped list fills every
// slot, a damaged list or a missing file costs only its own clips, and a game without any
// audio output runs silently.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AudioFixture.h"
#include "engine/Files.h"

namespace {

// The folder comes from a compile-time definition, so the tests read the game's real clip list
// from the source tree.
const std::string kShipped = std::string(LILYPATH_SOURCE_DIR) + "/assets/sounds";

// A folder of its own for one test, removed afterwards.
struct TempFolder {
  // The folder is named after the running test, so this may only be constructed inside a test
  // body: outside one, current_test_info() is null.
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("lilypath-audiomgr-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that ended before its destructor leaves its files behind. They are cleared first so
    // that an old clips.txt cannot be picked up; removing a path that does not exist is no error.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "sounds");
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string sounds() const { return (path / "sounds").string(); }
  std::filesystem::path path;
};

using Clips = AudioFixture;

TEST_F(Clips, TheShippedListFillsEverySlot) {
  // The fixture has already filled both tables with made-up clips. Setting every slot to -1 makes
  // a later index of 0 or more prove that LoadClips filled it.
  am.audioClips.assign(14, -1);
  am.musicClips = {-1, -1};
  // 17 is 14 effects, 2 songs and the button click.
  EXPECT_EQ(am.LoadClips(kShipped), 17);
  for (std::size_t i = 0; i < am.audioClips.size(); ++i) EXPECT_GE(am.audioClips[i], 0) << "effect " << i;
  // A few slots whose sound the game relies on by index.
  const std::pair<int, const char*> slots[] = {
      {am.audioClips[0], "footsteps1"}, {am.audioClips[2], "crunch1"}, {am.audioClips[6], "pop"},
      {am.audioClips[7], "slide1"},     {am.audioClips[10], "jingle1"}, {am.audioClips[13], "thud"},
      {am.musicClips[0], "song1"},      {am.musicClips[1], "song2"},    {am.buttonsSource->clip(), "click"},
  };
  for (const auto& [clip, name] : slots) {
    // stem() drops the folder and the extension, so a path ending in /pop.ogg compares as "pop".
    EXPECT_EQ(std::filesystem::path(audio.ClipPath(clip)).stem(), name);
  }
  EXPECT_EQ(am.musicSource->clip(), am.musicClips[0]);
}

TEST_F(Clips, EveryDamagedLineOrFileCostsOnlyItsOwnClip) {
  TempFolder folder;
  std::filesystem::copy_file(kShipped + "/pop.ogg", folder.sounds() + "/pop.ogg");
  // This is a readable clip placed one level above the sounds folder. The line naming
  // ../outside.ogg is therefore refused for where it points, not because the file is absent.
  std::filesystem::copy_file(kShipped + "/pop.ogg", folder.path / "outside.ogg");
  ASSERT_TRUE(eng::files::WriteAllText(folder.sounds() + "/clips.txt",
                                       "# a damaged list\r\n"
                                       "audio 6 pop pop.ogg\r\n"
                                       "audio x pop pop.ogg\n"
                                       "audio 3 short\n"
                                       "audio 2 pop pop.ogg extra\n"
                                       "audio 99 pop pop.ogg\n"
                                       "audio 5 outside ../outside.ogg\n"
                                       "music 5 pop pop.ogg\n"
                                       "sparkle 0 pop pop.ogg\n"
                                       "audio 4 splash missing.ogg\n"));
  am.audioClips.assign(14, -1);
  EXPECT_EQ(am.LoadClips(folder.sounds()), 1);
  for (std::size_t i = 0; i < am.audioClips.size(); ++i) {
    EXPECT_EQ(am.audioClips[i] >= 0, i == 6) << "effect " << i;
  }
  for (const char* line : {"line 3:", "line 4:", "line 5:", "line 6:", "line 7:", "slot 5 in sound table \"music\"",
                           "sound table \"sparkle\"", "missing.ogg cannot be read"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }

  // The missing clip is silence, not a fault.
  Initialize();
  // Initialize() has to run before this, because effect requests made before start-up are dropped
  // and the check on effect 6 below would fail.
  am.PlayAudioClip(4);
  EXPECT_FALSE(am.soundSource1->IsPlaying());
  am.PlayAudioClip(6);
  EXPECT_TRUE(am.soundSource1->IsPlaying());
}

TEST_F(Clips, AMissingListLeavesTheGameSilent) {
  TempFolder folder;
  EXPECT_EQ(am.LoadClips(folder.sounds()), 0);
  EXPECT_TRUE(Logged("clips.txt cannot be read; the game stays silent."));
}

TEST(ClipsWithoutAudio, EveryOperationRunsSilently) {
  eng::Engine engine;
  AudioManager& am = engine.scene.Create<AudioManager>(nullptr, "AudioManager", nullptr, engine.random);
  engine.scene.FinishLoading();
  EXPECT_EQ(am.LoadClips(kShipped), 0);
  am.StartRoutine(am.InitializeSoundsAndMusic(), "InitializeSoundsAndMusic");
  // The 600 frames are ten seconds. Footsteps start at every multiple of 50, fast at 0, 100, 200
  // and slow at 50, 150, 250, and stop 25 frames later; the music switch is pressed once, at frame
  // 300.
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 50 == 0) {
      am.PlayTileSwipeSound();
      am.PlayButtonSound();
      am.PlayBunnySound(frame % 100 == 0);
    }
    if (frame % 50 == 25) am.StopBunnySound();
    if (frame == 300) am.SwitchMusic();
    engine.RunFrame(1.0f / 60.0f);
  }
  EXPECT_FALSE(am.musicSource->IsPlaying());
}

}  // namespace
