// The game's side of its web page: the frame loop handed to the browser, the browser's Back
// button as the back key, the page's loading indicator and its safe areas.
#pragma once

#include <functional>

namespace eng::web {

// Hands the loop to the browser and returns: ready() is asked once an animation frame until
// it is true, then frame() runs once an animation frame until it returns false. Nothing may
// block in either; the browser draws between two calls.
void RunLoop(std::function<bool()> ready, std::function<bool()> frame);

// The page's safe areas (a notch, a gesture bar) in device pixels, as its CSS reports them
// (env(safe-area-inset-top/bottom)); the page updates them when it is resized or turned.
struct SafeArea {
  int top = 0, bottom = 0;
  bool operator==(const SafeArea&) const = default;
};
SafeArea PageSafeArea();

}  // namespace eng::web
