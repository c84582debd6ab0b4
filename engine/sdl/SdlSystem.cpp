// Thin wrappers over SDL_GetPreferredLocales and SDL_GetPrefPath that hand back plain strings
// and free what SDL allocated.
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>

#include "engine/Log.h"

namespace eng::sdl {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string code = l->language;
    if (l->country) code += std::string("-") + l->country;
    out.push_back(code);
  }
  SDL_free(locales);
  return out;
}

std::string PrefPath(const std::string& organization, const std::string& application) {
  char* path = SDL_GetPrefPath(organization.c_str(), application.c_str());
  if (!path) {
    Log(std::string("No folder for the game's data: ") + SDL_GetError());
    return {};
  }
  std::string out = path;
  SDL_free(path);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace eng::sdl
