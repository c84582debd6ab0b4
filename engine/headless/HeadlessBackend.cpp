// Headless frames: the script's events of the frame go to the input first, then the frame
// runs on a fixed 1/60 s. Only frames that take a screenshot are drawn, so long scripted
// runs stay cheap.
#include "engine/headless/HeadlessBackend.h"


#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SpriteCollection.h"

namespace eng {

HeadlessBackend::HeadlessBackend(Engine& engine, int width, int height)
    : engine_(engine), screen_(width, height), presentation_(engine) {
  engine_.SetWindowSize(width, height);
  engine_.audio = &audio_;
  audio_.SetFrameSource([this] { return static_cast<std::int64_t>(engine_.time.frameCount); });
  presentation_.renderEveryFrame = false;
  if (screen_.ok()) {
    SdlRenderer& r = screen_.renderer();
    const std::string& assets = files::AssetsPath();
    r.SetSpriteCollection(&Sprites(), ArtFolder(assets));
    std::vector<std::string> fonts{assets + "/fonts"};
    for (const std::string& f : SdlRenderer::SystemFontFolders()) fonts.push_back(f);
    r.SetFontFolders(std::move(fonts));
    presentation_.SetRenderer(&r);
  }
}

HeadlessBackend::~HeadlessBackend() {
  if (engine_.audio == &audio_) engine_.audio = nullptr;
}

void HeadlessBackend::SetScript(std::vector<ScriptEvent> events) { script_ = ScriptPlayer(std::move(events)); }

void HeadlessBackend::Down(float x, float y, int finger) {
  engine_.input.FingerDown(finger, {x, static_cast<float>(engine_.camera.windowHeight()) - y});
}

void HeadlessBackend::Move(float x, float y, int finger) {
  engine_.input.FingerMove(finger, {x, static_cast<float>(engine_.camera.windowHeight()) - y});
}

void HeadlessBackend::Up(float x, float y, int finger) {
  engine_.input.FingerUp(finger, {x, static_cast<float>(engine_.camera.windowHeight()) - y});
}

void HeadlessBackend::Back() { engine_.input.PressBack(); }

void HeadlessBackend::Focus(bool gained) { engine_.SetFocus(gained); }

void HeadlessBackend::ScreenshotAt(int frameNumber, std::string path) { shots_.emplace_back(frameNumber, std::move(path)); }

int HeadlessBackend::frame() const { return engine_.time.frameCount; }

Vec2 HeadlessBackend::ScreenPointOf(Vec3 world) const {
  const Vec2 p = engine_.camera.WorldToScreenPoint(world);
  return {p.x, static_cast<float>(engine_.camera.windowHeight()) - p.y};
}

bool HeadlessBackend::RunFrame() {
  if (engine_.quitRequested()) return false;
  const int next = frame() + 1;
  script_.EventsOfFrame(next, events_);
  // A headless screen has no close button: the quit flag of the events is never set.
  FeedEngine(events_, engine_.camera.windowHeight(), engine_, presentation_);
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->first == next) {
      presentation_.RequestScreenshot(it->second);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }
  engine_.RunFrame(kFrameSeconds);
  return true;
}

int HeadlessBackend::RunFrames(int n) {
  int ran = 0;
  while (ran < n && RunFrame()) ++ran;
  return ran;
}

}  // namespace eng
