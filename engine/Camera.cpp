// Window pixels <-> world units for the orthographic main camera.
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Camera::SetWindowSize(int width, int height) {
  // At least one pixel each way, so the w / h in viewport() has no zero divisor when a window
  // reports 0 x 0.
  windowWidth_ = std::max(width, 1);
  windowHeight_ = std::max(height, 1);
}

void Camera::SetSafeArea(int top, int bottom) {
  safeTop_ = std::max(top, 0);
  safeBottom_ = std::max(bottom, 0);
}

Rect Camera::viewport() const {
  const float w = static_cast<float>(windowWidth_), h = static_cast<float>(windowHeight_);
  if (fit == Fit::Expand) return {0, 0, w, h};
  float vw = w, vh = h;
  // A window wider than 9:16 keeps its full height and gets bars left and right: 1000 x 960 gives
  // a view 540 wide starting at x = 230. Otherwise the full width is kept and the bars go below
  // and above.
  if (w / h > kDesignAspect) {
    vw = std::max(1.0f, std::round(h * kDesignAspect));
  } else {
    vh = std::max(1.0f, std::round(w / kDesignAspect));
  }
  return {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
}

int Camera::pixelWidth() const { return static_cast<int>(viewport().w); }
int Camera::pixelHeight() const { return static_cast<int>(viewport().h); }
float Camera::aspect() const {
  const Rect v = viewport();
  return v.w / v.h;
}

float Camera::pixelsPerUnit() const {
  const Rect v = viewport();
  const float designHeight = 2 * orthographicSize;
  if (fit == Fit::Letterbox) return v.h / designHeight;
  // The smaller scale wins, so the whole design rectangle fits: with orthographicSize 8, a 1080 x
  // 960 window offers 60 by height and 120 by width, and 60 shows 18 x 16 units.
  return std::min(v.h / designHeight, v.w / (designHeight * kDesignAspect));
}

Rect Camera::visibleWorld() const {
  const Rect v = viewport();
  const float ppu = pixelsPerUnit();
  const float w = v.w / ppu, h = v.h / ppu;
  return {position.x - w / 2, position.y - h / 2, w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Rect v = viewport();
  const float ppu = pixelsPerUnit();
  return {position.x + (screen.x - (v.x + v.w / 2)) / ppu, position.y + (screen.y - (v.y + v.h / 2)) / ppu, 0};
}

// Undoes ScreenToWorldPoint by measuring from the same view centre; world.z has no effect.
Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Rect v = viewport();
  const float ppu = pixelsPerUnit();
  return {v.x + v.w / 2 + (world.x - position.x) * ppu, v.y + v.h / 2 + (world.y - position.y) * ppu};
}

}  // namespace eng
