// The localization facility: one string table per language, the device's language, and the
// texts of the current language by key. It knows no game: the languages on offer are listed in
// the tables folder's index ("languages.txt"), each table is "<code>.txt" beside it.
//
// Both kinds of file are UTF-8 text, one entry per line:
//   # a comment
//   Key = the text, with \n for a line break and \\ for a backslash
//   Key#one = the singular of a counted word (see Counted)
// Blank lines and comments are skipped; spaces around the key and the text are dropped. The
// index names every language as "code = English name" and the default as "default = code".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A language the facility can talk about: its code as the tables name it ("en", "pt-BR") and
// its English name ("English", "Portuguese (Brazil)").
struct Culture {
  std::string code;
  std::string englishName;
};

// One entry of the device's preferred-locales list, as the platform reports it ("pt" "BR",
// "de" "AT", "en" ""), most preferred first.
struct DeviceLocale {
  std::string language;
  std::string country;
};

class Localization {
 public:
  // The process-wide manager the game talks to; opened by the game's start-up.
  static Localization& Shared();

  // Reads the index of the folder and loads the default language's table. Problems are logged
  // (naming the file and line); whatever could be read stays usable.
  void Open(const std::string& folder);
  // True once Open has found an index with at least one language.
  bool IsOpen() const;

  // The device's preferred locales, set by the backend at start-up (tests set them directly).
  void SetPreferredLocales(std::vector<DeviceLocale> locales);
  // The same from codes as "de", "pt-BR" or "pt_BR".
  void SetPreferredLocaleCodes(const std::vector<std::string>& codes);

  // The device's language as a culture on offer: the most preferred locale, matched first with
  // its country ("pt-BR"), then by language alone ("de" for "de-AT"). None when not offered.
  std::optional<Culture> DeviceCultureIfSupported() const;
  // Whether a table for this culture's code is on offer (case does not matter).
  bool IsCultureSupported(const Culture& culture) const;
  // Loads the culture's table and makes it current. False, with the current language kept,
  // when the culture is not on offer or its table cannot be read.
  bool ChangeLanguage(const Culture& culture);
  bool ChangeLanguage(std::string_view code);
  // English name of the device's most preferred language ("German", "Dutch"), or "Unknown"
  // when the device gives none or one this facility cannot name.
  std::string SystemLanguageName() const;

  // The current language's text for a key. A missing key comes back as the key itself, so it
  // shows on screen, and is logged once per language.
  std::string Text(std::string_view key);
  // The word for a count of n in the current language: the table's "<key>#one" when n takes
  // the singular there (1 in English; 0 and 1 in French) and the table has it, else the key's
  // own text, the plural.
  std::string Counted(std::string_view key, long long n);
  // n with the current language's digit grouping.
  std::string Number(long long n) const;
  // Every key of the current table, sorted.
  std::vector<std::string> Keys() const;

  // The language the index names as default ("en").
  const std::string& DefaultLanguageCode() const;
  // The current language; empty names before anything was loaded.
  const Culture& LoadedCulture() const;
  const std::string& LoadedCultureEnglishName() const;

 private:
  std::string folder_;
  std::vector<Culture> offered_;
  std::string defaultCode_;
  std::vector<DeviceLocale> locales_;
  Culture loaded_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::set<std::string, std::less<>> reportedMissing_;

  // The offered culture with this code (case-insensitive), or null.
  const Culture* Find(std::string_view code) const;
};

}  // namespace eng
