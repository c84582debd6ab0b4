// Start-up and the frame of each backend. The log goes to the --log file and, in headless
// runs (or when there is no log file), to stdout; an error that ends the game is printed on
// stderr and becomes the exit status.
#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/DemoScene.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Presentation.h"
#include "engine/SpriteCollection.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/openal/OpenALAudio.h"
#include "engine/headless/ScriptPlayer.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "flow/FirstSceneLoad.h"

namespace {

constexpr const char* kAppName = "lilypath";
// The boot scene asks for the main scene at the end of its first frame; a few more frames
// are a margin, never a wait on the clock.
constexpr int kBootFrames = 4;

}  // namespace

App::App(const Options& options, const std::string& executablePath)
    : options_(options), executablePath_(executablePath) {}

App::~App() {
  if (headless_ && !options_.soundsFile.empty()) {
    std::ofstream sounds(options_.soundsFile, std::ios::trunc);
    sounds << headless_->audio().SoundLog();
    if (!sounds) std::cerr << "lilypath: the sounds file " << options_.soundsFile << " cannot be written\n";
  }
  presentation_.reset();
  window_.reset();
  headless_.reset();
  engine_.reset();
  windowAudio_.reset();
  if (logListener_) eng::RemoveLogListener(logListener_);
  IMG_Quit();
  SDL_Quit();
}

void App::OpenLog() {
  if (!options_.logFile.empty()) {
    logFile_.open(options_.logFile, std::ios::trunc);
    if (!logFile_) std::cerr << "lilypath: the log file " << options_.logFile << " cannot be written\n";
  }
  const bool toStdout = options_.headless || !logFile_.is_open();
  logListener_ = eng::AddLogListener([this, toStdout](const std::string& message, const std::string& stack) {
    if (logFile_.is_open()) {
      logFile_ << message << '\n';
      if (!stack.empty()) logFile_ << stack << '\n';
      logFile_.flush();
    }
    if (toStdout) {
      std::cout << message << '\n';
      if (!stack.empty()) std::cout << stack << '\n';
      std::cout.flush();
    }
  });
}

bool App::LoadScript() {
  if (options_.scriptFile.empty()) return true;
  // A script is a few thousand short lines at most: a folder, a device or a huge file in its
  // place is refused before it is read into memory.
  constexpr std::size_t kMaxScriptBytes = 1u << 20;
  eng::files::ReadFault fault = eng::files::ReadFault::None;
  std::optional<std::string> text = eng::files::ReadFile(options_.scriptFile, kMaxScriptBytes, fault);
  if (!text) {
    std::cerr << "lilypath: the script " << options_.scriptFile << " cannot be read: "
              << eng::files::Describe(fault, kMaxScriptBytes) << '\n';
    return false;
  }
  std::string error;
  if (!eng::ParseInputScript(*text, options_.scriptFile, script_, error)) {
    std::cerr << "lilypath: " << error << '\n';
    return false;
  }
  return true;
}

void App::SetDataFolder() {
  std::string folder;
  if (const char* env = std::getenv("LILYPATH_DATA_DIR"); env && *env) {
    folder = env;
  } else {
    folder = eng::sdl::PrefPath("", kAppName);
  }
  if (!folder.empty() && !eng::files::CreateDirectory(folder)) {
    eng::Log("The data folder " + folder + " cannot be created.");
  }
  eng::files::SetPersistentDataPath(folder);
}

void App::FindAssets() {
  const std::string assets = eng::files::FindAssetsPath(executablePath_);
  if (assets.empty()) {
    eng::Log("No assets folder was found next to " + executablePath_ + "; drawing placeholders.");
    return;
  }
  eng::files::SetAssetsPath(assets);
  std::string error;
  if (!eng::LoadSprites(assets, error)) eng::Log(error + "; drawing placeholders.");
}

bool App::Start() {
  OpenLog();
  if (!LoadScript()) return false;
  SetDataFolder();
  FindAssets();
  // The device's languages, for the game's choice of its first language.
  eng::Localization::Shared().SetPreferredLocaleCodes(eng::sdl::PreferredLocales());

  if (!options_.demo) RunBootStep();
  engine_ = std::make_unique<eng::Engine>();
  if (options_.seed) engine_->random.InitState(*options_.seed);
  engine_->camera.SetSafeArea(options_.safeTop, options_.safeBottom);
  engine_->onQuit = [](int status, const std::string& message) {
    if (status != 0 && !message.empty()) std::cerr << "lilypath: " << message << '\n';
  };

  int lastScriptFrame = script_.empty() ? 0 : script_.back().frame;
  if (options_.headless) {
    headless_ = std::make_unique<eng::HeadlessBackend>(*engine_, options_.width, options_.height);
    if (!headless_->screen().ok()) {
      std::cerr << "lilypath: the headless screen cannot be made: " << SDL_GetError() << '\n';
      return false;
    }
    headless_->SetScript(script_);
    for (const Screenshot& s : options_.screenshots) headless_->ScreenshotAt(s.frame, s.file);
    frameLimit_ = options_.EffectiveFrames(lastScriptFrame);
  } else {
    window_ = std::make_unique<eng::SdlWindow>(options_.width, options_.height, "Lily Path");
    if (!window_->ok()) {
      std::cerr << "lilypath: the window cannot be opened: " << SDL_GetError() << '\n';
      return false;
    }
    eng::SdlRenderer& r = window_->renderer();
    r.SetSpriteCollection(&eng::Sprites(), eng::ArtFolder(eng::files::AssetsPath()));
#ifndef __EMSCRIPTEN__
    // Not in a browser: its data folder lives in memory and in IndexedDB, where a raster cache
    // would cost tens of megabytes of both (40 MB at 1080 x 2340) and slow every write out.
    if (!eng::files::PersistentDataPath().empty()) r.SetPictureCacheFolder(eng::files::PersistentDataPath() + "/pictures");
#endif
    std::vector<std::string> fonts{eng::files::AssetsPath() + "/fonts"};
    for (const std::string& f : eng::SdlRenderer::SystemFontFolders()) fonts.push_back(f);
    r.SetFontFolders(std::move(fonts));
    engine_->SetWindowSize(r.pixelWidth(), r.pixelHeight());
    windowAudio_ = std::make_unique<eng::OpenALAudio>();
    engine_->audio = windowAudio_.get();
    presentation_ = std::make_unique<eng::Presentation>(*engine_);
    presentation_->SetRenderer(&r);
    windowScript_ = std::make_unique<eng::ScriptPlayer>(script_);
    pendingShots_ = options_.screenshots;
    frameLimit_ = options_.frames;
    lastTicks_ = SDL_GetPerformanceCounter();
    engine_->realClock = [] {
      return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    };
  }
  if (options_.demo) {
    BuildDemoScene(*engine_);
  } else {
    game_ = BuildMainScene(*engine_);
    if (options_.startupTimes) startupTimes_ = std::make_unique<StartupTimes>(options_.level.has_value());
    if (options_.level) OpenLevelAfterStartUp(*engine_, game_, *options_.level);
    if (options_.today) game_.flow.GFM->fixedToday = *options_.today;
    if (options_.daily) OpenDailyAfterStartUp(*engine_, game_, *options_.daily);
  }
  return true;
}

void App::RunBootStep() {
  eng::Engine boot;
  FirstSceneLoad& load = boot.scene.Create<FirstSceneLoad>(nullptr, "FirstSceneLoad");
  // The renderer has no separate graphics memory figure; the memory it shares is the system's.
  load.device = {SDL_GetCPUCount(), SDL_GetSystemRAM(), options_.height};
  load.setTextureReduction = [this](int reduction) { textureReduction_ = reduction; };
  bool mainSceneAsked = false;
  load.loadSceneAsync = [&mainSceneAsked](int index) { mainSceneAsked = mainSceneAsked || index == 1; };
  boot.scene.FinishLoading();
  for (int i = 0; i < kBootFrames && !mainSceneAsked; ++i) boot.RunFrame(eng::HeadlessBackend::kFrameSeconds);
  if (!mainSceneAsked) eng::Log("The boot scene did not ask for the main scene; loading it anyway.");
}

void App::CloseWindow() {
  if (options_.demo) {
    engine_->Quit(0);
  } else {
    CloseMainScene(game_);
  }
}

bool App::WindowFrame() {
  eng::SdlRenderer& r = window_->renderer();
  eng::PlatformEvents events;
  window_->Poll(events);
  if (r.pixelWidth() != engine_->camera.windowWidth() || r.pixelHeight() != engine_->camera.windowHeight()) {
    engine_->SetWindowSize(r.pixelWidth(), r.pixelHeight());
  }
  if (eng::FeedEngine(events, r.pixelHeight(), *engine_, *presentation_)) CloseWindow();
  const int next = engine_->time.frameCount + 1;
  eng::PlatformEvents scripted;
  windowScript_->EventsOfFrame(next, scripted);
  eng::FeedEngine(scripted, r.pixelHeight(), *engine_, *presentation_);
  std::erase_if(pendingShots_, [&](const Screenshot& s) {
    if (s.frame != next) return false;
    presentation_->RequestScreenshot(s.file);
    return true;
  });
  const unsigned long long now = SDL_GetPerformanceCounter();
  const float dt = static_cast<float>(now - lastTicks_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastTicks_ = now;
  engine_->RunFrame(dt);
#ifndef __EMSCRIPTEN__
  // Without vsync, keep to the target frame rate instead of spinning. (A browser paces the
  // frames itself, and a wait there would only block the page.)
  const float target = 1.0f / static_cast<float>(engine_->time.targetFrameRate);
  const float spent = static_cast<float>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
  if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
#endif
  return true;
}

bool App::Frame() {
  if (!engine_ || engine_->quitRequested()) return false;
  const int drawnBefore = presentation_ ? presentation_->framesDrawn() : 0;
  if (headless_) {
    headless_->RunFrame();
  } else {
    WindowFrame();
  }
  // Headless frames are not drawn: their figures are the game's own time.
  const bool drawn = !presentation_ || presentation_->framesDrawn() != drawnBefore;
  if (startupTimes_ && startupTimes_->AfterFrame(game_, drawn)) return false;
  if (frameLimit_ > 0 && engine_->time.frameCount >= frameLimit_) return false;
  return !engine_->quitRequested();
}

int App::exitStatus() const { return engine_ ? engine_->exitStatus() : 0; }

void App::SetSafeArea(int top, int bottom) {
  if (engine_) engine_->camera.SetSafeArea(top, bottom);
}
