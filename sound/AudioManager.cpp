// The sound player's routines and operations. The music loop is one routine for the whole
// run: stopping music parks it where it stands (it keeps waiting, doing nothing) and starting
// music lets it go on from there, so a song's play count survives a pause.
#include "sound/AudioManager.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "sound/SoundSwitches.h"
#include "sound/SilentChannel.h"
#include "sound/SoundClipList.h"

namespace {

// Volume steps of the fades, per frame, and the level under which a fade-out counts as done.
constexpr float kFadeStep = 0.04f;
constexpr float kFadeOutFloor = 0.05f;
// The slide sounds play a little softer than every other effect.
constexpr int kFirstSlideClip = 7;
constexpr int kLastSlideClip = 9;
constexpr float kSlideVolume = 0.75f;
// Effect indices of the fixed effects.
constexpr int kTileCreationClip = 6;
constexpr int kTileThudClip = 13;
constexpr int kFirstSplashClip = 4;  // 4 or 5
constexpr int kFirstFootstepClip = 0;  // 0 or 1
// Footstep pitch band: [base + 0.3 c, base + 0.3 c + 0.2] for footstep clip c.
constexpr float kFastPitchBase = 0.9f;
constexpr float kSlowPitchBase = 0.7f;
constexpr float kPitchPerClip = 0.3f;
constexpr float kPitchBand = 0.2f;

}  // namespace

const AudioManager::Song AudioManager::kSongs[2] = {
    {0, 3, 0.6f, 0.65f},  // the first song: three plays, a little quieter
    {1, 4, 0.95f, 1.0f},  // the second song: four plays at full volume
};

AudioManager::AudioManager(eng::Audio* audio, eng::Random& random) : audio_(audio), random_(random) {
  musicSource = MakeChannel("musicSource");
  soundSource1 = MakeChannel("soundSource1");
  soundSource2 = MakeChannel("soundSource2");
  soundSource3 = MakeChannel("soundSource3");
  soundSource4 = MakeChannel("soundSource4");
  bunnySoundSource = MakeChannel("bunnySoundSource");
  buttonsSource = MakeChannel("buttonsSource");
}

AudioManager::~AudioManager() = default;

eng::AudioChannel* AudioManager::MakeChannel(const std::string& name) {
  if (audio_) return &audio_->CreateChannel(name);
  silentChannels_.push_back(std::make_unique<SilentChannel>());
  return silentChannels_.back().get();
}

// --- clips ---------------------------------------------------------------------------------

int* AudioManager::ClipSlot(const std::string& table, int index) {
  if (index < 0) return nullptr;
  const auto slot = static_cast<std::size_t>(index);
  if (table == "audio") {
    if (slot >= audioClips.size()) audioClips.resize(slot + 1, -1);
    return &audioClips[slot];
  }
  if (table == "music") return slot < musicClips.size() ? &musicClips[slot] : nullptr;
  if (table == "button") return slot == 0 ? &buttonClip_ : nullptr;
  return nullptr;
}

int AudioManager::LoadClips(const std::string& soundsFolder) {
  const std::string listPath = soundsFolder + "/clips.txt";
  const auto text = eng::files::ReadAllText(listPath);
  if (!text) {
    eng::Log("Sound clip list " + listPath + " cannot be read; the game stays silent.");
    return 0;
  }
  const SoundClipList list = ParseSoundClipList(*text);
  for (const std::string& problem : list.problems) eng::Log(problem + "; that clip stays silent.");
  if (!audio_) {
    eng::Log("There is no audio output; the game stays silent.");
    return 0;
  }
  int loadedClips = 0;
  for (const SoundClipEntry& entry : list.entries) {
    int* slot = ClipSlot(entry.table, entry.index);
    if (!slot) {
      eng::Log("Sound clip list: there is no slot " + std::to_string(entry.index) + " in sound table \"" +
               entry.table + "\" for " + entry.file + ".");
      continue;
    }
    // LoadClip logs a file it cannot read and gives -1: that slot stays silent.
    *slot = audio_->LoadClip(soundsFolder + "/" + entry.file);
    loadedClips += *slot >= 0;
  }
  // The music channel starts out on the first song, and the click channel holds the click.
  musicSource->SetClip(musicClips[0]);
  buttonsSource->SetClip(buttonClip_);
  return loadedClips;
}

int AudioManager::EffectClip(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < audioClips.size() ? audioClips[static_cast<std::size_t>(index)]
                                                                           : -1;
}

// --- music ---------------------------------------------------------------------------------

eng::Routine AudioManager::InitializeSoundsAndMusic() {
  musicCounter = 0;
  playingMusicCoroutine = PlayMusic();
  loaded = true;
  StartOrStopMusic(allSounds() && music());
  StartOrStopSounds(allSounds() && sounds());
  eng::Log("Audio set to loaded values.");
  co_await eng::NextFrame{};
}

void AudioManager::StartOrStopMusic(bool startOrStop) {
  if (!loaded) return;
  musicSource->SetVolume(0);
  if (startOrStop) {
    musicSource->SetMute(false);
    musicLoopPaused_ = false;
    if (!musicLoop_.IsRunning()) {
      // The first start, or the loop was lost with a deactivation of this object.
      if (!playingMusicCoroutine) playingMusicCoroutine = PlayMusic();
      musicLoop_ = StartRoutine(std::move(playingMusicCoroutine), "PlayMusic");
    }
  } else {
    musicSource->SetMute(true);
    musicLoopPaused_ = true;
    musicSource->Stop();
  }
  firstOrSecond = random_.Value() > 0.5f;
  // When stopping, the chosen song then plays muted, once.
  StartSongChange();
}

void AudioManager::StartSongChange() {
  if (songChange_.IsRunning()) StopRoutine(songChange_);
  songChange_ = StartRoutine(ChangePlayingSong(), "ChangePlayingSong");
}

eng::Routine AudioManager::PlayMusic() {
  if (!loaded) co_return;
  musicSource->SetLoop(false);
  maxMusicCounter = kSongs[firstOrSecond ? 1 : 0].plays;
  // Set after a song change that got its song going: that play is the first one counted,
  // rather than starting the song over once its fade-in is done.
  bool songUnderWay = false;
  for (;;) {
    while (musicCounter < maxMusicCounter) {
      if (!songUnderWay) musicSource->Play();
      songUnderWay = false;
      // A clip that does not start at all counts as played at once.
      while (musicSource->IsPlaying()) {
        do co_await eng::EndOfFrame{};
        while (musicLoopPaused_);
      }
      ++musicCounter;
    }
    StartSongChange();
    // Waits for whichever song change runs last (music switched on meanwhile starts its own),
    // and always at least one frame, so a change that cannot run never spins this loop.
    do co_await eng::EndOfFrame{};
    while (SongChanging() || musicLoopPaused_);
    musicSource->SetLoop(false);
    songUnderWay = musicSource->IsPlaying();
  }
}

eng::Routine AudioManager::ChangePlayingSong() {
  if (!loaded) co_return;
  while (musicSource->volume() > kFadeOutFloor) {
    musicSource->SetVolume(musicSource->volume() - kFadeStep);
    co_await eng::NextFrame{};
  }
  musicSource->SetVolume(0);
  const Song& next = kSongs[firstOrSecond ? 0 : 1];
  firstOrSecond = !firstOrSecond;
  musicCounter = 0;
  maxMusicCounter = next.plays;
  musicSource->Stop();
  musicSource->SetClip(musicClips[static_cast<std::size_t>(next.clip)]);
  musicSource->Play();
  while (musicSource->volume() < next.fadeInThreshold) {
    musicSource->SetVolume(musicSource->volume() + kFadeStep);
    co_await eng::NextFrame{};
  }
  musicSource->SetVolume(next.volume);
  co_await eng::NextFrame{};
}

// --- effects -------------------------------------------------------------------------------

void AudioManager::StartOrStopSounds(bool startOrStop) {
  if (!loaded) return;
  for (eng::AudioChannel* channel :
       {soundSource1, soundSource2, soundSource3, soundSource4, buttonsSource, bunnySoundSource}) {
    channel->SetMute(!startOrStop);
  }
}

void AudioManager::PlayAudioClip(int idOfClip) {
  if (!loaded) return;
  const std::array<eng::AudioChannel*, 3> firstThree{soundSource1, soundSource2, soundSource3};
  for (const eng::AudioChannel* channel : firstThree) {
    if (!channel->enabled()) return;
  }
  if (idOfClip < 0 || static_cast<std::size_t>(idOfClip) >= audioClips.size()) {
    // A call with an index the table does not have is a fault of the caller; it stays silent.
    eng::Log("There is no sound effect " + std::to_string(idOfClip) + "; nothing played.");
    return;
  }
  eng::AudioChannel* channel = nullptr;
  for (eng::AudioChannel* candidate : firstThree) {
    if (!candidate->IsPlaying()) {
      channel = candidate;
      break;
    }
  }
  if (!channel && !soundSource4->IsPlaying()) channel = soundSource4;
  if (!channel) {
    // Every channel is busy: the newest effect cuts off the one on the first channel.
    soundSource1->Stop();
    channel = soundSource1;
  }
  const bool slide = idOfClip >= kFirstSlideClip && idOfClip <= kLastSlideClip;
  channel->SetClip(EffectClip(idOfClip));
  channel->SetVolume(slide ? kSlideVolume : 1.0f);
  channel->Play();
}

void AudioManager::PlayButtonSound() { buttonsSource->Play(); }

void AudioManager::PlayTileCreationSound() { PlayAudioClip(kTileCreationClip); }

void AudioManager::StopBoardEffects() {
  for (eng::AudioChannel* channel : {soundSource1, soundSource2, soundSource3})
    if (channel && channel->IsPlaying()) channel->Stop();
}

void AudioManager::PlayTileSwipeSound() { PlayAudioClip(random_.Range(kFirstSlideClip, kLastSlideClip + 1)); }

void AudioManager::PlayFailSound(bool waterOrTile) {
  PlayAudioClip(waterOrTile ? random_.Range(kFirstSplashClip, kFirstSplashClip + 2) : kTileThudClip);
}

// --- footsteps -----------------------------------------------------------------------------

void AudioManager::PlayBunnySound(bool fastOrSlow) {
  fastSlowBunnyWalk = fastOrSlow;
  bunnySoundSource->SetLoop(true);
  bunnyIsWalking = true;
  // One footstep routine at a time: an earlier one left running would go on setting the
  // pitch of its own clip's band over the clip this one chooses.
  StopRoutine("BunnyWalking");
  StartRoutine(BunnyWalking(), "BunnyWalking");
}

eng::Routine AudioManager::BunnyWalking() {
  const int c = random_.Range(0, 2);
  bunnySoundSource->SetClip(EffectClip(kFirstFootstepClip + c));
  bunnySoundSource->Play();
  while (bunnyIsWalking) {
    const float low = (fastSlowBunnyWalk ? kFastPitchBase : kSlowPitchBase) + kPitchPerClip * static_cast<float>(c);
    bunnySoundSource->SetPitch(random_.Range(low, low + kPitchBand));
    co_await eng::EndOfFrame{};
  }
  co_await eng::NextFrame{};
}

void AudioManager::StopBunnySound() {
  bunnySoundSource->SetLoop(false);
  bunnySoundSource->Stop();
  bunnyIsWalking = false;
}

// --- switches and focus --------------------------------------------------------------------

bool AudioManager::allSounds() const { return !switches || switches->allSounds; }
bool AudioManager::music() const { return !switches || switches->music; }
bool AudioManager::sounds() const { return !switches || switches->sounds; }

void AudioManager::Switch(bool SoundSwitches::*own, bool SoundSwitches::*other,
                          void (AudioManager::*apply)(bool)) {
  if (!switches) return;
  SoundSwitches& s = *switches;
  if (!s.allSounds) {
    // From all off, the pressed switch alone comes on.
    s.*own = true;
    (this->*apply)(true);
    s.allSounds = true;
    s.*other = false;
  } else if (s.*own) {
    s.*own = false;
    (this->*apply)(false);
    if (!(s.*other)) s.allSounds = false;
  } else {
    s.*own = true;
    (this->*apply)(true);
  }
}

void AudioManager::SwitchMusic() {
  Switch(&SoundSwitches::music, &SoundSwitches::sounds, &AudioManager::StartOrStopMusic);
}

void AudioManager::SwitchSounds() {
  Switch(&SoundSwitches::sounds, &SoundSwitches::music, &AudioManager::StartOrStopSounds);
}

void AudioManager::SwitchAllSounds() {
  if (!switches) return;
  // Music and sounds keep their values; both come on (or go off) with the master switch.
  switches->allSounds = !switches->allSounds;
  StartOrStopMusic(switches->allSounds);
  StartOrStopSounds(switches->allSounds);
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
  if (!allSounds()) return;
  if (sounds()) StartOrStopSounds(hasFocus);
  if (music()) StartOrStopMusic(hasFocus);
}
