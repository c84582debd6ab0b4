// Renders text with SDL2_ttf. Fonts are looked up by file name in the game's own font folder
// first and the system's font folders next; a font that cannot be loaded anywhere (damaged,
// too large, missing) is replaced by one the game packages, so texts stay readable; a rendered block is cached under its font, size,
// alignment and text, so static labels cost one texture copy a frame.
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {
namespace {

// No font the game uses comes near this; a larger file in a font's place is not opened.
constexpr std::uintmax_t kMaxFontBytes = 32u << 20;

TTF_Font* OpenFont(const std::string& path, int pointSize) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFontBytes) {
    Log("Font file " + path + " is not opened: " + (ec ? "its size cannot be read" : "it is larger than any font"));
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
  if (!font) Log("Font file " + path + " cannot be read: " + TTF_GetError());
  return font;
}

// The fonts packaged with the game, in name order: the first folder's ".ttf" files.
std::vector<std::string> PackagedFonts(const std::vector<std::string>& folders) {
  std::vector<std::string> fonts;
  if (folders.empty()) return fonts;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folders.front(), ec)) {
    if (entry.path().extension() == ".ttf" && files::FileExists(entry.path().string())) {
      fonts.push_back(entry.path().string());
    }
  }
  std::sort(fonts.begin(), fonts.end());
  return fonts;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log(std::string("Text rendering is unavailable: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, block] : blocks_) SDL_DestroyTexture(block.texture);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

void SdlTextCache::SetFontFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }

TTF_Font* SdlTextCache::Font(std::string_view name, int pointSize) {
  key_.assign(name);
  key_ += '@';
  key_ += std::to_string(pointSize);
  if (auto it = fonts_.find(key_); it != fonts_.end()) return it->second;
  const std::string fontName(name);
  TTF_Font* font = nullptr;
  if (!missingFonts_.contains(fontName)) {
    for (const std::string& folder : folders_) {
      const std::string path = folder + "/" + fontName + ".ttf";
      if (files::FileExists(path) && (font = OpenFont(path, pointSize))) break;
    }
    for (const std::string& path : font ? std::vector<std::string>() : PackagedFonts(folders_)) {
      if ((font = OpenFont(path, pointSize))) {
        Log("Font " + fontName + " cannot be loaded; its texts are drawn with " + path);
        break;
      }
    }
    if (!font && missingFonts_.insert(fontName).second) {
      Log("Font " + fontName + " was not found in any font folder; its texts are drawn as placeholders.");
    }
  }
  fonts_.emplace(key_, font);
  return font;
}

const SdlTextCache::Block* SdlTextCache::Get(std::string_view font, float pixelSize, TextAlign align,
                                             std::string_view text) {
  const int point = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPoint, kMaxPoint);
  key_.assign(font);
  key_ += '\x1f';
  key_ += std::to_string(point);
  key_ += '\x1f';
  key_ += static_cast<char>('0' + static_cast<int>(align));
  key_ += '\x1f';
  key_ += text;
  if (auto it = blocks_.find(key_); it != blocks_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  const std::string blockKey = key_;
  TTF_Font* f = Font(font, point);
  if (!f) return nullptr;
  static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  TTF_SetFontWrappedAlign(f, kAlign[static_cast<int>(align)]);
  const std::string textCopy(text);
  // Wrap length 0: lines break at '\n' only.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, textCopy.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) return nullptr;
  Block block;
  block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  block.width = surface->w;
  block.height = surface->h;
  block.pointSize = point;
  block.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!block.texture) return nullptr;
  SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
  return &blocks_.emplace(blockKey, block).first->second;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(blocks_, [this](const auto& entry) {
    if (frame_ - entry.second.lastUsed < kKeepFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace eng
