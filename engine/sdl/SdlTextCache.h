// Text for one SDL renderer: fonts opened by name at the sizes asked for, and each rendered
// text block kept as a texture while it keeps being drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class SdlTextCache {
 public:
  // A rendered block: white text on transparent, tinted when drawn.
  struct Block {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // The point size it was rendered at (the draw scales it to the size asked for).
    int pointSize = 0;
    std::uint64_t lastUsed = 0;
  };
  // Blocks not drawn for this many frames are let go.
  static constexpr std::uint64_t kKeepFrames = 120;
  // Point sizes are kept within these bounds.
  static constexpr int kMinPoint = 4, kMaxPoint = 512;

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Folders searched, in order, for "<font>.ttf".
  void SetFontFolders(std::vector<std::string> folders);
  // The block of this text, or null when its font cannot be found (logged once per font).
  const Block* Get(std::string_view font, float pixelSize, TextAlign align, std::string_view text);
  // Ends a frame: lets go of blocks unused for long.
  void EndFrame();

 private:
  TTF_Font* Font(std::string_view name, int pointSize);

  SDL_Renderer* renderer_;
  std::vector<std::string> folders_;
  std::unordered_map<std::string, TTF_Font*> fonts_;
  std::unordered_set<std::string> missingFonts_;
  std::unordered_map<std::string, Block> blocks_;
  std::string key_;
  std::uint64_t frame_ = 0;
};

}  // namespace eng
