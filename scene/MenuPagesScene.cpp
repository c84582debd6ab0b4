// The main menu (logo, the three mode buttons with their locks, carrot counts and badges, the
// settings, info and quit buttons), the settings page (sound switches, languages) and the info
// page with its scrolling text.
#include <array>
#include <string>

#include "data/Modes.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "flow/ButtonsManager.h"
#include "ui/DailyMenu.h"
#include "scene/InterfaceBuild.h"
#include "ui/LevelSelectionPage.h"
#include "ui/LockUnlocking.h"
#include "ui/ResolutionManager.h"
#include "ui/UIManager.h"

namespace interface_scene {
namespace {

using eng::Vec3;

// One mode button of the main menu.
struct ModeButton {
  const char* name;
  int face, lockedFace, badge;
  void (ButtonsManager::*open)();
  eng::TextMesh* LocalizationManager::*label;
};

// Touch box of a mode button, and where its parts sit on it.
constexpr eng::Vec2 kModeBox{7.6f, 2.0f};
constexpr Vec3 kModeLabel{-1.85f, 0.32f, 0}, kModeCarrot{-1.6f, -0.48f, 0}, kModeCount{-1.2f, -0.48f, 0};
// The label leaves room on the right for the padlock or the badge, even for "En movimiento".
constexpr Vec3 kModeBadge{2.95f, 0.05f, 0}, kModePadlock{3.05f, 0.05f, 0}, kPadlockText{0, -0.12f, 0};
constexpr float kModeLabelSize = 5.6f, kPadlockScale = 0.65f;

// Makes one mode button; a lockable mode gets its locked look, padlock and lock animator.
eng::Node& MakeModeButton(Build& b, eng::Node* parent, const ModeButton& m, LevelSelectionPage& page,
                          LockableLevelPage* lockable) {
  Kit& kit = b.kit;
  eng::Node& button = kit.Group(parent, m.name);
  eng::Node& unlocked = kit.Group(&button, "Unlocked");
  kit.Picture(&unlocked, "Face", m.face, order::kPageContent);
  kit.TouchBox(&unlocked, "Touch", kModeBox, order::kPageContent, [&bm = b.BM, open = m.open] { (bm.*open)(); });
  kit.Picture(&unlocked, "Carrot", art::kSmallCarrotActive, order::kPageContent + 1, kModeCarrot, 0.7f);
  page.mrkvasInMainMenu = &kit.Text(&unlocked, "Carrots", "0 / 720",
                                    {4.2f, colour::kWhite, eng::TextAnchor::MiddleLeft, eng::TextAlign::Left},
                                    order::kPageContent + 1, kModeCount);
  page.badge = &kit.Picture(&unlocked, "Badge", m.badge, order::kPageContent + 2, kModeBadge, 0.72f);
  eng::TextMesh& label = kit.Text(&button, "Label", "",
                                  {kModeLabelSize, colour::kWhite, eng::TextAnchor::MiddleLeft, eng::TextAlign::Left},
                                  order::kPageContent + 3, kModeLabel);
  b.LcM.*m.label = &label;
  if (!lockable) return button;

  eng::Node& locked = kit.Group(&button, "Locked");
  kit.Picture(&locked, "Face", m.lockedFace, order::kPageContent + 1);
  eng::Node& padlock = kit.Group(&locked, "Padlock", kModePadlock, kPadlockScale);
  eng::Sprite& padlockPicture = kit.Picture(&padlock, "Picture", art::kPadlock, order::kPageContent + 2);
  eng::TextMesh& progress = kit.Text(&padlock, "Progress", "0 / 0", {4.0f, colour::kInk}, order::kPageContent + 3,
                                     kPadlockText);
  LockUnlocking& lock = kit.scene().Create<LockUnlocking>(&button, "Lock");
  lock.locked = &locked;
  lock.unlocked = &unlocked;
  lock.lockedLock = &padlock;
  lock.lockedLockSprite = &padlockPicture;
  lock.lockedText = &progress;
  lockable->lockPanel = &locked;
  lockable->unlockPanel = &unlocked;
  lockable->mrkvasOnLock = &progress;
  if (lockable == b.s.CLM) b.UIM.classicLock = &lock;
  if (lockable == b.s.MLM) b.UIM.movingLock = &lock;
  return button;
}

// The round buttons along the bottom of the main menu.
struct MenuButton {
  const char* name;
  int sprite;
  void (ButtonsManager::*press)();
  float x;
};
// The daily entry beside each mode button: the mode buttons make room for it on their right,
// so that the pair stays centred. On the entry, the day sits on the calendar page and the word
// under the button, in the narrow gap before the next mode button.
constexpr float kDailyRoom = 1.05f;
constexpr Vec3 kDailyEntry{5.0f, 0.05f, 0}, kDailyDay{0, -0.17f, 0}, kDailyLabel{0, -1.2f, 0},
                kDailyWon{0.7f, 0.6f, 0};
constexpr float kDailyScale = 0.9f;
// The entry's touch box reaches past its picture, so that it stays a fingertip wide on the
// smallest phones (about 53 px on a 360 px wide screen), short of the mode button's own box.
constexpr eng::Vec2 kDailyTouch{2.3f, 2.3f};
// The streak line between the title and the first mode button.
constexpr Vec3 kStreakLine{kDailyRoom, 1.32f, 0};
// The preparing screen: the lily turning above its words on a small paper panel.
constexpr Vec3 kPreparingLily{0, 0.8f, 0}, kPreparingWords{0, -1.1f, 0};
constexpr int kLilySprite = 160;

// Makes the daily entry of a mode on its mode button.
void MakeDailyEntry(Build& b, eng::Node& modeButton, int mode) {
  Kit& kit = b.kit;
  DailyMenu& DM = *b.s.dailyMenu;
  const std::size_t m = static_cast<std::size_t>(mode);
  PictureButton entry = kit.IconButton(&modeButton, "Daily", art::kDaily, kDailyTouch, order::kPageContent,
                                       [&bm = b.BM, mode] { bm.OpenDaily(mode); }, kDailyEntry, kDailyScale);
  DM.days[m] = &kit.Text(entry.button, "Day", "1", {4.6f, colour::kInk}, order::kPageContent + 1, kDailyDay);
  DM.labels[m] = &kit.Text(entry.button, "Label", "", {3.4f, colour::kWhite}, order::kPageContent + 1, kDailyLabel);
  DM.wonMarks[m] = &kit.Picture(entry.button, "Won", art::kSmallCarrotActive, order::kPageContent + 2, kDailyWon, 1.6f);
  DM.wonMarks[m]->SetActive(false);
  b.s.dailyButtons[m] = entry.button;
}

// The screen over the menu while the day's level is made: it swallows every touch.
void BuildPreparingScreen(Build& b, DailyMenu& DM) {
  Kit& kit = b.kit;
  eng::Node& screen = kit.Group(&DM, "Preparing");
  kit.TouchBox(&screen, "Blocker", {200, 200}, order::kPanelDim, {});
  eng::Sprite& veil = kit.Picture(&screen, "Veil", art::kDim, order::kPanelDim);
  b.fit.Cover(veil, {16, 21.4f});
  kit.Picture(&screen, "Panel", art::kPanelQuit, order::kPanel);
  DM.spinner = &kit.Picture(&screen, "Lily", kLilySprite, order::kPanelContent, kPreparingLily, 1.2f);
  DM.preparingText = &kit.Text(&screen, "Words", "", {6, colour::kInk}, order::kPanelContent, kPreparingWords);
  DM.preparing = &screen;
  screen.SetActive(false);
}

constexpr MenuButton kMenuButtons[] = {{"SettingsButton", art::kSettings, &ButtonsManager::ShowSettings, -3.3f},
                                       {"InfoButton", art::kInfo, &ButtonsManager::ShowInfo, 0},
                                       {"QuitButton", art::kNo, &ButtonsManager::ShowQuit, 3.3f}};

}  // namespace

void BuildMainMenu(Build& b, eng::Node* page) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  eng::Node& logo = kit.Group(page, "Logo", UIM.logoPos);
  kit.Picture(&logo, "Picture", art::kLogo, order::kPageContent);
  kit.Text(&logo, "Title", "Lily Path", {11, colour::kWhite}, order::kPageContent + 1, {0, -2.45f, 0});
  UIM.logo = &logo;
  b.RM.titleLogo = {&logo};

  eng::Node& buttons = kit.Group(page, "ModeButtons");
  b.RM.mainMenuButtonsParent = &buttons;
  const ModeButton yummy{"YummyButton", art::kModeYummy, -1, art::kBadgeYummy, &ButtonsManager::ShowYummyLevels,
                         &LocalizationManager::UI_YummyMode};
  const ModeButton classic{"ClassicButton", art::kModeClassic, art::kModeClassicLocked, art::kBadgeClassic,
                           &ButtonsManager::ShowClassicLevels, &LocalizationManager::UI_ClassicMode};
  const ModeButton moving{"MovingButton", art::kModeMoving, art::kModeMovingLocked, art::kBadgeMoving,
                          &ButtonsManager::ShowMovingLevels, &LocalizationManager::UI_MovingMode};
  // Yummy first: it is open from the start; the others open in the order of their thresholds.
  UIM.firstModeButton = &MakeModeButton(b, &buttons, yummy, *b.s.YLM, nullptr);
  UIM.secondModeButton = &MakeModeButton(b, &buttons, classic, *b.s.CLM, b.s.CLM);
  UIM.thirdModeButton = &MakeModeButton(b, &buttons, moving, *b.s.MLM, b.s.MLM);
  DailyMenu& DM = b.kit.scene().Create<DailyMenu>(b.s.root, "DailyMenu");
  b.s.dailyMenu = &DM;
  for (Vec3* place : {&UIM.firstBpos, &UIM.secondBpos, &UIM.thirdBpos}) place->x = -kDailyRoom;
  MakeDailyEntry(b, *UIM.firstModeButton, modes::kYummy);
  MakeDailyEntry(b, *UIM.secondModeButton, modes::kClassic);
  MakeDailyEntry(b, *UIM.thirdModeButton, modes::kMoving);
  DM.streakText = &kit.Text(UIM.firstModeButton, "DailyStreak", "", {3.9f, colour::kWhite}, order::kPageContent,
                            kStreakLine);
  BuildPreparingScreen(b, DM);
  UIM.firstModeButton->localPosition = UIM.firstBpos;
  UIM.secondModeButton->localPosition = UIM.secondBpos;
  UIM.thirdModeButton->localPosition = UIM.thirdBpos;

  eng::Node& bar = kit.Group(page, "BottomButtons");
  b.fit.Pin(bar, ViewFit::Edge::Bottom, 2.0f);
  const TextStyle label{4.2f, colour::kWhite};
  for (const MenuButton& m : kMenuButtons) {
    PictureButton p = kit.LabelledButton(&bar, m.name, m.sprite, {1.9f, 1.9f}, order::kPageContent,
                                         [&bm = b.BM, press = m.press] { (bm.*press)(); }, {m.x, 0, 0}, label,
                                         {0, -1.3f, 0});
    eng::TextMesh* localized = p.label;
    if (m.press == &ButtonsManager::ShowSettings) b.LcM.UI_Settings.push_back(localized);
    if (m.press == &ButtonsManager::ShowInfo) b.LcM.UI_Info = localized;
    if (m.press == &ButtonsManager::ShowQuit) b.LcM.UI_Quit = localized;
  }
}

namespace {

// A row of the sound switches: its sign, its label (none for all sounds), which switch it is
// and its handler.
struct SwitchRow {
  const char* name;
  int icon;
  eng::TextMesh* LocalizationManager::*label;
  int button;
  void (ButtonsManager::*press)();
  float y;
};
constexpr SwitchRow kSwitchRows[] = {
    {"AllSounds", art::kIconAllSounds, nullptr, 0, &ButtonsManager::GameAllSounds, 5.4f},
    {"Music", art::kIconMusic, &LocalizationManager::UI_Music, 1, &ButtonsManager::MusicTrigger, 3.8f},
    {"Sounds", art::kIconSounds, &LocalizationManager::UI_Sounds, 2, &ButtonsManager::SoundsTrigger, 2.2f},
};
constexpr float kSwitchIconX = -3.7f, kSwitchLabelX = -2.85f, kSwitchX = 1.7f, kOnOffX = 4.0f;

// A language button: its name in its own language (not translated) and its handler, by
// language id order.
struct LanguageButton {
  const char* name;
  const char* ownName;
  void (ButtonsManager::*press)();
  Vec3 position;
};
constexpr LanguageButton kLanguages[] = {
    {"English", "English", &ButtonsManager::ChangeLanguageEn, {-2.5f, -0.3f, 0}},
    {"German", "Deutsch", &ButtonsManager::ChangeLanguageDe, {2.5f, -0.3f, 0}},
    {"Spanish", "Español", &ButtonsManager::ChangeLanguageEs, {-2.5f, -2.4f, 0}},
    {"French", "Français", &ButtonsManager::ChangeLanguageFr, {2.5f, -2.4f, 0}},
    {"Italian", "Italiano", &ButtonsManager::ChangeLanguageIt, {-2.5f, -4.5f, 0}},
    {"Portuguese", "Português", &ButtonsManager::ChangeLanguageBrPt, {2.5f, -4.5f, 0}},
};
// The first two stay where they are in every layout; the other four are laid out again on
// squarer screens.
constexpr std::size_t kFixedLanguages = 2;

void MakeVeil(Build& b, eng::Node* page) {
  eng::Sprite& veil = b.kit.Picture(page, "Veil", art::kDim, order::kPage + 1);
  b.fit.Cover(veil, {16, 21.4f});
}

eng::TextMesh& MakeTitle(Build& b, eng::Node* page) {
  eng::TextMesh& title = b.kit.Text(page, "Title", "", {8, colour::kWhite}, order::kPageContent);
  b.fit.Pin(title, ViewFit::Edge::Top, 1.1f);
  return title;
}

}  // namespace

void BuildSettings(Build& b, eng::Node* page) {
  Kit& kit = b.kit;
  UIManager& UIM = b.UIM;
  LocalizationManager& LcM = b.LcM;
  MakeVeil(b, page);
  LcM.UI_Settings.push_back(&MakeTitle(b, page));

  eng::Node& switches = kit.Group(page, "SoundSwitches");
  b.RM.musicButtons = &switches;
  UIM.musicOnOffSprites = {art::kSwitchOn, art::kSwitchOff};
  const TextStyle left{5.5f, colour::kWhite, eng::TextAnchor::MiddleLeft, eng::TextAlign::Left};
  for (const SwitchRow& row : kSwitchRows) {
    eng::Node& line = kit.Group(&switches, row.name, {0, row.y, 0});
    kit.Picture(&line, "Sign", row.icon, order::kPageContent, {kSwitchIconX, 0, 0}, 1.1f);
    if (row.label) LcM.*row.label = &kit.Text(&line, "Label", "", left, order::kPageContent, {kSwitchLabelX, 0, 0});
    PictureButton sw = kit.IconButton(&line, "Switch", art::kSwitchOn, {2.62f, 1.4f}, order::kPageContent,
                                      [&bm = b.BM, press = row.press] { (bm.*press)(); }, {kSwitchX, 0, 0});
    UIM.musicButtons[static_cast<std::size_t>(row.button)] = sw.picture;
    if (row.button == 0) continue;
    eng::TextMesh& onOff = kit.Text(&line, "OnOff", "", {5.5f, colour::kWhite}, order::kPageContent, {kOnOffX, 0, 0});
    UIM.musicTextOnOff[static_cast<std::size_t>(row.button - 1)] = &onOff;
    LcM.UI_MusicSoundOnOff.push_back(&onOff);
  }

  eng::Node& languages = kit.Group(page, "Languages");
  b.RM.languageButtons = &languages;
  const TextStyle name{5, colour::kWhite, eng::TextAnchor::MiddleLeft, eng::TextAlign::Left};
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const LanguageButton& l = kLanguages[i];
    eng::Button& touch = kit.TouchBox(&languages, l.name, {4.6f, 1.9f}, order::kPageContent,
                                      [&bm = b.BM, press = l.press] { (bm.*press)(); }, l.position);
    kit.Picture(&touch, "Flag", art::kFirstLanguage + static_cast<int>(i), order::kPageContent, {-1.4f, 0, 0}, 0.85f);
    kit.Text(&touch, "Name", l.ownName, name, order::kPageContent, {-0.45f, 0, 0});
    if (i >= kFixedLanguages) b.RM.moreLanguageButtons.push_back(&touch);
  }
  MakeHomeButton(b, page);
}

void BuildInfo(Build& b, eng::Node* page) {
  Kit& kit = b.kit;
  MakeVeil(b, page);
  // The page's title is the info button's word.
  b.mirror.Mirror(*b.LcM.UI_Info, MakeTitle(b, page));

  eng::ScrollArea& area = kit.scene().Create<eng::ScrollArea>(page, "InfoArea");
  // Placed for the shortest screens that keep it (the squarer ones get their own place).
  area.localPosition = {-5, 5.6f, -0.1f};
  area.boxCenter = {5, -5, 0.01f};
  area.boxSize = {10, 10, 0.02f};
  area.visibleLength = 10;
  eng::Node& content = kit.Group(&area, "Content");
  area.content = &content;
  // Left-aligned lines in a block centred on the page.
  eng::TextMesh& text = kit.Text(&content, "Text", "",
                                 {5.2f, colour::kWhite, eng::TextAnchor::UpperCenter, eng::TextAlign::Left},
                                 order::kPageContent, {5, -0.3f, 0});
  b.LcM.UI_InfoText = &text;
  b.RM.infoScrollableArea = &area;
  b.s.infoArea = &area;
  b.s.infoText = &text;
  MakeHomeButton(b, page);
}

}  // namespace interface_scene
