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
// Writes an error message together with its stack text (where the error came from). Only
// errors that escaped the code raising them are written this way.
void LogError(std::string_view message, std::string_view stack);
// True while the message being delivered came from LogError: listeners ask while they are
// called. A plain sentence never counts as an error, whatever words it holds (a stored file
// quoted in the log may say anything).
bool DeliveringError();

// Registers a listener; the returned handle removes it again.
int AddLogListener(LogListener listener);
void RemoveLogListener(int handle);

}  // namespace eng
