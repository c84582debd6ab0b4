// The game's sound player: two songs that take turns with a fade between them, short effects
// by index on four effect channels, the button click, and the runner's looping footsteps
// whose pitch wanders every frame. Music and effects obey the player's sound switches.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Node.h"
#include "engine/Random.h"

class SilentChannel;
struct SoundSwitches;

class AudioManager : public eng::Node {
 public:
  // Makes the seven channels (none is made later). Without an audio facility the channels
  // are silent stand-ins and the game runs without sound.
  AudioManager(eng::Audio* audio, eng::Random& random);
  ~AudioManager() override;

  // The player's switches allSounds, music and sounds, which this obeys (set by the scene;
  // while they are unset every switch reads as on).
  SoundSwitches* switches = nullptr;
  // Plays the songs.
  eng::AudioChannel* musicSource = nullptr;
  // Effect channels.
  eng::AudioChannel* soundSource1 = nullptr;
  eng::AudioChannel* soundSource2 = nullptr;
  eng::AudioChannel* soundSource3 = nullptr;
  eng::AudioChannel* soundSource4 = nullptr;
  // The runner's footsteps.
  eng::AudioChannel* bunnySoundSource = nullptr;
  // The button click (its clip comes with the clip list).
  eng::AudioChannel* buttonsSource = nullptr;
  // [0] first song, [1] second song; -1 for a clip that is missing.
  std::array<int, 2> musicClips{-1, -1};
  // Effect clips by the index the game plays them with; -1 for a clip that is missing.
  std::vector<int> audioClips = std::vector<int>(14, -1);

  // Loads every clip of the folder's clips.txt into the tables above and gives the music and
  // button channels their clips. A missing or damaged list, line or file is a log line and
  // silence for what it would have held. Returns how many clips were loaded.
  int LoadClips(const std::string& soundsFolder);

  // Start-up's last step: makes the music loop and applies the sound switches (routine; the
  // caller waits for it).
  eng::Routine InitializeSoundsAndMusic();
  // Starts (true) or stops (false) the music rotation; nothing before initialization.
  void StartOrStopMusic(bool startOrStop);
  // Unmutes (true) or mutes (false) the effect, footstep and click channels; nothing before
  // initialization.
  void StartOrStopSounds(bool startOrStop);
  // The music loop: plays the current song its number of times, then changes songs (routine).
  eng::Routine PlayMusic();
  // Fades the current song out and the other one in (routine).
  eng::Routine ChangePlayingSong();

  // Plays effect clip `idOfClip` on a free effect channel (or cuts off the first one).
  void PlayAudioClip(int idOfClip);
  // The button click.
  void PlayButtonSound();
  // The tile-appearing pop (index 6).
  void PlayTileCreationSound();
  // One of the three slide sounds (7, 8 or 9).
  void PlayTileSwipeSound();
  // The effects of a board taken down (slides, splashes) stop with it; button clicks and
  // music go on.
  void StopBoardEffects();
  // The runner's failure: a splash (4 or 5) when waterOrTile, else the thud (13).
  void PlayFailSound(bool waterOrTile);
  // Starts the looping footsteps, the fast variant when fastOrSlow.
  void PlayBunnySound(bool fastOrSlow);
  // Picks a footstep clip and wanders its pitch every frame while the runner walks (routine).
  eng::Routine BunnyWalking();
  // Stops the footsteps.
  void StopBunnySound();

  // The three switch buttons (all sounds, music, sounds): each changes the switches as its
  // button does and starts or stops music and effects to match; the menu shows the new
  // states and stores the switches afterwards.
  void SwitchAllSounds();
  void SwitchMusic();
  void SwitchSounds();
  // The application loses (false) or gains (true) focus: music and effects that the switches
  // allow stop and start again with it.
  void OnApplicationFocus(bool hasFocus);

 private:
  // One of the two songs: its slot in musicClips, how often it plays before the change, the
  // volume at which its fade-in stops and the volume it then keeps.
  struct Song {
    int clip;
    int plays;
    float fadeInThreshold;
    float volume;
  };
  // [0] the first song, [1] the second.
  static const Song kSongs[2];

  // Starts a song change, ending one that is still under way first: two changes at once
  // would fade the same channel twice over and leave it at the wrong song's volume.
  void StartSongChange();
  // True while a song change runs.
  bool SongChanging() const { return songChange_.IsRunning(); }
  // One switch button: flips `own`; with all sounds off it turns them on and leaves only
  // `own` on; turning `own` off while `other` is off turns all sounds off. `apply` starts or
  // stops what `own` governs.
  void Switch(bool SoundSwitches::*own, bool SoundSwitches::*other, void (AudioManager::*apply)(bool));
  // The flow object's switches; all on while the scene has set none.
  bool allSounds() const;
  bool music() const;
  bool sounds() const;
  // A channel of the audio facility under that name, or a silent stand-in.
  eng::AudioChannel* MakeChannel(const std::string& name);
  // The effect clip at that index, or -1 (silence) past the end of the table.
  int EffectClip(int index) const;
  // The clip table slot a line of the clip list names, or null for an unknown one.
  int* ClipSlot(const std::string& table, int index);

  // The audio facility (null: none, the channels are silent stand-ins) and the game's
  // random source (song choice, slide and splash variants, footstep clip and pitch).
  eng::Audio* audio_;
  eng::Random& random_;
  // The stand-in channels, when there is no audio facility.
  std::vector<std::unique_ptr<SilentChannel>> silentChannels_;
  // The click, from the clip list's "button" table.
  int buttonClip_ = -1;

  // Which song is current: false the first, true the second (after a song change).
  bool firstOrSecond = false;
  // The runner walks fast.
  bool fastSlowBunnyWalk = false;
  // The footstep loop is on.
  bool bunnyIsWalking = false;
  // Plays of the current song so far, and before the change.
  int musicCounter = 0;
  int maxMusicCounter = 0;
  // The music loop, made by the initialization and started by the first music start.
  eng::Routine playingMusicCoroutine;
  // The music loop once started; stopping music pauses it where it stands.
  eng::RoutineHandle musicLoop_;
  bool musicLoopPaused_ = false;
  // The song change under way, if any.
  eng::RoutineHandle songChange_;
  // False until the initialization; music, switch and effect calls do nothing before.
  bool loaded = false;
};
