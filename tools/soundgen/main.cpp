// soundgen: writes the game's sound clips and their list into a folder (assets/sounds by
// default), the same bytes on every run. Run by hand after changing a sound.
#include <cstdio>
#include <string>
#include <thread>

#include "tools/soundgen/ClipTable.h"

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "assets/sounds";
  if (argc > 2 || folder == "-h" || folder == "--help") {
    std::fprintf(stderr, "usage: soundgen [folder]  (writes the clips and clips.txt; default assets/sounds)\n");
    return 2;
  }
  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const std::string error = soundgen::WriteAll(folder, threads < 6 ? threads : 6);
  if (!error.empty()) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }
  for (const soundgen::ClipEntry& e : soundgen::Clips()) std::printf("wrote %s/%s\n", folder.c_str(), soundgen::FileName(e).c_str());
  return 0;
}
