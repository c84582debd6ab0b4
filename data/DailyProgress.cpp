// The daily progress record: the streak rules and its small text file.
#include "data/DailyProgress.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// Applies daily wins to a record in memory and moves that record to and from a small line-based
// text file. RecordDailyWin changes only the struct it is given, so a win reaches the disk only
// once the caller also runs SaveDailyProgress. The reader accepts just the line order and fields
// that WriteDailyProgress produces, so the two must change together. Loading falls back to a
// default record whenever the text cannot be read or parsed.
constexpr const char* kFileName = "daily_progress.txt";
constexpr const char* kHeader = "lilypath daily 1";
// The file holds a few short lines; anything much larger is not ours.
constexpr std::size_t kReadLimit = 4096;
// Day numbers the record accepts: 1970-01-01 to 9999-12-31.
constexpr int kLastDay = 2932896;

bool ValidDay(int day) { return day >= -1 && day <= kLastDay; }

}  // namespace

int StreakOn(const DailyProgress& progress, int today) {
  // With a last win on day 100 and a streak of 4, day 101 still gives 4 and day 102 gives 0. A
  // clock set back makes the difference negative, which keeps the streak.
  if (progress.lastDay < 0 || today - progress.lastDay > 1) return 0;
  return progress.streak;
}

void RecordDailyWin(DailyProgress& p, int mode, int day, int carrots) {
  if (mode < 0 || mode >= DailyProgress::kModes || day < 0 || day > kLastDay) return;
  const std::size_t m = static_cast<std::size_t>(mode);
  carrots = std::clamp(carrots, 1, 3);
  if (p.wonDay[m] == day) {
    p.carrots[m] = std::max(p.carrots[m], carrots);
  } else if (day > p.wonDay[m]) {
    p.wonDay[m] = day;
    p.carrots[m] = carrots;
  }
  // The mode's own result is stored before this return, so a second mode won on the same day keeps
  // its carrots while the streak counts that day once.
  if (day <= p.lastDay) return;
  // On a new record lastDay is -1, so a win on day 0 also differs by 1; the streak was 0 and still
  // becomes 1.
  p.streak = day - p.lastDay == 1 ? p.streak + 1 : 1;
  p.lastDay = day;
  p.bestStreak = std::max(p.bestStreak, p.streak);
}

std::string WriteDailyProgress(const DailyProgress& p) {
  std::ostringstream out;
  out << kHeader << '\n' << "streak " << p.streak << ' ' << p.bestStreak << ' ' << p.lastDay << '\n';
  for (int m = 0; m < DailyProgress::kModes; ++m)
    out << "mode " << m << ' ' << p.wonDay[static_cast<std::size_t>(m)] << ' '
        << p.carrots[static_cast<std::size_t>(m)] << '\n';
  return out.str();
}

bool ReadDailyProgress(const std::string& text, DailyProgress& out) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  // Parsing fills a local record, so a refusal at any later line leaves `out` untouched.
  DailyProgress p;
  std::string word;
  if (!std::getline(in, line)) return false;
  {
    std::istringstream fields(line);
    std::string rest;
    if (!(fields >> word >> p.streak >> p.bestStreak >> p.lastDay) || word != "streak" || (fields >> rest))
      return false;
  }
  // A streak of 0 and a last day of -1 must occur together; "streak 3 2 100" is refused because
  // the best is below the current streak.
  if (p.streak < 0 || p.bestStreak < p.streak || !ValidDay(p.lastDay) || (p.lastDay < 0) != (p.streak == 0))
    return false;
  for (int m = 0; m < DailyProgress::kModes; ++m) {
    if (!std::getline(in, line)) return false;
    std::istringstream fields(line);
    int mode = -1, day = -2, carrots = -1;
    std::string rest;
    if (!(fields >> word >> mode >> day >> carrots) || word != "mode" || mode != m || (fields >> rest)) return false;
    // No mode can have been won after lastDay, since RecordDailyWin raises lastDay along with it.
    // Zero carrots go only with day -1.
    if (!ValidDay(day) || day > p.lastDay || carrots < 0 || carrots > 3 || (day < 0) != (carrots == 0)) return false;
    p.wonDay[static_cast<std::size_t>(m)] = day;
    p.carrots[static_cast<std::size_t>(m)] = carrots;
  }
  if (std::getline(in, line)) return false;
  out = p;
  return true;
}

std::string DailyProgressPath() { return eng::files::PersistentDataPath() + "/" + kFileName; }

DailyProgress LoadDailyProgress() {
  const std::string path = DailyProgressPath();
  eng::files::ReadFault fault = eng::files::ReadFault::None;
  const std::optional<std::string> text = eng::files::ReadFile(path, kReadLimit, fault, false);
  if (fault == eng::files::ReadFault::Missing) return DailyProgress{};
  DailyProgress progress;
  if (text && ReadDailyProgress(*text, progress)) return progress;
  const std::string why = text ? "it is not a daily progress record" : eng::files::Describe(fault, kReadLimit);
  const std::string aside = eng::files::KeepAsideUnreadable(path, fault);
  eng::Log("Daily progress could not be read (" + why + "); " +
           (aside.empty() ? std::string("it is left where it is")
                          : "kept as " + std::filesystem::path(aside).filename().string()) +
           ", starting from a new record");
  // The new record is written only when the old file was moved aside; otherwise the save would
  // target the path where the unread file still lies.
  if (!aside.empty()) SaveDailyProgress(DailyProgress{});
  return DailyProgress{};
}

bool SaveDailyProgress(const DailyProgress& progress) {
  if (eng::files::WriteAllText(DailyProgressPath(), WriteDailyProgress(progress))) return true;
  eng::Log("Daily progress could not be written; the file keeps its last record");
  return false;
}
