// The game's window on desktop and phone: a resizable, high-DPI aware SDL window with its
// accelerated renderer, and the translation of SDL's events into PlatformEvents.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/sdl/PlatformEvents.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class SdlWindow {
 public:
  // Opens the window (pixel size, title); check ok() afterwards.
  SdlWindow(int width, int height, const std::string& title);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False (with a log line saying why) when no window could be opened.
  bool ok() const { return renderer_ != nullptr; }
  SdlRenderer& renderer() { return *renderer_; }
  // Drains SDL's event queue into events (which is cleared first).
  void Poll(PlatformEvents& events);

 private:
  void Translate(const SDL_Event& event, PlatformEvents& events);
  // Window points to surface pixels (they differ on high-DPI screens).
  float PixelScaleX() const;
  float PixelScaleY() const;
  int FingerSlot(std::int64_t sdlFinger, bool release);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool mouseDown_ = false;
  // SDL's finger ids to our small finger numbers (1 and up; the mouse is 0).
  std::map<std::int64_t, int> fingers_;
};

}  // namespace eng
