// The inside of a routine: its promise (where the scheduler finds it, what it threw) and the
// awaiters of the four waits. Only the scheduler and Routine.h need this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/Routine.h"

namespace eng {
namespace detail {

// What a parked routine waits for.
// Released: the awaited routine was stopped, and this one goes on at the next step.
enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, Seconds, Routine, Released };

// Coroutine frames come from a free list per size, so starting routines in a steady state
// does not reach the heap.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

// Records the wait of the routine in slot `slot`; false when there is nothing to wait for
// (the awaited routine is not running) and the routine goes on at once.
bool ParkRoutine(Scheduler* scheduler, std::uint32_t slot, WaitKind kind, float seconds, std::uint64_t target);

}  // namespace detail

struct Routine::promise_type {
  // Set by the scheduler when the routine starts.
  Scheduler* scheduler = nullptr;
  std::uint32_t slot = 0;
  // What escaped the routine's body; the scheduler logs it when the routine ends.
  std::exception_ptr exception;
  // How the routine this one last waited for ended.
  RoutineResult awaited = RoutineResult::Finished;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  co::suspend_always initial_suspend() noexcept { return {}; }
  co::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeRoutineFrame(frame, size); }

  struct Wait {
    promise_type& promise;
    detail::WaitKind kind;
    float seconds;
    std::uint64_t target;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(co::coroutine_handle<>) {
      return detail::ParkRoutine(promise.scheduler, promise.slot, kind, seconds, target);
    }
    void await_resume() const noexcept {}
  };

  // Waiting for another routine gives how it ended.
  struct RoutineWait : Wait {
    RoutineResult await_resume() const noexcept { return promise.awaited; }
  };

  // Routines wait only for the four things below.
  Wait await_transform(NextFrame) { return {*this, detail::WaitKind::NextFrame, 0, 0}; }
  Wait await_transform(EndOfFrame) { return {*this, detail::WaitKind::EndOfFrame, 0, 0}; }
  Wait await_transform(WaitSeconds w) { return {*this, detail::WaitKind::Seconds, w.seconds, 0}; }
  RoutineWait await_transform(RoutineHandle h) { return {{*this, detail::WaitKind::Routine, 0, h.id()}}; }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

inline Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace eng
