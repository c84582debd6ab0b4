// Builds the interface's part of the main scene, once: the six menu pages, the level pages with
// their 720 level buttons, the in-level HUD, the flying texts, the result, quit and pause
// panels, the input blocker and the splash, with the interface's managers wired to them and to
// the flow object and the sound player.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Button;
class Engine;
class Node;
class ScrollArea;
class Sprite;
class TextMesh;
}  // namespace eng

class AudioManager;
class ButtonsManager;
class ClassicLevelManager;
class ClassicScrollScript;
class DailyMenu;
class GameFlowManager;
class HoldButton;
class LocalizationManager;
class MovingLevelManager;
class MovingScrollScript;
class ResolutionManager;
class StorageBanner;
class UIManager;
class YummyLevelManager;
class YummyScrollScript;

// The interface's objects, for the rest of the scene and for tests.
struct InterfaceScene {
  // Every interface object lies under root, which is scaled so that the interface's units
  // span 11.25 x 20 on the 9 x 16 design screen.
  eng::Node* root = nullptr;
  // World-level holders of the board (its parent, given) and of the game area, moved and
  // scaled by the screen layouts.
  eng::Node* boardHolder = nullptr;
  eng::Node* gameArea = nullptr;

  UIManager* UIM = nullptr;
  ButtonsManager* BM = nullptr;
  ResolutionManager* RM = nullptr;
  LocalizationManager* LcM = nullptr;
  ClassicLevelManager* CLM = nullptr;
  YummyLevelManager* YLM = nullptr;
  MovingLevelManager* MLM = nullptr;
  ClassicScrollScript* CSS = nullptr;
  YummyScrollScript* YSS = nullptr;
  MovingScrollScript* MSS = nullptr;

  // The splash shown during start-up (the flow object fades it).
  eng::Sprite* splashScreen = nullptr;
  // The in-level time to the next free hint (the hint timer writes it).
  eng::TextMesh* timeToHint = nullptr;
  // Covers the in-level buttons while a level's won sequence runs.
  eng::Node* panelBlockingButtons = nullptr;
  // The faster control, held down rather than tapped.
  HoldButton* faster = nullptr;
  // Buttons the UIManager has no field for: the in-level back and pause buttons, the pause
  // panel's resume button and the quit panel's yes and no.
  eng::Button* backButton = nullptr;
  eng::Button* pauseButton = nullptr;
  eng::Button* resumeButton = nullptr;
  eng::Button* quitYesButton = nullptr;
  eng::Button* quitNoButton = nullptr;
  // The info page's scrolling text.
  eng::ScrollArea* infoArea = nullptr;
  eng::TextMesh* infoText = nullptr;
  // The notice that progress is not being kept, above everything but the splash.
  StorageBanner* storageBanner = nullptr;
  // The daily entries of the main menu, their buttons by LevelType, and the preparing screen.
  DailyMenu* dailyMenu = nullptr;
  std::array<eng::Button*, 3> dailyButtons{};
};

// The interface's units per world unit: the interface is drawn for an 11.25-unit-wide screen.
inline constexpr float kInterfaceScale = 0.8f;

// Makes the interface in the engine's scene (while it loads), wired to the flow object, the
// sound player and the localization; boardHolder is the board's parent, which the screen
// layouts move and scale. Sets the camera to show the design screen's full width, and gives
// the flow object its interface references (UIM, RM, the pages and their positioners, the
// splash).
InterfaceScene BuildInterfaceScene(eng::Engine& engine, GameFlowManager& GFM, AudioManager& AM,
                                   LocalizationManager& LcM, eng::Node* boardHolder);

// Fits the camera to a window: the design screen's width always shows, and its height too on
// windows as wide as 4:5 or wider.
void FitCameraToWindow(eng::Engine& engine);
