// The counting rules as a table: one row per language, looked up by the code's language part.
#include "engine/PluralRules.h"

#include <cctype>

namespace eng {
namespace {

struct CountingRules {
  std::string_view language;
  // French and Brazilian Portuguese say "0 coup", "0 jogada": zero takes the singular.
  bool zeroIsOne;
  std::string_view groupSeparator;
  // Numbers with fewer digits than this stay ungrouped (Spanish writes 1234 but 12.345).
  int minimumDigitsToGroup;
};

constexpr CountingRules kRules[] = {
    {"en", false, ",", 4},      {"de", false, ".", 4}, {"es", false, ".", 5},
    {"fr", true, "\u202F", 4},  {"it", false, ".", 4}, {"pt", true, ".", 4},
};

const CountingRules& RulesOf(std::string_view code) {
  const std::string_view language = code.substr(0, code.find_first_of("-_"));
  for (const CountingRules& r : kRules) {
    if (r.language.size() != language.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < language.size(); ++i) {
      same = same && std::tolower(static_cast<unsigned char>(language[i])) == r.language[i];
    }
    if (same) return r;
  }
  return kRules[0];
}

}  // namespace

PluralForm PluralFormOf(std::string_view languageCode, long long n) {
  const CountingRules& r = RulesOf(languageCode);
  return n == 1 || (n == 0 && r.zeroIsOne) ? PluralForm::One : PluralForm::Other;
}

std::string FormatInteger(std::string_view languageCode, long long n) {
  const CountingRules& r = RulesOf(languageCode);
  // The magnitude as an unsigned value, so that the most negative number has one too.
  const unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out = n < 0 ? "-" : "";
  const bool grouped = static_cast<int>(digits.size()) >= r.minimumDigitsToGroup;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += r.groupSeparator;
    out += digits[i];
  }
  return out;
}

}  // namespace eng
