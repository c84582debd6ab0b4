// The routine scheduler: owns every started routine's frame, parks each at its wait and
// resumes it at the right step of the frame. Lists are never changed while walked: each step
// walks a snapshot, so a routine that starts or re-waits during a step runs at the next one.
// A routine started while another runs belongs to that one too, whatever node it runs on:
// stopping the starter stops it (finishing does not), so a sequence that is called off takes
// everything it set going with it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace eng {

class Node;

class Scheduler {
 public:
  Scheduler();
  // Destroys every routine frame still alive.
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler that RoutineHandle::IsRunning and DescribeRoutines ask (the last one made).
  static Scheduler* Current();

  // Starts the routine on the node and runs it up to its first wait. An empty routine or an
  // inactive node gives an invalid handle; the latter is logged.
  RoutineHandle Start(Node& owner, Routine routine, std::string_view name);
  // Stops a routine and the routines it started: frames are destroyed (at once, or as soon as
  // one reaches its next wait when it is running now), and whoever waited for them sees
  // RoutineResult::Stopped at the next step. Each returns how many routines it asked to stop
  // (the ones started by them not counted).
  bool Stop(RoutineHandle handle);
  int StopByName(const Node& owner, std::string_view name);
  int StopAll(const Node& owner);
  // Stops the routines of every node that is no longer active in the scene.
  void StopInactive();
  // Stops everything, for shutting down; no routine can start afterwards.
  void Shutdown();
  bool shutDown() const { return shutDown_; }

  bool IsRunning(RoutineHandle handle) const;
  // The routine whose body is running now (an invalid handle between routines); restored to
  // the outer one whenever a routine started or woken from inside another one stops running.
  RoutineHandle CurrentRoutine() const { return running_.empty() ? RoutineHandle{} : RoutineHandle(running_.back()); }
  // How many routines are alive.
  int count() const { return live_; }

  // A frame begins (frame step 1): seconds waits count against this scaled game time, and
  // next-frame waits made from now on end in a later frame than this one.
  void BeginFrame(double gameTime) {
    gameTime_ = gameTime;
    ++frame_;
  }
  double gameTime() const { return gameTime_; }

  // Frame step: routines released by a stopped routine, then routines waiting for the next
  // frame, and seconds waits that have elapsed.
  void ResumeFrameWaiters();
  // Frame step: routines released by a stopped routine, then routines waiting for the end of
  // the frame.
  void ResumeEndOfFrameWaiters();

  // One line per routine: "<node>: <name> waits for <what>".
  std::vector<std::string> Describe() const;

 private:
  friend bool detail::ParkRoutine(Scheduler*, std::uint32_t, detail::WaitKind, float, std::uint64_t);

  enum class State : std::uint8_t { Free, Live, Ending };

  struct Record {
    Routine::Handle frame;
    Node* node = nullptr;
    std::string name;
    std::uint32_t generation = 1;
    State state = State::Free;
    bool running = false;   // between resume() and its return: must not be destroyed
    bool stopping = false;  // stop requested while running or while a stop pass is under way
    detail::WaitKind wait = detail::WaitKind::None;
    double wakeAt = 0;
    std::uint64_t parkedInFrame = 0;
    std::uint64_t target = 0;
    std::vector<std::uint64_t> waiters;  // routines waiting for this one to end
    std::uint64_t starter = 0;           // the routine that was running when this one started
    // How the routine of the previous generation of this slot ended, for a wait that comes
    // after its end.
    std::uint32_t endedGeneration = 0;
    bool endedStopped = false;
  };

  std::uint64_t IdOf(std::uint32_t slot) const;
  // The live record a handle names, or null.
  Record* Find(std::uint64_t id);
  const Record* Find(std::uint64_t id) const;
  bool Park(std::uint32_t slot, detail::WaitKind kind, float seconds, std::uint64_t target);
  void Resume(std::uint32_t slot);
  void End(std::uint32_t slot, bool finished);
  void RequestStop(std::uint32_t slot);
  // Marks every matching routine first and only then ends them, so that ending one does not
  // resume another that is about to be stopped too; returns how many matched.
  template <class Match>
  int StopWhere(Match match);
  // How the routine with this id ended, once it is no longer running.
  RoutineResult EndedAs(std::uint64_t id) const;
  // Resumes the routines released by stopped routines since the last step.
  void ResumeReleased();
  void ResumeSnapshot(std::vector<std::uint64_t>& list, std::vector<std::uint64_t>& snapshot, detail::WaitKind kind);
  std::string DescribeWait(const Record& r) const;

  std::deque<Record> records_;  // a deque: records keep their address while routines start
  std::vector<std::uint32_t> free_;
  std::vector<std::uint64_t> frameWaiters_, frameSnapshot_;
  std::vector<std::uint64_t> endWaiters_, endSnapshot_;
  std::vector<std::uint64_t> released_, releasedSnapshot_;
  std::vector<std::uint64_t> running_;  // routines between resume() and its return, innermost last
  double gameTime_ = 0;
  std::uint64_t frame_ = 0;
  int live_ = 0;
  bool shutDown_ = false;
};

}  // namespace eng
