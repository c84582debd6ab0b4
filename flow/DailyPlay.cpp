// The day's puzzle in play: today's date, making the level in slices while each frame has time
// behind the preparing screen, opening it outside the numbered lists, and recording its win in the
// daily progress, never in the save file.
#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/Modes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/GameFlowManager.h"
#include "gen/DailyMaker.h"
#include "gen/LevelFiles.h"
#include "ui/DailyMenu.h"
#include "ui/UIManager.h"

namespace {

// The carrots a daily won by its hint keeps: the day still counts for the streak, but the
// solution was shown, not found.
constexpr int kCarrotsWithHint = 1;

// How much of a frame the day's level may take in a window: slices go on while less than this
// has gone since the frame began, which leaves the rest of a 60 Hz frame for drawing. The worst
// day of a year then opens in about a second instead of six at one slice a frame.
constexpr double kDailySecondsPerFrame = 0.006;

levelgen::Date LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

GameFlowManager::~GameFlowManager() {
  if (focusListener && eng::Engine::Exists()) eng::Engine::Current().RemoveFocusListener(focusListener);
}

levelgen::Date GameFlowManager::Today() const { return fixedToday ? *fixedToday : LocalDate(); }

void GameFlowManager::OpenDaily(int mode) { OpenDaily(mode, Today()); }

void GameFlowManager::OpenDaily(int mode, const levelgen::Date& date) {
  if (!modes::Find(mode) || PreparingDaily()) return;
  // Leaving the game during the preparation calls it off: a level opening behind the player's
  // back, or over whatever they went to, would be a surprise.
  if (!focusListener) {
    focusListener = eng::Engine::Current().AddFocusListener([this](bool hasFocus) {
      if (!hasFocus) CancelDaily();
    });
  }
  eng::Engine::Current().touches.CancelWorld();
  preparing = StartRoutine(PrepareDaily(mode, date), "PrepareDaily");
}

eng::Routine GameFlowManager::PrepareDaily(int mode, levelgen::Date date) {
  // The maker and the screen belong to this routine: calling it off destroys the maker with
  // its half-made level and takes the screen away.
  const auto maker = std::make_unique<levelgen::DailyMaker>(date, static_cast<levelgen::Mode>(mode));
  struct Screen {
    DailyMenu* DM;
    ~Screen() {
      if (DM && !eng::RoutinesShuttingDown()) DM->ShowPreparing(false);
    }
  } screen{DM};
  if (DM) DM->ShowPreparing(true);
  eng::Log("Preparing the daily " + std::string(modes::kAll[static_cast<std::size_t>(mode)].name) + " level of " +
           levelgen::DateText(date));
  // Slices while the frame has time (one a frame without a real clock), the first once the
  // screen has been drawn.
  const auto frameHasTime = [] { return eng::Engine::Current().FrameTimeBelow(kDailySecondsPerFrame); };
  do {
    co_await eng::NextFrame{};
  } while (!maker->StepWhile(frameHasTime));

  const levelgen::DailyLevel& made = maker->Level();
  std::string error;
  std::optional<SingleLevel> level = ReadSingleLevel(levelgen::WriteLevelLine(made.generated.level),
                                                     levelgen::WriteHintLine(made.generated.hint), error);
  if (!level) {
    eng::Log("The daily level of " + levelgen::DateText(date) + " cannot be played: " + error);
    co_return;
  }
  const int day = levelgen::DayNumber(date);
  const std::size_t m = static_cast<std::size_t>(mode);
  level->bestStars = dailyProgress.wonDay[m] == day ? dailyProgress.carrots[m] : 0;
  level->look = day * modes::kCount + mode;
  dailyLevel = std::move(level);
  dailyDay = day;
  dailyCounts = day == levelgen::DayNumber(Today());
  if (!dailyCounts) eng::Log("The daily of another day than today: its win is not recorded");

  UIM->dailyDayOfMonth = date.day;
  UIM->dailyStreak = [this] { return StreakOn(dailyProgress, levelgen::DayNumber(Today())); };
  UIM->HideMenus();
  UIM->TriggerGame();
  GM->InitiateSingleLevel(*dailyLevel);
  UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(true), "AnimGoOrComplCoroutine");
  eng::Log("Daily " + std::string(modes::kAll[m].name) + " level of " + levelgen::DateText(date) +
           " opened, its minimum " + std::to_string(made.generated.optimum) + " moves");
}

void GameFlowManager::CancelDaily() {
  if (!PreparingDaily()) return;
  eng::Log("Daily preparation called off");
  StopRoutine(preparing);
}

eng::Routine GameFlowManager::SaveDailyResult() {
  if (GM->wonByHint) GM->collectedStars = std::min(GM->collectedStars, kCarrotsWithHint);
  if (dailyCounts) {
    RecordDailyWin(dailyProgress, GM->typeOfThisLevel, dailyDay, GM->collectedStars);
    SaveDailyProgress(dailyProgress);
  }
  RefreshDailyEntries();
  co_await eng::NextFrame{};
}

void GameFlowManager::RefreshDailyEntries() {
  if (!DM) return;
  const levelgen::Date today = Today();
  const int day = levelgen::DayNumber(today);
  std::array<bool, DailyProgress::kModes> won{};
  for (std::size_t m = 0; m < won.size(); ++m) won[m] = dailyProgress.wonDay[m] == day;
  DM->Show(StreakOn(dailyProgress, day), today.day, won);
}
