// The headless screen: an SDL surface in memory drawn by SDL's software renderer through the
// same SdlRenderer as the window, so its PNG screenshots show what a player would see.
#pragma once

#include <memory>

#include "engine/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace eng {

class HeadlessScreen {
 public:
  // A screen of this pixel size; check ok() afterwards.
  HeadlessScreen(int width, int height);
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  // False (with a log line) when the surface or its renderer could not be made.
  bool ok() const { return renderer_ != nullptr; }
  SdlRenderer& renderer() { return *renderer_; }
  // The pixels drawn so far, for tests that look at them.
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng
