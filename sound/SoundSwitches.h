// The player's three sound switches. The flow object holds them (and stores them as
// preferences); the sound player reads them and the switch buttons change them.
#pragma once

struct SoundSwitches {
  // Master switch: no music and no sound effects while it is off.
  bool allSounds = true;
  // Music switch; music plays only while this and allSounds are on.
  bool music = true;
  // Sound-effects switch; effects sound only while this and allSounds are on.
  bool sounds = true;
};
