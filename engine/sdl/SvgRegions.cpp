// Cuts a part out of an SVG picture by rewriting its root element: the part's pixel size and
// the piece of the view box it shows, without keeping the aspect (the part has its own). The
// rasterizer scales the whole picture by the smaller of its two ratios, so the part's view box
// is measured with that same scale.
#include "engine/sdl/SvgRegions.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace eng {
namespace {

struct Attribute {
  std::string_view name, value;
};

// The attributes of the root tag (from just after "<svg" to its ">"); nothing when it is not
// plain name="value" pairs.
std::optional<std::vector<Attribute>> AttributesOf(std::string_view tag) {
  std::vector<Attribute> out;
  std::size_t i = 0;
  auto space = [&] {
    while (i < tag.size() && std::strchr(" \t\r\n", tag[i])) ++i;
  };
  for (space(); i < tag.size(); space()) {
    const std::size_t start = i;
    while (i < tag.size() && !std::strchr(" \t\r\n=", tag[i])) ++i;
    const std::string_view name = tag.substr(start, i - start);
    space();
    if (name.empty() || i >= tag.size() || tag[i] != '=') return std::nullopt;
    ++i;
    space();
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    out.push_back({name, tag.substr(i + 1, end - i - 1)});
    i = end + 1;
  }
  return out;
}

// Numbers separated by spaces or commas, an optional "px" after the last; all or nothing.
std::optional<std::vector<float>> NumbersOf(std::string_view text, std::size_t count) {
  std::string s(text);
  if (s.ends_with("px")) s.resize(s.size() - 2);
  std::vector<float> out;
  const char* p = s.c_str();
  while (*p) {
    while (*p == ' ' || *p == ',') ++p;
    if (!*p) break;
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    if (end == p || !std::isfinite(v)) return std::nullopt;
    out.push_back(v);
    p = end;
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> SvgRegionText(std::string_view svg, int width, int height, const SDL_Rect& part) {
  const std::size_t begin = svg.find("<svg");
  if (begin == std::string_view::npos || width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return std::nullopt;
  const std::size_t end = svg.find('>', begin);
  if (end == std::string_view::npos || svg[end - 1] == '/') return std::nullopt;
  const auto attributes = AttributesOf(svg.substr(begin + 4, end - begin - 4));
  if (!attributes) return std::nullopt;
  std::optional<std::vector<float>> w, h, box;
  std::string kept;
  for (const Attribute& a : *attributes) {
    if (a.name == "width") {
      w = NumbersOf(a.value, 1);
    } else if (a.name == "height") {
      h = NumbersOf(a.value, 1);
    } else if (a.name == "viewBox") {
      box = NumbersOf(a.value, 4);
    } else if (a.name != "preserveAspectRatio") {
      kept += " " + std::string(a.name) + "=\"" + std::string(a.value) + "\"";
    }
  }
  if (!w || !h || !box || (*w)[0] <= 0 || (*h)[0] <= 0 || (*box)[2] <= 0 || (*box)[3] <= 0) return std::nullopt;
  // The scale the rasterizer takes for the whole picture, and the size it then makes.
  const float imageW = (*w)[0], imageH = (*h)[0];
  const float scale = std::min(static_cast<float>(width) / imageW, static_cast<float>(height) / imageH);
  if (static_cast<int>(std::ceil(imageW * scale)) != width || static_cast<int>(std::ceil(imageH * scale)) != height) {
    return std::nullopt;
  }
  // Pixels per view box unit, across and down (the root may stretch its view box).
  const double perX = double(scale) * imageW / (*box)[2], perY = double(scale) * imageH / (*box)[3];
  auto number = [](double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return std::string(buffer);
  };
  const std::string root = "<svg" + kept + " width=\"" + std::to_string(part.w) + "\" height=\"" +
                           std::to_string(part.h) + "\" viewBox=\"" + number((*box)[0] + part.x / perX) + " " +
                           number((*box)[1] + part.y / perY) + " " + number(part.w / perX) + " " +
                           number(part.h / perY) + "\" preserveAspectRatio=\"none\">";
  std::string out;
  out.reserve(svg.size() + 64);
  out.append(svg.substr(0, begin)).append(root).append(svg.substr(end + 1));
  return out;
}

bool RasterizeSvgRegion(std::string_view svg, int width, int height, const SDL_Rect& part, Uint8* pixels, int pitch,
                      std::string& problem) {
  const std::optional<std::string> text = SvgRegionText(svg, width, height, part);
  if (!text) {
    problem = " cannot be cut into parts";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, part.w, part.h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    problem = std::string(" cannot be read: ") + IMG_GetError();
    return false;
  }
  const bool fits = surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->w >= part.w && surface->h >= part.h;
  if (fits) {
    const std::size_t row = static_cast<std::size_t>(part.w) * 4;
    for (int y = 0; y < part.h; ++y) {
      std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                  static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, row);
    }
  } else {
    problem = " came out in another size or format than its part";
  }
  SDL_FreeSurface(surface);
  return fits;
}

}  // namespace eng
