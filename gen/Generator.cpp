// Level generation: lay out, scramble, solve, judge.
#include "gen/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "gen/Puzzle.h"
#include "gen/Random.h"
#include "gen/Solver.h"
#include "gen/Timing.h"

namespace levelgen {

namespace {

using tiles::Cell;

// A solved board and the path it was laid out around: path[0] is the start tile's cell,
// path.back() the end tile's, the pieces between them in walking order.
struct Layout {
  Level level;
  std::vector<int> path;
};

LevelTile Piece(TileKind kind, int rotation, bool movable) {
  return LevelTile{static_cast<int>(kind), rotation, movable, false};
}

// The piece that joins side `in` to side `out`: a straight when they face each other, else
// the one corner turned to open exactly those two.
LevelTile PieceJoining(int in, int out, Random& rng) {
  if (out == tiles::Opposite(in)) return Piece(TileKind::Straight, rng.Percent(50) ? in : out, true);
  for (int r = 0; r < 4; ++r) {
    const tiles::SideMask open = tiles::OpenSides(TileKind::Corner, r);
    if (tiles::IsOpen(open, in) && tiles::IsOpen(open, out)) return Piece(TileKind::Corner, r, true);
  }
  return {};
}

// A random straight or corner.
LevelTile RandomPiece(Random& rng, bool movable) {
  return Piece(rng.Percent(50) ? TileKind::Straight : TileKind::Corner, rng.Below(4), movable);
}

// A self-avoiding walk of `pieces` cells between a start and an end cell; empty when the
// walk got stuck.
std::vector<int> RandomPath(int n, int pieces, Random& rng) {
  std::vector<int> path;
  std::vector<bool> used(static_cast<std::size_t>(n * n), false);
  Cell c{rng.Below(n), rng.Below(n)};
  path.push_back(tiles::IndexOfCell(c, n));
  used[static_cast<std::size_t>(path.back())] = true;
  for (int step = 0; step <= pieces; ++step) {
    int options[4], count = 0;
    for (int s = 0; s < 4; ++s) {
      const Cell next = tiles::Neighbour(c, s);
      if (tiles::OnBoard(next, n) && !used[static_cast<std::size_t>(tiles::IndexOfCell(next, n))]) options[count++] = s;
    }
    if (count == 0) return {};
    c = tiles::Neighbour(c, options[rng.Below(count)]);
    path.push_back(tiles::IndexOfCell(c, n));
    used[static_cast<std::size_t>(path.back())] = true;
  }
  return path;
}

// The side of cell a that faces its neighbour b.
int SideToward(int a, int b, int n) {
  for (int s = 0; s < 4; ++s)
    if (tiles::IndexOfCell(tiles::Neighbour(tiles::CellOfIndex(a, n), s), n) == b) return s;
  return -1;
}

std::optional<Layout> LaySolved(const LevelPlan& plan, Random& rng) {
  const int n = plan.size, cells = n * n;
  const int pieces = rng.Between(plan.pathMin, std::min(plan.pathMax, cells - 2 - plan.freeCells));
  std::vector<int> path;
  for (int tries = 0; tries < 50 && path.empty(); ++tries) path = RandomPath(n, pieces, rng);
  if (path.empty()) return std::nullopt;

  Layout layout;
  layout.path = path;
  Level& level = layout.level;
  level.mode = plan.mode;
  level.size = n;
  level.tiles.assign(static_cast<std::size_t>(cells), LevelTile{});
  const int last = static_cast<int>(path.size()) - 1;
  const int first = SideToward(path[0], path[1], n);
  level.tiles[static_cast<std::size_t>(path[0])] = Piece(TileKind::Start, first, false);
  // The end tile opens (r + 2) mod 4, toward the tile it is entered from: r is the direction of travel.
  level.tiles[static_cast<std::size_t>(path[static_cast<std::size_t>(last)])] =
      Piece(TileKind::End,
            SideToward(path[static_cast<std::size_t>(last - 1)], path[static_cast<std::size_t>(last)], n), false);
  for (int i = 1; i < last; ++i) {
    const int k = path[static_cast<std::size_t>(i)];
    LevelTile t = PieceJoining(SideToward(k, path[static_cast<std::size_t>(i - 1)], n),
                               SideToward(k, path[static_cast<std::size_t>(i + 1)], n), rng);
    t.movable = !rng.Percent(plan.fixedPathPercent);
    level.tiles[static_cast<std::size_t>(k)] = t;
  }

  // The cells off the path, in random order: free cells first, then distractors, then
  // movable blanks, and fixed filling for the rest.
  std::vector<int> rest;
  for (int k = 0; k < cells; ++k)
    if (std::find(path.begin(), path.end(), k) == path.end()) rest.push_back(k);
  for (std::size_t i = rest.size(); i > 1; --i)
    std::swap(rest[i - 1], rest[static_cast<std::size_t>(rng.Below(static_cast<int>(i)))]);
  std::size_t next = 0;
  auto take = [&](int count, auto make) {
    for (int i = 0; i < count && next < rest.size(); ++i) level.tiles[static_cast<std::size_t>(rest[next++])] = make();
  };
  take(plan.freeCells, [] { return LevelTile{}; });
  take(plan.distractors, [&] { return RandomPiece(rng, true); });
  take(plan.movableEmpties, [&] { return Piece(TileKind::Empty, rng.Below(4), true); });
  take(static_cast<int>(rest.size()),
       [&] { return rng.Percent(70) ? Piece(TileKind::Empty, rng.Below(4), false) : RandomPiece(rng, false); });

  if (plan.mode == Mode::Yummy) {
    std::vector<int> carriers(path.begin() + 1, path.end() - 1);
    if (carriers.size() < 3) return std::nullopt;
    int carrot = -1;
    for (int i = 0; i < 3; ++i) {
      const int pick = rng.Below(static_cast<int>(carriers.size()));
      carrot = carriers[static_cast<std::size_t>(pick)];
      level.tiles[static_cast<std::size_t>(carrot)].mrkva = true;
      carriers.erase(carriers.begin() + pick);
    }
    // A tempting level hides a plain twin of a movable carrot piece close by: once the
    // scramble has moved the carrot away, the twin closes the path sooner, without it.
    if (plan.tempting) {
      LevelTile& carried = level.tiles[static_cast<std::size_t>(carrot)];
      carried.movable = true;
      int twin = -1, closest = 1 << 20;
      for (std::size_t i = static_cast<std::size_t>(plan.freeCells); i < rest.size(); ++i) {
        const Cell a = tiles::CellOfIndex(rest[i], n), b = tiles::CellOfIndex(carrot, n);
        const int d = std::abs(a.x - b.x) + std::abs(a.y - b.y);
        if (d < closest) closest = d, twin = rest[i];
      }
      if (twin < 0) return std::nullopt;
      level.tiles[static_cast<std::size_t>(twin)] = LevelTile{carried.id, carried.rotation, true, false};
    }
  }
  return layout;
}

// Random legal slides; a slide that only undoes the one before is avoided while there is
// another. Tiles in `frozen` cells stay where they are.
void Scramble(Level& level, int slides, const std::vector<bool>& frozen, Random& rng) {
  const int n = level.size;
  int lastTo = -1, lastFrom = -1;
  for (int step = 0; step < slides; ++step) {
    int from[4 * tiles::kMaxCells], to[4 * tiles::kMaxCells], count = 0;
    for (int f = 0; f < n * n; ++f) {
      if (level.tiles[static_cast<std::size_t>(f)].id != 0) continue;
      for (int s = 0; s < 4; ++s) {
        const Cell c = tiles::Neighbour(tiles::CellOfIndex(f, n), s);
        if (!tiles::OnBoard(c, n)) continue;
        const int k = tiles::IndexOfCell(c, n);
        const LevelTile& t = level.tiles[static_cast<std::size_t>(k)];
        if (frozen[static_cast<std::size_t>(k)] || !tiles::CanSlide(tiles::KindFromRecord(t.id), t.movable)) continue;
        if (k == lastTo && f == lastFrom) continue;
        from[count] = k;
        to[count++] = f;
      }
    }
    if (count == 0) {
      if (lastTo < 0) return;
      lastTo = lastFrom = -1;  // only the undo was left: allow it
      continue;
    }
    const int pick = rng.Below(count);
    std::swap(level.tiles[static_cast<std::size_t>(from[pick])], level.tiles[static_cast<std::size_t>(to[pick])]);
    lastFrom = from[pick];
    lastTo = to[pick];
  }
}

// Cells on the way from a to b through cells that are not on the path (b itself is), the
// shortest such way; empty when there is none.
std::vector<int> DetourBetween(const Layout& layout, int a, int b) {
  const int n = layout.level.size;
  std::vector<int> before(static_cast<std::size_t>(n * n), -2);
  std::vector<int> queue{a};
  before[static_cast<std::size_t>(a)] = -1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int k = queue[head];
    if (k == b) break;
    for (int s = 0; s < 4; ++s) {
      const Cell c = tiles::Neighbour(tiles::CellOfIndex(k, n), s);
      if (!tiles::OnBoard(c, n)) continue;
      const int next = tiles::IndexOfCell(c, n);
      const bool onPath = std::find(layout.path.begin(), layout.path.end(), next) != layout.path.end();
      if (before[static_cast<std::size_t>(next)] != -2 || (onPath && next != b)) continue;
      before[static_cast<std::size_t>(next)] = k;
      queue.push_back(next);
    }
  }
  if (before[static_cast<std::size_t>(b)] == -2) return {};
  std::vector<int> way;
  for (int k = before[static_cast<std::size_t>(b)]; k != a; k = before[static_cast<std::size_t>(k)]) way.push_back(k);
  return way;
}

// Rebuilds a laid-out moving level so that the runner's own early piece is the only one
// that fits a cell further on: that cell starts free, and so do the cells of a short way
// round to it. The cells the runner walks up to there are frozen for the scramble.
bool PlantPassedPiece(Layout& layout, std::vector<bool>& frozen, Random& rng) {
  Level& level = layout.level;
  const int last = static_cast<int>(layout.path.size()) - 1;
  auto openOf = [&](int k) {
    const LevelTile& t = level.tiles[static_cast<std::size_t>(k)];
    return tiles::OpenSides(tiles::KindFromRecord(t.id), t.rotation);
  };
  struct Pair {
    int j, k;
    std::vector<int> way;
  };
  std::vector<Pair> pairs;
  for (int j = 1; j < last; ++j)
    for (int k = j + 3; k < last; ++k) {
      const int cj = layout.path[static_cast<std::size_t>(j)], ck = layout.path[static_cast<std::size_t>(k)];
      if (openOf(cj) != openOf(ck)) continue;
      std::vector<int> way = DetourBetween(layout, cj, ck);
      // A piece that must travel far arrives too late for the runner.
      if (!way.empty() && static_cast<int>(way.size()) + 1 <= k - j) pairs.push_back({j, k, way});
    }
  if (pairs.empty()) return false;
  const Pair& p = pairs[static_cast<std::size_t>(rng.Below(static_cast<int>(pairs.size())))];
  const int cj = layout.path[static_cast<std::size_t>(p.j)], ck = layout.path[static_cast<std::size_t>(p.k)];
  const tiles::SideMask shape = openOf(cj);
  level.tiles[static_cast<std::size_t>(cj)].movable = true;
  level.tiles[static_cast<std::size_t>(ck)] = LevelTile{};
  for (int k : p.way) level.tiles[static_cast<std::size_t>(k)] = LevelTile{};
  // No other piece of that shape may stand in for it.
  for (int k = 0; k < level.size * level.size; ++k) {
    LevelTile& t = level.tiles[static_cast<std::size_t>(k)];
    if (k == cj || t.id == 0 || openOf(k) != shape) continue;
    if (std::find(layout.path.begin(), layout.path.end(), k) != layout.path.end())
      t.movable = false;
    else
      t = Piece(TileKind::Empty, rng.Below(4), t.movable);
  }
  for (int i = 0; i <= p.k; ++i) frozen[static_cast<std::size_t>(layout.path[static_cast<std::size_t>(i)])] = true;
  return true;
}

double Branching(const Puzzle& puzzle, const std::vector<Action>& actions) {
  State s = puzzle.Start();
  tiles::WalkBoard board;
  Action legal[kMaxActions];
  int states = 0, open = 0;
  for (const Action& a : actions) {
    puzzle.Fill(s, board);
    if (!a.IsWait()) {
      const int count = puzzle.Actions(s, board, legal);
      for (int i = 0; i < count; ++i) open += legal[i].IsWait() ? 0 : 1;
      ++states;
    }
    s = puzzle.Apply(s, a, board);
  }
  return states == 0 ? 0 : static_cast<double>(open) / states;
}

// Work units (see Solver.h: a unit is about one state judged) of the steps around the solves.
constexpr std::uint64_t kCandidateWork = 16;  // laying out and scrambling one candidate
constexpr std::uint64_t kJudgeWork = 12;      // the hint and the branching of a solution
constexpr std::uint64_t kTimingWork = 64;     // playing a moving level's hint in time

// A candidate for the attempt: laid out, scrambled, and not solved before the first slide.
std::optional<Level> MakeCandidate(const LevelPlan& plan, std::uint64_t seed, int attempt) {
  Random rng(Random::Derive(seed, static_cast<std::uint64_t>(plan.mode), static_cast<std::uint64_t>(plan.number),
                            static_cast<std::uint64_t>(attempt)));
  std::optional<Layout> layout = LaySolved(plan, rng);
  if (!layout) return std::nullopt;
  std::vector<bool> frozen(layout->level.tiles.size(), false);
  if (plan.passedPiece && !PlantPassedPiece(*layout, frozen, rng)) return std::nullopt;
  Scramble(layout->level, rng.Between(plan.targetMoves, 3 * plan.targetMoves + 2), frozen, rng);
  tiles::WalkBoard board;
  const Puzzle puzzle(layout->level, Puzzle::GoalOf(plan.mode));
  puzzle.Fill(puzzle.Start(), board);
  if (tiles::WalkFromStart(board).reachesEnd) return std::nullopt;  // solved, or a yummy path already ends it
  return layout->level;
}

// What the optimal solution makes of a candidate; nothing when it cannot ship at all.
std::optional<GeneratedLevel> JudgeBest(const LevelPlan& plan, const Level& level, const SolveResult& best) {
  if (!best.Solved() || best.moves == 0) return std::nullopt;
  GeneratedLevel g;
  g.level = level;
  g.optimum = best.moves;
  g.nodes = best.expanded;
  g.branching = Branching(Puzzle(level, Puzzle::GoalOf(plan.mode)), best.actions);
  g.hint = HintFromActions(level, best.actions);
  g.exact = best.moves == plan.targetMoves;
  if (plan.mode == Mode::Classic || plan.mode == Mode::Moving) {
    g.level.movesForThreeMrkvas = best.moves;
    g.level.movesForTwoMrkvas = best.moves + 3;
  }
  g.level.timeToStart = plan.mode == Mode::Moving ? 6 : 0;
  return g;
}

// The second search a mode asks for: yummy, whether a path that may miss carrots is shorter;
// moving, whether the level can be solved as fast without the runner walking ahead.
std::optional<SolveOptions> SecondSearch(const LevelPlan& plan, const SolveOptions& options, int optimum) {
  SolveOptions second = options;
  if (plan.mode == Mode::Yummy)
    second.maxMoves = optimum - 1;
  else if (plan.mode == Mode::Moving)
    second.maxMoves = optimum;
  else
    return std::nullopt;
  return second;
}

// Judges a candidate by the second search; false when it cannot ship.
bool JudgeSecond(const LevelPlan& plan, const SolveResult& second, GeneratedLevel& g) {
  if (second.outcome == SolveResult::Outcome::GaveUp) return false;  // unproven either way
  if (plan.mode == Mode::Yummy) {
    if (second.Solved()) g.shortcut = second.moves;
    return plan.tempting == second.Solved();
  }
  g.needsRunner = !second.Solved();
  if (g.needsRunner != plan.passedPiece) return false;
  const TimedPlay play = PlayInTime(g.level, g.hint);
  if (!play.won) return false;
  g.finish = play.finishTime;
  g.slack = play.slack;
  return true;
}

}  // namespace

struct LevelMaker::Impl {
  enum class Stage { Candidate, Best, Second, Done };

  void Reject() {
    search.reset();
    ++attempt;
    stage = Stage::Candidate;
  }
  void Accept() {
    search.reset();
    judged.attempts = attempt - first + 1;
    if (judged.exact) {
      result = std::move(judged);
      stage = Stage::Done;
      return;
    }
    if (!closest || std::abs(judged.optimum - plan.targetMoves) < std::abs(closest->optimum - plan.targetMoves))
      closest = judged;
    ++attempt;
    stage = Stage::Candidate;
  }
  void Next(WorkBudget& budget);

  LevelPlan plan;
  std::uint64_t seed = 0;
  GeneratorLimits limits;
  int first = 0;
  int attempt = 0;
  Stage stage = Stage::Candidate;
  Level candidate;
  SolveOptions options;
  std::optional<Search> search;
  GeneratedLevel judged;  // the candidate as far as it is judged
  std::optional<GeneratedLevel> closest, result;
};

// One step of the generation: a candidate made, or its searches taken as far as the budget goes.
void LevelMaker::Impl::Next(WorkBudget& budget) {
  switch (stage) {
    case Stage::Candidate: {
      if (attempt >= first + limits.attempts) {
        if (closest) closest->attempts = limits.attempts;
        result = std::move(closest);
        stage = Stage::Done;
        return;
      }
      budget.Spend(kCandidateWork);
      std::optional<Level> level = MakeCandidate(plan, seed, attempt);
      if (!level) return Reject();
      candidate = std::move(*level);
      options = SolveOptions{};
      options.maxMoves = plan.targetMoves + 2;
      options.maxNodes = limits.nodesPerSolve;
      search.emplace(Puzzle(candidate, Puzzle::GoalOf(plan.mode)), options);
      stage = Stage::Best;
      return;
    }
    case Stage::Best: {
      if (!search->Run(budget)) return;
      budget.Spend(kJudgeWork);
      std::optional<GeneratedLevel> g = JudgeBest(plan, candidate, search->Result());
      if (!g) return Reject();
      judged = std::move(*g);
      const std::optional<SolveOptions> second = SecondSearch(plan, options, judged.optimum);
      if (!second) return Accept();
      search.emplace(Puzzle(candidate, Goal::AnyPath), *second);
      stage = Stage::Second;
      return;
    }
    case Stage::Second: {
      if (!search->Run(budget)) return;
      if (plan.mode == Mode::Moving) budget.Spend(kTimingWork);
      return JudgeSecond(plan, search->Result(), judged) ? Accept() : Reject();
    }
    case Stage::Done:
      return;
  }
}

LevelMaker::LevelMaker(const LevelPlan& plan, std::uint64_t seed, const GeneratorLimits& limits, int firstAttempt)
    : impl_(std::make_unique<Impl>()) {
  impl_->plan = plan;
  impl_->seed = seed;
  impl_->limits = limits;
  impl_->first = impl_->attempt = firstAttempt;
}
LevelMaker::LevelMaker(LevelMaker&&) noexcept = default;
LevelMaker& LevelMaker::operator=(LevelMaker&&) noexcept = default;
LevelMaker::~LevelMaker() = default;

bool LevelMaker::Run(WorkBudget& budget) {
  while (!budget.Spent() && impl_->stage != Impl::Stage::Done) impl_->Next(budget);
  return Finished();
}

bool LevelMaker::Finished() const { return impl_->stage == Impl::Stage::Done; }

const std::optional<GeneratedLevel>& LevelMaker::Result() const {
  if (!Finished()) throw std::logic_error("the level is not generated yet");
  return impl_->result;
}

std::optional<GeneratedLevel> GenerateLevel(const LevelPlan& plan, std::uint64_t seed, const GeneratorLimits& limits,
                                            int firstAttempt) {
  LevelMaker maker(plan, seed, limits, firstAttempt);
  WorkBudget unlimited(WorkBudget::kUnlimited);
  maker.Run(unlimited);
  return maker.Result();
}

std::string LayoutKey(const Level& level) {
  std::string key(1, static_cast<char>('0' + level.size));
  for (const LevelTile& t : level.tiles) {
    if (t.id == 0) continue;
    key += static_cast<char>('0' + t.id);
    key += static_cast<char>('0' + t.rotation);
    key += t.movable ? 'm' : 'f';
    key += t.mrkva ? '*' : '-';
  }
  return key;
}

}  // namespace levelgen
