// The sprite collection's table of contents: which picture file each sprite id shows, at what
// size and pivot, and which sprite ids make up each named animation clip.
#pragma once

#include <string>
#include <vector>

namespace eng {

// One picture of the collection. Sizes are world units; the pivot is the point the sprite is
// placed and scaled about, as a fraction of its size measured from the lower-left corner.
struct SpriteDef {
  int id = 0;
  std::string name;
  std::string file;  // relative to the art folder
  float width = 0, height = 0;
  float pivotX = 0.5f, pivotY = 0.5f;
};

// A named animation: sprite ids shown one after another at fps frames per second.
struct ClipDef {
  std::string name;
  float fps = 0;
  bool loop = false;
  std::vector<int> frames;
};

// Every sprite and clip of the collection, in the order the manifest lists them.
struct SpriteManifest {
  std::vector<SpriteDef> sprites;
  std::vector<ClipDef> clips;

  // The sprite with this id, or null.
  const SpriteDef* Find(int id) const;
  // The sprite with this name, or null.
  const SpriteDef* FindByName(const std::string& name) const;
  // The clip with this name, or null.
  const ClipDef* FindClip(const std::string& name) const;
};

// Parses the manifest text; false with an error naming fileName and the line on bad input.
// Lines are "sprite <id> <name> <file.svg> <width> <height> <pivotX> <pivotY>" and
// "clip <name> <fps> <loop 0|1> <frame id>...", '#' starts a comment, blank lines are skipped.
// out is replaced only when the whole text is valid.
bool ParseSpriteManifest(const std::string& text, const std::string& fileName,
                         SpriteManifest& out, std::string& error);

}  // namespace eng
