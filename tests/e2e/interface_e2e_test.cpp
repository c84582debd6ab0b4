// [e2e][interface] The game executable through whole sessions on the headless screen, with
// touches recorded by playing the same game in this process first. A fresh install plays the
// first yummy level along its free hint and the second by the player's own swipes, and goes
// back to the menu; the save file and the preferences it leaves are checked. Today's daily is
// won along its hint, and the save file stays as it was. Then, at the
// design size and at each screen layout's size, every screen is visited and photographed
// (into LILYPATH_SHOTS_DIR when it is set, to be looked at).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "ScriptRecorder.h"
#include "board/GameManager.h"
#include "board/SwipeManager.h"
#include "data/HintsManager.h"
#include "data/DailyProgress.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "engine/Button.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "gen/Daily.h"
#include "ui/DailyMenu.h"
#include "ui/Row.h"
#include "ui/UIManager.h"

namespace e2e {
namespace {

constexpr int kClassic = 0, kYummy = 1, kMoving = 2;

LevelSelectionButton& LevelButton(uitest::UiWorld& w, int mode, int level) {
  LevelSelectionPage* pages[] = {w.ui().CLM, w.ui().YLM, w.ui().MLM};
  return *pages[mode]->soManyRows[static_cast<std::size_t>((level - 1) / 4)]
              ->fourButtonsInRow[static_cast<std::size_t>((level - 1) % 4)];
}

eng::Node& ModeButton(uitest::UiWorld& w, int mode) {
  eng::Node* buttons[] = {w.UIM().secondModeButton, w.UIM().firstModeButton, w.UIM().thirdModeButton};
  return *buttons[mode]->FindChild("Unlocked")->FindChild("Touch");
}

eng::Node& HomeOf(uitest::UiWorld& w, int page) {
  return *w.UIM().menuObjects[static_cast<std::size_t>(page)]->FindChild("HomeButton");
}

// A recorded session: the steps that play it, and what it must have reached.
class Session {
 public:
  Session(int width, int height) : rec(width, height), w(rec.world()) {}

  void ToMainMenu() {
    ASSERT_TRUE(rec.StepUntil([&] { return w.GFM().GameStarted() && !w.ui().splashScreen->activeSelf(); }, 900));
    rec.Step(80);  // the entrance
  }
  // Taps a node and gives its action a moment.
  void Tap(const eng::Node& node, int settle = 30) {
    rec.Tap(node);
    rec.Step(settle);
  }
  bool BoardStill() {
    GameManager& GM = *w.main.board.GM;
    return GM.playing && !GM.TileSliding() && !w.main.board.swipe->ExecMoveRunning();
  }
  void AwaitLevel(int number) {
    GameManager& GM = *w.main.board.GM;
    ASSERT_TRUE(rec.StepUntil(
        [&] { return GM.thisLevelID == number - 1 && GM.playing && !w.UIM().overlyOverlayingImage->activeSelf(); }, 900))
        << "level " << number << " starts";
    rec.Step(60);
  }
  // The stored solution's slides, each once the board is still.
  void Solve(const std::vector<MovesHistory>& moves) {
    for (const MovesHistory& m : moves) {
      ASSERT_TRUE(rec.StepUntil([&] { return BoardStill(); }, 600)) << "the board settles";
      rec.Step(5);
      rec.Swipe(m.id, m.move);
    }
  }
  void AwaitResultPanel() {
    ASSERT_TRUE(rec.StepUntil(
        [&] { return UIManager::Shown(w.UIM().gameWon) && !w.UIM().buttonsBlocker->activeSelf(); }, 1800))
        << "the result panel comes in";
    rec.Step(10);
  }

  ScriptRecorder rec;
  uitest::UiWorld& w;
};

// Runs the recorded session in the executable, with its screenshots under `prefix`.
class InterfaceRun : public GameRun {
 protected:
  std::filesystem::path ShotPath(const std::string& name) const {
    const char* dir = std::getenv("LILYPATH_SHOTS_DIR");
    return dir && *dir ? std::filesystem::path(dir) / (name + ".png") : Here(name + ".png");
  }
  Outcome Play(const ScriptRecorder& rec, int width, int height, const std::string& prefix,
               const std::string& extra = "") {
    Write(Here("script.txt"), rec.Script());
    std::string args = "--window " + std::to_string(width) + "x" + std::to_string(height) + " --seed " +
                       std::to_string(ScriptRecorder::kSeed) + " --frames " + std::to_string(rec.frame()) +
                       " --script '" + Here("script.txt").string() + "' " + extra;
    for (const auto& [frame, name] : rec.shots()) {
      args += " --screenshot " + std::to_string(frame) + ":'" + ShotPath(prefix + name).string() + "'";
    }
    return Run(args);
  }
  int StoredPref(const std::string& key) const {
    std::ifstream in(Data("prefs.txt"));
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with(key + "=")) return std::stoi(line.substr(key.size() + 1));
    }
    return -99;
  }
  Save SaveOnDisk() const {
    const std::string bytes = Slurp(Data("localFiles/bunny_save.dat"));
    return nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
};

TEST_F(InterfaceRun, AFirstSessionPlaysLevelOneAlongItsHintTheNextByHandAndGoesBackToTheMenu) {
  Session s(1080, 1920);
  uitest::UiWorld& w = s.w;
  s.ToMainMenu();
  s.rec.Shot("menu");
  s.Tap(ModeButton(w, kYummy));
  s.rec.Shot("yummy_page");
  s.Tap(LevelButton(w, kYummy, 1), 0);
  s.AwaitLevel(1);
  ASSERT_TRUE(w.main.board.GM->enabledHint) << "the first level plays its free hint";
  s.rec.Shot("level_1_hint");
  s.Solve(w.GFM().HM->yummyHintList[0].moves);
  s.AwaitResultPanel();
  s.rec.Shot("won_1");
  s.Tap(*w.UIM().next, 0);
  s.AwaitLevel(2);
  EXPECT_FALSE(w.main.board.GM->enabledHint);
  s.rec.Shot("level_2");
  s.Solve(w.GFM().HM->yummyHintList[1].moves);
  s.AwaitResultPanel();
  s.rec.Shot("won_2");
  s.Tap(*w.UIM().levels);
  s.Tap(HomeOf(w, UIManager::kYummyLevels));
  ASSERT_TRUE(w.UIM().menuObjects[UIManager::kHome]->activeSelf()) << "back in the main menu";
  s.rec.Shot("menu_again");
  const Save played = SaveManager::ReturnSaveFile();
  ASSERT_EQ(played.nextStarLevel, 3) << "the recording won both levels";

  const Outcome run = Play(s.rec, 1080, 1920, "session_");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasLine(run.log, "First run"));
  const Save onDisk = SaveOnDisk();
  EXPECT_EQ(onDisk.nextStarLevel, 3) << "level 3 opened by the two wins";
  EXPECT_EQ(onDisk.yummyLevelsSave[0].mrkvas, played.yummyLevelsSave[0].mrkvas);
  EXPECT_GE(onDisk.yummyLevelsSave[0].mrkvas, 1);
  EXPECT_GE(onDisk.yummyLevelsSave[1].mrkvas, 1);
  EXPECT_EQ(onDisk.yummyLevelsSave[2].locked, 0);
  EXPECT_EQ(onDisk.totalYummyMrkvas, onDisk.yummyLevelsSave[0].mrkvas + onDisk.yummyLevelsSave[1].mrkvas);
  EXPECT_EQ(onDisk.numberOfHints, 5) << "the first level's hint is free";
  for (const char* key : {"allSounds", "music", "sounds", "language"}) EXPECT_EQ(StoredPref(key), 1) << key;
  EXPECT_EQ(StoredPref("firstRunOfTheGame"), 0);

  // The screens the executable drew: the open yummy mode's orange button on the menu, the
  // result panel's cream paper in the middle of the screen.
  Picture menu(ShotPath("session_menu")), won(ShotPath("session_won_2"));
  ASSERT_TRUE(menu.ok() && won.ok());
  EXPECT_EQ(won.width(), 1080);
  EXPECT_EQ(won.height(), 1920);
  const Rgb button = menu.Mean(700, 850, 740, 880);
  EXPECT_GT(button.r, button.b + 90) << button.r << "," << button.g << "," << button.b;
  const Rgb paper = won.Mean(520, 1060, 560, 1090);
  EXPECT_GT(paper.r, 220) << paper.r << "," << paper.g << "," << paper.b;
  EXPECT_GT(paper.g, 200);
}

TEST_F(InterfaceRun, TodaysDailyWonAlongItsHintKeepsTheSaveAsItWasAndShowsTheStreakOnTheMenu) {
  // The run's first start writes the save; the daily session starts from it.
  ASSERT_EQ(Run("--frames 200").status, 0);
  const std::string saveBefore = Slurp(Data("localFiles/bunny_save.dat"));
  ASSERT_FALSE(saveBefore.empty());

  const levelgen::Date today{2027, 3, 14};
  Session s(540, 960);
  uitest::UiWorld& w = s.w;
  w.GFM().fixedToday = today;
  GameManager& GM = *w.main.board.GM;
  s.ToMainMenu();
  const int yummyNext = w.ui().YLM->nextYummyLevel, classicNext = w.ui().CLM->nextClassicLevel;
  const bool classicLocked = w.ui().CLM->lockPanel->activeSelf();
  s.Tap(*w.ui().dailyButtons[kClassic], 0);
  ASSERT_TRUE(s.rec.StepUntil([&] { return GM.single && GM.playing && !w.UIM().overlyOverlayingImage->activeSelf(); },
                              900))
      << "the daily opens";
  s.rec.Step(60);
  s.rec.Shot("daily_level");
  s.Tap(*w.UIM().hintsGameBtn, 0);
  // The hint starts the level again, then shows its first move.
  ASSERT_TRUE(s.rec.StepUntil([&] { return GM.enabledHint && !w.UIM().overlyOverlayingImage->activeSelf(); }, 600))
      << "the hint plays";
  s.rec.Step(30);
  s.rec.Shot("daily_hint");
  s.Solve(w.GFM().DailyLevel()->hint.moves);
  s.AwaitResultPanel();
  s.rec.Shot("daily_won");
  EXPECT_FALSE(w.UIM().levels->activeSelf()) << "a daily has no selection page to go back to";
  s.Tap(*w.UIM().home);
  ASSERT_TRUE(w.UIM().menuObjects[UIManager::kHome]->activeSelf()) << "back in the main menu";
  s.rec.Step(60);
  s.rec.Shot("daily_menu");
  EXPECT_EQ(w.ui().dailyMenu->streakText->text, "Daily streak: 1 day");
  EXPECT_TRUE(w.ui().dailyMenu->wonMarks[kClassic]->activeSelf()) << "the classic entry shows today's win";
  EXPECT_FALSE(w.ui().dailyMenu->wonMarks[kYummy]->activeSelf());
  // Another language writes the entries again, the count in its own words.
  w.main.flow.LcM->ChangeLanguagetTo(2);
  EXPECT_EQ(w.ui().dailyMenu->streakText->text, "Tagesserie: 1 Tag");
  EXPECT_EQ(w.ui().dailyMenu->labels[kMoving]->text, "Täglich");
  w.main.flow.LcM->ChangeLanguagetTo(1);
  EXPECT_EQ(w.ui().YLM->nextYummyLevel, yummyNext);
  EXPECT_EQ(w.ui().CLM->nextClassicLevel, classicNext);
  EXPECT_EQ(w.ui().CLM->lockPanel->activeSelf(), classicLocked) << "no lock moves";
  EXPECT_EQ(w.GFM().HM->currentHintCount, 5) << "the daily's hint is free";

  const Outcome run = Play(s.rec, 540, 960, "daily_", "--today " + levelgen::DateText(today));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Slurp(Data("localFiles/bunny_save.dat")), saveBefore) << "the daily left the save file alone";
  DailyProgress progress;
  ASSERT_TRUE(ReadDailyProgress(Slurp(Data("daily_progress.txt")), progress));
  const int day = levelgen::DayNumber(today);
  EXPECT_EQ(progress.streak, 1);
  EXPECT_EQ(progress.wonDay[kClassic], day);
  EXPECT_EQ(progress.carrots[kClassic], 1) << "a daily won by its hint keeps one carrot";
  EXPECT_EQ(progress.wonDay[kYummy], -1);
  // The executable drew the won panel's cream paper where the recording had it.
  Picture won(ShotPath("daily_daily_won"));
  ASSERT_TRUE(won.ok());
  const Rgb paper = won.Mean(260, 530, 280, 545);
  EXPECT_GT(paper.r, 220) << paper.r << "," << paper.g << "," << paper.b;
}

// A player with every mode open: sixty carrots from the first twenty yummy levels, the second
// classic and moving level and the 21st yummy one playable.
Save EveryModeOpen() {
  Save s;
  s.CreateClassicList(240);
  s.CreateYummyList(240);
  s.CreateMovingList(240);
  for (int i = 0; i < 20; ++i) s.yummyLevelsSave[static_cast<std::size_t>(i)] = {3, 5, 0};
  s.yummyLevelsSave[20].locked = 0;
  s.totalYummyMrkvas = 60;
  s.nextStarLevel = 21;
  for (std::vector<OneSaveLevel>* list : {&s.classicLevelsSave, &s.movingLevelsSave}) {
    (*list)[0] = {2, 6, 0};
    (*list)[1].locked = 0;
  }
  s.totalClassicMrkvas = 2;
  s.totalMovingMrkvas = 2;
  s.nextClassicLevel = 2;
  s.nextMovingLevel = 2;
  return s;
}

void WriteSave(const std::filesystem::path& file, const Save& save) {
  std::filesystem::create_directories(file.parent_path());
  const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(save);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

struct ScreenSize {
  const char* name;
  int w, h;
};
class EveryScreen : public InterfaceRun, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(EveryScreen, EachScreenIsVisitedAndDrawn) {
  const ScreenSize size = GetParam();
  const Save save = EveryModeOpen();
  Session s(size.w, size.h);
  uitest::UiWorld& w = s.w;
  w.GFM().fixedToday = levelgen::Date{2027, 3, 14};
  WriteSave(w.folder / "localFiles" / "bunny_save.dat", save);
  WriteSave(Data("localFiles/bunny_save.dat"), save);
  s.ToMainMenu();
  s.rec.Shot("main_menu");

  eng::Node& bar = *w.UIM().menuObjects[UIManager::kHome]->FindChild("BottomButtons");
  struct Page {
    const char* button;
    int page;
    const char* shot;
  };
  for (const Page& p : {Page{"SettingsButton", UIManager::kSettings, "settings"}, Page{"InfoButton", UIManager::kInfo, "info"}}) {
    s.Tap(*bar.FindChild(p.button));
    ASSERT_TRUE(w.UIM().menuObjects[static_cast<std::size_t>(p.page)]->activeSelf()) << p.shot;
    s.rec.Shot(p.shot);
    s.Tap(HomeOf(w, p.page));
  }
  s.Tap(*bar.FindChild("QuitButton"), 40);
  ASSERT_TRUE(UIManager::Shown(w.UIM().quitScreen));
  s.rec.Shot("quit");
  s.Tap(*w.ui().quitNoButton, 40);

  const char* names[] = {"classic", "yummy", "moving"};
  // Each page scrolls to its next level, which is the one played.
  const int played[] = {2, 21, 2};
  for (int mode : {kClassic, kYummy, kMoving}) {
    const std::string name = names[mode];
    const int level = played[mode];
    s.Tap(ModeButton(w, mode));
    ASSERT_TRUE(w.UIM().menuObjects[static_cast<std::size_t>(mode + 1)]->activeSelf()) << name;
    s.rec.Shot("page_" + name);
    s.Tap(LevelButton(w, mode, level), 0);
    s.AwaitLevel(level);
    s.rec.Shot("level_" + name);
    if (mode == kClassic) {
      s.Tap(*w.ui().pauseButton, 40);
      ASSERT_TRUE(UIManager::Shown(w.UIM().pauseGame));
      s.rec.Shot("pause");
      s.Tap(*w.ui().resumeButton, 40);
      s.Tap(*w.ui().backButton);
    } else {
      // The yummy level is won by its solution; the moving one lost by waiting for the runner.
      if (mode == kYummy) s.Solve(w.GFM().HM->yummyHintList[static_cast<std::size_t>(level - 1)].moves);
      s.AwaitResultPanel();
      s.rec.Shot(mode == kYummy ? "won" : "lost");
      s.Tap(*w.UIM().levels);
    }
    s.Tap(HomeOf(w, mode + 1));
  }
  ASSERT_TRUE(w.UIM().menuObjects[UIManager::kHome]->activeSelf());
  // Today's yummy daily, solved by hand; its won panel leads home.
  GameManager& GM = *w.main.board.GM;
  s.Tap(*w.ui().dailyButtons[kYummy], 0);
  ASSERT_TRUE(s.rec.StepUntil([&] { return GM.single && s.BoardStill() && !w.UIM().overlyOverlayingImage->activeSelf(); },
                              900));
  s.rec.Step(30);
  s.rec.Shot("daily");
  s.Solve(w.GFM().DailyLevel()->hint.moves);
  s.AwaitResultPanel();
  s.rec.Shot("daily_won");
  s.Tap(*w.UIM().home);
  ASSERT_TRUE(w.UIM().menuObjects[UIManager::kHome]->activeSelf());
  s.rec.Step(60);
  s.rec.Shot("daily_menu");

  const std::string prefix = std::string(size.name) + "_";
  const Outcome run = Play(s.rec, size.w, size.h, prefix, "--today " + levelgen::DateText(*w.GFM().fixedToday));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SaveOnDisk().yummyLevelsSave[20].mrkvas, SaveManager::ReturnSaveFile().yummyLevelsSave[20].mrkvas)
      << "the executable played the recorded game";
  DailyProgress daily;
  ASSERT_TRUE(ReadDailyProgress(Slurp(Data("daily_progress.txt")), daily));
  EXPECT_EQ(daily.wonDay[kYummy], levelgen::DayNumber(*w.GFM().fixedToday)) << "and won the daily";
  for (const auto& [frame, name] : s.rec.shots()) {
    Picture shot(ShotPath(prefix + name));
    ASSERT_TRUE(shot.ok()) << name;
    EXPECT_EQ(shot.width(), size.w) << name;
    EXPECT_EQ(shot.height(), size.h) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreen,
                         ::testing::Values(ScreenSize{"design", 1080, 1920}, ScreenSize{"w800x1280", 800, 1280},
                                           ScreenSize{"w768x1024", 768, 1024}, ScreenSize{"w480x800", 480, 800},
                                           ScreenSize{"w320x480", 320, 480}, ScreenSize{"w240x320", 240, 320},
                                           ScreenSize{"w360x640", 360, 640}, ScreenSize{"w540x960", 540, 960},
                                           ScreenSize{"w1080x2340", 1080, 2340}, ScreenSize{"w1080x2400", 1080, 2400},
                                           ScreenSize{"w1280x720", 1280, 720}, ScreenSize{"w1440x3200", 1440, 3200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
