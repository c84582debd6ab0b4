// The game's log: plain sentences, handed to every listener (the log file, the console, the
// error guard). Messages carry the stack text of the error that produced them, if any.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Receives every message written while it is registered.
using LogListener = std::function<void(const std::string& message, const std::string& stack)>;

// Writes one message to every listener, in the order they were added.
void Log(std::string_view message);
// Writes an error message together with its stack text (where the error came from).
void LogError(std::string_view message, std::string_view stack);

// Registers a listener; the returned handle removes it again.
int AddLogListener(LogListener listener);
void RemoveLogListener(int handle);

}  // namespace eng
