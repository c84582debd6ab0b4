// Every live instance of a presentation component, so the frame's passes (animation, input,
// drawing) reach them without walking the whole scene. A component adds itself when it is
// made and removes itself when it is destroyed; removal is O(1) and the list carries a
// creation number so passes that need a stable order have one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The creation number of the next presentation component (one counter for all kinds).
std::uint64_t NextInstanceSerial();

template <class T>
class InstanceList {
 public:
  // What an instance keeps to be found and removed again.
  struct Entry {
    std::size_t index = 0;
    std::uint64_t serial = 0;
  };

  static const std::vector<T*>& All() { return Items(); }

  static void Add(T* item, Entry& entry) {
    entry.index = Items().size();
    entry.serial = NextInstanceSerial();
    Items().push_back(item);
  }

  // The last item takes the removed one's place.
  static void Remove(Entry& entry) {
    std::vector<T*>& items = Items();
    T* last = items.back();
    items[entry.index] = last;
    last->instanceEntry().index = entry.index;
    items.pop_back();
  }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace eng
