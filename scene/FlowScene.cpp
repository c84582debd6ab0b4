// The game flow's objects, made once with the main scene.
#include "scene/FlowScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"

namespace {

// Sprite ids of the collection (assets/art/sprites.txt) used here.
constexpr int kSplash = -1;

// Draw orders: the splash above everything, the overlay above the interface's buttons.
constexpr int kSplashOrder = 1000;
constexpr int kOverlayOrder = 500;

// Places of the in-level buttons along the bottom of the design screen, and of the panels'
// buttons on their panels (world units).
constexpr eng::Vec2 kButtonSize{1.4f, 1.2f};
constexpr float kBottomRow = -6.8f;
constexpr float kTopRow = 6.8f;

struct Builder {
  eng::Scene& scene;

  eng::Node& Node(eng::Node* parent, const std::string& name, eng::Vec3 at = {}) {
    eng::Node& n = scene.Create<eng::Node>(parent, name);
    n.localPosition = at;
    return n;
  }

  // A button with a grey-able picture; `picture` receives the sprite when asked for.
  eng::Button& Button(eng::Node* parent, const std::string& name, eng::Vec3 at, std::function<void()> onClick,
                      eng::Sprite** picture = nullptr) {
    eng::Button& b = scene.Create<eng::Button>(parent, name, kButtonSize, std::move(onClick));
    b.localPosition = at;
    b.sortingOrder = 100;
    eng::Sprite& s = scene.Create<eng::Sprite>(&b, name + "Picture");
    if (picture) *picture = &s;
    return b;
  }
};

}  // namespace

FlowScene BuildFlowScene(eng::Scene& scene, eng::Node* gameParent, const BoardScene& board) {
  Builder b{scene};
  FlowScene s;
  eng::Node* root = gameParent ? gameParent->parent() : nullptr;

  s.guard = &scene.Create<eng::ExceptionHandler>(root, "ExceptionHandler");
  s.LM = &scene.Create<LevelManager>(root, "LevelManager");
  s.HM = &scene.Create<HintsManager>(root, "HintsManager");
  s.LcM = &scene.Create<LocalizationHolder>(root, "LocalizationManager").manager;
  s.RM = &scene.Create<ResolutionManager>(root, "ResolutionManager");
  eng::Engine& engine = eng::Engine::Current();
  s.AM = &scene.Create<AudioManager>(root, "AudioManager", engine.audio, engine.random);
  s.AM->LoadClips(eng::files::AssetsPath() + "/sounds");
  s.UIM = &scene.Create<UIManager>(root, "UIManager");
  s.GFM = &scene.Create<GameFlowManager>(root, "GameFlowManager");
  GameFlowManager& GFM = *s.GFM;
  UIManager& UIM = *s.UIM;

  // Menu pages 0..5 and the three selection pages inside pages 1..3.
  eng::Node& menus = b.Node(root, "Menus");
  static const char* const kPages[] = {"MainMenu", "ClassicLevels", "YummyLevels", "MovingLevels", "Settings", "Info"};
  for (const char* page : kPages) UIM.menuObjects.push_back(&b.Node(&menus, page));
  s.CLM = &scene.Create<ClassicLevelManager>(UIM.menuObjects[1], "ClassicLevelManager");
  s.YLM = &scene.Create<YummyLevelManager>(UIM.menuObjects[2], "YummyLevelManager");
  s.MLM = &scene.Create<MovingLevelManager>(UIM.menuObjects[3], "MovingLevelManager");
  GFM.CSS = &scene.Create<ClassicScrollScript>(UIM.menuObjects[1], "ClassicScroll");
  GFM.YSS = &scene.Create<YummyScrollScript>(UIM.menuObjects[2], "YummyScroll");
  GFM.MSS = &scene.Create<MovingScrollScript>(UIM.menuObjects[3], "MovingScroll");
  for (LevelPageStandIn* page : {static_cast<LevelPageStandIn*>(s.CLM), static_cast<LevelPageStandIn*>(s.YLM),
                                 static_cast<LevelPageStandIn*>(s.MLM)})
    page->GFM = &GFM;

  // The in-level interface: its buttons along the bottom and the top of the screen.
  UIM.gameBackground = &b.Node(root, "GameBackground");
  UIM.gameUI = &b.Node(root, "GameUI");
  s.hintButton = &b.Button(UIM.gameUI, "HintButton", {-3, kBottomRow, 0}, [&GFM] { GFM.ShowHint(); }, &UIM.hintsGameSpr);
  s.restartButton =
      &b.Button(UIM.gameUI, "RestartButton", {-1, kBottomRow, 0}, [&GFM] { GFM.Restart(); }, &UIM.restartGameSpr);
  s.undoButton = &b.Button(
      UIM.gameUI, "UndoButton", {1, kBottomRow, 0}, [&GFM] { GFM.GM->BackupFromMove(); }, &UIM.stepBackSpr);
  s.pauseButton = &b.Button(UIM.gameUI, "PauseButton", {3, kTopRow, 0}, [&GFM] { GFM.PauseGame(true); });
  s.backButton = &b.Button(UIM.gameUI, "BackButton", {-3, kTopRow, 0}, [&GFM] { GFM.ShowLevelsMenu(); });
  UIM.hintsGameBtn = s.hintButton;
  UIM.restartGameBtn = s.restartButton;
  UIM.stepBackBtn = s.undoButton;

  // The three panels with their buttons, and the input blocker above everything else.
  UIM.gameWon = &b.Node(root, "GameWon");
  s.nextButton = &b.Button(UIM.gameWon, "NextButton", {2, -2, 0}, [&GFM] { GFM.LoadNextLevel(); });
  s.levelsButton = &b.Button(UIM.gameWon, "LevelsButton", {-2, -2, 0}, [&GFM] { GFM.ShowLevelsMenu(); });
  UIM.pauseGame = &b.Node(root, "PauseGame");
  s.resumeButton = &b.Button(UIM.pauseGame, "ResumeButton", {0, -2, 0}, [&GFM] { GFM.PauseGame(false); });
  UIM.quitScreen = &b.Node(root, "QuitScreen");
  s.quitYesButton = &b.Button(UIM.quitScreen, "QuitYes", {-2, -2, 0}, [&GFM] { GFM.ExitApplication(); });
  s.quitNoButton = &b.Button(UIM.quitScreen, "QuitNo", {2, -2, 0}, [&GFM] { GFM.QuitButton(false); });
  eng::Button& overlay = scene.Create<eng::Button>(root, "Overlay", eng::Vec2{40, 40});
  overlay.sortingOrder = kOverlayOrder;
  UIM.overlyOverlayingImage = &overlay;

  s.splash = &scene.Create<eng::Sprite>(root, "Splash", kSplash, kSplashOrder);
  s.splash->SetActive(false);

  // Hint markers, until the runner's part of the scene brings its own.
  GameManager& GM = *board.GM;
  if (!GM.selector) GM.selector = &scene.Create<eng::Sprite>(board.GameParent, "Selector");
  if (!GM.hand) GM.hand = &scene.Create<eng::Sprite>(board.GameParent, "Hand");
  GM.GFM = &GFM;
  GM.HideAll();

  UIM.GFM = &GFM;
  UIM.PlaceAtStart();

  GFM.LM = s.LM;
  GFM.HM = s.HM;
  GFM.UIM = s.UIM;
  GFM.GM = board.GM;
  GFM.LcM = s.LcM;
  GFM.RM = s.RM;
  GFM.AM = s.AM;
  s.AM->GFM = &GFM;
  GFM.LLM = board.LLM;
  GFM.CLM = s.CLM;
  GFM.YLM = s.YLM;
  GFM.MLM = s.MLM;
  GFM.splashScreen = s.splash;
  GFM.gameParent = gameParent;
  return s;
}
