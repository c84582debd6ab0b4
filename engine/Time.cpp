// Advancing the clocks by one frame. Sums are kept in double so that long runs do not drift.
#include "engine/Time.h"

#include <algorithm>

namespace eng {

void Time::Advance(float unscaledDt) {
  const float real = unscaledDt > 0 ? unscaledDt : 0;  // also turns NaN into 0
  const float scale = timeScale > 0 ? timeScale : 0;
  unscaledDeltaTime = real;
  deltaTime = std::min(real, maximumDeltaTime) * scale;
  time += deltaTime;
  realtime_ += real;
  realtimeSinceStartup = static_cast<float>(realtime_);
  ++frameCount;
}

}  // namespace eng
