// The error guard: while enabled it reads every log message, keeps the last one and its stack
// text, and when a message mentions an exception it marks it and asks the engine to end the
// program with a non-zero exit status (the app's quit callback prints the message to stderr).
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
  // True when the last message mentioned "Exception" or "exception".
  bool isException = false;

  // The exit status the program ends with through the guard.
  static constexpr int kExitStatus = 1;

  // One log message; public so tests and tools can feed it directly.
  void HandleLog(const std::string& message, const std::string& stackText);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace eng
