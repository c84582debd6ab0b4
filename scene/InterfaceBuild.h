// Shared by the files that build the interface: what each part needs to make its objects and
// wire them (the kit, the managers, the view fitting), and the part builders themselves.
#pragma once

#include <array>
#include <string>

#include "scene/InterfaceKit.h"
#include "scene/InterfaceScene.h"
#include "scene/TextMirror.h"
#include "scene/ViewFit.h"
#include "ui/LocalizationManager.h"

class StorageBanner;

namespace interface_scene {

struct Build {
  Kit& kit;
  InterfaceScene& s;
  UIManager& UIM;
  ButtonsManager& BM;
  ResolutionManager& RM;
  LocalizationManager& LcM;
  ViewFit& fit;
  TextMirror& mirror;
};

// The pages of the main menu (home, settings, info) under menus.
void BuildMainMenu(Build& b, eng::Node* menus);
void BuildSettings(Build& b, eng::Node* menus);
void BuildInfo(Build& b, eng::Node* menus);
// The three level selection pages (ids 1-3).
void BuildLevelPages(Build& b, eng::Node* menus);
// The HUD and the two flying texts.
void BuildGameScreen(Build& b, eng::Node* root);
// The result, quit and pause panels, the input blocker and the splash.
void BuildPanels(Build& b, eng::Node* root);
// The notice that progress is not being kept, pinned to the top of the view.
StorageBanner& BuildStorageBanner(Build& b, eng::Node* root);

// A page's pond between its grass banks, continued mirrored on both sides for wide screens.
eng::Sprite& MakePageBackground(Build& b, eng::Node* page);
// The page node of menu page id, with its background.
eng::Node& MakePage(Build& b, eng::Node* menus, const std::string& name);
// A home button pinned to the bottom of a page, with its label.
void MakeHomeButton(Build& b, eng::Node* page);

}  // namespace interface_scene
