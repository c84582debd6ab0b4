// How each language counts: which plural form a whole number takes and how its digits are
// grouped, for the languages the tables offer (unknown codes count as English does).
#pragma once

#include <string>
#include <string_view>

namespace eng {

enum class PluralForm { One, Other };

// The plural form of a count of n things in the language with this code ("fr", "pt-BR").
PluralForm PluralFormOf(std::string_view languageCode, long long n);
// n written out with the language's digit grouping: 1234 is "1,234" in English, "1.234" in
// German, "1 234" in French (a narrow no-break space), 1234 but 12.345 in Spanish.
std::string FormatInteger(std::string_view languageCode, long long n);

}  // namespace eng
