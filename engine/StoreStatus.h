// Whether what the game stores reaches permanent storage. Every write into the persistent
// data folder reports here; a platform whose storage refuses the game (a browser in private
// mode) reports the same way. While any store is failing the game plays on from memory and
// the interface says that progress is not being kept; the next successful store of the same
// file clears it.
#pragma once

#include <functional>
#include <string>

namespace eng {

class StoreStatus {
 public:
  // The outcome of one store of `what` (a file's path, or any name a platform picks).
  static void Report(const std::string& what, bool ok);
  // True while the last store of some file failed.
  static bool Failing();
  // Forgets every failure (a new run, a test).
  static void Reset();
};

}  // namespace eng
