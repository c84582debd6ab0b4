// The error guard's log listener.
#include "engine/ExceptionHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

// Keeps at most one log listener registered, with id zero for none; disabling or destroying the
// node removes it, because its callback holds a pointer to the node.
ExceptionHandler::~ExceptionHandler() {
  if (listener_) RemoveLogListener(listener_);
}

void ExceptionHandler::OnEnable() {
  if (!listener_) {
    listener_ = AddLogListener([this](const std::string& m, const std::string& s) { HandleLog(m, s, DeliveringError()); });
  }
}

void ExceptionHandler::OnDisable() {
  if (listener_) RemoveLogListener(listener_);
  // Zeroed so the destructor does not remove the same id again.
  listener_ = 0;
}

void ExceptionHandler::HandleLog(const std::string& message, const std::string& stackText, bool error) {
  output = message;
  stack = stackText;
  isException = error;
  if (isException && Engine::Exists()) {
    Engine::Current().Quit(kExitStatus, stack.empty() ? output : output + "\n" + stack);
  }
}

}  // namespace eng
