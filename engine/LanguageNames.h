// English names of languages by their ISO 639-1 code, for telling which language a device
// speaks even when no table for it exists.
#pragma once

#include <string_view>

namespace eng {

// "German" for "de", "Dutch" for "nl" (any case); empty for a code not in the list.
std::string_view EnglishLanguageName(std::string_view code);

}  // namespace eng
