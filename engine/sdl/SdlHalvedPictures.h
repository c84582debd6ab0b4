// Big pictures kept at half their pixels per side while they are on their way out (the splash
// as it fades: a quarter of the memory), and their drawing stretched back to full size.
#pragma once

#include <SDL.h>

namespace eng {

class SdlHalvedPictures {
 public:
  // Rows of the full-size picture stretched at a time by the software renderer.
  static constexpr int kStripRows = 64;

  explicit SdlHalvedPictures(SDL_Renderer* renderer);
  ~SdlHalvedPictures();
  SdlHalvedPictures(const SdlHalvedPictures&) = delete;
  SdlHalvedPictures& operator=(const SdlHalvedPictures&) = delete;

  // A copy of `full` at half its pixels per side (rounded up), each pixel the mean of the 2 x 2
  // it stands for, blended and smoothed when drawn; null when it cannot be made.
  static SDL_Texture* Halve(SDL_Renderer* renderer, SDL_Texture* full);
  // Draws `half` stretched to exactly twice its size, its top-left corner at (x, y), only over
  // `cut` (the part of the full picture it stands for) inside the renderer's clip, with the
  // blending and tints set on `half`. SDL's software renderer would stretch a blended picture
  // through a temporary picture as big as the screen: here a strip of rows is stretched at a
  // time into a kept strip picture, with a row more on each side, so that every row is
  // smoothed from the same neighbours as in one whole stretch.
  void Draw(SDL_Texture* half, int x, int y, const SDL_Rect& cut);
  // The strip picture goes once a frame drew no halved picture.
  void EndFrame();

 private:
  SDL_Texture* StripFor(Uint32 format, int width, int height);

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* strip_ = nullptr;
  Uint32 stripFormat_ = 0;
  int stripWidth_ = 0, stripHeight_ = 0;
  bool drawn_ = false;
};

}  // namespace eng
