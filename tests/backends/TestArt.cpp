// Writes the test collection and reads pixels back.
#include "TestArt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/RenderPass.h"

namespace eng::test {
namespace {

// Creates the folder on the way, so the first file written makes art/. The stream is a temporary
// that closes at the end of its statement, so the file is complete on return.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string Square(const char* colour) {
  return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                     "<rect x='0' y='0' width='100' height='100' fill='") +
         colour + "'/></svg>";
}

}  // namespace

TestArt::TestArt() {
  // The process id keeps test programs running side by side apart, and the counter keeps apart
  // several collections within one program.
  static int counter = 0;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("lilypath_art_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  folder_ = dir.string();
  Write(dir / "art/red.svg", Square("#ff0000"));
  Write(dir / "art/blue.svg", Square("#0000ff"));
  Write(dir / "art/green.svg", Square("#00ff00"));
  Write(dir / "art/halves.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
        "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
        "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>");
  // This file exists but cannot be drawn, while missing.svg, named in the list below, is never
  // written: sprites 4 and 5 fail in two different ways.
  Write(dir / "art/broken.svg", "this is not a picture");
  Write(dir / "art/pond.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='1600' height='2140' viewBox='0 0 1600 2140'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#84d6ec'/>"
        "<stop offset='1' stop-color='#2f8fc2'/></linearGradient></defs>"
        "<rect x='0' y='0' width='1600' height='2140' fill='url(#g)'/>"
        "<circle cx='800' cy='1070' r='613' fill='none' stroke='#fff' stroke-width='9'/>"
        "<circle cx='411' cy='377' r='201' fill='#5a3' stroke='#234' stroke-width='13'/>"
        "<circle cx='1222' cy='1801' r='333' fill='#f4c98f'/></svg>");
  // The first two numbers after a file name follow the picture at 100 pixels to the unit:
  // halves.svg is 200 by 100 and listed as 2 1, pond.svg is 1600 by 2140 and listed as 16 21.4.
  Write(dir / "art/sprites.txt",
        "sprite 1 red red.svg 1 1 0.5 0.5\n"
        "sprite 2 blue blue.svg 1 1 0.5 0.5\n"
        "sprite 3 halves halves.svg 2 1 0 0.5\n"
        "sprite 4 missing missing.svg 1 1 0.5 0.5\n"
        "sprite 5 broken broken.svg 1 1 0.5 0.5\n"
        "sprite 6 green green.svg 1 1 0.5 0.5\n"
        "sprite 7 pond pond.svg 16 21.4 0.5 0.5\n"
        "clip Walk 10 1 1 2 6\n"
        "clip Eat 10 0 2 6 1\n");
  files::SetAssetsPath(folder_);
  std::string error;
  // A constructor cannot use the ASSERT macros, which return from the function, so the failure is
  // recorded and the test goes on. Loading has to succeed despite the missing and the broken
  // picture.
  if (!LoadSprites(folder_, error)) ADD_FAILURE() << error;
}

TestArt::~TestArt() {
  std::error_code ec;
  // The overload with an error code does not throw on a file system error; an exception leaving a
  // destructor would end the whole test program.
  std::filesystem::remove_all(folder_, ec);
}

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  // RGBA32 puts the bytes in the order r, g, b, a on every platform, whatever format the surface
  // has.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are pitch bytes apart, which may be more than width * 4. The point must lie inside the
  // surface.
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  // Copied out before the converted surface, which p points into, is freed.
  const Rgb out{p[0], p[1], p[2]};
  SDL_FreeSurface(rgba);
  return out;
}

// Each channel is compared by itself and the limit is included: with tolerance 2, 100 matches 102
// but not 103.
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Read from a default RenderPass, so tests follow the engine's background colour if it changes.
// Rounding matters: 0.5 * 255 is 127.5 and becomes 128, where a plain cast would give 127.
Rgb BackgroundRgb() {
  const Color c = RenderPass().background;
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

}  // namespace eng::test
