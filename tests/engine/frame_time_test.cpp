// Work cut into slices fills a frame's spare time only with a real clock, and each frame
// starts its own budget; without a clock it takes one slice a frame, so runs repeat exactly.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/Routine.h"

namespace {

using FrameTimeTest = EngineFixture;

// Slices of work until `total` are done, as many a frame as the frame has time for.
eng::Routine Slices(int total, std::vector<int>& perFrame) {
  int done = 0;
  while (done < total) {
    co_await eng::NextFrame{};
    int now = 0;
    do {
      ++done;
      ++now;
    } while (done < total && eng::Engine::Current().FrameTimeBelow(0.006));
    perFrame.push_back(now);
  }
}

TEST_F(FrameTimeTest, SlicesFillTheFrameOnlyWithARealClock) {
  struct Case {
    bool clock;
    std::vector<int> perFrame;
  };
  // The fake clock moves 1 ms at every reading; the frame's own reading is the first, so a
  // slice after 1..5 ms goes on and the sixth reading (6 ms) stops the frame.
  for (const Case& c : {Case{false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, Case{true, {6, 6}}}) {
    double now = 0;
    if (c.clock) engine.realClock = [&now] { return now += 0.001; };
    std::vector<int> perFrame;
    root.StartRoutine(Slices(12, perFrame), "Slices");
    Frames(14);
    EXPECT_EQ(perFrame, c.perFrame) << (c.clock ? "with" : "without") << " a clock";
    engine.realClock = nullptr;
  }
}

}  // namespace
