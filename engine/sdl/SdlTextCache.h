// Text for one SDL renderer: fonts looked up by name, each rendered text block kept as a
// texture while it keeps being drawn, and new blocks composed from kept glyphs into textures
// that blocks no longer drawn gave back, so that a text that changes in play costs no
// allocation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/GlyphText.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlTextCache {
 public:
  // A rendered block: white text on transparent, tinted when drawn. The texture may be larger
  // than the block (it was made for another block): the block is its top-left corner and the
  // rest is clear.
  struct Block {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int textureWidth = 0, textureHeight = 0;
    // The point size it was rendered at (the draw scales it to the size asked for).
    int pointSize = 0;
    std::uint64_t lastUsed = 0;
  };
  // Blocks not drawn for this many frames are let go.
  static constexpr std::uint64_t kKeepFrames = 120;
  // Point sizes are kept within these bounds.
  static constexpr int kMinPoint = 4, kMaxPoint = 512;
  // Textures of blocks let go are kept for new blocks up to this many bytes.
  static constexpr std::size_t kSpareBytes = std::size_t{2} << 20;
  // Font sizes kept open at once; past it the one used least recently is closed.
  static constexpr std::size_t kMaxFaces = 48;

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

  // The point size a text changing size is rendered at while it moves: the step at or above
  // the asked one (small sizes are their own steps).
  static int SizeStep(int point);

 private:
  struct FontFile {
    std::string name;
    // Empty when no font could be opened for the name.
    std::string path;
  };
  struct OpenFace {
    GlyphText::Face* face = nullptr;
    std::uint64_t lastUsed = 0;
  };
  struct Spare {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // A fixed set of hashes: which texts were asked for in a frame, without allocating.
  struct Asked {
    static constexpr std::size_t kSlots = 1024;
    std::array<std::uint64_t, kSlots> slots{};
    std::size_t count = 0;
    void Clear();
    void Add(std::uint64_t hash);
    bool Has(std::uint64_t hash) const;
  };

  const FontFile& File(std::string_view name, int pointSize);
  GlyphText::Face* Face(std::string_view name, int pointSize);
  // Builds key_ for a block.
  void Key(std::string_view font, int point, TextAlign align, std::string_view text);
  // A new block, to be drawn `scale` times its size.
  const Block* Make(std::string_view font, int point, TextAlign align, std::string_view text, float scale);
  // A texture for a block of this size: a spare one that fits, or a new one with room to grow;
  // `exact`, one of the block's own size.
  SDL_Texture* TextureFor(int width, int height, bool exact, int& textureWidth, int& textureHeight);
  void GiveBack(const Block& block);

  SDL_Renderer* renderer_;
  GlyphText glyphs_;
  std::vector<std::string> folders_;
  std::vector<FontFile> files_;
  std::unordered_map<std::uint64_t, OpenFace> faces_;
  std::unordered_map<std::string, Block> blocks_;
  // Map nodes of blocks let go, reused for new blocks.
  std::vector<std::unordered_map<std::string, Block>::node_type> freeNodes_;
  std::vector<Spare> spares_;
  std::size_t spareBytes_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::string key_;
  // Texts asked for (with and without their size) in this frame and the one before: a text
  // asked at a size it did not have a frame ago is changing size.
  Asked texts_[2], sized_[2];
  int now_ = 0;
  std::uint64_t frame_ = 0;
  bool textureFailed_ = false;
};

}  // namespace eng
