// The log's listener list. Listeners may add or remove listeners while a message is delivered,
// so delivery walks a snapshot.
#include "engine/Log.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

struct Entry {
  int handle;
  LogListener listener;
};

std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}

int nextHandle = 1;
int errorsBeingDelivered = 0;

void Deliver(std::string_view message, std::string_view stack) {
  const std::string text(message);
  const std::string stackText(stack);
  const std::vector<Entry> snapshot = Listeners();
  for (const Entry& e : snapshot) e.listener(text, stackText);
}

}  // namespace

void LogError(std::string_view message, std::string_view stack) {
  ++errorsBeingDelivered;
  Deliver(message, stack);
  --errorsBeingDelivered;
}

void Log(std::string_view message) {
  // A sentence logged by a listener while an error is delivered is a sentence still.
  const int outer = errorsBeingDelivered;
  errorsBeingDelivered = 0;
  Deliver(message, {});
  errorsBeingDelivered = outer;
}

bool DeliveringError() { return errorsBeingDelivered > 0; }

int AddLogListener(LogListener listener) {
  const int handle = nextHandle++;
  Listeners().push_back({handle, std::move(listener)});
  return handle;
}

void RemoveLogListener(int handle) {
  std::erase_if(Listeners(), [handle](const Entry& e) { return e.handle == handle; });
}

}  // namespace eng
