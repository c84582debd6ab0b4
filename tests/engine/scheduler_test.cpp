// Routine scheduling: when routines run within a frame, how their waits end, and how they
// stop (frames destroyed, waiters released, errors logged).
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/Error.h"
#include "engine/TriggerArea.h"

namespace {

using eng::EndOfFrame;
using eng::NextFrame;
using eng::Routine;
using eng::WaitSeconds;

// Sets a flag when destroyed: shows that a routine's locals were torn down.
struct Guard {
  // Points at a flag owned by the test, which must outlive the routine: the write comes whenever
  // the routine's frame is destroyed.
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

// The name is taken by value so that the routine's frame keeps its own copy; a reference to the
// caller's temporary would dangle after the first wait. The trace is a reference and has to
// outlive the routine.
Routine Steps(std::vector<std::string>& trace, std::string name, int frames) {
  trace.push_back(name + " start");
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  trace.push_back(name + " done");
}

// Has no way to end by itself, so the flag turns true only when somebody else destroys the
// routine's frame.
Routine Forever(bool& destroyed) {
  Guard guard{&destroyed};
  for (;;) co_await NextFrame{};
}

using SchedulerTest = EngineFixture;

TEST_F(SchedulerTest, StartRunsToFirstWaitAtOnceAndNotAgainInTheSameFrame) {
  root.StartRoutine(Steps(trace, "a", 1), "a");
  EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));

  // Started by a frame handler mid-frame: runs at once, then waits for the next frame even
  // though the routine step of this frame has not come yet.
  bool started = false;
  engine.AddFrameHandler([&] {
    // The handler is called in every frame, but b may be started only once.
    if (started) return;
    started = true;
    root.StartRoutine(Steps(trace, "b", 1), "b");
  });
  Frames(1);
  // "b start" comes before "a done" because handlers run ahead of the routine step. That step then
  // resumes a, which was waiting since before the frame, and passes over b.
  EXPECT_EQ(trace, (std::vector<std::string>{"a start", "b start", "a done"}));
  Frames(1);
  EXPECT_EQ(trace.back(), "b done");
}

// Loops for ever, logging the label each time the chosen wait ends. Only the label's pointer is
// kept, so callers pass string literals.
Routine Logs(std::vector<std::string>& trace, const char* label, bool endOfFrame) {
  for (;;) {
    if (endOfFrame) {
      co_await EndOfFrame{};
    } else {
      co_await NextFrame{};
    }
    trace.push_back(label);
  }
}

Routine StartedMidFrame(std::vector<std::string>& trace) {
  co_await EndOfFrame{};
  trace.push_back("mid-frame routine at end of frame");
}

TEST_F(SchedulerTest, OneFrameRunsItsStepsInOrder) {
  auto& a = engine.scene.Create<eng::TriggerArea>(&root, "a");
  // Both areas keep their default shape and placement, which overlap, so the first frame already
  // reports a contact.
  auto& b = engine.scene.Create<eng::TriggerArea>(&engine.scene.Create<eng::Node>(nullptr, "other"), "b");
  a.onEnter = [&](eng::Node&, const std::string&) { trace.push_back("contact"); };
  (void)b;
  root.StartRoutine(Logs(trace, "end of frame", true), "end");
  root.StartRoutine(Logs(trace, "next frame", false), "next");
  // Starts another routine in each frame it runs in; the expected trace holds for a single frame
  // only.
  engine.AddFrameHandler([&] {
    trace.push_back("handler");
    root.StartRoutine(StartedMidFrame(trace), "mid");
  });
  engine.animateHook = [&] { trace.push_back("animate"); };
  engine.renderHook = [&] { trace.push_back("render"); };
  Frames(1);
  // "next frame" shows up because that routine was started before the frame began. The routine
  // started by the handler still catches the end of the same frame, after the one that was already
  // waiting for it.
  EXPECT_EQ(trace, (std::vector<std::string>{"contact", "handler", "next frame", "animate", "render",
                                             "end of frame", "mid-frame routine at end of frame"}));
}

// Stores the number of the frame in which the wait ended; the tests preset -1 to mean "not yet".
Routine WaitThenMark(float seconds, int& resumedAtFrame) {
  co_await WaitSeconds{seconds};
  resumedAtFrame = eng::Engine::Current().time.frameCount;
}

TEST_F(SchedulerTest, SecondsCountScaledTimeOnly) {
  int resumedAt = -1;
  root.StartRoutine(WaitThenMark(0.5f, resumedAt), "wait");
  engine.time.timeScale = 0;
  Frames(120);
  EXPECT_EQ(resumedAt, -1) << "a seconds wait elapsed while paused";
  engine.time.timeScale = 1;
  Frames(29);
  EXPECT_EQ(resumedAt, -1);
  Frames(1);
  // Paused frames still count as frames: 120 with the clock stopped plus the 30 that make up half
  // a second at 1/60 s each.
  EXPECT_EQ(resumedAt, 150);

  // Even no time at all is a wait: it ends in a later frame, never inside the start.
  int zeroAt = -1;
  root.StartRoutine(WaitThenMark(0, zeroAt), "zero");
  EXPECT_EQ(zeroAt, -1);
  Frames(1);
  EXPECT_EQ(zeroAt, engine.time.frameCount);
}

// With no frames and no end-of-frame wait this runs to its end inside StartRoutine, so the caller
// gets the handle of a routine that is already over.
Routine Child(int frames, bool endOfFrame, int& endedAt) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  if (endOfFrame) co_await EndOfFrame{};
  endedAt = eng::Engine::Current().time.frameCount;
}

Routine Parent(eng::Node& node, int frames, bool endOfFrame, int& childEnded, int& parentResumed) {
  // The child runs to its first wait before the co_await looks at its handle, so a child that has
  // already ended must let the parent go straight on.
  co_await node.StartRoutine(Child(frames, endOfFrame, childEnded), "child");
  parentResumed = eng::Engine::Current().time.frameCount;
}

TEST_F(SchedulerTest, WaiterResumesInTheFrameTheChildEnds) {
  struct Case {
    int frames;
    bool endOfFrame;
  };
  // The three ways a child can end: inside its own start, in the routine step of a later frame,
  // and in the end-of-frame step. In each the waiter has to go on before that frame is over.
  for (const Case c : {Case{0, false}, Case{3, false}, Case{2, true}}) {
    int childEnded = -1, parentResumed = -1;
    root.StartRoutine(Parent(root, c.frames, c.endOfFrame, childEnded, parentResumed), "parent");
    // The longest child waits three frames, so both routines are done before the locals they refer
    // to go out of scope.
    Frames(5);
    // Needed because two untouched values of -1 would pass the comparison below.
    EXPECT_NE(childEnded, -1);
    EXPECT_EQ(parentResumed, childEnded) << "child waits " << c.frames << " frames, end of frame " << c.endOfFrame;
  }
}

TEST_F(SchedulerTest, DeactivatingANodeStopsItsRoutinesAndDestroysTheirLocals) {
  auto& child = engine.scene.Create<eng::Node>(&root, "child");
  bool destroyed = false;
  const eng::RoutineHandle handle = child.StartRoutine(Forever(destroyed), "forever");
  Frames(2);
  ASSERT_TRUE(handle.IsRunning());
  root.SetActive(false);  // the parent: the child leaves the active scene too
  // Checked without running a frame: the locals are destroyed inside SetActive, not at the next
  // step.
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(child.routineCount(), 0);
  root.SetActive(true);
  Frames(2);
  EXPECT_FALSE(handle.IsRunning()) << "a stopped routine came back with its node";
}

Routine DeactivatesItself(eng::Node& node, std::vector<std::string>& trace, bool& destroyed) {
  Guard guard{&destroyed};
  // Stops the routine that is making this call. A running coroutine cannot be destroyed, so its
  // body goes on and its frame is torn down once it reaches the co_await.
  node.SetActive(false);
  trace.push_back("goes on to its next wait");
  co_await NextFrame{};
  trace.push_back("resumed after its node was deactivated");
}

TEST_F(SchedulerTest, ARoutineThatDeactivatesItsOwnNodeEndsAtItsNextWait) {
  bool destroyed = false;
  root.StartRoutine(DeactivatesItself(root, trace, destroyed), "self");
  // True without any frame having run: the start, the deactivation and the teardown all happen
  // inside StartRoutine.
  EXPECT_TRUE(destroyed);
  // With the node active again, a routine that had merely been parked would resume and add its
  // second line.
  root.SetActive(true);
  Frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"goes on to its next wait"}));
}

TEST_F(SchedulerTest, StopByNameHandleAndAll) {
  bool blink1 = false, blink2 = false, other = false;
  root.StartRoutine(Forever(blink1), "Blink");
  root.StartRoutine(Forever(blink2), "Blink");
  const eng::RoutineHandle handle = root.StartRoutine(Forever(other), "Other");
  // A name stands for every routine started under it on the node, so both go at once.
  root.StopRoutine("Blink");
  EXPECT_TRUE(blink1 && blink2);
  EXPECT_FALSE(other);
  EXPECT_EQ(root.routineCount(), 1);
  root.StopRoutine(handle);
  EXPECT_TRUE(other);
  root.StopRoutine(handle);  // stopping again is harmless

  bool x = false, y = false;
  root.StartRoutine(Forever(x), "x");
  root.StartRoutine(Forever(y), "y");
  root.StopAllRoutines();
  EXPECT_TRUE(x && y);
  // Asks the scheduler as well as the node: nothing may be left in its own list.
  EXPECT_EQ(engine.scheduler.count(), 0);
}

TEST_F(SchedulerTest, StoppingAChildReleasesItsWaiterButNotOneBeingStoppedWithIt) {
  int childEnded = -1, parentResumed = -1;
  root.StartRoutine(Parent(root, 100, false, childEnded, parentResumed), "parent");
  // Only the child is stopped by name. The parent routine sits on the same node and stays
  // suspended on the child's handle.
  EXPECT_EQ(root.StopRoutine("child"), 1);
  EXPECT_EQ(parentResumed, -1) << "the waiter never runs inside the call that stopped its child";
  Frames(1);
  EXPECT_EQ(parentResumed, 1) << "the waiter goes on at the next step";

  // Both on one node: deactivation stops the parent as well, so it must not run on.
  parentResumed = -1;
  root.StartRoutine(Parent(root, 100, false, childEnded, parentResumed), "parent");
  root.SetActive(false);
  // Had the child's end released the parent before the parent was stopped too, a frame number
  // would stand here.
  EXPECT_EQ(parentResumed, -1);
  EXPECT_EQ(engine.scheduler.count(), 0);
}

// The wait comes first so that the error is raised in a frame's routine step and not inside
// StartRoutine. Kind 0 throws a standard exception, anything else goes through RaiseError.
Routine Throws(int kind) {
  co_await NextFrame{};
  if (kind == 0) throw std::runtime_error("LEVEL WITH ID 5. DOESN'T EXIST!");
  eng::RaiseError("CLASSIC LEVEL WAS NOT LOADED!");
}

TEST_F(SchedulerTest, AnErrorInARoutineIsLoggedUnderItsTypeAndEndsIt) {
  struct Case {
    int kind;
    const char* expected;
  };
  for (const Case c : {Case{0, "Exception (std::runtime_error): LEVEL WITH ID 5. DOESN'T EXIST!"},
                       Case{1, "Exception (eng::Error): CLASSIC LEVEL WAS NOT LOADED!"}}) {
    logged.clear();
    const eng::RoutineHandle h = root.StartRoutine(Throws(c.kind), "Loader");
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], c.expected);
    EXPECT_NE(stacks[0].find("Loader"), std::string::npos) << stacks[0];
  }
  // The same from a frame handler: logged, and the next frame runs as usual.
  logged.clear();
  engine.AddFrameHandler([] { throw std::logic_error("bad"); });
  Frames(2);
  // Two lines for two frames: a handler that throws stays registered and is called again.
  EXPECT_EQ(logged, (std::vector<std::string>{"Exception (std::logic_error): bad", "Exception (std::logic_error): bad"}));
}

// Sets its flag before any wait, so even a start that stopped at once would show.
Routine NeverRuns(bool& ran) {
  ran = true;
  co_return;
}

TEST_F(SchedulerTest, AnInactiveNodeStartsNothing) {
  root.SetActive(false);
  bool ran = false;
  // Calling the function only creates the routine; its body waits for StartRoutine, which refuses
  // here and returns a handle that is not valid.
  const eng::RoutineHandle h = root.StartRoutine(NeverRuns(ran), "late");
  EXPECT_FALSE(h.valid());
  EXPECT_FALSE(ran);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("late"), std::string::npos);
  // Searching without the first letter catches both "Exception" and "exception".
  EXPECT_EQ(logged[0].find("xception"), std::string::npos) << "must not trip the error guard";
}

TEST_F(SchedulerTest, DescribeListsNodeNameAndWait) {
  root.StartRoutine(Logs(trace, "x", true), "Pulse");
  int unused = 0;
  root.StartRoutine(WaitThenMark(2, unused), "Timer");
  const std::vector<std::string> lines = eng::DescribeRoutines();
  EXPECT_EQ(lines, (std::vector<std::string>{"root: Pulse waits for the end of the frame",
                                             "root: Timer waits for 2.00 s of game time"}));
}

}  // namespace

namespace cancel {

// Takes the child unstarted and moves it into StartRoutine, which lets the test choose the child's
// length and the node it runs on.
Routine Awaits(eng::Node& on, Routine child, std::vector<std::string>& trace) {
  const eng::RoutineResult result = co_await on.StartRoutine(std::move(child), "child");
  trace.push_back(result == eng::RoutineResult::Finished ? "finished" : "stopped");
}

// A routine that waits n frames, kept in a namespace of its own because the fixture's Frames(n),
// which runs frames, has the same name.
Routine Frames(int n) {
  for (int i = 0; i < n; ++i) co_await NextFrame{};
}

// Starts a long child on another node and then waits for ever itself.
Routine StartsAndWaits(eng::Node& other, bool& childDestroyed) {
  other.StartRoutine(Forever(childDestroyed), "started");
  for (;;) co_await NextFrame{};
}

// Finishes without waiting, so what it started has to live on without its starter.
Routine StartsAndEnds(eng::Node& other, bool& childDestroyed) {
  other.StartRoutine(Forever(childDestroyed), "started");
  co_return;
}

// Records the scheduler's current routine around a nested start and a nested hand-over.
Routine Inner(std::vector<std::uint64_t>& seen) {
  seen.push_back(eng::Engine::Current().scheduler.CurrentRoutine().id());
  co_await NextFrame{};
  seen.push_back(eng::Engine::Current().scheduler.CurrentRoutine().id());
}

// Leaves five ids in the order outer, inner, outer, inner, outer. Inner adds the second during its
// start and the fourth in the next frame; its end then resumes this routine from within, which
// adds the fifth.
Routine Outer(eng::Node& node, std::vector<std::uint64_t>& seen) {
  seen.push_back(eng::Engine::Current().scheduler.CurrentRoutine().id());
  const eng::RoutineHandle inner = node.StartRoutine(Inner(seen), "inner");
  seen.push_back(eng::Engine::Current().scheduler.CurrentRoutine().id());
  co_await inner;
  seen.push_back(eng::Engine::Current().scheduler.CurrentRoutine().id());
}

}  // namespace cancel

TEST_F(SchedulerTest, AWaiterSeesWhetherItsChildFinishedOrWasStopped) {
  auto& other = engine.scene.Create<eng::Node>(&root, "other");
  root.StartRoutine(cancel::Awaits(other, cancel::Frames(2), trace), "finishes");
  root.StartRoutine(cancel::Awaits(other, cancel::Frames(50), trace), "stopped");
  // After three frames the two-frame child is gone, so the name "child" on that node now means
  // only the fifty-frame one.
  Frames(3);
  other.StopRoutine("child");
  EXPECT_EQ(trace, (std::vector<std::string>{"finished"})) << "released at the next step, not inside the stop";
  Frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"finished", "stopped"}));

  // A child that could not start did no work either.
  trace.clear();
  other.SetActive(false);
  root.StartRoutine(cancel::Awaits(other, cancel::Frames(1), trace), "never");
  // No frame is needed: waiting on the handle of a refused start goes on at once, with a result
  // other than Finished.
  EXPECT_EQ(trace, (std::vector<std::string>{"stopped"}));
}

TEST_F(SchedulerTest, StoppingARoutineStopsWhatItStartedOnAnyNode) {
  // A top-level node, so switching root off later cannot reach it directly; its routine ends only
  // because the starter does.
  auto& other = engine.scene.Create<eng::Node>(nullptr, "other");
  bool destroyed = false;
  const eng::RoutineHandle starter = root.StartRoutine(cancel::StartsAndWaits(other, destroyed), "starter");
  Frames(2);
  EXPECT_TRUE(root.StopRoutine(starter));
  EXPECT_TRUE(destroyed) << "the routine it started on another node ends with it";
  EXPECT_EQ(other.routineCount(), 0);

  // Deactivation is a stop too; a starter that simply finished leaves its routines alone.
  destroyed = false;
  root.StartRoutine(cancel::StartsAndWaits(other, destroyed), "starter");
  root.SetActive(false);
  EXPECT_TRUE(destroyed);
  root.SetActive(true);
  destroyed = false;
  root.StartRoutine(cancel::StartsAndEnds(other, destroyed), "starter");
  Frames(2);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(other.routineCount(), 1);
  other.StopAllRoutines();  // its guard points into this test's frame
}

TEST_F(SchedulerTest, StopsReportWhatTheyStopped) {
  bool a = false, b = false;
  root.StartRoutine(Forever(a), "Blink");
  root.StartRoutine(Forever(b), "Blink");
  EXPECT_EQ(root.StopRoutine("Nothing"), 0);
  EXPECT_EQ(root.StopRoutine("Blink"), 2);
  EXPECT_EQ(root.StopRoutine("Blink"), 0);
  // A default handle names no routine, so there is nothing to stop and the answer is false.
  EXPECT_FALSE(root.StopRoutine(eng::RoutineHandle{}));
  EXPECT_EQ(root.StopAllRoutines(), 0);
}

TEST_F(SchedulerTest, TheCurrentRoutineIsRestoredAfterEveryNestedResume) {
  std::vector<std::uint64_t> seen;
  const eng::RoutineHandle outer = root.StartRoutine(cancel::Outer(root, seen), "outer");
  EXPECT_FALSE(engine.scheduler.CurrentRoutine().valid()) << "nothing runs between routines";
  Frames(2);
  // An ASSERT, because the checks below index up to seen[4].
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], outer.id());
  EXPECT_NE(seen[1], outer.id());
  EXPECT_EQ(seen[2], outer.id()) << "after starting a routine";
  EXPECT_EQ(seen[3], seen[1]);
  EXPECT_EQ(seen[4], outer.id()) << "after being resumed from inside the routine it waited for";
  EXPECT_FALSE(engine.scheduler.CurrentRoutine().valid());
}
