// The sliding panels (the result panel that serves a won and a lost level, the quit question,
// the pause panel), each with the dim background that slides with it, the pointing hand, the
// full-screen input blocker and the splash.
#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/ParticleBurst.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "flow/ButtonsManager.h"
#include "scene/InterfaceBuild.h"
#include "ui/CompleteMrkva.h"
#include "ui/UIManager.h"

namespace interface_scene {
namespace {

using eng::Vec3;

constexpr eng::Vec2 kScreenSize{16, 21.4f};
constexpr eng::Vec2 kRoundBox{1.9f, 1.9f}, kWideBox{4.6f, 1.6f};

eng::Sprite& MakeDim(Build& b, eng::Node* parent, const char* name) {
  eng::Sprite& dim = b.kit.Picture(parent, name, art::kDim, order::kPanelDim);
  b.fit.Dim(dim);
  // The dim takes the taps that miss the panel, so nothing behind it reacts; it is as large as
  // the dim's picture, which is made as large as the view.
  b.kit.TouchBox(&dim, "Catcher", kScreenSize, order::kPanelDim, [] {});
  return dim;
}

// A panel and the dim that slides with it (on the other side): its paper, named after it.
eng::Node& MakePanel(Build& b, eng::Node* panels, const std::string& name, int paper,
                     eng::Node* UIManager::*dimField, eng::Node* UIManager::*panelField) {
  b.UIM.*dimField = &MakeDim(b, panels, (name + "Background").c_str());
  eng::Node& panel = b.kit.Group(panels, name + "Panel");
  b.UIM.*panelField = &panel;
  b.kit.Picture(&panel, "Paper", paper, order::kPanel);
  b.fit.Panel(panel, paper);
  return panel;
}

// The result panel's buttons: which UIManager field, picture, handler, place and label.
struct ResultButton {
  const char* name;
  eng::Button* UIManager::*field;
  eng::Sprite* UIManager::*picture;
  int sprite;
  void (ButtonsManager::*press)();
  float x;
};
constexpr ResultButton kResultButtons[] = {
    {"Levels", &UIManager::levels, nullptr, art::kLevels, &ButtonsManager::WinLevels, -2},
    {"Replay", &UIManager::restart, &UIManager::restartSpr, art::kReplay, &ButtonsManager::GameRestart, 0},
    {"Next", &UIManager::next, &UIManager::nextSpr, art::kNext, &ButtonsManager::WinNext, 2},
    {"Home", &UIManager::home, nullptr, art::kHome, &ButtonsManager::WinHome, 2},
};
constexpr float kResultButtonsY = -3.35f, kCarrotsY = 3.0f;
constexpr float kCarrotX[] = {-2.5f, 0, 2.5f};

void BuildResultPanel(Build& b, eng::Node* panels) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  LocalizationManager& LcM = b.LcM;
  eng::Node& panel =
      MakePanel(b, panels, "Result", art::kPanelResult, &UIManager::gameWonBackground, &UIManager::gameWon);
  // The header is sized by the language (its long words get smaller type).
  eng::TextMesh& header = kit.Text(&panel, "Header", "", {5, colour::kWhite}, order::kPanelContent, {0, 5.9f, 0});
  header.localScale = {1.45f, 1.45f, 1};
  LcM.UI_HeaderWonLost = &header;
  UIM.wonPanelHeader = &header;

  for (std::size_t i = 0; i < std::size(kCarrotX); ++i) {
    const Vec3 at{kCarrotX[i], kCarrotsY + (i == 1 ? 0.35f : 0.0f), 0};
    kit.Picture(&panel, "CarrotSlot" + std::to_string(i), art::kResultCarrotSlot, order::kPanelContent, at);
    CompleteMrkva& carrot = kit.scene().Create<CompleteMrkva>(&panel, "Carrot" + std::to_string(i));
    carrot.localPosition = at;
    kit.Picture(&carrot, "Picture", art::kResultCarrot, order::kResultCarrot);
    eng::ParticleBurst& burst = kit.scene().Create<eng::ParticleBurst>(&carrot, "Sparkles");
    burst.spriteId = art::kSparkle;
    burst.sortingOrder = order::kResultCarrot + 1;
    carrot.ps = &burst;
    carrot.SetActive(false);
    UIM.wonMrkvas[i] = &carrot;
  }
  eng::TextMesh& solved = kit.Text(&panel, "SolvedIn", "", {6, colour::kInk}, order::kPanelContent, {0, 1.2f, 0});
  LcM.UI_SolvedInMoves = &solved;
  UIM.solvedInText = &solved;
  UIM.targetBestText = &kit.Text(&panel, "TargetBest", "", {5, colour::kInk}, order::kPanelContent, {0, 0.15f, 0});

  PictureButton hint = kit.LabelledButton(&panel, "Hint", art::kWideHint, kWideBox, order::kPanelContent,
                                          [&bm = b.BM] { bm.GameHint(); }, {0, -1.15f, 0},
                                          {5.5f, colour::kWhite}, {0.35f, 0.02f, 0});
  UIM.hintsWonPanel = hint.button;
  UIM.hintsTextWonPanel = hint.label;

  eng::Node& row = kit.Group(&panel, "Buttons", {0, kResultButtonsY, 0});
  const TextStyle label{3.6f, colour::kInk};
  for (const ResultButton& r : kResultButtons) {
    PictureButton p = kit.LabelledButton(&row, r.name, r.sprite, kRoundBox * 0.95f, order::kPanelContent,
                                         [&bm = b.BM, press = r.press] { (bm.*press)(); }, {r.x, 0, 0}, label,
                                         {0, -1.15f, 0});
    p.picture->localScale = {0.95f, 0.95f, 1};
    UIM.*r.field = p.button;
    if (r.picture) UIM.*r.picture = p.picture;
    eng::TextMesh* localized = p.label;
    if (r.field == &UIManager::levels) LcM.UI_Levels.push_back(localized);
    if (r.field == &UIManager::restart) LcM.UI_Replay = localized;
    if (r.field == &UIManager::next) LcM.UI_Next = localized;
    if (r.field == &UIManager::home) LcM.UI_HomeBtn.push_back(localized);
  }
  UIM.buttonsBlocker = &kit.TouchBox(&panel, "ButtonsBlocker", {9, 4.8f}, order::kBlocker, {}, {0, -2.8f, 0});

  eng::Sprite& cursor = kit.Picture(&panel, "Cursor", art::kCursor, 80);
  cursor.SetActive(false);
  UIM.cursor = &cursor;
}

void BuildQuitPanel(Build& b, eng::Node* panels) {
  Kit& kit = b.kit;
  eng::Node& panel =
      MakePanel(b, panels, "Quit", art::kPanelQuit, &UIManager::quitScreenBackground, &UIManager::quitScreen);
  b.LcM.UI_ReallyQuit = &kit.Text(&panel, "Question", "", {7.5f, colour::kInk}, order::kPanelContent, {0, 1.15f, 0});
  b.s.quitYesButton = kit.IconButton(&panel, "Yes", art::kYes, kRoundBox, order::kPanelContent,
                                     [&bm = b.BM] { bm.QuitQuit(); }, {-1.8f, -1.0f, 0})
                          .button;
  b.s.quitNoButton = kit.IconButton(&panel, "No", art::kNo, kRoundBox, order::kPanelContent,
                                    [&bm = b.BM] { bm.HideQuit(); }, {1.8f, -1.0f, 0})
                         .button;
}

// The pause panel's buttons: the word each shows (sized by the pause panel's own sizes).
struct PauseButton {
  const char* name;
  int sprite;
  void (ButtonsManager::*press)();
  float y;
};
constexpr PauseButton kPauseButtons[] = {{"Resume", art::kWideGreen, &ButtonsManager::PauseUnpause, 1.85f},
                                         {"Levels", art::kWideGreen, &ButtonsManager::GameBack, 0},
                                         {"Restart", art::kWideRed, &ButtonsManager::GameRestart, -1.85f}};
constexpr float kPauseButtonScale = 0.9f;

void BuildPausePanel(Build& b, eng::Node* panels) {
  Kit& kit = b.kit;
  LocalizationManager& LcM = b.LcM;
  eng::Node& panel =
      MakePanel(b, panels, "Pause", art::kPanelPause, &UIManager::pauseGameBackground, &UIManager::pauseGame);
  eng::TextMesh& title = kit.Text(&panel, "Title", "", {9, colour::kWhite}, order::kPanelContent, {0, 3.7f, 0});
  title.localScale = {0.75f, 0.75f, 1};
  LcM.UI_GamePaused = &title;
  for (const PauseButton& p : kPauseButtons) {
    PictureButton button = kit.LabelledButton(&panel, p.name, p.sprite, kWideBox * kPauseButtonScale,
                                              order::kPanelContent, [&bm = b.BM, press = p.press] { (bm.*press)(); },
                                              {0, p.y, 0}, {7, colour::kWhite}, {0, 0.03f, 0});
    button.picture->localScale = {kPauseButtonScale, kPauseButtonScale, 1};
    // Sized as the pause panel's texts; the words are the resume and levels words, and the
    // in-level restart button's.
    LcM.UI_PausedTexts.push_back(button.label);
    if (p.press == &ButtonsManager::PauseUnpause) {
      LcM.UI_Resume = button.label;
      b.s.resumeButton = button.button;
    }
    if (p.press == &ButtonsManager::GameBack) LcM.UI_Levels.push_back(button.label);
    if (p.press == &ButtonsManager::GameRestart) b.mirror.Mirror(*LcM.UI_Restart, *button.label);
  }
}

}  // namespace

void BuildPanels(Build& b, eng::Node* root) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  eng::Node& panels = kit.Group(root, "Panels");
  b.fit.PanelHolder(panels, kScreenSize);
  BuildResultPanel(b, &panels);
  BuildQuitPanel(b, &panels);
  BuildPausePanel(b, &panels);
  // Each panel waits out of sight from the start: above or below the view, its dim on the
  // other side.
  struct Waiting {
    eng::Node* UIManager::*background;
    eng::Node* UIManager::*panel;
    float backgroundY;
  };
  constexpr Waiting kWaiting[] = {{&UIManager::gameWonBackground, &UIManager::gameWon, 25},
                                  {&UIManager::quitScreenBackground, &UIManager::quitScreen, -25},
                                  {&UIManager::pauseGameBackground, &UIManager::pauseGame, -25}};
  for (const Waiting& w : kWaiting) {
    (UIM.*w.background)->localPosition = {0, w.backgroundY, 0};
    (UIM.*w.panel)->localPosition = {0, -w.backgroundY, 0};
  }

  eng::Button& overlay = kit.TouchBox(root, "InputBlocker", {200, 200}, order::kOverlay, {});
  UIM.overlyOverlayingImage = &overlay;

  eng::Sprite& splash = kit.Picture(root, "Splash", art::kSplash, order::kSplash);
  b.fit.Cover(splash, kScreenSize);
  b.s.splashScreen = &splash;
}

}  // namespace interface_scene
