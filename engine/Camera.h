// The main camera: orthographic, looking along +z (a smaller z is nearer), laid out for a
// portrait 9:16 design screen. World units: the design screen is 2 * orthographicSize = 16
// units high and 9 wide, centred on `position`. Screen points are window pixels, origin at
// the bottom-left corner (as eng::Input reports touches).
//
// Fit::Letterbox (the default) shows exactly the design rectangle in the largest 9:16 view
// centred in the window, with bars on the longer side; pixelWidth/pixelHeight/aspect describe
// that view. Fit::Expand uses the whole window and shows more world on its longer side,
// keeping the whole design rectangle visible.
#pragma once

#include "engine/Math.h"

namespace eng {

class Camera {
 public:
  enum class Fit { Letterbox, Expand };
  // Width over height of the design screen.
  static constexpr float kDesignAspect = 9.0f / 16.0f;

  // Centre of the view in world units.
  Vec2 position;
  // Half the design screen's height in world units.
  float orthographicSize = 8;
  Fit fit = Fit::Letterbox;

  // The window's size in pixels (set by the backend; at least 1 x 1).
  void SetWindowSize(int width, int height);
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }

  // Rows of window pixels at the top and bottom edges kept clear of controls: a notch, a
  // camera hole, a gesture bar. The backend or the command line sets them (a browser from
  // env(safe-area-inset-top/bottom)); pictures still reach the edges.
  void SetSafeArea(int top, int bottom);
  int safeTop() const { return safeTop_; }
  int safeBottom() const { return safeBottom_; }

  // The part of the window the camera draws into: pixels, origin bottom-left.
  Rect viewport() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // pixelWidth / pixelHeight.
  float aspect() const;
  // Pixels per world unit.
  float pixelsPerUnit() const;
  // The world rectangle the view shows.
  Rect visibleWorld() const;

  // A window pixel (origin bottom-left) to a world point with z = 0, and back.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

 private:
  int windowWidth_ = 540;
  int windowHeight_ = 960;
  int safeTop_ = 0, safeBottom_ = 0;
};

}  // namespace eng
