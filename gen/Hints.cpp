// Solutions to hint steps, and hint replay on the played board.
#include "gen/Hints.h"

#include <algorithm>

#include "gen/PlayBoard.h"

namespace levelgen {

// Plays the actions on a board of its own, because an action names a cell while a hint step names
// a tile number, and which tile lies in a cell changes with every slide. The actions must be legal
// for this level in this order, since the results of StepRunner and Slide are not looked at.
Hint HintFromActions(const Level& level, const std::vector<Action>& actions) {
  Hint hint;
  hint.mode = level.mode;
  PlayBoard board(level);
  int waits = 0;
  // Eleven waits in a row become a step of 9 and a step of 2; the count goes 11, 2, -7, and the
  // reset clears that overshoot.
  auto flushWaits = [&] {
    for (; waits > 0; waits -= kMaxWaitPerStep) hint.steps.push_back({kWaitId, std::min(waits, kMaxWaitPerStep)});
    waits = 0;
  };
  for (const Action& a : actions) {
    if (a.IsWait()) {
      board.StepRunner();
      ++waits;
      continue;
    }
    flushWaits();
    // Looked up before the slide, while the tile still lies in a.cell.
    const int id = board.TileAt(a.cell);
    hint.steps.push_back({id, a.side});
    board.Slide(id, a.side);
  }
  flushWaits();
  return hint;
}

// Stops at the first step that cannot be played, leaving valid false and slides at the count
// reached so far. A hint without steps comes out valid but not won.
Replay ReplayHint(const Level& level, const Hint& hint) {
  Replay r;
  auto fail = [&](std::string why) {
    r.error = std::move(why);
    return r;
  };
  if (hint.mode != level.mode) return fail("the hint is for another mode");
  PlayBoard board(level);
  if (board.Walk().reachesEnd) return fail("the level is solved before any move");
  for (std::size_t i = 0; i < hint.steps.size(); ++i) {
    const HintStep& s = hint.steps[i];
    const std::string where = "step " + std::to_string(i) + ": ";
    if (s.id == kWaitId) {
      if (level.mode != Mode::Moving) return fail(where + "a wait outside a moving level");
      if (s.code < 1) return fail(where + "a wait for no tile");
      for (int k = 0; k < s.code; ++k) {
        const int next = board.RunnerNext();
        if (next < 0) return fail(where + "the runner has no tile to walk onto");
        // A tile's number is its starting cell, so it still finds the tile's record in level.tiles
        // after slides.
        if (tiles::KindFromRecord(level.tiles[static_cast<std::size_t>(board.TileAt(next))].id) == TileKind::End)
          return fail(where + "the runner would walk onto the end tile");
        board.StepRunner();
      }
    } else {
      const PlayBoard::Refusal refusal = board.Slide(s.id, s.code);
      if (refusal != PlayBoard::Refusal::Ok)
        return fail(where + "tile " + std::to_string(s.id) + " cannot slide toward side " + std::to_string(s.code));
      ++r.slides;
    }
    const tiles::PathWalk walk = board.Walk();
    if (i + 1 < hint.steps.size()) {
      r.completedEarly = r.completedEarly || walk.reachesEnd;
    } else {
      r.won = walk.reachesEnd;
      r.carrots = walk.reachesEnd ? board.CarrotsOn(walk) : 0;
    }
  }
  r.valid = true;
  return r;
}

}  // namespace levelgen
