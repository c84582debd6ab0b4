// The game's side of its web page: the frame loop handed to the browser, the browser's Back
// button as the back key, and the page's loading indicator.
#pragma once

#include <functional>

namespace eng::web {

// Hands the loop to the browser and returns: ready() is asked once an animation frame until
// it is true, then frame() runs once an animation frame until it returns false. Nothing may
// block in either; the browser draws between two calls.
void RunLoop(std::function<bool()> ready, std::function<bool()> frame);

}  // namespace eng::web
