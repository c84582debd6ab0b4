// The page keeps one history entry of its own, so the browser's Back button stays on the page
// and is counted instead; each count becomes a back key press for SDL, the same event a phone's
// back button gives. After the first frame the page is told to take its loading indicator away;
// after each, it learns how long the frame took.
#include "engine/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/heap.h>

#include <utility>

namespace eng::web {
namespace {

// clang-format off
EM_JS(void, lp_watch_back_button, (), {
  Module.lilypathBackPresses = 0;
  history.pushState({lilypath: true}, "");
  window.addEventListener("popstate", function() {
    Module.lilypathBackPresses++;
    history.pushState({lilypath: true}, "");
  });
});

EM_JS(int, lp_take_back_presses, (), {
  var n = Module.lilypathBackPresses || 0;
  Module.lilypathBackPresses = 0;
  return n;
});

EM_JS(int, lp_safe_area, (int edge), {
  var area = Module.lilypathSafeArea;
  return area ? area[edge] | 0 : 0;
});

EM_JS(void, lp_first_frame_drawn, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// The last frames' times in milliseconds and the largest size the program's memory reached,
// for the page and for measurements to read.
EM_JS(void, lp_frame_done, (double milliseconds, double memoryBytes), {
  var stats = Module.lilypathStats || (Module.lilypathStats = {frames: [], peakMemory: 0});
  stats.frames.push(milliseconds);
  if (stats.frames.length > 2000) stats.frames.shift();
  stats.peakMemory = Math.max(stats.peakMemory, memoryBytes);
});
// clang-format on

struct Loop {
  std::function<bool()> ready;
  std::function<bool()> frame;
  bool started = false;
  bool drawn = false;
};

void PressBack() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

void Step(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.started) {
    if (!loop.ready()) return;
    loop.started = true;
    lp_watch_back_button();
  }
  for (int n = lp_take_back_presses(); n > 0; --n) PressBack();
  const double start = emscripten_get_now();
  if (!loop.frame()) {
    emscripten_cancel_main_loop();
    return;
  }
  lp_frame_done(emscripten_get_now() - start, static_cast<double>(emscripten_get_heap_size()));
  if (!loop.drawn) {
    loop.drawn = true;
    lp_first_frame_drawn();
  }
}

}  // namespace

SafeArea PageSafeArea() { return {lp_safe_area(0), lp_safe_area(1)}; }

void RunLoop(std::function<bool()> ready, std::function<bool()> frame) {
  // The loop lives as long as the page: the browser calls it until the page goes.
  auto* loop = new Loop{std::move(ready), std::move(frame)};
  emscripten_set_main_loop_arg(Step, loop, 0, 0);
}

}  // namespace eng::web
