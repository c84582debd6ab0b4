// Opens the window and turns SDL's events into the game's: fingers and the mouse become
// fingers (the mouse is finger 0; SDL's mouse events made up from touches are ignored so a
// touch is not seen twice), Escape and the phone's back button are the back key.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/Log.h"

namespace eng {

// Each failure returns early with renderer_ still null, which is what ok() reports. The object is
// constructed even then, so the destructor runs and has to cope with a null window_.
SdlWindow::SdlWindow(int width, int height, const std::string& title) {
  // Touches arrive as finger events; the mouse as mouse events. Neither is to be doubled.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log(std::string("The window cannot be opened: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log(std::string("The window cannot be opened: ") + SDL_GetError());
    return;
  }
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the game still runs on SDL's software one; only when both fail
  // does the window stay unusable.
  if (!r) {
    Log(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software.");
    r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    Log(std::string("The window has no renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(r);
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first. Left to member destruction it would go
  // only after this body, when the window is already destroyed.
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Mouse positions come in window points: a surface 1600 pixels wide in a window of 800 points
// gives 2. A width of zero gives 1 instead of a division by zero. Needs renderer_, so ok() must
// hold.
float SdlWindow::PixelScaleX() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? static_cast<float>(renderer_->pixelWidth()) / w : 1.0f;
}

float SdlWindow::PixelScaleY() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h > 0 ? static_cast<float>(renderer_->pixelHeight()) / h : 1.0f;
}

// On release the entry is erased but its number still returned, so the Up event carries the same
// number as its Down. A finger not seen before gets a number whatever its event.
int SdlWindow::FingerSlot(std::int64_t sdlFinger, bool release) {
  auto it = fingers_.find(sdlFinger);
  int slot = 0;
  if (it != fingers_.end()) {
    slot = it->second;
  } else {
    // The lowest number not in use, so fingers keep small stable numbers.
    slot = 1;
    // The map is ordered by SDL's id, not by number, so a pass that raised slot has to be followed
    // by another. With numbers 2 and 1 in map order, the first pass ends at 2, the second at 3,
    // and the third finds 3 free.
    for (bool taken = true; taken; ) {
      taken = false;
      for (const auto& [id, s] : fingers_) {
        if (s == slot) {
          ++slot;
          taken = true;
        }
      }
    }
    fingers_.emplace(sdlFinger, slot);
  }
  if (release) fingers_.erase(sdlFinger);
  return slot;
}

void SdlWindow::Poll(PlatformEvents& events) {
  events.Clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, events);
}

void SdlWindow::Translate(const SDL_Event& e, PlatformEvents& events) {
  using K = FingerEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      events.quit = true;
      break;
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding the key down counts as one press.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) events.back = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focus.push_back(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focus.push_back(false);
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
        events.redraw = true;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Remembered so that motion with the button up, mere hovering, makes no Move events.
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      events.fingers.push_back({mouseDown_ ? K::Down : K::Up, 0, e.button.x * PixelScaleX(), e.button.y * PixelScaleY()});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      events.fingers.push_back({K::Move, 0, e.motion.x * PixelScaleX(), e.motion.y * PixelScaleY()});
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Wheel turns add up over one Poll, while the position kept is that of the last one.
      events.wheel += e.wheel.preciseY;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      events.wheelX = x * PixelScaleX();
      events.wheelY = y * PixelScaleY();
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come as fractions of the window.
      const K kind = e.type == SDL_FINGERDOWN ? K::Down : e.type == SDL_FINGERUP ? K::Up : K::Move;
      const int slot = FingerSlot(e.tfinger.fingerId, kind == K::Up);
      // A fraction times the surface size is already in pixels, so PixelScaleX and PixelScaleY do
      // not apply: 0.5 across 1080 pixels is 540.
      events.fingers.push_back({kind, slot, e.tfinger.x * renderer_->pixelWidth(), e.tfinger.y * renderer_->pixelHeight()});
      break;
    }
    default:
      break;
  }
}

}  // namespace eng
