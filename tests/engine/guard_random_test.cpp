// The error guard (exception messages end the program) and the seedable random source.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/Error.h"
#include "engine/ExceptionHandler.h"
#include "engine/Random.h"

namespace {

using GuardTest = EngineFixture;

TEST_F(GuardTest, ExceptionMessagesEndTheProgram) {
  auto& guard = engine.scene.Create<eng::ExceptionHandler>(&root, "guard");
  int quits = 0;
  engine.onQuit = [&](int, const std::string&) { ++quits; };
  struct Case {
    const char* message;
    bool exception;
  };
  for (const Case c : {Case{"First run", false}, Case{"NullReferenceException: x", true},
                       Case{"Save file apparently exists", false}, Case{"an exception was raised", true}}) {
    eng::Log(c.message);
    EXPECT_EQ(guard.output, c.message);
    EXPECT_EQ(guard.isException, c.exception) << c.message;
  }
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitStatus(), eng::ExceptionHandler::kExitStatus);
  EXPECT_NE(engine.exitStatus(), 0);
  EXPECT_EQ(quits, 1) << "only the first request counts";
}

eng::Routine Fails() {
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
  guard.SetActive(false);
  eng::Log("Exception (std::runtime_error): ignored");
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
    b.Value();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2})) << "[a, b): b itself never comes";
  EXPECT_GE(low, 0);
  EXPECT_LE(high, 1);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
  eng::Random c(43);
  EXPECT_NE(c.Next(), eng::Random(42).Next());
}

}  // namespace
