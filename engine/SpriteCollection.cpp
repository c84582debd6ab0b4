// Holds the process-wide sprite collection.
#include "engine/SpriteCollection.h"

#include "engine/Files.h"

namespace eng {
namespace {

// Keeps one manifest in a function-local static, built empty on first use, which the other
// functions here read or replace. LoadSprites parses into a local first and moves it in on
// success. The reference from Sprites() survives a replacement, but pointers to its sprites or
// clips do not.
SpriteManifest& Current() {
  static SpriteManifest manifest;
  return manifest;
}

}  // namespace

const SpriteManifest& Sprites() { return Current(); }

void SetSprites(SpriteManifest manifest) { Current() = std::move(manifest); }

std::string ArtFolder(const std::string& assetsPath) { return assetsPath + "/art"; }

bool LoadSprites(const std::string& assetsPath, std::string& error) {
  const std::string path = ArtFolder(assetsPath) + "/sprites.txt";
  std::optional<std::string> text = files::ReadAllText(path);
  if (!text) {
    error = "The sprite collection " + path + " is missing";
    return false;
  }
  SpriteManifest manifest;
  if (!ParseSpriteManifest(*text, path, manifest, error)) return false;
  Current() = std::move(manifest);
  return true;
}

}  // namespace eng
