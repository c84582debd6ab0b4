// Fonts are looked up by file name in the game's own font folder first and the system's font
// folders next; a font that cannot be loaded anywhere (damaged, too large, missing) is replaced
// by one the game packages, so texts stay readable. A rendered block is cached under its font,
// size, alignment and text, so static labels cost one texture copy a frame. A new block (the
// hint timer's next second) is composed from kept glyphs into a reused pixel buffer and a
// texture a block no longer drawn gave back; a text growing or shrinking is drawn from blocks
// at steps of size while it moves and at its own size once it holds still, so an animation
// opens a few sizes of its font once instead of one per frame.
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {
namespace {

// No font the game uses comes near this; a larger file in a font's place is not opened.
constexpr std::uintmax_t kMaxFontBytes = 32u << 20;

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

// FNV-1a, with the length mixed in so that "ab"+"c" and "a"+"bc" differ.
std::uint64_t Mix(std::uint64_t h, std::string_view bytes) {
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
  return (h ^ bytes.size()) * 1099511628211ULL;
}

// Blank pixels of a block: white, so that tinting and smoothing at its edges bring no dark fringe.
constexpr std::uint32_t kClearWhite = 0x00FFFFFFu;

}  // namespace

void SdlTextCache::Asked::Clear() {
  slots.fill(0);
  count = 0;
}

void SdlTextCache::Asked::Add(std::uint64_t hash) {
  hash |= 1;  // 0 marks a free slot
  // Kept at most half full; a frame asking for more texts than that counts the rest as still.
  if (count >= kSlots / 2) return;
  for (std::size_t i = hash % kSlots;; i = (i + 1) % kSlots) {
    if (slots[i] == hash) return;
    if (slots[i] == 0) {
      slots[i] = hash;
      ++count;
      return;
    }
  }
}

bool SdlTextCache::Asked::Has(std::uint64_t hash) const {
  hash |= 1;
  for (std::size_t i = hash % kSlots;; i = (i + 1) % kSlots) {
    if (slots[i] == hash) return true;
    if (slots[i] == 0) return false;
  }
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!glyphs_.ok()) Log("Text rendering is unavailable: the font library did not start.");
  // Room for every block and font size a game shows, so that the maps never grow in play.
  blocks_.reserve(1024);
  faces_.reserve(2 * kMaxFaces);
  freeNodes_.reserve(256);
  spares_.reserve(256);
  key_.reserve(256);
  for (Asked* a : {&texts_[0], &texts_[1], &sized_[0], &sized_[1]}) a->Clear();
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, block] : blocks_) SDL_DestroyTexture(block.texture);
  for (const Spare& s : spares_) SDL_DestroyTexture(s.texture);
  for (auto& [key, open] : faces_) glyphs_.Close(open.face);
}

void SdlTextCache::SetFontFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }

int SdlTextCache::SizeStep(int point) {
  // Steps a quarter apart: coarse enough that a text growing in and the same text shrinking
  // away pass through the same few sizes, fine enough that a moving text stays crisp.
  if (point <= 8) return point;
  if (point <= 16) return (point + 1) / 2 * 2;
  int step = 16;
  while (step < point) step += step / 4;
  return std::min(step, kMaxPoint);
}

const SdlTextCache::FontFile& SdlTextCache::File(std::string_view name, int pointSize) {
  for (const FontFile& f : files_) {
    if (f.name == name) return f;
  }
  FontFile file{std::string(name), {}};
  // Whether a file can be drawn from: within the size any font has, and read as a font.
  auto opens = [&](const std::string& path) {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > kMaxFontBytes) {
      Log("Font file " + path + " is not opened: " + (ec ? "its size cannot be read" : "it is larger than any font"));
      return false;
    }
    std::string error;
    GlyphText::Face* face = glyphs_.Open(path, pointSize, error);
    if (!face) {
      Log("Font file " + path + " cannot be read: " + error);
      return false;
    }
    glyphs_.Close(face);
    return true;
  };
  for (const std::string& folder : folders_) {
    const std::string path = folder + "/" + file.name + ".ttf";
    if (files::FileExists(path) && opens(path)) {
      file.path = path;
      break;
    }
  }
  if (file.path.empty()) {
    for (const std::string& path : PackagedFonts(folders_)) {
      if (opens(path)) {
        Log("Font " + file.name + " cannot be loaded; its texts are drawn with " + path);
        file.path = path;
        break;
      }
    }
  }
  if (file.path.empty()) Log("Font " + file.name + " was not found in any font folder; its texts are drawn as placeholders.");
  files_.push_back(std::move(file));
  return files_.back();
}

GlyphText::Face* SdlTextCache::Face(std::string_view name, int pointSize) {
  const FontFile& file = File(name, pointSize);
  if (file.path.empty()) return nullptr;
  const std::uint64_t key = static_cast<std::uint64_t>(&file - files_.data()) << 32 | static_cast<std::uint32_t>(pointSize);
  if (auto it = faces_.find(key); it != faces_.end()) {
    it->second.lastUsed = frame_;
    return it->second.face;
  }
  if (faces_.size() >= kMaxFaces) {
    auto oldest = std::min_element(faces_.begin(), faces_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    glyphs_.Close(oldest->second.face);
    faces_.erase(oldest);
  }
  std::string error;
  GlyphText::Face* face = glyphs_.Open(file.path, pointSize, error);
  if (!face) {
    Log("Font file " + file.path + " cannot be read at " + std::to_string(pointSize) + " points: " + error);
    return nullptr;
  }
  faces_.emplace(key, OpenFace{face, frame_});
  return face;
}

void SdlTextCache::Key(std::string_view font, int point, TextAlign align, std::string_view text) {
  key_.assign(font);
  key_ += '\x1f';
  char digits[12];
  key_.append(digits, std::to_chars(digits, digits + sizeof digits, point).ptr);
  key_ += '\x1f';
  key_ += static_cast<char>('0' + static_cast<int>(align));
  key_ += '\x1f';
  key_ += text;
}

const SdlTextCache::Block* SdlTextCache::Get(std::string_view font, float pixelSize, TextAlign align,
                                             std::string_view text) {
  int point = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPoint, kMaxPoint);
  const std::uint64_t textHash = Mix(Mix(static_cast<std::uint64_t>(align) + 1469598103934665603ULL, font), text);
  const std::uint64_t sizedHash = (textHash ^ static_cast<std::uint64_t>(point)) * 0x9E3779B97F4A7C15ULL;
  Asked &texts = texts_[now_], &sized = sized_[now_];
  const Asked &textsBefore = texts_[1 - now_], &sizedBefore = sized_[1 - now_];
  texts.Add(textHash);
  sized.Add(sizedHash);
  Key(font, point, align, text);
  auto it = blocks_.find(key_);
  // Shown a frame ago at another size: it is growing or shrinking.
  if (it == blocks_.end() && textsBefore.Has(textHash) && !sizedBefore.Has(sizedHash) && SizeStep(point) != point) {
    point = SizeStep(point);
    Key(font, point, align, text);
    it = blocks_.find(key_);
  }
  if (it != blocks_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  return Make(font, point, align, text, pixelSize / static_cast<float>(point));
}

const SdlTextCache::Block* SdlTextCache::Make(std::string_view font, int point, TextAlign align, std::string_view text,
                                              float scale) {
  GlyphText::Face* face = Face(font, point);
  Block block;
  if (!face || !glyphs_.Layout(*face, align, text, block.width, block.height)) return nullptr;
  // A block drawn stretched is stretched whole: its texture holds it alone, so that it is
  // smoothed at its own edges.
  const float w = static_cast<float>(block.width), h = static_cast<float>(block.height);
  const bool stretched = std::fabs(w * scale - w) >= 1 || std::fabs(h * scale - h) >= 1;
  block.texture = TextureFor(block.width, block.height, stretched, block.textureWidth, block.textureHeight);
  if (!block.texture) return nullptr;
  const std::size_t pixels = static_cast<std::size_t>(block.textureWidth) * static_cast<std::size_t>(block.textureHeight);
  if (pixels_.size() < pixels) pixels_.resize(pixels);
  std::fill_n(pixels_.begin(), pixels, kClearWhite);
  glyphs_.Draw(pixels_.data(), block.textureWidth, block.width, block.height);
  SDL_UpdateTexture(block.texture, nullptr, pixels_.data(), block.textureWidth * 4);
  // What was kept about the texture's old picture (its stretched copies) is not for this one.
  SDL_SetTextureUserData(block.texture, nullptr);
  block.pointSize = point;
  block.lastUsed = frame_;
  // key_ still names the block: Face and Layout leave it be.
  if (!freeNodes_.empty()) {
    auto node = std::move(freeNodes_.back());
    freeNodes_.pop_back();
    node.key() = key_;
    node.mapped() = block;
    return &blocks_.insert(std::move(node)).position->second;
  }
  return &blocks_.emplace(key_, block).first->second;
}

SDL_Texture* SdlTextCache::TextureFor(int width, int height, bool exact, int& textureWidth, int& textureHeight) {
  // The smallest spare that holds the block without wasting more than its own size.
  auto best = spares_.end();
  const long area = static_cast<long>(width) * height;
  for (auto s = spares_.begin(); s != spares_.end(); ++s) {
    const long spareArea = static_cast<long>(s->width) * s->height;
    const bool fits = exact ? s->width == width && s->height == height
                            : s->width >= width && s->height >= height && spareArea <= 2 * area + 4096;
    if (fits && (best == spares_.end() || spareArea < static_cast<long>(best->width) * best->height)) best = s;
  }
  if (best != spares_.end()) {
    SDL_Texture* texture = best->texture;
    textureWidth = best->width, textureHeight = best->height;
    spareBytes_ -= static_cast<std::size_t>(textureWidth) * static_cast<std::size_t>(textureHeight) * 4;
    spares_.erase(best);
    return texture;
  }
  // Room for a text that grows a little (a timer's wider digits) or one a few points larger.
  textureWidth = exact ? width : width + width / 4 + 8;
  textureHeight = exact ? height : height + height / 8 + 4;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, textureWidth, textureHeight);
  if (!texture) {
    // Said once: the text is asked for again every frame it shows, as a placeholder.
    if (!textureFailed_) {
      Log(std::string("A text block of ") + std::to_string(width) + "x" + std::to_string(height) +
          " pixels cannot be made (" + SDL_GetError() + "); such texts are drawn as placeholders.");
    }
    textureFailed_ = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SdlTextCache::GiveBack(const Block& block) {
  const std::size_t bytes = static_cast<std::size_t>(block.textureWidth) * static_cast<std::size_t>(block.textureHeight) * 4;
  if (bytes > kSpareBytes) {
    SDL_DestroyTexture(block.texture);
    return;
  }
  // The spares kept longest go first.
  while (spareBytes_ + bytes > kSpareBytes || spares_.size() == spares_.capacity()) {
    const Spare& old = spares_.front();
    spareBytes_ -= static_cast<std::size_t>(old.width) * static_cast<std::size_t>(old.height) * 4;
    SDL_DestroyTexture(old.texture);
    spares_.erase(spares_.begin());
  }
  spares_.push_back({block.texture, block.textureWidth, block.textureHeight});
  spareBytes_ += bytes;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  now_ = 1 - now_;
  texts_[now_].Clear();
  sized_[now_].Clear();
  if (frame_ % kKeepFrames != 0) return;
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    if (frame_ - it->second.lastUsed < kKeepFrames) {
      ++it;
      continue;
    }
    auto next = std::next(it);
    GiveBack(it->second);
    if (freeNodes_.size() < freeNodes_.capacity()) {
      freeNodes_.push_back(blocks_.extract(it));
    } else {
      blocks_.erase(it);
    }
    it = next;
  }
}

}  // namespace eng
