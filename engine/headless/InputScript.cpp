// The script reader: every line is checked whole before any event is kept, and every error
// names the file and the line, so a typo in a test script shows up as itself.
#include "engine/headless/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {
namespace {

// Turns script text into a list of events in two stages. ParseLine judges one line by itself: its
// words, their count and the number ranges. ParseInputScript then checks that line against the
// ones before it: frame order and which fingers are down. The list is built aside and handed over
// after the last line passes, so the first fault ends the read and leaves the caller's old events
// alone.
const char* const kForms =
    "expected 'FRAME down|move|up X Y [FINGER]', 'FRAME key back' or 'FRAME focus lost|gained'";

// Takes digits only, so a sign or an empty word is refused. At most nine digits keeps the value at
// 999999999 or less, which fits a 32-bit int, so atoi cannot overflow.
bool ParseInt(const std::string& word, int& out) {
  if (word.empty() || word.size() > 9) return false;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  out = std::atoi(word.c_str());
  return true;
}

bool ParseFloat(const std::string& word, float& out) {
  char* end = nullptr;
  const float v = std::strtof(word.c_str(), &end);
  // strtof reports how far it read: "12px" stops at the p and is refused. An empty word would pass
  // that test, so it is checked by itself; "inf" and "nan" parse but are not finite.
  if (word.empty() || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

struct Word {
  const char* text;
  ScriptEvent::Kind kind;
};

// The words after the frame number, and how many numbers follow each.
constexpr Word kTouchWords[] = {{"down", ScriptEvent::Kind::Down},
                                {"move", ScriptEvent::Kind::Move},
                                {"up", ScriptEvent::Kind::Up}};
constexpr Word kKeyWords[] = {{"back", ScriptEvent::Kind::Back}};
constexpr Word kFocusWords[] = {{"lost", ScriptEvent::Kind::FocusLost}, {"gained", ScriptEvent::Kind::FocusGained}};

template <std::size_t N>
bool Lookup(const Word (&table)[N], const std::string& word, ScriptEvent::Kind& kind) {
  for (const Word& w : table) {
    if (word == w.text) {
      kind = w.kind;
      return true;
    }
  }
  return false;
}

// Reads one line's words into an event; an empty string on success, else what is wrong.
std::string ParseLine(const std::vector<std::string>& words, ScriptEvent& e) {
  if (!ParseInt(words[0], e.frame) || e.frame < 1) return "the frame must be a whole number from 1";
  if (words.size() < 2) return kForms;
  const std::string& verb = words[1];
  if (Lookup(kTouchWords, verb, e.kind)) {
    if (words.size() != 4 && words.size() != 5) return "a touch takes X and Y in screen pixels, then a finger";
    if (!ParseFloat(words[2], e.x) || !ParseFloat(words[3], e.y)) return "X and Y must be numbers";
    // ParseInt already refuses a minus sign, so only the upper bound is left to test.
    // ParseInputScript uses the finger as an array index and relies on this range.
    if (words.size() == 5 && (!ParseInt(words[4], e.finger) || e.finger > ScriptEvent::kMaxFinger))
      return "the finger must be a whole number from 0 to " + std::to_string(ScriptEvent::kMaxFinger);
    return {};
  }
  const bool key = verb == "key", focus = verb == "focus";
  if ((key || focus) && words.size() == 3 &&
      (key ? Lookup(kKeyWords, words[2], e.kind) : Lookup(kFocusWords, words[2], e.kind))) {
    return {};
  }
  return kForms;
}

}  // namespace

bool ParseInputScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                      std::string& error) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool fingerDown[ScriptEvent::kMaxFinger + 1] = {};
  // Zero stands for no touch yet; it cannot clash with a real frame, since those start at 1.
  int lastTouchFrame[ScriptEvent::kMaxFinger + 1] = {};
  auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + what + " (line \"" + line + "\")";
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // getline leaves the carriage return of a Windows line ending, which would otherwise end up in
    // the line quoted by an error.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = line.substr(0, line.find('#'));
    std::istringstream fields(content);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (words.empty()) continue;

    ScriptEvent e;
    e.line = lineNo;
    if (std::string what = ParseLine(words, e); !what.empty()) return fail(what);
    // Equal frames pass: 11 may follow 11, but not 12. ScriptPlayer walks the list front to back
    // and relies on this order.
    if (!events.empty() && e.frame < events.back().frame) {
      return fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(events.back().frame));
    }
    using K = ScriptEvent::Kind;
    if (e.kind == K::Down || e.kind == K::Move || e.kind == K::Up) {
      const std::string finger = "finger " + std::to_string(e.finger);
      if (e.frame == lastTouchFrame[e.finger])
        return fail("frame " + std::to_string(e.frame) + " already has a touch event of " + finger);
      if (e.kind == K::Down && fingerDown[e.finger]) return fail(finger + " is already down");
      if (e.kind != K::Down && !fingerDown[e.finger]) return fail(finger + " is not down");
      // Down and Move both leave the finger down; Up clears it.
      fingerDown[e.finger] = e.kind != K::Up;
      lastTouchFrame[e.finger] = e.frame;
    }
    events.push_back(e);
  }
  out = std::move(events);
  return true;
}

}  // namespace eng
