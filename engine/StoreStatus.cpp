// The set of stores whose last attempt failed.
#include "engine/StoreStatus.h"

#include <set>

#include "engine/Log.h"

namespace eng {
namespace {

// Holds the names whose latest report was a failure. Report logs only when this set stops or
// starts being empty: if a and b both fail, a's success logs nothing and b's then logs the
// recovery. Reset empties it without logging.
std::set<std::string>& FailingStores() {
  static std::set<std::string> failing;
  return failing;
}

}  // namespace

void StoreStatus::Report(const std::string& what, bool ok) {
  std::set<std::string>& failing = FailingStores();
  const bool wasFailing = !failing.empty();
  if (ok) {
    failing.erase(what);
  } else {
    failing.insert(what);
  }
  if (wasFailing && failing.empty()) Log("Stored data reaches the disk again; progress is kept.");
  if (!wasFailing && !failing.empty()) Log("Stored data cannot be written; progress is kept in memory only.");
}

bool StoreStatus::Failing() { return !FailingStores().empty(); }

void StoreStatus::Reset() { FailingStores().clear(); }

}  // namespace eng
