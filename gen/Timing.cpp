// A tick-by-tick run of a moving level: the runner on its own clock, the player on the hint.
#include "gen/Timing.h"

#include <algorithm>
#include <vector>

#include "gen/PlayBoard.h"

namespace levelgen {

namespace {

struct TimedSlide {
  HintStep step;
  int runnerAtLeast = 0;  // tiles the runner has walked in the hint before this slide
};

}  // namespace

TimedPlay PlayInTime(const Level& level, const Hint& hint, const TimingModel& model) {
  TimedPlay play;
  std::vector<TimedSlide> slides;
  int walked = 0;
  for (const HintStep& s : hint.steps) {
    if (s.id == kWaitId)
      walked += s.code;
    else
      slides.push_back({s, walked});
  }

  PlayBoard board(level);
  std::size_t nextSlide = 0;
  int busyUntil = 0;  // the player makes one slide at a time
  int applyAt = -1;   // when the slide in the player's hands lands
  int walkedNow = 0;  // tiles the runner has entered
  int progress = 0;   // ticks into the runner's current tile
  int ahead = -1;     // the tile the runner has taken as its next one
  std::vector<int> placedAt(static_cast<std::size_t>(board.Size() * board.Size()), -model.countdown);
  play.slack = model.countdown;
  const int deadline = model.countdown + model.perTile * (2 + board.Size() * board.Size());
  for (int t = 0; t <= deadline; ++t) {
    if (applyAt < 0 && nextSlide < slides.size() && t >= busyUntil && walkedNow >= slides[nextSlide].runnerAtLeast) {
      const HintStep& s = slides[nextSlide].step;
      if (board.CanSlide(s.id, s.code) == PlayBoard::Refusal::Ok && board.CellOf(s.id) != ahead)
        applyAt = t + model.perMove;
    }
    if (applyAt == t) {
      const HintStep& s = slides[nextSlide].step;
      if (board.CellOf(s.id) == ahead || board.Slide(s.id, s.code) != PlayBoard::Refusal::Ok) {
        play.why = "the runner reached a tile while it was being moved";
        return play;
      }
      ++nextSlide;
      busyUntil = t;
      applyAt = -1;
      placedAt[static_cast<std::size_t>(board.CellOf(s.id))] = t;
      if (board.Walk().reachesEnd) {
        play.won = true;
        play.finishTime = t;
        return play;
      }
    }
    if (t < model.countdown) continue;
    ++progress;
    if (progress == model.perTile - model.margin) {
      ahead = board.RunnerNext();
      if (ahead < 0) {
        play.why = "the runner ran out of path after " + std::to_string(walkedNow) + " tiles";
        return play;
      }
      play.slack = std::min(play.slack, t - placedAt[static_cast<std::size_t>(ahead)]);
    }
    if (progress == model.perTile) {
      board.StepRunner();
      ++walkedNow;
      progress = 0;
      ahead = -1;
    }
  }
  play.why = "the hint does not complete the path";
  return play;
}

}  // namespace levelgen
