// [interruptsweep] Every player action (restart, hint, undo, pause, back, faster, focus loss, a
// level change) injected at every frame of four plays — a won classic level, a yummy level, a
// moving level solved during its countdown and one played while the runner walks after it —
// each followed long enough for any sequence it broke to show; the invariants of the play
// fixture are checked after every frame.
#include <cstdio>
#include <sstream>

#include "PlayFixture.h"
#include "board/GameManager.h"
#include "engine/Button.h"
#include "flow/GameFlowManager.h"
#include "runner/Bunny.h"
#include "scene/InterfaceScene.h"
#include "ui/HoldButton.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

struct Play {
  const char* name;
  int mode;
  // The player lets the countdown run out and moves tiles while the runner walks.
  bool afterCountdown = false;
};
constexpr Play kPlays[] = {
    {"classic", kClassic}, {"yummy", kYummy}, {"moving", kMoving}, {"walking", kMoving, true}};
const char* const kActions[] = {"restart", "hint", "undo", "pause", "back", "faster", "focus", "level"};
// Frames a play is followed after the action: the longest sequence (a won walk, its panel).
constexpr int kAfter = 300;

struct SweepCase {
  Play play;
  const char* action;
};

std::vector<SweepCase> Cases() {
  std::vector<SweepCase> out;
  for (const Play& p : kPlays)
    for (const char* a : kActions) out.push_back({p, a});
  return out;
}

class SweepTest : public PlayFixture, public ::testing::WithParamInterface<SweepCase> {
 protected:
  int LevelOf(int mode) const { return mode == kMoving ? 2 : LevelWithMoves(mode, 2); }

  // The play as a player makes it, recorded once: the solution's slides, then the level's end.
  int RecordPlay(const Play& p) {
    const int mode = p.mode;
    EXPECT_TRUE(OpenLevel(mode, LevelOf(mode)));
    recording = true;
    recordFrom = backend.frame();
    if (p.afterCountdown) {
      EXPECT_TRUE(StepUntil([&] { return scene.runner.bunny->moving; }, 600));
    }
    for (const auto& [id, side] : Solution()) Swipe(id, side);
    StepUntil([&] { return UIManager::Shown(UIM->gameWon); }, 900);
    recording = false;
    return backend.frame() - recordFrom;
  }

  // Starts the action; the ones that last (a pause, a held button, the focus away) end by
  // themselves some frames later through `pending`.
  void Inject(const std::string& action, std::function<void()>& pending, int& pendingIn) {
    const eng::Button* button = action == "restart" ? UIM->restartGameBtn
                                : action == "hint"  ? UIM->hintsGameBtn
                                : action == "undo"  ? UIM->stepBackBtn
                                : action == "pause" ? scene.flow.pauseButton
                                                    : nullptr;
    if (button) {
      Down(Centre(button), 1);
      pending = [this, button] { Up(Centre(button), 1); };
      pendingIn = 1;
      if (action == "pause")
        pending = [this, button] {
          Up(Centre(button), 1);
          resume_ = 40;
        };
    } else if (action == "back") {
      backend.Back();
    } else if (action == "faster") {
      const eng::Button* area = scene.flow.ui.faster->area;
      Down(Centre(area), 1);
      pending = [this, area] { Up(Centre(area), 1); };
      pendingIn = 20;
    } else if (action == "focus") {
      backend.Focus(false);
      pending = [this] { backend.Focus(true); };
      pendingIn = 10;
    } else if (action == "level") {
      GFM->LoadNextLevel();
    }
  }

  int resume_ = 0;
};

TEST_P(SweepTest, NoInvariantBreaksWhateverFrameTheActionComesAt) {
  const SweepCase& c = GetParam();
  StartGame();
  const int length = RecordPlay(c.play);
  const std::vector<Touch> play = recorded;
  ASSERT_GT(length, 0);
  violations.clear();
  int runs = 0;
  for (int at = 0; at <= length; ++at) {
    ASSERT_TRUE(OpenLevel(c.play.mode, LevelOf(c.play.mode))) << "frame " << at;
    std::function<void()> pending;
    int pendingIn = -1;
    context = std::string(c.action) + " at play frame " + std::to_string(at) + ", ";
    resume_ = 0;
    for (int f = 0; f <= length + kAfter; ++f) {
      Feed(play, f);
      if (f == at) Inject(c.action, pending, pendingIn);
      if (pendingIn == 0 && pending) pending();
      --pendingIn;
      if (resume_ > 0 && --resume_ == 0) {
        Down(Centre(scene.flow.resumeButton), 1);
        Step();
        Up(Centre(scene.flow.resumeButton), 1);
      }
      Step();
    }
    // Nothing of this run is left for the next: any finger lifted, focus back, no pause.
    for (int finger : {0, 1}) backend.Up(0, 0, finger);
    backend.Focus(true);
    if (UIManager::Shown(UIM->pauseGame)) GFM->PauseGame(false);
    Step(2);
    ++runs;
  }
  const std::size_t bad = violations.size();
  std::printf("%s play, %s: %d runs (one per frame of a %d-frame play), %d frames checked, %zu violations\n",
              c.play.name, c.action, runs, length + 1, framesChecked, bad);
  RecordProperty("frames_checked", framesChecked);
  std::ostringstream first;
  for (std::size_t i = 0; i < std::min<std::size_t>(bad, 10); ++i) first << "\n  " << violations[i];
  EXPECT_EQ(bad, 0u) << first.str();
}

INSTANTIATE_TEST_SUITE_P(Plays, SweepTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.play.name) + "_" + info.param.action;
});

}  // namespace
}  // namespace playtest
