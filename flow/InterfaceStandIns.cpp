// The interface stand-ins: panel positions and timings as the menus and HUD will have them,
// and the selection pages' carrot counts and lock decisions, without pictures.
#include "flow/InterfaceStandIns.h"

#include <cmath>

#include "anim/Tween.h"
#include "board/GameManager.h"
#include "data/HintsManager.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "flow/GameFlowManager.h"
#include "flow/ModeLock.h"

namespace {

// Switches menu pages and in-level nodes on and off, slides the result, pause and quit panels
// between fixed local positions, and works out what the selection pages display. A panel's
// position doubles as its state: Shown() compares it with the origin, so the routines that move
// panels also decide what counts as open. The pages get their totals from outside, and the
// lockable ones pass them through one shared check and keep the outcome in plain fields. Null
// nodes, buttons and sprites are skipped.
constexpr eng::Color kEnabledTint{1, 1, 1, 1};
constexpr eng::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kPanelTime = 0.5f;

void ShowNode(eng::Node* n, bool active) {
  if (n) n->SetActive(active);
}

void SetButton(eng::Button* button, eng::Sprite* sprite, bool enabled) {
  if (button) button->enabled = enabled;
  if (sprite) sprite->color = enabled ? kEnabledTint : kDisabledTint;
}

// The lock check of the classic and moving pages: the rule, then the page's looks.
void ApplyModeLock(LevelPageStandIn& page, int totalMrkvas, int requiredMrkvas, int& next, bool& unlockFlag) {
  // Without a flow or game manager the rule is given 0 collected carrots.
  const int collected = page.GFM && page.GFM->GM ? page.GFM->GM->collectedStars : 0;
  const ModeLockOutcome out = CheckModeLock(totalMrkvas, requiredMrkvas, collected, next);
  page.lockShown = out.shownLocked;
  // Rebuilt only while locked, for example "40 / 100"; after unlocking, the old text stays in the
  // field.
  if (out.shownLocked) page.mrkvasOnLock = std::to_string(totalMrkvas) + " / " + std::to_string(requiredMrkvas);
  // The flag is only raised here, so a check that unlocks nothing leaves an earlier true in place.
  if (out.justUnlocked) unlockFlag = true;
  next = out.next;
}

}  // namespace

// --- UIManager --------------------------------------------------------------------------------

bool UIManager::Shown(const eng::Node* panel) { return panel && panel->localPosition == eng::Vec3{0, 0, 0}; }

void UIManager::PlaceAtStart() {
  ShowMenu(0);
  ShowNode(gameUI, false);
  ShowNode(gameBackground, false);
  // The result panel waits below the screen centre and the other two above it, so Shown() is false
  // for all three.
  if (gameWon) gameWon->localPosition = {0, -25, 0};
  if (pauseGame) pauseGame->localPosition = {0, 25, 0};
  if (quitScreen) quitScreen->localPosition = {0, 25, 0};
  ShowNode(overlyOverlayingImage, false);
}

void UIManager::ShowMenu(int id) {
  // An id that matches no index, such as the -1 from HideMenus(), switches every page off.
  for (std::size_t i = 0; i < menuObjects.size(); ++i) ShowNode(menuObjects[i], static_cast<int>(i) == id);
}

void UIManager::HideMenus() { ShowMenu(-1); }

void UIManager::TriggerGame() {
  if (gameUI && gameUI->activeInHierarchy()) {
    if (GFM && GFM->GM) GFM->GM->StopPlaying();
    ShowNode(gameUI, false);
    ShowNode(gameBackground, false);
  } else {
    ShowNode(gameUI, true);
    ShowNode(gameBackground, true);
    // Slide() ends at once on an inactive panel, so the result panel must be active before a
    // result can slide in.
    ShowNode(gameWon, true);
  }
  // Runs after either branch. PauseGame(false) sets the time scale back to 1 and starts the
  // panel's exit; without it, leaving from the pause panel would keep the time scale at 0.
  if (Shown(pauseGame) && GFM) GFM->PauseGame(false);
}

eng::Routine UIManager::AnimGoOrComplCoroutine(bool go) {
  if (go) ++bannersShown;
  // In 0.3 s, 0.75 s in the centre, out in 0.3 s.
  co_await eng::WaitSeconds{0.3f};
  co_await eng::WaitSeconds{0.75f};
  co_await eng::WaitSeconds{0.3f};
}

eng::Routine UIManager::Slide(eng::Node* panel, eng::Vec3 to, float time) {
  // An inactive panel keeps its position, and a routine waiting on the slide goes on without the
  // slide's delay.
  if (!panel || !panel->activeInHierarchy()) co_return;
  co_await StartRoutine(Tween::MoveToLocalPosition(panel, to, time), "Slide");
}

eng::Routine UIManager::ShowGameWon() { co_await StartRoutine(Slide(gameWon, {0, 0, 0}, kPanelTime), "SlideGameWon"); }

eng::Routine UIManager::ShowGameLost() {
  if (GFM && GFM->GM) GFM->GM->HideHint();
  co_await StartRoutine(Slide(gameWon, {0, 0, 0}, kPanelTime), "SlideGameWon");
}

eng::Routine UIManager::HideGameWon() {
  if (GFM && GFM->GM) GFM->GM->HideHint();
  // Leaves to the right, so the next show starts from x 12 instead of from below.
  co_await StartRoutine(Slide(gameWon, {12, 0, 0}, kPanelTime), "SlideGameWon");
}

eng::Routine UIManager::ShowHidePauseGame(bool showHide) {
  if (!pauseGame || !pauseGame->activeInHierarchy()) co_return;
  if (showHide) {
    // An earlier exit left the panel at x 12; resetting it makes each entrance come from above.
    pauseGame->localPosition = {0, 25, 0};
    co_await eng::EndOfFrame{};
    co_await StartRoutine(Slide(pauseGame, {0, 0, 0}, kPanelTime), "SlidePause");
  } else {
    // Started but not awaited: the routine ends after its own 0.4 s wait, while the slide is set
    // to take 0.5 s.
    StartRoutine(Slide(pauseGame, {12, 0, 0}, kPanelTime), "SlidePause");
    co_await eng::WaitSeconds{0.4f};
  }
}

eng::Routine UIManager::ShowHideQuitGame(bool showHide) {
  if (!quitScreen || !quitScreen->activeInHierarchy()) co_return;
  if (showHide) quitScreen->localPosition = {12, 0, 0};
  co_await StartRoutine(Slide(quitScreen, showHide ? eng::Vec3{0, 0, 0} : eng::Vec3{0, 25, 0}, kPanelTime),
                        "SlideQuit");
}

void UIManager::EnableDisablingOverlay(bool YN) { ShowNode(overlyOverlayingImage, YN); }

eng::Routine UIManager::ShowLogoAndButtonsInMainMenu() {
  ++mainMenuEntrances;
  for (int i = 0; i < 3; ++i) co_await eng::WaitSeconds{0.2f};
}

void UIManager::ReloadSoundStates() {}

void UIManager::RefreshHintsCount() {
  const HintsManager* HM = GFM ? GFM->HM : nullptr;
  const GameManager* GM = GFM ? GFM->GM : nullptr;
  // Without a hints manager nothing is updated, not even the step-back button.
  if (!HM) return;
  hintsCountShown = HM->currentHintCount;
  const bool hinting = GM && GM->enabledHint;
  SetButton(hintsGameBtn, hintsGameSpr, HM->currentHintCount != 0 && !hinting);
  // Step back depends only on the level type: it is disabled for type 2 and enabled when there is
  // no game manager.
  SetButton(stepBackBtn, stepBackSpr, !GM || GM->typeOfThisLevel != 2);
}

void UIManager::SetAllLevelTexts() {
  SetButton(restartGameBtn, restartGameSpr, true);
  RefreshHintsCount();
}

// --- screen layout ----------------------------------------------------------------------------

eng::Routine ResolutionManager::CheckResolution() { co_return; }

// --- selection pages --------------------------------------------------------------------------

void LevelPageStandIn::SetLevels(std::vector<OneSaveLevel>& savedLevels) {
  for (OneSaveLevel& level : savedLevels) {
    if (level.mrkvas > 3) level.mrkvas = 3;
  }
  // Only the address is kept, so the caller's vector must outlive the page's use of it.
  levels = &savedLevels;
}

void LevelPageStandIn::RefreshTexts(int modeMrkvas) {
  ++refreshes;
  mrkvasInMenu = std::to_string(modeMrkvas);
  mrkvasInMainMenu = std::to_string(modeMrkvas) + " / 720";
}

void ClassicLevelManager::Refresh() { RefreshTexts(totalClassicMrkvas); }

void ClassicLevelManager::CheckLockAndBadge() {
  bool unused = false;
  // The caller must set totalMrkvas and requiredMrkvas first. The check may also change
  // nextClassicLevel. With no flow manager, an unlock is written to the local variable and
  // dropped.
  ApplyModeLock(*this, totalMrkvas, requiredMrkvas, nextClassicLevel, GFM ? GFM->unlockClassicMode : unused);
  badgeShown = GFM && GFM->completedClassicLevels;
  Refresh();
}

void YummyLevelManager::Refresh() {
  RefreshTexts(totalYummyMrkvas);
  // This page has no lock check, so its badge is updated with the texts.
  badgeShown = GFM && GFM->completedStarLevels;
}

void MovingLevelManager::Refresh() { RefreshTexts(totalMovingMrkvas); }

void MovingLevelManager::CheckLockAndBadge() {
  bool unused = false;
  ApplyModeLock(*this, totalMrkvas, requiredMrkvas, nextMovingLevel, GFM ? GFM->unlockMovingMode : unused);
  badgeShown = GFM && GFM->completedMovingLevels;
  Refresh();
}

void LevelScrollStandIn::SetAreaToLatestUnlockedLevel(int levelID) {
  // Level 50 gives x = 39, 39 / 4 rounds up to 10 rows, and percent is 10 / 60, about 0.17. Levels
  // up to 11 give zero or less and stay at the top row count of 0. Above 230 the offset changes:
  // 231 gives x = 232 and 58 rows.
  const int x = levelID > 230 ? levelID + 1 : levelID - 11;
  const int rows = std::max(0, static_cast<int>(std::ceil(x * 0.25f)));
  percent = static_cast<float>(rows) / 60.0f;
}
