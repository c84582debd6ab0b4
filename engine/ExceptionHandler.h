// The error guard: while enabled it reads every log message, keeps the last one and its stack
// text, and when the message is an error that nothing caught it marks it and asks the engine
// to end the program with a non-zero exit status (the app's quit callback prints the message
// to stderr). The words of a message decide nothing: a stored file quoted in the log may hold
// "Exception", and a word in the player's data must never end the game.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

class ExceptionHandler : public Node {
 public:
  ~ExceptionHandler() override;

  // The last message logged and its stack text.
  std::string output;
  std::string stack;
  // True when the last message was an escaped error.
  bool isException = false;

  // The exit status the program ends with through the guard.
  static constexpr int kExitStatus = 1;

  // One log message, and whether it is an escaped error; public so tests and tools can feed
  // it directly.
  void HandleLog(const std::string& message, const std::string& stackText, bool error);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace eng
