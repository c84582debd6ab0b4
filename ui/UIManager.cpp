// The menu side of the interface: the starting places, the entrance of the main menu, page
// switching, the game screen switch, the sound switches, focus, the input blocker, the quit and
// pause panels and the mode unlocks.
#include "ui/UIManager.h"

#include <cstddef>

#include "anim/Tween.h"
#include "board/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "sound/AudioManager.h"
#include "sound/SoundSwitches.h"
#include "ui/LocalizationManager.h"
#include "ui/LockUnlocking.h"
#include "ui/ModeProgress.h"

namespace {

using eng::Vec3;

constexpr Vec3 kCentre{0, 0, 0};
// Off-screen places: far enough left/right or above/below that nothing of a panel shows.
constexpr Vec3 kLeft{-12, 0, 0}, kRight{12, 0, 0}, kAbove{0, 25, 0}, kBelow{0, -25, 0};
// Where the logo and the mode buttons wait for their entrance.
constexpr Vec3 kLogoStart{0, 15, 0};
constexpr Vec3 kFirstButtonStart{-12, 1, 0}, kSecondButtonStart{12, -1.75f, 0}, kThirdButtonStart{-12, -4.5f, 0};
// The entrance: speed and overshoot of each motion, and the pause between two of them.
constexpr float kEntranceSpeed = 50, kEntranceOvershoot = 1, kEntranceStagger = 0.2f;
// The quit and pause panels' slides and the pause panel's closing wait.
constexpr float kPanelSlideSeconds = 0.5f, kPauseClosingWait = 0.4f;

void Show(eng::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

bool IsActive(const eng::Node* node) { return node && node->activeInHierarchy(); }

}  // namespace

void UIManager::OnCreated() {
  eng::Engine::Current().AddFocusListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

bool UIManager::Shown(const eng::Node* panel) { return panel && panel->localPosition == kCentre; }

bool UIManager::ResultPanelUp() const {
  if (!gameWon) return false;
  const Vec3 at = gameWon->localPosition;
  return at != winPos * -1 && at != kLeft;
}

void UIManager::InitialPlacement() {
  logo->localPosition = kLogoStart;
  firstModeButton->localPosition = kFirstButtonStart;
  secondModeButton->localPosition = kSecondButtonStart;
  thirdModeButton->localPosition = kThirdButtonStart;
  HideMovingTexts();
  ShowMenu(kHome);

  // With the game screen up, TriggerGame always leaves it: the level is stopped and the game
  // screen hidden, whatever the scene held.
  Show(gameUI, true);
  TriggerGame();

  for (eng::Node* n : {gameWonBackground, gameWon, quitScreenBackground, quitScreen, pauseGameBackground, pauseGame}) {
    Show(n, false);
  }
  // Each panel waits off-screen, active, so that its routines can run when it is called in.
  gameWonBackground->localPosition = winPos;
  gameWon->localPosition = winPos * -1;
  Show(buttonsBlocker, false);
  quitScreenBackground->localPosition = kBelow;
  quitScreen->localPosition = kAbove;
  pauseGameBackground->localPosition = pausePos;
  pauseGame->localPosition = pausePos * -1;
  for (eng::Node* n : {gameWonBackground, gameWon, quitScreenBackground, quitScreen, pauseGameBackground, pauseGame}) {
    Show(n, true);
  }
  EnableDisablingOverlay(false);
}

eng::Routine UIManager::ShowLogoAndButtonsInMainMenu() {
  struct Entrance {
    eng::Node* UIManager::*object;
    Vec3 UIManager::*place;
  };
  static constexpr Entrance kEntrances[] = {{&UIManager::logo, &UIManager::logoPos},
                                            {&UIManager::firstModeButton, &UIManager::firstBpos},
                                            {&UIManager::secondModeButton, &UIManager::secondBpos},
                                            {&UIManager::thirdModeButton, &UIManager::thirdBpos}};
  for (std::size_t i = 0; i < std::size(kEntrances); ++i) {
    if (i > 0) co_await eng::WaitSeconds{kEntranceStagger};
    eng::Node* object = this->*kEntrances[i].object;
    StartRoutine(Tween::MoveToLocalPositionWithOvershoot(object, this->*kEntrances[i].place, kEntranceSpeed,
                                                         kEntranceOvershoot),
                 "Entrance");
  }
}

void UIManager::HideMovingTexts() {
  for (eng::Node* text : {startPlayingText, pathCompleteText}) {
    Show(text, false);
    if (text) text->localPosition = kLeft;
  }
}

void UIManager::ShowMenu(int id) {
  for (std::size_t i = 0; i < menuObjects.size(); ++i) Show(menuObjects[i], static_cast<int>(i) == id);
}

void UIManager::HideMenus() { ShowMenu(-1); }

void UIManager::TriggerGame() {
  if (IsActive(gameUI)) {
    GM->StopPlaying();
    Show(gameUI, false);
    Show(gameBackground, false);
  } else {
    Show(gameUI, true);
    Show(gameBackground, true);
    // The result panel stays where it waits; it must be active to slide in later.
    Show(gameWon, true);
  }
  if (Shown(pauseGame) && links.pauseGame) links.pauseGame(false);
}

// --- sound switches ------------------------------------------------------------------------

void UIManager::ShowSwitch(int button, bool on) {
  if (eng::Sprite* s = musicButtons[static_cast<std::size_t>(button)]) s->spriteId = musicOnOffSprites[on ? 0 : 1];
}

void UIManager::ShowLabel(int label, bool on) {
  eng::TextMesh* text = musicTextOnOff[static_cast<std::size_t>(label)];
  if (text && LcM) text->text = on ? LcM->On : LcM->Off;
}

namespace {

// Button and label indices of the switches.
constexpr int kAllButton = 0, kMusicButton = 1, kSoundsButton = 2;
constexpr int kMusicLabel = 0, kSoundsLabel = 1;

}  // namespace

void UIManager::ReloadSoundStates() {
  ShowSwitch(kMusicButton, switches->music);
  ShowLabel(kMusicLabel, switches->music);
  ShowSwitch(kSoundsButton, switches->sounds);
  ShowLabel(kSoundsLabel, switches->sounds);
  if (switches->allSounds) {
    ShowSwitch(kAllButton, true);
  } else {
    for (int b : {kAllButton, kMusicButton, kSoundsButton}) ShowSwitch(b, false);
    ShowLabel(kMusicLabel, false);
    ShowLabel(kSoundsLabel, false);
  }
}

// The sound player changes the switches (and starts or stops what they govern); the settings
// page then shows the new states, and the switches are stored.
void UIManager::AllSoundsTrigger() {
  AM->SwitchAllSounds();
  const bool on = switches->allSounds;
  for (int b : {kAllButton, kMusicButton, kSoundsButton}) ShowSwitch(b, on);
  ShowLabel(kMusicLabel, on);
  ShowLabel(kSoundsLabel, on);
  if (links.storeSoundSwitches) links.storeSoundSwitches();
}

// Turning one on while all sounds are off turns all sounds back on with only this one (the
// other keeps its off look); turning the last one off turns all sounds off.
void UIManager::MusicTrigger() {
  AM->SwitchMusic();
  ShowSwitch(kMusicButton, switches->music);
  ShowLabel(kMusicLabel, switches->music);
  ShowSwitch(kAllButton, switches->allSounds);
  if (links.storeSoundSwitches) links.storeSoundSwitches();
}

void UIManager::SoundsTrigger() {
  AM->SwitchSounds();
  ShowSwitch(kSoundsButton, switches->sounds);
  ShowLabel(kSoundsLabel, switches->sounds);
  ShowSwitch(kAllButton, switches->allSounds);
  if (links.storeSoundSwitches) links.storeSoundSwitches();
}

void UIManager::OnFocusChanged(bool hasFocus) {
  if (AM) AM->OnApplicationFocus(hasFocus);
}

// --- blocker and panels --------------------------------------------------------------------

void UIManager::EnableDisablingOverlay(bool YN) { Show(overlyOverlayingImage, YN); }

void UIManager::PlacePair(eng::Node* background, eng::Node* panel, Vec3 backgroundPos) {
  Show(background, false);
  Show(panel, false);
  background->localPosition = backgroundPos;
  panel->localPosition = backgroundPos * -1;
  Show(background, true);
  Show(panel, true);
}

void UIManager::MovePair(eng::Node* background, Vec3 backgroundTo, eng::Node* panel, Vec3 panelTo, float seconds) {
  Slide(background, backgroundTo, seconds);
  Slide(panel, panelTo, seconds);
}

void UIManager::Slide(eng::Node* node, Vec3 to, float seconds) {
  // One slide per object: a panel called back while still coming in turns round instead of
  // being pulled two ways at once.
  auto it = std::find_if(slides_.begin(), slides_.end(), [&](const auto& s) { return s.first == node; });
  if (it == slides_.end()) it = slides_.insert(slides_.end(), {node, eng::RoutineHandle{}});
  StopRoutine(it->second);
  it->second = StartRoutine(Tween::MoveToLocalPosition(node, to, seconds), "PanelSlide");
}

eng::Routine UIManager::ShowHideQuitGame(bool showHide) {
  if (!IsActive(quitScreen)) co_return;
  if (showHide) {
    PlacePair(quitScreenBackground, quitScreen, quitPos);
    MovePair(quitScreenBackground, kCentre, quitScreen, kCentre, kPanelSlideSeconds);
  } else {
    MovePair(quitScreenBackground, kBelow, quitScreen, kAbove, kPanelSlideSeconds);
  }
}

eng::Routine UIManager::ShowHidePauseGame(bool showHide) {
  if (!IsActive(pauseGame)) co_return;
  if (showHide) {
    PlacePair(pauseGameBackground, pauseGame, pausePos);
    co_await eng::EndOfFrame{};
    MovePair(pauseGameBackground, kCentre, pauseGame, kCentre, kPanelSlideSeconds);
  } else {
    MovePair(pauseGameBackground, kLeft, pauseGame, kRight, kPanelSlideSeconds);
    // Scaled time: while the game is still paused this wait does not run out.
    co_await eng::WaitSeconds{kPauseClosingWait};
  }
}

// --- mode unlocks --------------------------------------------------------------------------

eng::Routine UIManager::UnlockModes() {
  if (progress->unlockClassicMode) {
    co_await classicLock->StartRoutine(classicLock->UnlockMe(), "UnlockMe");
    progress->unlockClassicMode = false;
  }
  if (progress->unlockMovingMode) {
    co_await movingLock->StartRoutine(movingLock->UnlockMe(), "UnlockMe");
    progress->unlockMovingMode = false;
  }
}

eng::Routine UIManager::ForcePlayerToGoToMenuAndSeeSomeShit() {
  home->localPosition = {-2, 0, 0};
  Show(home, true);
  Show(levels, false);
  Show(hintsWonPanel, false);
  SetButtonEnabled(next, nextSpr, false);
  SetButtonEnabled(restart, restartSpr, false);
  co_await eng::NextFrame{};
}

void UIManager::SetButtonEnabled(eng::Button* button, eng::Sprite* picture, bool enabled) {
  if (button) button->enabled = enabled;
  if (picture) picture->color = enabled ? kEnabledTint : kDisabledTint;
}
