// Fuzz target: any bytes in the preferences file's place give the values of its good lines,
// and those values written out as the game writes them read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int damaged = 0;
  const auto values = eng::Prefs::Parse(text, [&](int, std::string_view) { ++damaged; });
  std::string written;
  for (const auto& [key, value] : values) {
    if (key.empty() || key.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    written += key + "=" + std::to_string(value) + "\n";
  }
  int again = 0;
  if (eng::Prefs::Parse(written, [&](int, std::string_view) { ++again; }) != values || again != 0) __builtin_trap();
  return 0;
}
