// The interface's part of the main scene: its roots and managers, the pages in menu page id
// order, the game screen and panels, and the flow object's references to them.
#include "scene/InterfaceScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "flow/ButtonsManager.h"
#include "flow/GameFlowManager.h"
#include "scene/InterfaceBuild.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/StorageBanner.h"
#include "ui/UIManager.h"

namespace interface_scene {

eng::Sprite& MakePageBackground(Build& b, eng::Node* page) {
  constexpr eng::Vec2 kSize{16, 21.4f};
  eng::Sprite& background = b.kit.Picture(page, "Background", art::kMenuBackground, order::kPage);
  // Mirrored copies join the picture seamlessly at its sides, so a landscape screen keeps the
  // banks at the top and bottom instead of zooming them away.
  for (const float side : {-1.0f, 1.0f}) {
    eng::Sprite& copy = b.kit.Picture(&background, side < 0 ? "LeftSide" : "RightSide", art::kMenuBackground,
                                      order::kPage, {side * kSize.x, 0, 0});
    copy.localScale = {-1, 1, 1};
  }
  b.fit.CoverWithSides(background, kSize);
  return background;
}

eng::Node& MakePage(Build& b, eng::Node* menus, const std::string& name) {
  eng::Node& page = b.kit.Group(menus, name);
  MakePageBackground(b, &page);
  return page;
}

void MakeHomeButton(Build& b, eng::Node* page) {
  const TextStyle label{4.2f, colour::kWhite};
  PictureButton home = b.kit.LabelledButton(page, "HomeButton", art::kHome, {1.9f, 1.9f}, order::kPageContent,
                                            [&bm = b.BM] { bm.ShowHome(); }, {}, label, {0, -1.3f, 0});
  b.LcM.UI_HomeBtn.push_back(home.label);
  b.fit.Pin(*home.button, ViewFit::Edge::Bottom, 2.0f);
}

StorageBanner& BuildStorageBanner(Build& b, eng::Node* root) {
  StorageBanner& banner = b.kit.scene().Create<StorageBanner>(root, "StorageBanner");
  // A thin strip of the panels' dim behind one short line, pinned to the top of the view.
  constexpr float kStripHeight = 0.9f, kPanelDimHeight = 21.4f;
  banner.strip = &b.kit.Picture(&banner, "Strip", art::kDim, order::kOverlay);
  banner.strip->localScale = {1.2f, kStripHeight / kPanelDimHeight, 1};
  banner.text = &b.kit.Text(&banner, "Text", "", {3.6f, colour::kWhite}, order::kOverlay + 1);
  b.fit.Pin(banner, ViewFit::Edge::Top, kStripHeight / 2);
  banner.Refresh();
  return banner;
}

}  // namespace interface_scene

using namespace interface_scene;

namespace {

// The scene's own placement of the board (world units); the screen layouts replace it.
constexpr eng::Vec3 kBoardPlace{0, 0.8f, 0};
constexpr float kBoardScale = 0.92f;

// Line spacing of the interface's font, in ems.
constexpr float kLineSpacing = 1.3f;

// The info page scrolls as far as its text, in the current language, is long.
void FitInfoText(eng::ScrollArea& area, const eng::TextMesh& text) {
  const auto lines = 1 + std::count(text.text.begin(), text.text.end(), '\n');
  const float em = text.fontSize * eng::TextMesh::kWorldUnitsPerPoint * text.localScale.y;
  area.contentLength = static_cast<float>(lines) * em * kLineSpacing + 2 * -text.localPosition.y;
  area.SetScrollFraction(0);
}

}  // namespace

InterfaceScene BuildInterfaceScene(eng::Engine& engine, GameFlowManager& GFM, AudioManager& AM,
                                   LocalizationManager& LcM, eng::Node* boardHolder) {
  eng::Scene& scene = engine.scene;
  FitCameraToWindow(engine);

  InterfaceScene s;
  s.LcM = &LcM;
  s.boardHolder = boardHolder;
  s.gameArea = &scene.Create<eng::Node>(nullptr, "GameArea");
  s.root = &scene.Create<eng::Node>(nullptr, "Interface");
  s.root->localScale = {kInterfaceScale, kInterfaceScale, 1};

  s.UIM = &scene.Create<UIManager>(nullptr, "UIManager");
  s.BM = &scene.Create<ButtonsManager>(nullptr, "ButtonsManager");
  s.RM = &scene.Create<ResolutionManager>(nullptr, "ResolutionManager");
  ViewFit& fit = scene.Create<ViewFit>(nullptr, "ViewFit");
  fit.root = s.root;
  fit.RM = s.RM;
  TextMirror& mirror = scene.Create<TextMirror>(nullptr, "TextMirror");

  UIManager& UIM = *s.UIM;
  UIM.LcM = &LcM;
  UIM.AM = &AM;
  UIM.switches = &GFM;
  UIM.progress = &GFM;
  UIM.links.pauseGame = [&GFM](bool pause) { GFM.PauseGame(pause); };
  UIM.links.storeSoundSwitches = [&GFM] { GFM.SaveOnlySound(); };
  s.BM->UIM = &UIM;
  s.BM->GFM = &GFM;
  s.BM->AM = &AM;
  s.RM->UIM = &UIM;

  Kit kit(scene);
  Build b{kit, s, UIM, *s.BM, *s.RM, LcM, fit, mirror};

  // The pages, in menu page id order; the level pages are their managers' own objects.
  eng::Node& menus = kit.Group(s.root, "Menus");
  eng::Node& home = MakePage(b, &menus, "MainMenu");
  s.CLM = &scene.Create<ClassicLevelManager>(&menus, "ClassicLevels");
  s.YLM = &scene.Create<YummyLevelManager>(&menus, "YummyLevels");
  s.MLM = &scene.Create<MovingLevelManager>(&menus, "MovingLevels");
  eng::Node& settings = MakePage(b, &menus, "Settings");
  eng::Node& info = MakePage(b, &menus, "Info");
  UIM.menuObjects = {&home, s.CLM, s.YLM, s.MLM, &settings, &info};

  BuildLevelPages(b, &menus);
  BuildMainMenu(b, &home);
  BuildSettings(b, &settings);
  BuildInfo(b, &info);
  BuildGameScreen(b, s.root);
  BuildPanels(b, s.root);
  s.storageBanner = &BuildStorageBanner(b, s.root);

  // The board between the HUD's header and its buttons; a 4 x 4 and a 5 x 5 board both fit.
  for (eng::Node* n : {boardHolder, s.gameArea}) {
    n->localPosition = kBoardPlace;
    n->localScale = {kBoardScale, kBoardScale, 1};
  }
  fit.SideBySide(*UIM.gameUI->FindChild("Header"), *UIM.gameUI->FindChild("Buttons"), {boardHolder, s.gameArea});
  s.RM->gameArea = s.gameArea;
  s.RM->gameParent = boardHolder;
  mirror.Watch(*s.infoText, [area = s.infoArea, text = s.infoText] { FitInfoText(*area, *text); });

  GFM.UIM = &UIM;
  GFM.RM = s.RM;
  GFM.LcM = &LcM;
  GFM.CLM = s.CLM;
  GFM.YLM = s.YLM;
  GFM.MLM = s.MLM;
  GFM.CSS = s.CSS;
  GFM.YSS = s.YSS;
  GFM.MSS = s.MSS;
  GFM.splashScreen = s.splashScreen;
  GFM.DM = s.dailyMenu;
  for (LevelSelectionPage* page : {static_cast<LevelSelectionPage*>(s.CLM), static_cast<LevelSelectionPage*>(s.YLM),
                                   static_cast<LevelSelectionPage*>(s.MLM)}) {
    page->progress = &GFM;
  }
  return s;
}
