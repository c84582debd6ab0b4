// Best-first search with an open-addressing table of packed states and a bucket queue.
#include "gen/Solver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace levelgen {

namespace {

constexpr std::uint32_t kNone = 0xffffffffu;

// The search orders solutions by slides first and runner waits second, so that a hint lets
// the runner walk no further than it must: one slide outweighs any number of waits.
constexpr int kSlideCost = 64;

// Actions packed in a byte: 0 is a wait, otherwise cell + 1 and the side above it.
std::uint8_t Pack(Action a) { return a.IsWait() ? 0 : static_cast<std::uint8_t>((a.cell + 1) | a.side << 5); }
Action Unpack(std::uint8_t p) {
  if (p == 0) return Action{};
  return Action{static_cast<std::int8_t>((p & 31) - 1), static_cast<std::int8_t>(p >> 5)};
}

struct Node {
  State state;
  std::uint32_t parent = kNone;
  std::uint16_t cost = 0;  // slides * kSlideCost + waits on the best way found so far
  std::uint8_t action = 0;
  bool expanded = false;  // expanded with its current cost
};

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 31;
  x *= 0x7fb5d329728ea185ull;
  x ^= x >> 27;
  x *= 0x81dadef4bc2dd44dull;
  x ^= x >> 33;
  return x;
}

// Every state seen, found again through a table of indices into `nodes`. The index doubles
// before it gets too full, placing the states again a part at a time, so that a search cut
// into slices never spends one slice on placing a large table all at once.
class StateTable {
 public:
  StateTable() : slots_(1u << 12, kNone) {}
  // The index of s, or kNone; not while the table grows.
  std::uint32_t Find(const State& s) const {
    for (std::size_t i = Hash(s);; i = (i + 1) & (slots_.size() - 1)) {
      const std::uint32_t at = slots_[i];
      if (at == kNone || nodes[at].state == s) return at;
    }
  }
  // Needs room (see HasRoomFor); not while the table grows.
  std::uint32_t Add(const Node& n) {
    const std::uint32_t index = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(n);
    Place(index);
    ++placed_;
    return index;
  }
  // Whether `more` states can be added with the index at most half full.
  bool HasRoomFor(std::size_t more) const { return 2 * (nodes.size() + more) <= slots_.size(); }
  // Doubles the index, empty: the states are placed in it again by Regrow.
  void BeginGrow() {
    slots_.assign(slots_.size() * 2, kNone);
    nodes.reserve(slots_.size() / 2);
    placed_ = 0;
  }
  bool Growing() const { return placed_ < nodes.size(); }
  // Places up to `count` more states in the grown index.
  void Regrow(std::size_t count) {
    for (const std::size_t end = std::min(nodes.size(), placed_ + count); placed_ < end; ++placed_)
      Place(static_cast<std::uint32_t>(placed_));
  }
  std::size_t Bytes() const { return nodes.capacity() * sizeof(Node) + slots_.capacity() * sizeof(std::uint32_t); }
  void Release() {
    nodes = {};
    slots_ = {};
  }
  std::vector<Node> nodes;

 private:
  std::size_t Hash(const State& s) const { return Mix(s.lo ^ Mix(s.hi)) & (slots_.size() - 1); }
  void Place(std::uint32_t index) {
    std::size_t i = Hash(nodes[index].state);
    while (slots_[i] != kNone) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = index;
  }
  std::vector<std::uint32_t> slots_;
  std::size_t placed_ = 0;  // states in the index, while it grows
};

// States waiting to be expanded, by priority; last in, first out within a priority, which
// takes the deepest of equally promising states first.
class BucketQueue {
 public:
  struct Entry {
    std::uint32_t node;
    std::uint16_t cost;
  };
  void Push(int priority, Entry e) {
    if (priority >= static_cast<int>(buckets_.size())) buckets_.resize(static_cast<std::size_t>(priority) + 1);
    buckets_[static_cast<std::size_t>(priority)].push_back(e);
    lowest_ = std::min(lowest_, priority);
  }
  bool Pop(Entry& e) {
    while (lowest_ < static_cast<int>(buckets_.size()) && buckets_[static_cast<std::size_t>(lowest_)].empty())
      ++lowest_;
    if (lowest_ >= static_cast<int>(buckets_.size())) return false;
    auto& bucket = buckets_[static_cast<std::size_t>(lowest_)];
    e = bucket.back();
    bucket.pop_back();
    return true;
  }
  std::size_t Bytes() const {
    std::size_t b = buckets_.capacity() * sizeof(buckets_[0]);
    for (const auto& bucket : buckets_) b += bucket.capacity() * sizeof(Entry);
    return b;
  }
  void Release() { buckets_ = {}; }

 private:
  std::vector<std::vector<Entry>> buckets_;
  int lowest_ = 0;
};

// Work units: a state expanded and every bound judged cost one each (about a microsecond on a
// desktop); placing states again in a grown table costs one per kPlacedPerUnit of them.
constexpr std::size_t kPlacedPerUnit = 32;
constexpr std::uint64_t kStartWork = 8;  // setting up the tables and judging the start

}  // namespace

struct Search::Impl {
  Impl(Puzzle p, const SolveOptions& o) : puzzle(std::move(p)), options(o) {}

  int BoundOf(const State& s, tiles::WalkBoard& board) const {
    if (!options.useBound) return 0;
    puzzle.Fill(s, board);
    return puzzle.Bound(s, board);
  }
  void Finish(SolveResult::Outcome outcome) {
    result.outcome = outcome;
    result.stored = table.nodes.size();
    result.peakBytes = std::max(result.peakBytes, table.Bytes() + queue.Bytes());
    done = true;
    // A finished search keeps only its result.
    table.Release();
    queue.Release();
  }
  void Start(WorkBudget& budget);
  void Expand(WorkBudget& budget);

  const Puzzle puzzle;
  const SolveOptions options;
  SolveResult result;
  StateTable table;
  BucketQueue queue;
  int maxCost = 0;
  bool started = false;
  bool done = false;
  bool cut = false;  // a state was left out for the move limit: finding nothing proves nothing
};

void Search::Impl::Start(WorkBudget& budget) {
  started = true;
  maxCost = options.maxMoves * kSlideCost + kSlideCost - 1;
  tiles::WalkBoard board;
  Node root;
  root.state = puzzle.Start();
  table.Add(root);
  const int startBound = BoundOf(root.state, board);
  budget.Spend(kStartWork);
  if (startBound == kUnsolvable) return Finish(SolveResult::Outcome::Unsolvable);
  queue.Push(startBound * kSlideCost, {0, 0});
}

// Expands states until the budget is spent or the search ends.
void Search::Impl::Expand(WorkBudget& budget) {
  tiles::WalkBoard board;
  Action actions[kMaxActions];
  BucketQueue::Entry entry;
  // The units spent are counted here and charged once on the way out: the loop is hot.
  std::uint64_t used = 0;
  const std::uint64_t allowed = budget.Left();
  while (used < allowed) {
    // Room for every state one expansion can add, made before it starts.
    if (table.Growing() || !table.HasRoomFor(kMaxActions)) {
      if (!table.Growing()) {
        used += table.nodes.size() / kPlacedPerUnit / 4 + 1;
        table.BeginGrow();
        continue;
      }
      const std::uint64_t units = std::min<std::uint64_t>(allowed - used, table.nodes.size() / kPlacedPerUnit + 1);
      table.Regrow(units * kPlacedPerUnit);
      used += units;
      continue;
    }
    if (!queue.Pop(entry)) {
      Finish(cut ? SolveResult::Outcome::NoneWithin : SolveResult::Outcome::Unsolvable);
      break;
    }
    if (entry.cost != table.nodes[entry.node].cost || table.nodes[entry.node].expanded) continue;
    table.nodes[entry.node].expanded = true;
    const State state = table.nodes[entry.node].state;
    const int cost = entry.cost;
    puzzle.Fill(state, board);
    const Puzzle::Status status = puzzle.Check(state, board);
    ++used;
    if (status == Puzzle::Status::Won) {
      result.moves = cost / kSlideCost;
      for (std::uint32_t at = entry.node; table.nodes[at].parent != kNone; at = table.nodes[at].parent)
        result.actions.push_back(Unpack(table.nodes[at].action));
      std::reverse(result.actions.begin(), result.actions.end());
      Finish(SolveResult::Outcome::Solved);
      break;
    }
    if (status == Puzzle::Status::DeadEnd) continue;
    ++result.expanded;
    const int count = puzzle.Actions(state, board, actions);
    bool gaveUp = false;
    for (int i = 0; i < count; ++i) {
      const State next = puzzle.Apply(state, actions[i], board);
      const int nextCost = cost + (actions[i].IsWait() ? 1 : kSlideCost);
      std::uint32_t at = table.Find(next);
      if (at != kNone && table.nodes[at].cost <= nextCost) continue;
      if (at == kNone && table.nodes.size() >= options.maxNodes) {
        // Leaving states out would make a later find no longer the shortest.
        gaveUp = true;
        break;
      }
      const int h = BoundOf(next, board);
      ++used;
      if (at == kNone) {
        Node n;
        n.state = next;
        n.cost = 0xffff;
        if (h == kUnsolvable) n.cost = 0;  // kept only so that it is not judged again
        at = table.Add(n);
      }
      if (h == kUnsolvable) continue;
      const int priority = nextCost + h * kSlideCost;
      if (priority > maxCost) {
        cut = true;
        continue;
      }
      Node& improved = table.nodes[at];
      improved.parent = entry.node;
      improved.action = Pack(actions[i]);
      improved.cost = static_cast<std::uint16_t>(nextCost);
      improved.expanded = false;
      queue.Push(priority, {at, static_cast<std::uint16_t>(nextCost)});
    }
    if (gaveUp) {
      Finish(SolveResult::Outcome::GaveUp);
      break;
    }
    if ((result.expanded & 1023) == 0) result.peakBytes = std::max(result.peakBytes, table.Bytes() + queue.Bytes());
  }
  budget.Spend(used);
}

Search::Search(const Puzzle& puzzle, const SolveOptions& options) : impl_(std::make_unique<Impl>(puzzle, options)) {}
Search::Search(Search&&) noexcept = default;
Search& Search::operator=(Search&&) noexcept = default;
Search::~Search() = default;

bool Search::Run(WorkBudget& budget) {
  if (impl_->done || budget.Spent()) return impl_->done;
  if (!impl_->started) impl_->Start(budget);
  if (!impl_->done) impl_->Expand(budget);
  return impl_->done;
}

bool Search::Done() const { return impl_->done; }

const SolveResult& Search::Result() const {
  if (!impl_->done) throw std::logic_error("the search has not ended yet");
  return impl_->result;
}

SolveResult Solve(const Puzzle& puzzle, const SolveOptions& options) {
  Search search(puzzle, options);
  WorkBudget unlimited(WorkBudget::kUnlimited);
  search.Run(unlimited);
  return search.Result();
}

}  // namespace levelgen
