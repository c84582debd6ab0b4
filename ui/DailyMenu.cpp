// The daily entries of the main menu and the preparing screen (see DailyMenu.h).
#include "ui/DailyMenu.h"

#include "anim/Tween.h"
#include "engine/Localization.h"
#include "engine/TextMesh.h"

namespace {

// Degrees a second the lily of the preparing screen turns (clockwise).
constexpr float kSpinnerSpeed = -180;

}  // namespace

std::string DailyMenu::StreakLine(int streak) {
  eng::Localization& tables = eng::Localization::Shared();
  return tables.Text(kStreakKey) + ": " + tables.Number(streak) + " " + tables.Counted(kDaysKey, streak);
}

// Texts are looked up at the moment of the call, so a change of language shows only after another
// call. Slots the scene left null are skipped, while the streak is remembered even without a text
// to show it.
void DailyMenu::Show(int streak, int dayOfMonth, const std::array<bool, 3>& wonToday) {
  streak_ = streak;
  eng::Localization& tables = eng::Localization::Shared();
  const std::string word = tables.Text(kEntryKey);
  const std::string day = tables.Number(dayOfMonth);
  for (eng::TextMesh* label : labels)
    if (label) label->text = word;
  for (eng::TextMesh* text : days)
    if (text) text->text = day;
  for (std::size_t m = 0; m < wonMarks.size(); ++m)
    if (wonMarks[m]) wonMarks[m]->SetActive(wonToday[m]);
  if (streakText) streakText->text = StreakLine(streak);
  if (preparingText) preparingText->text = tables.Text(kPreparingKey);
}

// Without a preparing screen nothing happens; the words are fetched again each time, so they
// follow the current language.
void DailyMenu::ShowPreparing(bool shown) {
  if (!preparing) return;
  if (preparingText) preparingText->text = eng::Localization::Shared().Text(kPreparingKey);
  preparing->SetActive(shown);
  if (!spinner) return;
  // Stopping first serves both cases: hiding ends the turn, and showing twice does not stack a
  // second one.
  StopRoutine("Spinner");
  if (shown) StartRoutine(Tween::ConstatRotation2D(spinner, kSpinnerSpeed), "Spinner");
}

// False as well when a parent is hidden.
bool DailyMenu::PreparingShown() const { return preparing && preparing->activeInHierarchy(); }
