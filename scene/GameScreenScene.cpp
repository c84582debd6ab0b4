// The game screen's interface: the pond behind the board, the header of each mode with the
// level number, move counter, target, best and carrot icons, the row of in-level buttons with
// the hint counter and timer, and the two texts that fly across the board.
#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "flow/ButtonsManager.h"
#include "scene/InterfaceBuild.h"
#include "ui/HoldButton.h"
#include "ui/UIManager.h"

namespace interface_scene {
namespace {

using eng::Vec3;

// Header: where the picture hangs from the top edge, and the boxes it leaves for the numbers.
constexpr float kHeaderY = -0.85f;
constexpr float kLevelBoxX = -2.45f, kMovesBoxX = 0.45f, kBoxCaptionY = -0.42f, kBoxNumberY = -0.98f;
constexpr float kCarrotSlotX[] = {2.78f, 3.63f, 4.48f};
constexpr float kStripY = -2.55f, kStripCaptionDY = 0.3f, kStripNumberDY = -0.32f;
constexpr float kTargetX = 1.55f, kBestX = 4.15f, kModeNameX = -5.1f;

// The in-level buttons along the bottom, left to right: picture, handler, where the button,
// its picture and its label are kept (null: nowhere).
struct GameButton {
  const char* name;
  int sprite;
  void (ButtonsManager::*press)();
  eng::Button* UIManager::*button;
  eng::Sprite* UIManager::*picture;
  eng::TextMesh* LocalizationManager::*label;
  eng::Button* InterfaceScene::*sceneButton;
};
constexpr GameButton kGameButtons[] = {
    {"Back", art::kBack, &ButtonsManager::GameBack, nullptr, nullptr, &LocalizationManager::UI_Back,
     &InterfaceScene::backButton},
    {"Restart", art::kRestart, &ButtonsManager::GameRestart, &UIManager::restartGameBtn, &UIManager::restartGameSpr,
     &LocalizationManager::UI_Restart, nullptr},
    // The hint button's label is the HUD's own counter, "Hint(2/5)".
    {"Hint", art::kHint, &ButtonsManager::GameHint, &UIManager::hintsGameBtn, &UIManager::hintsGameSpr, nullptr,
     nullptr},
    {"Undo", art::kUndo, &ButtonsManager::GameUndo, &UIManager::stepBackBtn, &UIManager::stepBackSpr,
     &LocalizationManager::UI_Undo, nullptr},
    // Held rather than tapped: its press and release go through a hold button.
    {"Faster", art::kFaster, nullptr, &UIManager::fasterBtn, &UIManager::fasterSpr, &LocalizationManager::UI_Faster,
     nullptr},
    {"Pause", art::kPause, &ButtonsManager::GamePause, nullptr, nullptr, nullptr, &InterfaceScene::pauseButton},
};
constexpr float kFirstButtonX = -4.625f, kButtonStep = 1.85f, kButtonScale = 0.85f;
constexpr eng::Vec2 kRoundBox{1.7f, 1.75f};
// The bar hangs this far above the bottom edge; labels (and the hint timer, a line lower)
// sit under the buttons.
constexpr float kBarLift = 1.6f, kLabelY = -0.98f, kTimerY = -1.33f;

void BuildHeader(Build& b, eng::Node* gameUI) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  eng::Node& header = kit.Group(gameUI, "Header");
  b.fit.Pin(header, ViewFit::Edge::Top, 0);
  // One header picture per mode, each with the mode's name below it.
  using ModeLabels = std::vector<eng::TextMesh*> LocalizationManager::*;
  constexpr ModeLabels kModeNames[] = {&LocalizationManager::UI_ClassicModeSmall,
                                       &LocalizationManager::UI_YummyModeSmall,
                                       &LocalizationManager::UI_MovingModeSmall};
  const TextStyle modeName{6, colour::kDeepWater, eng::TextAnchor::MiddleLeft, eng::TextAlign::Left};
  for (int t = 0; t < 3; ++t) {
    eng::Node& panel = kit.Group(&header, "Header" + std::to_string(t));
    kit.Picture(&panel, "Picture", art::kFirstHudHeader + t, order::kHud, {0, kHeaderY, 0});
    eng::TextMesh& name = kit.Text(&panel, "ModeName", "", modeName, order::kHud, {kModeNameX, kStripY, 0});
    name.localScale = {0.8f, 0.8f, 1};
    (b.LcM.*kModeNames[t]).push_back(&name);
    UIM.topPanels[static_cast<std::size_t>(t)] = &panel;
  }
  const TextStyle caption{3, colour::kCream};
  const TextStyle number{5.5f, colour::kCream};
  eng::TextMesh& level = kit.Text(&header, "LevelCaption", "", caption, order::kHud + 1, {kLevelBoxX, kBoxCaptionY, 0});
  b.LcM.UI_Level = &level;
  UIM.levelNumText = &kit.Text(&header, "LevelNumber", "1", number, order::kHud + 1, {kLevelBoxX, kBoxNumberY, 0});
  // The moves caption is sized by the language (its long words get smaller type).
  eng::TextMesh& moves = kit.Text(&header, "MovesCaption", "", {8, colour::kCream}, order::kHud + 1,
                                  {kMovesBoxX, kBoxCaptionY, 0});
  moves.localScale = {0.375f, 0.375f, 1};
  b.LcM.UI_Move = &moves;
  UIM.movesCountText = &kit.Text(&header, "MovesCount", "0", number, order::kHud + 1, {kMovesBoxX, kBoxNumberY, 0});
  for (std::size_t i = 0; i < std::size(kCarrotSlotX); ++i) {
    const Vec3 at{kCarrotSlotX[i], kHeaderY + 0.1f, 0};
    kit.Picture(&header, "CarrotSlot" + std::to_string(i), art::kSmallCarrotInactive, order::kHud + 1, at, 1.05f);
    UIM.topMrkvas[i] = &kit.Picture(&header, "Carrot" + std::to_string(i), art::kSmallCarrotActive, order::kHud + 2, at, 1.05f);
  }

  const TextStyle stripCaption{3, colour::kDeepWater};
  const TextStyle stripNumber{5, colour::kDeepWater};
  struct StripValue {
    eng::TextMesh* LocalizationManager::*caption;
    eng::TextMesh* UIManager::*number;
    float x;
  };
  constexpr StripValue kStrip[] = {{&LocalizationManager::UI_Target, &UIManager::targetMovesText, kTargetX},
                                   {&LocalizationManager::UI_Best, &UIManager::bestMovesText, kBestX}};
  for (const StripValue& v : kStrip) {
    b.LcM.*v.caption = &kit.Text(&header, "Caption", "", stripCaption, order::kHud, {v.x, kStripY + kStripCaptionDY, 0});
    UIM.*v.number = &kit.Text(&header, "Number", "0", stripNumber, order::kHud, {v.x, kStripY + kStripNumberDY, 0});
  }
}

void BuildButtons(Build& b, eng::Node* gameUI) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  LocalizationManager& LcM = b.LcM;
  eng::Node& bar = kit.Group(gameUI, "Buttons");
  b.fit.Pin(bar, ViewFit::Edge::Bottom, kBarLift);
  const TextStyle label{2.9f, colour::kWhite};
  for (std::size_t i = 0; i < std::size(kGameButtons); ++i) {
    const GameButton& g = kGameButtons[i];
    const Vec3 at{kFirstButtonX + kButtonStep * static_cast<float>(i), 0, 0};
    std::function<void()> press;
    if (g.press) press = [&bm = b.BM, p = g.press] { (bm.*p)(); };
    PictureButton p = kit.LabelledButton(&bar, g.name, g.sprite, kRoundBox * kButtonScale, order::kHud, press, at,
                                         label, {0, kLabelY, 0});
    p.picture->localScale = {kButtonScale, kButtonScale, 1};
    if (g.button) UIM.*g.button = p.button;
    if (g.picture) UIM.*g.picture = p.picture;
    if (g.label) LcM.*g.label = p.label;
    if (g.sceneButton) b.s.*g.sceneButton = p.button;
    if (g.press == &ButtonsManager::GameHint) {
      UIM.hintsGameText = p.label;
      b.s.timeToHint = &kit.Text(p.button, "TimeToHint", "", {2.7f, colour::kCream}, order::kHud + 1, {0, kTimerY, 0});
    }
    if (g.press == &ButtonsManager::GamePause) p.label->SetActive(false);
    if (!g.press) {
      HoldButton& hold = kit.scene().Create<HoldButton>(p.button, "Hold");
      hold.area = p.button;
      hold.onDown = [&bm = b.BM] { bm.GameFasterDown(); };
      hold.onUp = [&bm = b.BM] { bm.GameFasterUp(); };
      b.s.faster = &hold;
    }
  }
  eng::Button& blocker = kit.TouchBox(&bar, "ButtonsBlocker", {11.25f, 2.6f}, order::kHud + 5, {}, {0, -0.3f, 0});
  blocker.SetActive(false);
  b.s.panelBlockingButtons = &blocker;
}

// A text on a banner that flies across the board; it waits hidden on the left.
eng::Node& MakeFlyingText(Build& b, eng::Node* root, const char* name, eng::TextMesh* LocalizationManager::*label) {
  eng::Node& text = b.kit.Group(root, name, {-12, 0, 0});
  b.kit.Picture(&text, "Banner", art::kWideGreen, order::kFlyingText, {}, 1.45f);
  eng::TextMesh& words = b.kit.Text(&text, "Words", "", {7, colour::kWhite}, order::kFlyingText + 1, {0, 0.05f, 0});
  b.LcM.*label = &words;
  text.SetActive(false);
  return text;
}

}  // namespace

void BuildGameScreen(Build& b, eng::Node* root) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  eng::Sprite& water = kit.Picture(root, "GameBackground", art::kWater, order::kGameBackground);
  b.fit.Cover(water, {16, 21.4f});
  UIM.gameBackground = &water;
  eng::Node& gameUI = kit.Group(root, "GameUI");
  UIM.gameUI = &gameUI;
  BuildHeader(b, &gameUI);
  BuildButtons(b, &gameUI);
  UIM.startPlayingText = &MakeFlyingText(b, root, "StartPlayingText", &LocalizationManager::UI_StartPlaying);
  UIM.pathCompleteText = &MakeFlyingText(b, root, "PathCompleteText", &LocalizationManager::UI_PathComplete);
}

}  // namespace interface_scene
