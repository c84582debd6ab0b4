// Rasterizes a rectangle of an SVG picture on its own: the same pixels, to the rounding of the
// rasterizer's arithmetic, as that rectangle cut out of the whole picture rasterized at its
// size. A picture wider than the screen is then made only as far as it shows, and a big one in
// bands, side by side on several threads.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The SVG text that, rasterized at part.w x part.h pixels, shows `part` of the picture as it
// comes out rasterized whole at width x height. Nothing when the picture cannot be cut so (a
// root without plain pixel sizes or a view box, or a size the rasterizer would not fill
// exactly, which then takes a stretch the part could not match).
std::optional<std::string> SvgRegionText(std::string_view svg, int width, int height, const SDL_Rect& part);

// Rasterizes `part` of the picture at width x height into RGBA pixels (4 bytes each, rows
// `pitch` bytes apart); false, with the reason in `problem`, when it cannot. Safe to call from
// several threads at once.
bool RasterizeSvgRegion(std::string_view svg, int width, int height, const SDL_Rect& part, Uint8* pixels, int pitch,
                      std::string& problem);

}  // namespace eng
