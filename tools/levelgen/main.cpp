// The level tool: generates the shipped levels and hints from the committed settings, checks
// shipped files against them, and prints the difficulty curve.
//
//   levelgen [--out DIR] [--check DIR] [--verify DIR] [--threads N] [--table FILE] [--seed N]
//
// --out writes "BunLevels.dat" and "BunHints.dat" into DIR (default assets/data); --check
// regenerates and compares with the files in DIR instead of writing; --verify only checks the
// files in DIR (hints replayed, optima solved again). The curve table goes to stdout or FILE.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "gen/LevelSet.h"
#include "gen/Verify.h"

namespace {

using Clock = std::chrono::steady_clock;

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Writes beside the target and renames over it, so a failed write leaves the old file whole.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

// One progress line: levels done, rate and time left, redrawn in place on a terminal.
class ProgressLine {
 public:
  ProgressLine() : start_(Clock::now()), terminal_(isatty(STDERR_FILENO) != 0) {}
  void operator()(std::size_t done, std::size_t total) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    const double left = rate > 0 ? static_cast<double>(total - done) / rate : 0;
    if (!terminal_ && done != total && done < shown_ + total / 10) return;
    shown_ = done;
    std::fprintf(stderr, "%s%zu/%zu levels  %.1f levels/s  %.0f s left   %s", terminal_ ? "\r" : "", done, total, rate,
                 left, terminal_ && done != total ? "" : "\n");
    std::fflush(stderr);
  }

 private:
  Clock::time_point start_;
  bool terminal_;
  std::size_t shown_ = 0;
};

int Usage() {
  std::fprintf(stderr,
               "usage: levelgen [--out DIR] [--check DIR] [--verify DIR] [--threads N] [--table FILE] [--seed N]\n");
  return 2;
}

int Report(const std::vector<std::string>& problems) {
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  std::fprintf(stderr,
               problems.empty() ? "files verified: every level sound, every hint wins\n" : "%zu problems found\n",
               problems.size());
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "assets/data", check, verify, table, threadsText, seedText;
  const struct {
    const char* name;
    std::string* value;
  } options[] = {{"--out", &out},     {"--check", &check},         {"--verify", &verify},
                 {"--table", &table}, {"--threads", &threadsText}, {"--seed", &seedText}};
  for (int i = 1; i < argc; i += 2) {
    std::string* value = nullptr;
    for (const auto& o : options)
      if (std::strcmp(argv[i], o.name) == 0) value = o.value;
    if (value == nullptr || i + 1 >= argc) return Usage();
    *value = argv[i + 1];
  }
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (!threadsText.empty()) threads = std::max(1, std::atoi(threadsText.c_str()));
  levelgen::Settings settings = levelgen::ShippedSettings();
  if (!seedText.empty()) settings.seed = std::strtoull(seedText.c_str(), nullptr, 0);
  const std::string levelsName = "/BunLevels.dat", hintsName = "/BunHints.dat";

  if (!verify.empty()) {
    std::string levels, hints;
    if (!ReadFile(verify + levelsName, levels) || !ReadFile(verify + hintsName, hints)) {
      std::fprintf(stderr, "cannot read the level files in %s\n", verify.c_str());
      return 1;
    }
    const Clock::time_point start = Clock::now();
    const int result = Report(levelgen::VerifyFiles(levels, hints, settings.levelsPerMode));
    std::fprintf(stderr, "verified in %.1f s\n", std::chrono::duration<double>(Clock::now() - start).count());
    return result;
  }

  const Clock::time_point start = Clock::now();
  ProgressLine progress;
  levelgen::LevelSet set;
  try {
    set = levelgen::GenerateLevelSet(settings, threads, [&](std::size_t d, std::size_t t) { progress(d, t); });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generation failed: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "%zu levels generated in %.1f s on %d threads\n", set.entries.size(),
               std::chrono::duration<double>(Clock::now() - start).count(), threads);
  const std::string curve = levelgen::CurveTable(set);
  if (table.empty())
    std::fputs(curve.c_str(), stdout);
  else if (!WriteFile(table, curve))
    std::fprintf(stderr, "cannot write %s\n", table.c_str());

  if (!check.empty()) {
    std::string levels, hints;
    if (!ReadFile(check + levelsName, levels) || !ReadFile(check + hintsName, hints)) {
      std::fprintf(stderr, "cannot read the level files in %s\n", check.c_str());
      return 1;
    }
    const bool same = levels == set.levelsFile && hints == set.hintsFile;
    std::fprintf(stderr, same ? "shipped files match the generator\n" : "shipped files differ from the generator\n");
    return same ? 0 : 1;
  }
  if (!WriteFile(out + levelsName, set.levelsFile) || !WriteFile(out + hintsName, set.hintsFile)) {
    std::fprintf(stderr, "cannot write the level files into %s\n", out.c_str());
    return 1;
  }
  std::fprintf(stderr, "wrote %s%s and %s%s\n", out.c_str(), levelsName.c_str(), out.c_str(), hintsName.c_str());
  return Report(levelgen::VerifyFiles(set.levelsFile, set.hintsFile, settings.levelsPerMode));
}
