// The game's one sprite collection: the manifest of assets/art/sprites.txt, loaded once at
// start-up and read by sprites (size, pivot), animators (clips) and the renderer (files).
#pragma once

#include <string>

#include "engine/SpriteManifest.h"

namespace eng {

// The collection in use (empty until one is loaded or set).
const SpriteManifest& Sprites();
// Replaces the collection (tests build small ones in code). Do it before making animators:
// they keep pointers to its clips.
void SetSprites(SpriteManifest manifest);
// Reads "<assets>/art/sprites.txt". False with a message naming the file when it is missing
// or malformed; the collection in use is then left as it was.
bool LoadSprites(const std::string& assetsPath, std::string& error);
// The folder the manifest's file names are relative to.
std::string ArtFolder(const std::string& assetsPath);

}  // namespace eng
