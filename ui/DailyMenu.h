// The day's puzzles on the main menu: a "Daily" entry beside each mode button (today's date on
// its calendar page, a carrot once it is won today), the streak of days under the title, and the screen that shows, with a
// turning lily, while the day's level is being made.
#pragma once

#include <array>
#include <string>

#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class TextMesh;
}

class DailyMenu : public eng::Node {
 public:
  // Interface keys of the texts shown here.
  static constexpr const char* kEntryKey = "Daily";
  static constexpr const char* kStreakKey = "DailyStreak";
  static constexpr const char* kDaysKey = "_days";
  static constexpr const char* kPreparingKey = "DailyPreparing";
  static constexpr const char* kSolvedKey = "DailySolved";

  // --- set by the scene ------------------------------------------------------------------
  // By LevelType: the word under each entry and the day on its calendar page.
  std::array<eng::TextMesh*, 3> labels{};
  std::array<eng::TextMesh*, 3> days{};
  // The carrot on an entry whose daily is won today.
  std::array<eng::Node*, 3> wonMarks{};
  // The streak line of the main menu.
  eng::TextMesh* streakText = nullptr;
  // The preparing screen, its words and the lily that turns while it shows.
  eng::Node* preparing = nullptr;
  eng::TextMesh* preparingText = nullptr;
  eng::Node* spinner = nullptr;

  // The entries for today (its day of the month, which modes' dailies are won) and the streak
  // as it stands, in the current language.
  void Show(int streak, int dayOfMonth, const std::array<bool, 3>& wonToday);
  int streakShown() const { return streak_; }
  // "Daily streak: 3 days" in the current language.
  static std::string StreakLine(int streak);
  // The preparing screen comes (the lily turns) or goes.
  void ShowPreparing(bool shown);
  bool PreparingShown() const;

 private:
  int streak_ = 0;
};
