// The in-level side of the interface: the HUD's numbers and buttons, the flying texts, and the
// result panel as the won and the lost panel with its carrots and the hand that points home.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "anim/Tween.h"
#include "board/GameManager.h"
#include "board/LoadedLevelManager.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/Modes.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/Localization.h"
#include "sound/AudioManager.h"
#include "ui/CompleteMrkva.h"
#include "ui/DailyMenu.h"
#include "ui/LocalizationManager.h"
#include "ui/ModeProgress.h"
#include "ui/UIManager.h"

namespace {

using eng::Vec3;

using modes::kClassic, modes::kYummy, modes::kMoving;
constexpr Vec3 kCentre{0, 0, 0};
constexpr Vec3 kLeft{-12, 0, 0}, kRight{12, 0, 0};
// Where the home button sits on the result panel: on the right beside the others.
constexpr Vec3 kHomeRight{2, 0, 0};
// A daily's result panel has two buttons, replay and home, side by side in the middle; a
// numbered level's replay button sits in the middle of three.
constexpr Vec3 kDailyReplay{-1, 0, 0}, kDailyHome{1, 0, 0}, kReplayMiddle{0, 0, 0};
// The flying texts: time to fly in and out, and how long they stay in the middle.
constexpr float kTextFlySeconds = 0.3f, kTextStaySeconds = 0.75f;
// The result panel's slide; callers waiting for it go on a little before it is over.
constexpr float kResultSlideSeconds = 0.5f, kResultSlideWait = 0.4f;
// The carrots of the result panel: the pause before the HUD's icon follows, and between two.
constexpr float kMrkvaToIconWait = 0.15f, kBetweenMrkvasWait = 0.4f;
// The effect clip of a result: this plus the carrots earned.
constexpr int kResultClipBase = 9;
// The pointing hand: share of the remaining way it moves each frame, how near counts as there,
// its draw order while it points and at rest.
constexpr float kCursorShare = 0.07f, kCursorNear = 0.01f;
constexpr int kCursorPointingOrder = 120, kCursorRestingOrder = 80;

void Show(eng::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(eng::TextMesh* mesh, const std::string& text) {
  if (mesh) mesh->text = text;
}

// Three carrot icons at most, whatever the count asked for.
int IconCount(int carrots) { return std::clamp(carrots, 0, 3); }

// Moves `object` a share of the way to `target` every frame until it is there.
eng::Routine Approach(eng::Node* object, Vec3 target) {
  while ((target - object->position()).Length() > kCursorNear) {
    const Vec3 at = object->position();
    object->SetPosition(at + (target - at) * kCursorShare);
    co_await eng::NextFrame{};
  }
  object->SetPosition(target);
}

}  // namespace

void UIManager::SetAllLevelTexts() {
  const GameManager& GM = *this->GM;
  const LoadedLevelManager& LLM = *this->LLM;
  const int type = GM.typeOfThisLevel;
  SetButtonEnabled(restartGameBtn, restartGameSpr, true);
  RefreshHintsCount();
  if (GM.Rules().carrotsOnBoard) {
    for (eng::TextMesh* t : {movesCountText, targetMovesText, bestMovesText}) SetText(t, stringsUsedInUI[0]);
  } else {
    RefreshMovesCount();
    SetText(targetMovesText, LcM->Number(LLM.movesForThreeStars));
    SetText(bestMovesText, LcM->Number(LLM.bestMoves));
  }
  // A daily has no number in a list: its place shows the day of the month under the daily word.
  SetText(LcM->UI_Level, GM.single ? eng::Localization::Shared().Text(DailyMenu::kEntryKey) : LcM->Level);
  SetText(levelNumText, LcM->Number(GM.single ? dailyDayOfMonth : GM.thisLevelID + 1));
  SetButtonEnabled(fasterBtn, fasterSpr, GM.Rules().runnerWalksDuringPlay);
  if (type >= 0 && type < static_cast<int>(topPanels.size())) {
    for (std::size_t i = 0; i < topPanels.size(); ++i) Show(topPanels[i], static_cast<int>(i) == type);
  }
  for (eng::Node* icon : topMrkvas) Show(icon, false);
  for (int i = 0; i < IconCount(LLM.bestStars); ++i) Show(topMrkvas[static_cast<std::size_t>(i)], true);
}

void UIManager::RefreshMovesCount() {
  SetText(movesCountText, LcM->Number(static_cast<long long>(GM->movesHistory.size())));
}

void UIManager::RefreshHintsCount() {
  const HintsManager& HM = *this->HM;
  const GameManager& GM = *this->GM;
  // A daily's hint costs nothing from the budget.
  SetButtonEnabled(hintsGameBtn, hintsGameSpr, (HM.currentHintCount != 0 || GM.single) && !GM.enabledHint);
  SetButtonEnabled(stepBackBtn, stepBackSpr, !GM.Rules().runnerWalksDuringPlay);
  const std::string& hint = LcM->Hint;
  const std::string count = LcM->Number(HM.currentHintCount);
  SetText(hintsGameText, hint + stringsUsedInUI[1] + count + stringsUsedInUI[3] +
                             LcM->Number(HM.maximumHintCount) + stringsUsedInUI[2]);
  SetText(hintsTextWonPanel, hint + stringsUsedInUI[1] + count + stringsUsedInUI[2]);
}

eng::Routine UIManager::AnimGoOrComplCoroutine(bool go) {
  eng::Node* text = go ? startPlayingText : pathCompleteText;
  // A banner called off with its level (restarted, left) goes back to its place unseen
  // instead of staying where it stopped.
  struct Away {
    eng::Node* text;
    ~Away() {
      if (!text || eng::RoutinesShuttingDown()) return;
      text->SetActive(false);
      text->localPosition = kLeft;
    }
  } away{text};
  Show(text, true);
  co_await StartRoutine(Tween::MoveToLocalPosition(text, kCentre, kTextFlySeconds), "FlyingText");
  co_await eng::WaitSeconds{kTextStaySeconds};
  co_await StartRoutine(Tween::MoveToLocalPosition(text, kRight, kTextFlySeconds), "FlyingText");
  HideMovingTexts();
}

eng::Routine UIManager::ShowGameWon() {
  GameManager& GM = *this->GM;
  const LocalizationManager& LcM = *this->LcM;
  Show(buttonsBlocker, true);
  PlaceResultButtons(GM.single != nullptr);
  SetButtonEnabled(next, nextSpr, true);
  Show(next, true);
  Show(hintsWonPanel, false);
  SetButtonEnabled(restart, restartSpr, true);

  SetText(wonPanelHeader, LcM.LevelComplete);
  if (GM.Rules().carrotsOnBoard) {
    SetText(solvedInText, LcM.Level + " " + LcM.Number(GM.thisLevelID + 1) + " " + LcM._completed);
    SetText(targetBestText, LcM.CollectedStars + ": " + LcM.Number(GM.collectedStars));
  } else {
    const LoadedLevelManager& LLM = *this->LLM;
    const auto moves = static_cast<long long>(GM.movesHistory.size());
    SetText(solvedInText, LcM.SolvedInMoves + " " + LcM.Number(moves) + " " + LcM.MovesWord(moves));
    SetText(targetBestText, LcM.Target + ": " + LcM.Number(LLM.movesForThreeStars) + "     " + LcM.Best + ": " +
                                LcM.Number(LLM.bestMoves));
  }
  if (GM.single) {
    // A daily leads back to the main menu; the streak it keeps is its news.
    SetText(wonPanelHeader, eng::Localization::Shared().Text(DailyMenu::kSolvedKey));
    if (GM.Rules().carrotsOnBoard) SetText(solvedInText, LcM.CollectedStars + ": " + LcM.Number(GM.collectedStars));
    SetText(targetBestText, DailyMenu::StreakLine(dailyStreak ? dailyStreak() : 0));
    Show(next, false);
  } else if (LevelManager::LevelCount(GM.typeOfThisLevel) == static_cast<std::size_t>(GM.thisLevelID) + 1) {
    Show(next, false);
    Show(home, true);
  }
  const bool unlockDue = progress->unlockClassicMode || progress->unlockMovingMode;
  if (unlockDue) StartRoutine(ForcePlayerToGoToMenuAndSeeSomeShit(), "ForcePlayerHome");

  co_await StartRoutine(SlideGameWon(true), "SlideGameWon");
  co_await StartRoutine(ShowMrkvas(), "ShowMrkvas");
  Show(buttonsBlocker, false);
  Show(GM.panelBlockingButtons, false);
  if (progress->unlockClassicMode || progress->unlockMovingMode) co_await StartRoutine(MoveWithCursor(), "MoveWithCursor");
}

eng::Routine UIManager::ShowGameLost() {
  GameManager& GM = *this->GM;
  const LocalizationManager& LcM = *this->LcM;
  GM.HideHint();
  PlaceResultButtons(GM.single != nullptr);
  Show(next, false);
  Show(hintsWonPanel, true);
  SetButtonEnabled(restart, restartSpr, true);
  SetText(wonPanelHeader, LcM.GameLost);
  SetText(solvedInText, LcM.TryAgain);
  SetText(targetBestText, LcM.OrUseHint);
  co_await StartRoutine(SlideGameWon(true), "SlideGameWon");
  co_await StartRoutine(ShowMrkvas(), "ShowMrkvas");
  Show(GM.panelBlockingButtons, false);
}

void UIManager::PlaceResultButtons(bool daily) {
  Show(home, daily);
  home->localPosition = daily ? kDailyHome : kHomeRight;
  Show(levels, !daily);
  if (restart) restart->localPosition = daily ? kDailyReplay : kReplayMiddle;
}

eng::Routine UIManager::ShowMrkvas() {
  const int collected = GM->collectedStars;
  AM->PlayAudioClip(collected + kResultClipBase);
  for (int i = 0; i < IconCount(collected); ++i) {
    CompleteMrkva* mrkva = wonMrkvas[static_cast<std::size_t>(i)];
    if (mrkva) {
      mrkva->SetActive(true);
      mrkva->ShowMrkva();
    }
    co_await eng::WaitSeconds{kMrkvaToIconWait};
    Show(topMrkvas[static_cast<std::size_t>(i)], true);
    co_await eng::WaitSeconds{kBetweenMrkvasWait};
  }
}

eng::Routine UIManager::SlideGameWon(bool inOut) {
  if (!gameWon || !gameWon->activeInHierarchy()) co_return;
  if (inOut) {
    PlacePair(gameWonBackground, gameWon, winPos);
    MovePair(gameWonBackground, kCentre, gameWon, kCentre, kResultSlideSeconds);
  } else {
    MovePair(gameWonBackground, kRight, gameWon, kLeft, kResultSlideSeconds);
  }
  co_await eng::WaitSeconds{kResultSlideWait};
}

eng::Routine UIManager::HideGameWon() {
  // A panel still coming in stops coming (its slide goes with it), or it would end up over
  // whatever comes next.
  StopRoutine("ShowGameWon");
  GM->HideHint();
  co_await StartRoutine(SlideGameWon(false), "SlideGameWon");
  for (CompleteMrkva* mrkva : wonMrkvas) Show(mrkva, false);
}

void UIManager::HideGameShowMenu() {
  StartRoutine(HideGameWon(), "HideGameWon");
  Show(cursor, false);
  TriggerGame();
  ShowMenu(kHome);
  if (progress->unlockClassicMode || progress->unlockMovingMode) StartRoutine(UnlockModes(), "UnlockModes");
}

eng::Routine UIManager::MoveWithCursor() {
  const Vec3 h = home->position();
  const Vec3 target{h.x + 0.4f, h.y - 0.4f, h.z};
  const Vec3 rest{h.x + 0.8f, h.y - 0.8f, 0};
  cursor->SetPosition(rest);
  cursor->SetActive(true);
  cursor->color = kEnabledTint;
  cursor->sortingOrder = kCursorPointingOrder;
  // Back to its resting order however the tapping ends (also when the panel is called away).
  struct Rest {
    eng::Sprite* cursor;
    ~Rest() { cursor->sortingOrder = kCursorRestingOrder; }
  } resting{cursor};
  if (!cursor->activeInHierarchy()) co_return;
  for (;;) {
    co_await StartRoutine(Approach(cursor, target), "CursorTap");
    co_await StartRoutine(Approach(cursor, rest), "CursorTap");
    co_await eng::NextFrame{};
    if (!cursor->activeInHierarchy()) break;
  }
}
