// [audiomgr][switches] What the player's sound switches do: at start-up, when a switch button
// is pressed, and when the application loses and regains focus.
#include <gtest/gtest.h>

#include <string>

#include "AudioFixture.h"

namespace {

// The three switches, written as all/music/sounds.
struct Flags {
  bool allSounds, music, sounds;
  friend bool operator==(const Flags&, const Flags&) = default;
};

// Lets a failed check print the switches by name; it stays in the namespace of Flags so that
// GoogleTest finds it.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
  return out << "{all " << f.allSounds << ", music " << f.music << ", sounds " << f.sounds << "}";
}

// What the player hears: music, and whether effects, click and footsteps are muted.
struct Heard {
  bool music, effectsMuted;
  friend bool operator==(const Heard&, const Heard&) = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
  return out << "{music " << h.music << ", effects muted " << h.effectsMuted << "}";
}

class Switches : public AudioFixture {
 protected:
  // The switches are written before Initialize(), which applies them as they stand. The cases of a
  // test share one player, so each call starts it up again over the state the case before left.
  void StartWith(Flags f) {
    flow.allSounds = f.allSounds;
    flow.music = f.music;
    flow.sounds = f.sounds;
    Initialize();
    Frames(40);
  }
  Flags Now() const { return {flow.allSounds, flow.music, flow.sounds}; }

  // Checked after the fades have settled; the six non-music channels must agree.
  Heard Listen() {
    // The longest fade-in, to volume 1.0 in steps of 0.04, takes 25 frames, so 40 leave it
    // settled.
    Frames(40);
    const eng::AudioChannel& m = *am.musicSource;
    const bool muted = am.soundSource1->mute();
    for (const eng::AudioChannel* ch :
         {am.soundSource2, am.soundSource3, am.soundSource4, am.buttonsSource, am.bunnySoundSource}) {
      EXPECT_EQ(ch->mute(), muted) << "the effect, click and footstep channels go together";
    }
    // Music counts as heard only if all three hold. A song can go on playing while its channel is
    // muted, so IsPlaying() alone would not do.
    return {!m.mute() && m.IsPlaying() && m.volume() > 0, muted};
  }
};

constexpr Flags kAllOn{true, true, true};

TEST_F(Switches, StartUpAppliesTheStoredSwitches) {
  struct Case {
    Flags stored;
    Heard heard;
  };
  // The last two cases show the master switch winning: with it off nothing is heard, even when the
  // music and sounds switches are both on.
  const Case cases[] = {
      {kAllOn, {true, false}},
      {{true, false, true}, {false, false}},
      {{true, true, false}, {true, true}},
      {{false, true, true}, {false, true}},
      {{false, false, false}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored);
    StartWith(c.stored);
    EXPECT_EQ(Listen(), c.heard);
    EXPECT_EQ(Now(), c.stored) << "start-up changes no switch";
  }
}

TEST_F(Switches, ButtonsChangeTheSwitchesAndWhatIsHeard) {
  struct Case {
    Flags before;
    std::string presses;  // A all sounds, M music, S sounds
    Flags after;
    Heard heard;
  };
  // Switching off the last group that is on takes the master with it: M on {1,1,0} gives {0,0,0}.
  // With the master off, M or S turns it on together with its own group and leaves the other off:
  // M on {0,1,1} gives {1,1,0}. So MM from {1,1,0} passes through {0,0,0} and returns to {1,1,0}.
  const Case cases[] = {
      {kAllOn, "A", {false, true, true}, {false, true}},
      {{false, true, true}, "A", kAllOn, {true, false}},
      // Twice with music off: the master switch brings the music back, its own switch stays off.
      {{true, false, true}, "AA", {true, false, true}, {true, false}},
      {kAllOn, "M", {true, false, true}, {false, false}},
      {{true, false, true}, "M", kAllOn, {true, false}},
      {{true, true, false}, "M", {false, false, false}, {false, true}},
      {{false, true, true}, "M", {true, true, false}, {true, true}},
      {{true, true, false}, "MM", {true, true, false}, {true, true}},
      {kAllOn, "S", {true, true, false}, {true, true}},
      {{true, false, true}, "S", {false, false, false}, {false, true}},
      {{false, true, true}, "S", {true, false, true}, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " pressing " << c.presses);
    StartWith(c.before);
    for (char press : c.presses) {
      if (press == 'A') am.SwitchAllSounds();
      if (press == 'M') am.SwitchMusic();
      if (press == 'S') am.SwitchSounds();
      // Puts each press in a frame of its own.
      Frames(1);
    }
    EXPECT_EQ(Now(), c.after);
    EXPECT_EQ(Listen(), c.heard);
  }
}

TEST_F(Switches, FocusStopsAndRestartsWhatTheSwitchesAllow) {
  // Registered once, outside the loop; inside it, every case would add another listener and one
  // focus change would be handled several times.
  engine.AddFocusListener([this](bool hasFocus) { am.OnApplicationFocus(hasFocus); });
  struct Case {
    Flags flags;
    Heard away;
  };
  const Case cases[] = {
      {kAllOn, {false, true}},
      {{true, false, true}, {false, true}},
      {{true, true, false}, {false, true}},
      {{false, true, true}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags);
    StartWith(c.flags);
    // What was heard before is measured, not listed, so the check after the focus returns asks for
    // exactly that state again.
    const Heard before = Listen();
    const std::size_t from = audio.records().size();
    engine.SetFocus(false);
    if (!c.flags.allSounds) {
      // Compared straight after the call, before Listen() runs any frames, so that only what the
      // focus change itself did is counted.
      EXPECT_EQ(audio.records().size(), from) << "all sounds off: nothing is touched";
    }
    EXPECT_EQ(Listen(), c.away);
    engine.SetFocus(true);
    EXPECT_EQ(Listen(), before);
    EXPECT_EQ(Now(), c.flags) << "focus changes no switch";
  }
}

}  // namespace
