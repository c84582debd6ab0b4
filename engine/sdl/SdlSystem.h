// What SDL tells about the device the game runs on: the user's preferred languages and the
// folder where the game may keep its data.
#pragma once

#include <string>
#include <vector>

namespace eng::sdl {

// The user's preferred locales, most preferred first, as "language" or "language-COUNTRY"
// ("de", "pt-BR"); empty when the system tells none.
std::vector<std::string> PreferredLocales();
// The folder for the game's persistent data (created if needed), without a trailing slash;
// empty with a log line when there is none.
std::string PrefPath(const std::string& organization, const std::string& application);

}  // namespace eng::sdl
