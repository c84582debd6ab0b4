// A number naming one SDL texture for as long as it lives, carried on the texture itself: a
// texture made where another one lay in memory gets a new number, so nothing kept about the
// old one is taken for the new one.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>

namespace eng {

inline std::uint64_t TextureSerial(SDL_Texture* texture) {
  if (void* data = SDL_GetTextureUserData(texture)) return reinterpret_cast<std::uintptr_t>(data);
  static std::atomic<std::uint64_t> serials{0};
  const std::uint64_t serial = ++serials;
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(serial)));
  return serial;
}

}  // namespace eng
