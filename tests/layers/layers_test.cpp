// The layers point one way: no source file of a layer includes a header of a layer above it,
// and no game layer includes a backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folders by layer, lowest first; folders of one layer share a rank.
const std::map<std::string, int> kRank = {
    {"engine", 0}, {"anim", 1}, {"data", 2}, {"board", 3}, {"runner", 3}, {"gen", 4},
    {"sound", 5},  {"ui", 6},   {"flow", 7},  {"scene", 8}, {"app", 9},
};

// The project folder an include line names ("ui" for #include "ui/UIManager.h"), or "".
std::string IncludedFolder(const std::string& line) {
  const std::string prefix = "#include \"";
  if (line.rfind(prefix, 0) != 0) return "";
  const std::size_t slash = line.find('/', prefix.size());
  return slash == std::string::npos ? "" : line.substr(prefix.size(), slash - prefix.size());
}

bool IncludesBackend(const std::string& line) {
  for (const char* backend : {"engine/sdl/", "engine/openal/", "engine/headless/", "engine/web/"})
    if (line.rfind(std::string("#include \"") + backend, 0) == 0) return true;
  return false;
}

// "file:line: text" for every include that points the wrong way.
std::vector<std::string> WrongWayIncludes(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& [folder, rank] : kRank) {
    if (!fs::is_directory(root / folder)) continue;
    // A layer's own folder only: the backends below engine/ are checked as engine code.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const bool backendFile = entry.path().parent_path() != root / folder && folder == "engine";
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string to = IncludedFolder(line);
        const auto target = kRank.find(to);
        const bool up = target != kRank.end() && target->second > rank;
        const bool backend = !backendFile && folder != "app" && IncludesBackend(line);
        if (up || backend)
          found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

TEST(Layers, NoLayerIncludesALayerAboveItOrABackend) {
  const fs::path root = LILYPATH_SOURCE_DIR;
  ASSERT_TRUE(fs::is_directory(root / "board")) << "the sources are not at " << root;
  for (const std::string& include : WrongWayIncludes(root)) ADD_FAILURE() << include;
}

}  // namespace
