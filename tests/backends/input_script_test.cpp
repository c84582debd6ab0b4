// [backends][script] The headless input script: what a valid script turns into, and that every
// kind of mistake is reported with its file and line instead of running a different test.
#include <gtest/gtest.h>

#include "engine/headless/InputScript.h"

namespace eng {
namespace {

using K = ScriptEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLine) {
  // Mixes in what the parser has to skip: a comment line, an empty line, a comment after an event
  // and a carriage return before the line end.
  const std::string text =
      "# a drag, then the back key\n"
      "\n"
      "3 down 10 20.5   # finger down\r\n"
      "4 move 11 21\n"
      "4 key back\n"
      "9 up -1 30\n"
      "12 focus lost\n"
      "13 focus gained\n";
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, "drag.txt", events, error)) << error;
  const std::vector<std::tuple<int, K, float, float, int>> expected = {
      {3, K::Down, 10, 20.5f, 3}, {4, K::Move, 11, 21, 4},  {4, K::Back, 0, 0, 5},
      {9, K::Up, -1, 30, 6},      {12, K::FocusLost, 0, 0, 7}, {13, K::FocusGained, 0, 0, 8}};
  // An ASSERT, because the loop below indexes the events by the length of the expected list.
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto& [frame, kind, x, y, line] = expected[i];
    EXPECT_EQ(events[i].frame, frame) << i;
    EXPECT_EQ(events[i].kind, kind) << i;
    EXPECT_FLOAT_EQ(events[i].x, x) << i;
    EXPECT_FLOAT_EQ(events[i].y, y) << i;
    EXPECT_EQ(events[i].line, line) << i;
  }
}

TEST(InputScript, SeveralFingersShareAFrame) {
  // The last number is the finger and may be left out, which means finger 0: "1 down 10 20" and "3
  // up 30 20 0" are the same finger. Frame 2 holds three events, allowed because no finger has two
  // of them.
  const std::string text =
      "1 down 10 20\n"
      "2 move 30 20\n"
      "2 down 50 60 1\n"
      "2 key back\n"
      "3 up 50 60 1\n"
      "3 up 30 20 0\n";
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, "two.txt", events, error)) << error;
  // Events of one frame keep the order of their lines, so the back key stays after finger 1 goes
  // down.
  const std::vector<std::pair<K, int>> expected = {{K::Down, 0}, {K::Move, 0}, {K::Down, 1},
                                                   {K::Back, 0}, {K::Up, 1},   {K::Up, 0}};
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, expected[i].first) << i;
    EXPECT_EQ(events[i].finger, expected[i].second) << i;
  }
}

TEST(InputScript, NamesTheFileAndLineOfEachMistake) {
  struct Case {
    const char* text;
    const char* where;
    const char* what;
  };
  // The rows also fix the limits: frames start at 1 and never go back, fingers run from 0 to 9,
  // "nan" is no number, a finger has one touch event per frame, and it must be down before it
  // moves or lifts. In "2 up 1 2" the finger is 0, so finger 1 being down doesn't help.
  const Case cases[] = {
      {"0 down 1 2\n", "s.txt:1:", "frame"},
      {"x down 1 2\n", "s.txt:1:", "frame"},
      {"1 down 1\n", "s.txt:1:", "X and Y"},
      {"1 down 1 2 3 4\n", "s.txt:1:", "X and Y"},
      {"1 down a 2\n", "s.txt:1:", "numbers"},
      {"1 down nan 2\n", "s.txt:1:", "numbers"},
      {"1 jump 1 2\n", "s.txt:1:", "expected"},
      {"1 key home\n", "s.txt:1:", "expected"},
      {"1 focus\n", "s.txt:1:", "expected"},
      {"5\n", "s.txt:1:", "expected"},
      {"1 down 1 2\n# ok\n2 down 3 4\n", "s.txt:3:", "already down"},
      {"1 move 1 2\n", "s.txt:1:", "not down"},
      {"1 down 1 2\n2 up 1 2\n3 up 1 2\n", "s.txt:3:", "not down"},
      {"1 down 1 2\n1 move 1 2\n", "s.txt:2:", "already has a touch event of finger 0"},
      {"1 down 1 2 1\n2 move 1 2 1\n2 move 1 2 1\n", "s.txt:3:", "of finger 1"},
      {"1 down 1 2 10\n", "s.txt:1:", "from 0 to 9"},
      {"1 down 1 2 x\n", "s.txt:1:", "from 0 to 9"},
      {"1 down 1 2 1\n2 up 1 2\n", "s.txt:2:", "finger 0 is not down"},
      {"5 key back\n4 key back\n", "s.txt:2:", "comes after"},
  };
  for (const Case& c : cases) {
    // Starts with one event so that both clearing the list and adding to it would show. The row
    // that fails on its third line has two good lines before it, which must not reach the output
    // either.
    std::vector<ScriptEvent> events{ScriptEvent{}};
    // A new string for each row, so that a message from an earlier row can't satisfy the checks.
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "s.txt", events, error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.text << " -> " << error;
    EXPECT_EQ(events.size(), 1u) << "a failed parse must leave the output alone: " << c.text;
  }
}

}  // namespace
}  // namespace eng
