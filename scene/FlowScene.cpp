// The game flow's objects, made once with the main scene; the flow object comes before the
// interface, so that the screen layout is in place before the interface's first placement.
#include "scene/FlowScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"

FlowScene BuildFlowScene(eng::Scene& scene, eng::Node* gameParent, const BoardScene& board) {
  FlowScene s;
  eng::Node* root = gameParent ? gameParent->parent() : nullptr;
  eng::Engine& engine = eng::Engine::Current();

  s.guard = &scene.Create<eng::ExceptionHandler>(root, "ExceptionHandler");
  s.LM = &scene.Create<LevelManager>(root, "LevelManager");
  s.HM = &scene.Create<HintsManager>(root, "HintsManager");
  s.LcM = &scene.Create<LocalizationHolder>(root, "LocalizationManager").manager;
  s.AM = &scene.Create<AudioManager>(root, "AudioManager", engine.audio, engine.random);
  s.AM->LoadClips(eng::files::AssetsPath() + "/sounds");
  s.GFM = &scene.Create<GameFlowManager>(root, "GameFlowManager");
  GameFlowManager& GFM = *s.GFM;

  s.ui = BuildInterfaceScene(engine, GFM, *s.AM, *s.LcM, gameParent);
  UIManager& UIM = *s.ui.UIM;
  s.UIM = &UIM;
  s.RM = s.ui.RM;
  s.CLM = s.ui.CLM;
  s.YLM = s.ui.YLM;
  s.MLM = s.ui.MLM;
  s.splash = s.ui.splashScreen;
  s.hintButton = UIM.hintsGameBtn;
  s.restartButton = UIM.restartGameBtn;
  s.undoButton = UIM.stepBackBtn;
  s.pauseButton = s.ui.pauseButton;
  s.backButton = s.ui.backButton;
  s.resumeButton = s.ui.resumeButton;
  s.nextButton = UIM.next;
  s.levelsButton = UIM.levels;
  s.quitYesButton = s.ui.quitYesButton;
  s.quitNoButton = s.ui.quitNoButton;
  s.HM->links.showTimeToHint = [text = s.ui.timeToHint](const std::string& words) { text->text = words; };

  // Hint markers, until the runner's part of the scene brings its own.
  GameManager& GM = *board.GM;
  if (!GM.selector) GM.selector = &scene.Create<eng::Sprite>(board.GameParent, "Selector");
  if (!GM.hand) GM.hand = &scene.Create<eng::Sprite>(board.GameParent, "Hand");
  GM.host = &GFM.levelHost;
  GM.HM = s.HM;
  GM.panelBlockingButtons = s.ui.panelBlockingButtons;
  GM.HideAll();

  GFM.LM = s.LM;
  GFM.HM = s.HM;
  GFM.GM = board.GM;
  GFM.AM = s.AM;
  s.AM->switches = &GFM;
  GFM.LLM = board.LLM;
  GFM.gameParent = gameParent;

  // The interface shows the level, its record and the hints.
  UIM.GM = board.GM;
  UIM.LLM = board.LLM;
  UIM.HM = s.HM;
  for (LevelSelectionPage* page : {static_cast<LevelSelectionPage*>(s.ui.CLM), static_cast<LevelSelectionPage*>(s.ui.YLM),
                                   static_cast<LevelSelectionPage*>(s.ui.MLM)}) {
    page->GM = board.GM;
  }
  return s;
}
