// Makes the in-memory surface and its software renderer; needs no display and no video
// subsystem.
#include "engine/headless/HeadlessScreen.h"

#include <SDL.h>

#include "engine/Log.h"

namespace eng {

HeadlessScreen::HeadlessScreen(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!r) {
    Log(std::string("The headless screen cannot be made: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(r);
  renderer_->SetSoftwareSurface(surface_);
}

HeadlessScreen::~HeadlessScreen() {
  // The renderer draws into the surface: it goes first.
  renderer_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace eng
