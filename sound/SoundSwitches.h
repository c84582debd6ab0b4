// The player's three sound switches, as the sound player obeys them. The flow keeps them with
// the stored settings and hands them to the sound player; the sound player never reads the
// preferences itself.
#pragma once

struct SoundSwitches {
  // Master switch: no music and no sound effects while it is off.
  bool allSounds = true;
  // Music plays only while this and allSounds are on.
  bool music = true;
  // Effects sound only while this and allSounds are on.
  bool sounds = true;
};
