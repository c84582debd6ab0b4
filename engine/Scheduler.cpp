// The routine scheduler: slots with generations (so a handle never names a newer routine),
// snapshot walks for the two resume steps, two-pass stopping so that nothing marked for
// stopping is resumed on the way, and the routines a stopped one started stopped with it.
#include "engine/Scheduler.h"

#include <algorithm>
#include <cstdio>

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {
namespace {

Scheduler* current = nullptr;

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

bool RoutineHandle::IsRunning() const { return Scheduler::Current() && Scheduler::Current()->IsRunning(*this); }

std::vector<std::string> DescribeRoutines() {
  return Scheduler::Current() ? Scheduler::Current()->Describe() : std::vector<std::string>{};
}

bool RoutinesShuttingDown() { return !Scheduler::Current() || Scheduler::Current()->shutDown(); }

bool detail::ParkRoutine(Scheduler* scheduler, std::uint32_t slot, WaitKind kind, float seconds, std::uint64_t target) {
  return scheduler->Park(slot, kind, seconds, target);
}

Scheduler::Scheduler() { current = this; }

Scheduler::~Scheduler() {
  Shutdown();
  if (current == this) current = nullptr;
}

Scheduler* Scheduler::Current() { return current; }

std::uint64_t Scheduler::IdOf(std::uint32_t slot) const {
  return (static_cast<std::uint64_t>(records_[slot].generation) << 32) | slot;
}

Scheduler::Record* Scheduler::Find(std::uint64_t id) {
  const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
  if (id == 0 || slot >= records_.size()) return nullptr;
  Record& r = records_[slot];
  return r.state == State::Live && r.generation == (id >> 32) ? &r : nullptr;
}

const Scheduler::Record* Scheduler::Find(std::uint64_t id) const { return const_cast<Scheduler*>(this)->Find(id); }

bool Scheduler::IsRunning(RoutineHandle handle) const { return Find(handle.id()) != nullptr; }

RoutineHandle Scheduler::Start(Node& owner, Routine routine, std::string_view name) {
  if (!routine || shutDown_) return {};
  if (!owner.activeInHierarchy()) {
    Log("Routine " + std::string(name) + " couldn't be started because " + owner.name() + " is inactive.");
    return {};
  }
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[slot];
  r.frame = routine.Release();
  r.node = &owner;
  r.name.assign(name);
  r.state = State::Live;
  r.running = r.stopping = false;
  r.wait = detail::WaitKind::None;
  r.target = 0;
  r.starter = running_.empty() ? 0 : running_.back();
  r.frame.promise().scheduler = this;
  r.frame.promise().slot = slot;
  ++live_;
  ++owner.routineCount_;
  const RoutineHandle handle(IdOf(slot));
  Resume(slot);
  return handle;
}

bool Scheduler::Park(std::uint32_t slot, detail::WaitKind kind, float seconds, std::uint64_t target) {
  Record& r = records_[slot];
  const std::uint64_t id = IdOf(slot);
  switch (kind) {
    case detail::WaitKind::Routine: {
      if (target == id) {
        Log("Routine " + r.name + " of " + r.node->name() + " cannot wait for itself; it goes on.");
        return false;
      }
      Record* awaited = Find(target);
      if (!awaited) {
        r.frame.promise().awaited = EndedAs(target);
        return false;
      }
      awaited->waiters.push_back(id);
      r.target = target;
      break;
    }
    case detail::WaitKind::Seconds:
      r.wakeAt = gameTime_ + seconds;
      r.parkedInFrame = frame_;
      frameWaiters_.push_back(id);
      break;
    case detail::WaitKind::NextFrame:
      r.parkedInFrame = frame_;
      frameWaiters_.push_back(id);
      break;
    case detail::WaitKind::EndOfFrame:
      endWaiters_.push_back(id);
      break;
    case detail::WaitKind::None:
    case detail::WaitKind::Released:
      return false;
  }
  r.wait = kind;
  return true;
}

RoutineResult Scheduler::EndedAs(std::uint64_t id) const {
  const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
  // Never started (an empty routine, an inactive node), or so long ago that its slot has been
  // used again: nothing says it did its work.
  if (id == 0 || slot >= records_.size()) return RoutineResult::Stopped;
  const Record& r = records_[slot];
  if (r.endedGeneration != (id >> 32)) return RoutineResult::Stopped;
  return r.endedStopped ? RoutineResult::Stopped : RoutineResult::Finished;
}

void Scheduler::Resume(std::uint32_t slot) {
  Record& r = records_[slot];
  r.wait = detail::WaitKind::None;
  r.running = true;
  running_.push_back(IdOf(slot));
  r.frame.resume();
  running_.pop_back();
  r.running = false;
  if (r.frame.done()) {
    End(slot, true);
  } else if (r.stopping) {
    End(slot, false);
  }
}

void Scheduler::End(std::uint32_t slot, bool finished) {
  Record& r = records_[slot];
  if (r.state != State::Live) return;
  const std::uint64_t id = IdOf(slot);
  r.state = State::Ending;
  // What it started goes with it; its waiters are not resumed on the way, since it no longer
  // counts as live.
  if (!finished) StopWhere([id](const Record& other) { return other.starter == id; });
  if (r.wait == detail::WaitKind::Routine) {
    if (Record* awaited = Find(r.target)) std::erase(awaited->waiters, id);
  }
  r.wait = detail::WaitKind::None;
  Routine::Handle frame = r.frame;  // not const: libc++ 13 has no const destroy()
  r.frame = {};
  --live_;
  --r.node->routineCount_;
  if (finished && frame.promise().exception) {
    LogException(frame.promise().exception, "in routine " + r.name + " of " + r.node->name());
  }
  frame.destroy();  // the locals' destructors run here
  r.endedGeneration = r.generation;
  r.endedStopped = !finished;
  // Nobody can start waiting for an ending routine, so the list only shrinks from here. A
  // finished routine hands over at once, in its own frame step; a stopped one releases its
  // waiters to the next step, so the code that stopped it finishes first.
  for (std::size_t i = 0; i < r.waiters.size(); ++i) {
    const std::uint64_t waiterId = r.waiters[i];
    Record* w = Find(waiterId);
    if (!w || w->wait != detail::WaitKind::Routine || w->target != id || w->stopping || w->running) continue;
    w->frame.promise().awaited = finished ? RoutineResult::Finished : RoutineResult::Stopped;
    if (finished) {
      Resume(static_cast<std::uint32_t>(waiterId & 0xffffffffu));
    } else {
      w->wait = detail::WaitKind::Released;
      released_.push_back(waiterId);
    }
  }
  r.waiters.clear();
  r.state = State::Free;
  r.node = nullptr;
  r.stopping = false;
  ++r.generation;
  free_.push_back(slot);
}

void Scheduler::RequestStop(std::uint32_t slot) {
  Record& r = records_[slot];
  if (r.state != State::Live) return;
  if (r.running) {
    r.stopping = true;
  } else {
    End(slot, false);
  }
}

bool Scheduler::Stop(RoutineHandle handle) {
  if (!Find(handle.id())) return false;
  RequestStop(static_cast<std::uint32_t>(handle.id() & 0xffffffffu));
  return true;
}

template <class Match>
int Scheduler::StopWhere(Match match) {
  int matched = 0;
  for (Record& r : records_) {
    if (r.state == State::Live && !r.stopping && match(r)) {
      r.stopping = true;
      ++matched;
    }
  }
  // Indexes, not iterators: ending a routine runs destructors that may start others.
  for (std::size_t slot = 0; slot < records_.size(); ++slot) {
    const Record& r = records_[slot];
    if (r.state == State::Live && r.stopping && !r.running) End(static_cast<std::uint32_t>(slot), false);
  }
  return matched;
}

int Scheduler::StopByName(const Node& owner, std::string_view name) {
  return StopWhere([&](const Record& r) { return r.node == &owner && r.name == name; });
}

int Scheduler::StopAll(const Node& owner) {
  return StopWhere([&](const Record& r) { return r.node == &owner; });
}

void Scheduler::StopInactive() {
  StopWhere([](const Record& r) { return !r.node->activeInHierarchy(); });
}

void Scheduler::Shutdown() {
  shutDown_ = true;
  StopWhere([](const Record&) { return true; });
}

void Scheduler::ResumeSnapshot(std::vector<std::uint64_t>& list, std::vector<std::uint64_t>& snapshot,
                               detail::WaitKind kind) {
  snapshot.clear();
  snapshot.swap(list);
  // The two buffers trade places every frame: give the new list the room the old one had,
  // so a steady frame never grows either of them.
  if (list.capacity() < snapshot.capacity()) list.reserve(snapshot.capacity());
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    const std::uint64_t id = snapshot[i];
    Record* r = Find(id);
    if (!r || r->stopping) continue;
    const bool seconds = r->wait == detail::WaitKind::Seconds && kind == detail::WaitKind::NextFrame;
    if (r->wait != kind && !seconds) continue;
    // A wait made earlier in this same frame (by a routine started from a frame handler)
    // ends in the next frame at the soonest.
    const bool tooSoon = kind == detail::WaitKind::NextFrame && r->parkedInFrame == frame_;
    if (tooSoon || (seconds && gameTime_ < r->wakeAt)) {
      list.push_back(id);
      continue;
    }
    Resume(static_cast<std::uint32_t>(id & 0xffffffffu));
  }
  snapshot.clear();
}

void Scheduler::ResumeReleased() {
  if (released_.empty()) return;
  releasedSnapshot_.clear();
  releasedSnapshot_.swap(released_);
  for (std::size_t i = 0; i < releasedSnapshot_.size(); ++i) {
    const std::uint64_t id = releasedSnapshot_[i];
    Record* r = Find(id);
    if (r && !r->stopping && r->wait == detail::WaitKind::Released)
      Resume(static_cast<std::uint32_t>(id & 0xffffffffu));
  }
  releasedSnapshot_.clear();
}

void Scheduler::ResumeFrameWaiters() {
  ResumeReleased();
  ResumeSnapshot(frameWaiters_, frameSnapshot_, detail::WaitKind::NextFrame);
}

void Scheduler::ResumeEndOfFrameWaiters() {
  ResumeReleased();
  ResumeSnapshot(endWaiters_, endSnapshot_, detail::WaitKind::EndOfFrame);
}

std::string Scheduler::DescribeWait(const Record& r) const {
  switch (r.wait) {
    case detail::WaitKind::NextFrame:
      return "the next frame";
    case detail::WaitKind::EndOfFrame:
      return "the end of the frame";
    case detail::WaitKind::Seconds:
      return Seconds(std::max(0.0, r.wakeAt - gameTime_)) + " of game time";
    case detail::WaitKind::Routine: {
      const Record* awaited = Find(r.target);
      return awaited ? "routine " + awaited->name + " of " + awaited->node->name() : "a routine that ended";
    }
    case detail::WaitKind::Released:
      return "the next step (a routine it waited for was stopped)";
    case detail::WaitKind::None:
      break;
  }
  return "nothing (running now)";
}

std::vector<std::string> Scheduler::Describe() const {
  std::vector<std::string> lines;
  for (const Record& r : records_) {
    if (r.state == State::Live) lines.push_back(r.node->name() + ": " + r.name + " waits for " + DescribeWait(r));
  }
  return lines;
}

}  // namespace eng
