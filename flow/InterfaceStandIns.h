// Thin stand-ins for the interface the game flow drives before the real one exists: the menus,
// panels and HUD (UIManager), the screen layout, and the three level-selection pages with their
// scroll positioners. Each keeps the names, the fields the flow reads and the
// panel positions that the flow's decisions rest on; the interface work replaces them.
#pragma once

#include <string>
#include <vector>

#include "data/Save.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

class GameFlowManager;
namespace eng {
class Button;
class Sprite;
}

// The menus, the three sliding panels, the in-level interface and its buttons.
class UIManager : public eng::Node {
 public:
  GameFlowManager* GFM = nullptr;
  // Menu pages by id: 0 main menu, 1 classic, 2 yummy, 3 moving selection, 4 settings, 5 info.
  std::vector<eng::Node*> menuObjects;
  // The in-level interface and background.
  eng::Node* gameUI = nullptr;
  eng::Node* gameBackground = nullptr;
  // The panels, shown at local (0, 0, 0). The quit panel rests at y 25, the pause panel at
  // (0, 25, 0) and then (12, 0, 0), the result panel at (0, -25, 0) and then (12, 0, 0).
  eng::Node* gameWon = nullptr;
  eng::Node* pauseGame = nullptr;
  eng::Node* quitScreen = nullptr;
  // The full-screen input blocker's object.
  eng::Node* overlyOverlayingImage = nullptr;
  // In-level buttons that a bought hint disables, and their pictures.
  eng::Button* hintsGameBtn = nullptr;
  eng::Button* restartGameBtn = nullptr;
  eng::Button* stepBackBtn = nullptr;
  eng::Sprite* hintsGameSpr = nullptr;
  eng::Sprite* restartGameSpr = nullptr;
  eng::Sprite* stepBackSpr = nullptr;

  // What the stand-in was last asked to show, for the tests of the flow.
  int hintsCountShown = -1;
  int bannersShown = 0;
  int mainMenuEntrances = 0;

  // Puts the menus and panels at their resting places; called once by the scene builder.
  void PlaceAtStart();
  // Shows menu page `id` and hides the others; hides every page.
  void ShowMenu(int id);
  void HideMenus();
  // Enters the game screen, or leaves it (stopping the level); resumes a paused game.
  void TriggerGame();
  // The fly-in text at the start of play (go) or when the path is complete.
  eng::Routine AnimGoOrComplCoroutine(bool go);
  // The result panel in and out.
  eng::Routine ShowGameWon();
  eng::Routine ShowGameLost();
  eng::Routine HideGameWon();
  // The pause and quit panels in (true) or out.
  eng::Routine ShowHidePauseGame(bool showHide);
  eng::Routine ShowHideQuitGame(bool showHide);
  // The input blocker on or off.
  void EnableDisablingOverlay(bool YN);
  // The main menu's entrance after the splash.
  eng::Routine ShowLogoAndButtonsInMainMenu();
  // The settings page's switch looks; the HUD's hint counter and level texts.
  void ReloadSoundStates();
  void RefreshHintsCount();
  void SetAllLevelTexts();

  // True when the panel rests at local (0, 0, 0).
  static bool Shown(const eng::Node* panel);

 private:
  // Slides a panel to a local position over `time` seconds of unscaled time and waits.
  eng::Routine Slide(eng::Node* panel, eng::Vec3 to, float time);
};

// Lays the screen out for the device.
class ResolutionManager : public eng::Node {
 public:
  eng::Routine CheckResolution();
};

// A level button of a selection page: its mode and 1-based level number.
class LevelSelectionButton : public eng::Node {
 public:
  int id = 1;
  int mode = 0;
};

// What the three pages share: the levels shown, the lock outcome, the carrot texts.
class LevelPageStandIn : public eng::Node {
 public:
  GameFlowManager* GFM = nullptr;
  // The per-level records last given (carrots above 3 clamped in the record itself).
  std::vector<OneSaveLevel>* levels = nullptr;
  int refreshes = 0;
  bool lockShown = false;
  bool badgeShown = false;
  std::string mrkvasInMenu;
  std::string mrkvasInMainMenu;
  std::string mrkvasOnLock;

  void SetLevels(std::vector<OneSaveLevel>& savedLevels);
  void Init() {}
  // Shows the mode's carrots; the pages' buttons come with the interface.
  void RefreshTexts(int modeMrkvas);
};

class ClassicLevelManager : public LevelPageStandIn {
 public:
  int totalClassicMrkvas = 0, totalClassicLevels = 0, nextClassicLevel = 0;
  int totalMrkvas = 0, requiredMrkvas = 0;
  void Refresh();
  void CheckLockAndBadge();
};

class YummyLevelManager : public LevelPageStandIn {
 public:
  int totalYummyMrkvas = 0, totalYummyLevels = 0, nextYummyLevel = 0;
  void Refresh();
};

class MovingLevelManager : public LevelPageStandIn {
 public:
  int totalMovingMrkvas = 0, totalMovingLevels = 0, nextMovingLevel = 0;
  int totalMrkvas = 0, requiredMrkvas = 0;
  void Refresh();
  void CheckLockAndBadge();
};

// Scrolls a page so that the latest unlocked level is in view.
class LevelScrollStandIn : public eng::Node {
 public:
  float percent = 0;
  void SetAreaToLatestUnlockedLevel(int levelID);
};
class ClassicScrollScript : public LevelScrollStandIn {};
class YummyScrollScript : public LevelScrollStandIn {};
class MovingScrollScript : public LevelScrollStandIn {};
