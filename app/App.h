// One run of the game: the engine, the chosen backend (a window, or headless), the log's
// outlets, and the scene. Frame() runs exactly one frame, so a browser build can call it once
// per animation frame; a desktop main calls it in a loop.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartupTimes.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/headless/InputScript.h"
#include "scene/MainScene.h"

namespace eng {
class HeadlessBackend;
class SdlWindow;
class Presentation;
class ScriptPlayer;
}  // namespace eng

class App {
 public:
  App(const Options& options, const std::string& executablePath);
  ~App();

  // Opens the backend, finds the assets and builds the scene; false (with a message on
  // stderr) when the run cannot start.
  bool Start();
  // Runs one frame; false when the run is over.
  bool Frame();
  // 0 after a normal end; the error guard's status when it ended the game.
  int exitStatus() const;
  // Rows of window pixels at the top and bottom kept clear of controls, for a platform whose
  // safe areas change while the game runs (a browser on a phone that turns).
  void SetSafeArea(int top, int bottom);
  // The game's objects (all null in a demo run, or before Start).
  const MainScene& game() const { return game_; }
  // The texture reduction the boot step chose for this device (0 full size).
  int textureReduction() const { return textureReduction_; }

 private:
  void OpenLog();
  bool LoadScript();
  void SetDataFolder();
  void FindAssets();
  bool WindowFrame();
  // The boot scene on an engine of its own: it picks the texture detail, then asks for the
  // main scene, which Start builds once the boot scene is gone.
  void RunBootStep();
  // The window's close button: ends the game as the quit panel's confirmation does.
  void CloseWindow();

  Options options_;
  std::string executablePath_;
  std::ofstream logFile_;
  int logListener_ = 0;
  std::vector<eng::ScriptEvent> script_;
  int frameLimit_ = 0;
  // The window's sound; it outlives the engine, whose channels' users go with the scene.
  std::unique_ptr<eng::Audio> windowAudio_;
  // The engine next: the backends below attach to it and leave it before it goes.
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::HeadlessBackend> headless_;
  std::unique_ptr<eng::SdlWindow> window_;
  std::unique_ptr<eng::Presentation> presentation_;
  std::unique_ptr<eng::ScriptPlayer> windowScript_;
  std::vector<Screenshot> pendingShots_;
  unsigned long long lastTicks_ = 0;
  MainScene game_;
  std::unique_ptr<StartupTimes> startupTimes_;
  int textureReduction_ = 0;
};
