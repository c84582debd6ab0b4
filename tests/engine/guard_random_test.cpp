// The error guard (escaped errors end the program, words in plain messages do not) and the
// seedable random source.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/Error.h"
#include "engine/ExceptionHandler.h"
#include "engine/Random.h"

namespace {

using GuardTest = EngineFixture;

TEST_F(GuardTest, OnlyEscapedErrorsEndTheProgramNotTheWordsOfAMessage) {
  auto& guard = engine.scene.Create<eng::ExceptionHandler>(&root, "guard");
  int quits = 0;
  engine.onQuit = [&](int, const std::string&) { ++quits; };
  // A stored file quoted in the log may say anything; a crash loop from one word is the fault.
  for (const char* text : {"First run", "Preferences file, line 3 is damaged and skipped: \"Exception=1\"",
                           "an exception was raised", "Exception (std::runtime_error): looks like one"}) {
    eng::Log(text);
    // The guard takes over each of these messages as its output, but none may set the flag. The
    // last text copies the form an escaped error is given, so that form alone must not count as
    // one.
    EXPECT_EQ(guard.output, text);
    EXPECT_FALSE(guard.isException) << text;
  }
  EXPECT_FALSE(engine.quitRequested());
  eng::LogException(std::make_exception_ptr(std::runtime_error("bad")), "here");
  EXPECT_TRUE(guard.isException);
  eng::LogException(std::make_exception_ptr(std::runtime_error("again")), "here");
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitStatus(), eng::ExceptionHandler::kExitStatus);
  // Were kExitStatus zero, the line above would still pass while the program reported success to
  // its caller.
  EXPECT_NE(engine.exitStatus(), 0);
  EXPECT_EQ(quits, 1) << "only the first request counts";
}

eng::Routine Fails() {
  // The wait moves the throw into a frame, so it comes up while the engine resumes the routine and
  // not in the code that started it.
  co_await eng::NextFrame{};
  eng::RaiseError("LEVEL WITH ID 5. DOESN'T EXIST!");
}

TEST_F(GuardTest, AnErrorInARoutineReachesTheGuardWithItsStack) {
  auto& guard = engine.scene.Create<eng::ExceptionHandler>(&root, "guard");
  root.StartRoutine(Fails(), "LoadLevel");
  Frames(1);
  EXPECT_TRUE(guard.isException);
  EXPECT_EQ(guard.output, "Exception (eng::Error): LEVEL WITH ID 5. DOESN'T EXIST!");
  EXPECT_NE(engine.quitMessage().find("LoadLevel"), std::string::npos) << engine.quitMessage();
}

TEST_F(GuardTest, ADisabledGuardDoesNotListen) {
  auto& guard = engine.scene.Create<eng::ExceptionHandler>(&root, "guard");
  // In the tests above a guard listens as soon as it is created; switching it off afterwards must
  // undo that.
  guard.SetActive(false);
  eng::LogException(std::make_exception_ptr(std::runtime_error("ignored")), "here");
  EXPECT_FALSE(guard.isException);
  EXPECT_FALSE(engine.quitRequested());
}

TEST(RandomTest, SeededRangesStayInBoundsAndRepeat) {
  eng::Random a(42), b(42);
  std::set<int> ints;
  float low = 1, high = 0;
  for (int i = 0; i < 2000; ++i) {
    const int n = a.Range(-2, 3);
    EXPECT_EQ(n, b.Range(-2, 3));
    ints.insert(n);
    const float f = a.Range(-2.0f, 2.0f);
    EXPECT_EQ(f, b.Range(-2.0f, 2.0f));
    EXPECT_TRUE(f >= -2 && f <= 2) << f;
    const float v = a.Value();
    // The result is dropped, but the draw is needed: both generators must make the same draws in
    // the same order, or the next pass would compare different places in the sequence.
    b.Value();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2})) << "[a, b): b itself never comes";
  EXPECT_GE(low, 0);
  EXPECT_LE(high, 1);
  // An empty range gives back its lower bound; for integers, a plain remainder by the width would
  // divide by zero here.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
  eng::Random c(43);
  EXPECT_NE(c.Next(), eng::Random(42).Next());
}

}  // namespace
