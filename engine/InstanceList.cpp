// The creation counter shared by all presentation components.
#include "engine/InstanceList.h"

namespace eng {

std::uint64_t NextInstanceSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace eng
