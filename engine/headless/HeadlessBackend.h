// The headless backend: runs an engine with no window and no sound device, exactly 1/60 s a
// frame, with scripted or test-fed touches and keys, the recording audio, and software
// rendering of chosen frames to PNG through the window's own drawing code.
//
//   eng::Engine engine;
//   eng::HeadlessBackend backend(engine);        // 540 x 960
//   BuildScene(engine.scene);
//   backend.Down(270, 480);  backend.RunFrame();  // finger down in the middle
//   backend.Up(270, 480);    backend.RunFrame();
//   backend.ScreenshotAt(backend.frame() + 1, "after.png");  backend.RunFrame();
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Presentation.h"
#include "engine/headless/HeadlessScreen.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/headless/ScriptPlayer.h"
#include "engine/sdl/PlatformEvents.h"

namespace eng {

class Engine;

class HeadlessBackend {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Attaches to the engine: its window size, audio, and presentation steps. The sprite
  // collection and fonts come from the assets folder in use (eng::files::AssetsPath).
  explicit HeadlessBackend(Engine& engine, int width = 540, int height = 960);
  ~HeadlessBackend();
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  Presentation& presentation() { return presentation_; }
  RecordingAudio& audio() { return audio_; }
  HeadlessScreen& screen() { return screen_; }

  // Plays these events back on their frames (replacing any script given before).
  void SetScript(std::vector<ScriptEvent> events);
  // Test-fed input for the next frame; screen pixels from the top-left corner.
  void Down(float x, float y, int finger = 0);
  void Move(float x, float y, int finger = 0);
  void Up(float x, float y, int finger = 0);
  void Back();
  void Focus(bool gained);
  // Draws frame `frame` (1 is the first) and saves it to a PNG file after its render step.
  void ScreenshotAt(int frame, std::string path);

  // Runs the next frame unless the engine has been asked to quit; true when it ran.
  bool RunFrame();
  // Runs up to n frames, stopping after a frame that asked to quit; returns how many ran.
  int RunFrames(int n);
  // Frames run so far.
  int frame() const;
  // Where a world point shows on the screen, pixels from the top-left (to touch a node).
  Vec2 ScreenPointOf(Vec3 world) const;

 private:
  Engine& engine_;
  HeadlessScreen screen_;
  RecordingAudio audio_;
  Presentation presentation_;
  ScriptPlayer script_;
  PlatformEvents events_;
  std::vector<std::pair<int, std::string>> shots_;
};

}  // namespace eng
