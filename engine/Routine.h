// Timed routines: C++20 coroutines resumed by the frame loop. A routine belongs to the node
// that started it; it runs at once up to its first wait, and stops when it ends, when it is
// stopped by handle or by name, or when its node is deactivated (its frame is destroyed then,
// so the destructors of its locals run).
//
//   eng::Routine Blink(eng::Node& n) {
//     for (;;) { n.SetActive(!n.activeSelf()); co_await eng::WaitSeconds{0.5f}; }
//   }
//   holder.StartRoutine(Blink(lamp), "Blink");
//
// Take what a co_await gives into a local before testing it: g++ 12 destroys the started
// routine's frame before it runs when the co_await stands inside an if condition.
//
// A routine's arguments are copied into its frame; references and pointers it takes must
// outlive it (scene nodes always do). Lambdas that are coroutines must not capture: their
// captures die with the lambda object, before the routine's first wait returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Coroutine.h"

namespace eng {

class Scheduler;

// Resume in the next frame, in the frame's routine step.
struct NextFrame {};
// Resume at the end of this frame, after rendering.
struct EndOfFrame {};
// Resume once this many seconds of scaled game time have passed (never while paused); always
// at least one frame later.
struct WaitSeconds {
  float seconds = 0;
};

// How an awaited routine ended: it ran to its end, or it was stopped (by handle, by name, by
// its node's deactivation, or because the routine that started it was stopped) or never
// started at all.
enum class RoutineResult : std::uint8_t { Finished, Stopped };

// A weak reference to a started routine; stays valid (and reports not running) after the
// routine is gone. `co_await handle` waits until that routine ends and gives how it ended: a
// routine that finishes resumes its waiter in the same frame; a stopped one releases its waiter
// at the scheduler's next step, never inside the call that stopped it. A handle that is not
// running is no wait at all.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool valid() const { return id_ != 0; }
  // True until the routine ends or is stopped (asks the current scheduler).
  bool IsRunning() const;
  friend bool operator==(RoutineHandle, RoutineHandle) = default;

 private:
  std::uint64_t id_ = 0;
};

// The coroutine type of every routine. Move-only; owns its frame until a node starts it (a
// routine that is never started is destroyed without running a line).
class Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Hands the frame over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// One line per running routine: its node, its name and what it waits for.
std::vector<std::string> DescribeRoutines();

// True while the scheduler stops every routine for good (the engine is going away): the
// clean-up of a routine's locals must then leave other facilities alone (the sound device,
// for one, may be gone already).
bool RoutinesShuttingDown();

}  // namespace eng

// The promise type and the awaiters live with the scheduler.
#include "engine/RoutineDetail.h"
