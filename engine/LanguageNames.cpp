// The list of language names behind EnglishLanguageName: the languages phones and desktops
// commonly report, sorted by code so the lookup can halve its way in.
#include "engine/LanguageNames.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace eng {
namespace {

// Turns a language code into its English name by binary search over a constant table. The table's
// order is checked while compiling, so a misplaced entry stops the build instead of making lookups
// fail. The returned view points into string literals and stays valid for the whole run.
struct Name {
  std::string_view code;
  std::string_view english;
};

// Codes must be in lower case, since the lookup lowers its argument and compares exactly. A code
// sorts before a longer one that starts with it: "fi", "fil", "fo".
constexpr Name kNames[] = {
    {"af", "Afrikaans"},   {"am", "Amharic"},    {"ar", "Arabic"},      {"as", "Assamese"},
    {"az", "Azerbaijani"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},   {"bn", "Bangla"},
    {"bs", "Bosnian"},     {"ca", "Catalan"},    {"cs", "Czech"},       {"cy", "Welsh"},
    {"da", "Danish"},      {"de", "German"},     {"el", "Greek"},       {"en", "English"},
    {"eo", "Esperanto"},   {"es", "Spanish"},    {"et", "Estonian"},    {"eu", "Basque"},
    {"fa", "Persian"},     {"fi", "Finnish"},    {"fil", "Filipino"},   {"fo", "Faroese"},
    {"fr", "French"},      {"ga", "Irish"},      {"gl", "Galician"},    {"gu", "Gujarati"},
    {"he", "Hebrew"},      {"hi", "Hindi"},      {"hr", "Croatian"},    {"hu", "Hungarian"},
    {"hy", "Armenian"},    {"id", "Indonesian"}, {"is", "Icelandic"},   {"it", "Italian"},
    {"ja", "Japanese"},    {"ka", "Georgian"},   {"kk", "Kazakh"},      {"km", "Khmer"},
    {"kn", "Kannada"},     {"ko", "Korean"},     {"ky", "Kyrgyz"},      {"lb", "Luxembourgish"},
    {"lo", "Lao"},         {"lt", "Lithuanian"}, {"lv", "Latvian"},     {"mk", "Macedonian"},
    {"ml", "Malayalam"},   {"mn", "Mongolian"},  {"mr", "Marathi"},     {"ms", "Malay"},
    {"mt", "Maltese"},     {"my", "Burmese"},    {"nb", "Norwegian"},   {"ne", "Nepali"},
    {"nl", "Dutch"},       {"nn", "Norwegian"},  {"no", "Norwegian"},   {"or", "Odia"},
    {"pa", "Punjabi"},     {"pl", "Polish"},     {"ps", "Pashto"},      {"pt", "Portuguese"},
    {"ro", "Romanian"},    {"ru", "Russian"},    {"si", "Sinhala"},     {"sk", "Slovak"},
    {"sl", "Slovenian"},   {"sq", "Albanian"},   {"sr", "Serbian"},     {"sv", "Swedish"},
    {"sw", "Swahili"},     {"ta", "Tamil"},      {"te", "Telugu"},      {"th", "Thai"},
    {"tk", "Turkmen"},     {"tr", "Turkish"},    {"uk", "Ukrainian"},   {"ur", "Urdu"},
    {"uz", "Uzbek"},       {"vi", "Vietnamese"}, {"zh", "Chinese"},     {"zu", "Zulu"},
};

constexpr bool SortedByCode() {
  for (std::size_t i = 1; i < std::size(kNames); ++i) {
    // Strictly less, so a code entered twice fails as well.
    if (!(kNames[i - 1].code < kNames[i].code)) return false;
  }
  return true;
}
static_assert(SortedByCode(), "the lookup halves its way in: keep kNames sorted by code");

}  // namespace

// Only a whole code matches: "DE" is found as "de", but "de-AT" gives an empty view, so a country
// must be cut off beforehand.
std::string_view EnglishLanguageName(std::string_view code) {
  std::string lower(code);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto* it = std::lower_bound(std::begin(kNames), std::end(kNames), lower,
                                    [](const Name& n, const std::string& c) { return n.code < c; });
  // The search yields the first code not below the one asked for, which may be a different one:
  // "dd" lands on "de". "zz" lands past the end, so that test must come before the entry is read.
  if (it == std::end(kNames) || it->code != lower) return {};
  return it->english;
}

}  // namespace eng
