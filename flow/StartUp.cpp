// Start-up of the main scene: the start-up routine in its fixed order, the first-run check,
// the splash, and the menu reload that pushes the saved progress into the selection pages.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/GameManager.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/Modes.h"
#include "data/SaveManager.h"
#include "data/StoredRanges.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"
#include "sound/AudioManager.h"
#include "flow/ResultRecording.h"
#include "ui/LocalizationManager.h"

namespace {

using modes::kClassic, modes::kYummy, modes::kMoving;

// Runs `load`; when it raises (its working copy is gone or unreadable although the first run
// made one), copies the packaged file again and loads once more. A second failure is let
// through: without its data file the game cannot go on, and the error guard ends it.
template <class Load, class Recopy>
void LoadWithRecovery(const char* fileName, Load load, Recopy recopy) {
  try {
    load();
    return;
  } catch (const std::exception& e) {
    eng::Log(std::string(e.what()) + " Copying " + fileName + " again from the package.");
  }
  recopy();
  load();
}

// The page fields that the menu reload fills, by page class.
template <class Page>
struct PageFields {
  int Page::*levelCount;
  int Page::*total;
  int Page::*next;
};
constexpr PageFields<ClassicLevelManager> kClassicPage{
    &ClassicLevelManager::totalClassicLevels, &ClassicLevelManager::totalClassicMrkvas,
    &ClassicLevelManager::nextClassicLevel};
constexpr PageFields<YummyLevelManager> kYummyPage{&YummyLevelManager::totalYummyLevels,
                                                   &YummyLevelManager::totalYummyMrkvas,
                                                   &YummyLevelManager::nextYummyLevel};
constexpr PageFields<MovingLevelManager> kMovingPage{
    &MovingLevelManager::totalMovingLevels, &MovingLevelManager::totalMovingMrkvas,
    &MovingLevelManager::nextMovingLevel};

// One page filled from the save: level count, the mode's total and next level, the level
// records; the completion flag set once the mode holds three carrots per level; the page
// scrolled to its next level.
template <class Page, class Scroll>
void LoadAndCheckPage(Save& save, Page& page, const PageFields<Page>& fields, Scroll* scroll, int mode,
                      std::size_t levelCount, bool& completed) {
  const Mode& saved = *modes::Find(mode);
  page.*fields.levelCount = static_cast<int>(levelCount);
  page.*fields.total = save.*saved.totalCarrots;
  page.*fields.next = save.*saved.nextLevel;
  page.SetLevels(save.*saved.levels);
  page.Init();
  page.Refresh();
  if (page.*fields.levelCount * 3 == page.*fields.total) completed = true;
  if (scroll) scroll->SetAreaToLatestUnlockedLevel(page.*fields.next);
}

}  // namespace

void GameFlowManager::OnFirstFrame() {
  eng::Engine& engine = eng::Engine::Current();
  engine.time.targetFrameRate = 60;
  if (splashScreen) splashScreen->SetActive(true);
  gameStarted = false;
  if (gameParent) gameParent->SetActive(true);
  if (backKeyHandler == 0) backKeyHandler = engine.AddFrameHandler([this] { CheckBackKey(); }, this);
  StartRoutine(Initialization(), "Initialization");
  StartRoutine(SplashHideAfterGameLoading(), "SplashHideAfterGameLoading");
}

bool GameFlowManager::CheckFirstRun() {
  eng::Prefs& prefs = eng::Engine::Current().prefs;
  if (prefs.HasKey(key5) && prefs.Get(key5, -1) >= version) return false;
  prefs.Set(key5, version);
  return true;
}

void GameFlowManager::WireHintsManager() {
  if (LcM) {
    LcM->saveOnlyLanguage = [this](int language) { SaveOnlyLanguage(language); };
    LcM->reloadSoundStates = [this] {
      if (UIM) UIM->ReloadSoundStates();
    };
    LcM->reloadComposedTexts = [this] { RefreshDailyEntries(); };
  }
  if (!HM) return;
  HM->links.levelOnScreen = [this] {
    // A daily neither spends nor earns hints: the budget is the save file's.
    return UIM && UIM->gameUI && UIM->gameUI->activeInHierarchy() && !UIManager::Shown(UIM->gameWon) &&
           !(GM && GM->single);
  };
  HM->links.saveHintsCount = [this] { SaveHintsCount(); };
  HM->links.refreshHintsCount = [this] {
    if (UIM) UIM->RefreshHintsCount();
  };
  HM->links.setAllLevelTexts = [this] {
    if (UIM) UIM->SetAllLevelTexts();
  };
  HM->links.typeOfThisLevel = [this] { return GM ? GM->typeOfThisLevel : -1; };
}

void GameFlowManager::LoadLevelsFile() {
  LoadWithRecovery(
      "BunLevels.dat", [this] { LM->LoadLevels(); }, [this] { LM->FirstStartNow(); });
}

void GameFlowManager::LoadHintsFile() {
  LoadWithRecovery(
      "BunHints.dat", [this] { HM->LoadHints(); }, [this] { HM->FirstStartNow(); });
}

eng::Routine GameFlowManager::Initialization() {
  // Stored values a damaged or edited file put out of range are repaired before anything
  // reads them.
  stored::RepairPrefs(eng::Engine::Current().prefs);
  const bool firstRun = CheckFirstRun();
  WireHintsManager();
  if (RM) co_await RM->StartRoutine(RM->CheckResolution(), "CheckResolution");

  if (LcM) LcM->Init();
  CheckIfSoundExists();
  if (CheckIfLanguageExists()) {
    LoadLanguage();
  } else if (LcM) {
    LcM->FirstStart();
  }

  if (firstRun) {
    eng::Log("First run");
    co_await LM->StartRoutine(LM->FirstStart(), "FirstStart");
    LoadLevelsFile();
    co_await HM->StartRoutine(HM->FirstStart(), "FirstStart");
    LoadHintsFile();
  } else {
    LoadLevelsFile();
    LoadHintsFile();
  }
  co_await StartRoutine(SaveManager::CreateSaveFile(), "CreateSaveFile");
  co_await StartRoutine(SaveManager::LoadSaveFile(firstRun), "LoadSaveFile");

  const Save& save = SaveManager::ReturnSaveFile();
  HM->currentHintCount = save.numberOfHints;
  HM->timeFromStart = save.hintsTimer;
  LoadSoundStates();
  dailyProgress = LoadDailyProgress();
  HM->StartRoutine(HM->HintsTimer(), "HintsTimer");
  co_await StartRoutine(ReloadLevelMenus(), "ReloadLevelMenus");

  if (AM) co_await AM->StartRoutine(AM->InitializeSoundsAndMusic(), "InitializeSoundsAndMusic");
  gameStarted = true;
  eng::Log("Game fully loaded, time from start: " +
           std::to_string(eng::Engine::Current().time.realtimeSinceStartup));
}

eng::Routine GameFlowManager::SplashHideAfterGameLoading() {
  while (!gameStarted) co_await eng::NextFrame{};
  const eng::Time& time = eng::Engine::Current().time;
  float t = 0;
  do {
    if (splashScreen) splashScreen->color.a = std::max(0.0f, splashScreen->color.a - 2 * time.deltaTime);
    t += time.deltaTime;
    co_await eng::NextFrame{};
  } while (t < 1);
  if (splashScreen) splashScreen->SetActive(false);
  if (UIM) co_await UIM->StartRoutine(UIM->ShowLogoAndButtonsInMainMenu(), "ShowLogoAndButtonsInMainMenu");
}

eng::Routine GameFlowManager::ReloadLevelMenus() {
  Save& save = SaveManager::ReturnSaveFile();
  LoadAndCheckYummyLevels(save);
  LoadAndCheckClassicLevels(save);
  LoadAndCheckMovingLevels(save);
  SaveOnlySound();
  HM->currentHintCount = save.numberOfHints;
  save.hintsTimer = HM->timeFromStart;
  co_await eng::EndOfFrame{};
  CheckLocksAndBadges();
  RefreshDailyEntries();
  co_await eng::NextFrame{};
  SaveManager::SaveSaveFile(SaveManager::ReturnSaveFile());
}

void GameFlowManager::LoadAndCheckClassicLevels(Save& save) {
  if (CLM) {
    LoadAndCheckPage(save, *CLM, kClassicPage, CSS, kClassic, LevelManager::classicLevelsList.size(),
                     completedClassicLevels);
  }
}

void GameFlowManager::LoadAndCheckYummyLevels(Save& save) {
  if (YLM) {
    LoadAndCheckPage(save, *YLM, kYummyPage, YSS, kYummy, LevelManager::yummyLevelsList.size(), completedStarLevels);
  }
}

void GameFlowManager::LoadAndCheckMovingLevels(Save& save) {
  if (MLM) {
    LoadAndCheckPage(save, *MLM, kMovingPage, MSS, kMoving, LevelManager::movingLevelsList.size(),
                     completedMovingLevels);
  }
}

void GameFlowManager::CheckLocksAndBadges() {
  if (!CLM || !YLM || !MLM) return;
  CLM->totalMrkvas = CLM->totalClassicMrkvas + YLM->totalYummyMrkvas + MLM->totalMovingMrkvas;
  CLM->requiredMrkvas = starsForClassicMode;
  CLM->CheckLockAndBadge();
  MLM->totalMrkvas = CLM->totalClassicMrkvas + YLM->totalYummyMrkvas + MLM->totalMovingMrkvas;
  MLM->requiredMrkvas = starsForMovingMode;
  MLM->CheckLockAndBadge();
  YLM->Refresh();
}
