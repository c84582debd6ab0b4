// The game's "raise an error" convention: an impossible situation throws an eng::Error with an
// upper-case message; whoever catches it (the routine scheduler, the frame loop) logs it as an
// error (LogError) under its type's name, and the error guard ends the program on it.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

// The error type the game raises; its message is the text the player's log shows.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Throws an eng::Error carrying the message.
[[noreturn]] void RaiseError(const std::string& message);

// The readable name of the exception's type ("std::runtime_error", "eng::Error", "unknown").
std::string ExceptionTypeName(const std::exception_ptr& error);

// Logs an escaped error as "Exception (<type>): <message>", with `where` as its stack text.
void LogException(const std::exception_ptr& error, std::string_view where);

// Runs f and logs anything it throws instead of letting it escape; true when f returned.
template <class F>
bool Guarded(std::string_view where, F&& f) {
  try {
    f();
    return true;
  } catch (...) {
    LogException(std::current_exception(), where);
    return false;
  }
}

}  // namespace eng
