// Reading the language index and string tables, matching the device's locale to them, and the
// text lookup. A bad line costs only that line: the rest of its table is still used.
#include "engine/Localization.h"

#include <cctype>
#include <utility>

#include "engine/Files.h"
#include "engine/LanguageNames.h"
#include "engine/Log.h"
#include "engine/PluralRules.h"

namespace eng {
namespace {

// Loads a folder's language index, then one language table at a time, and answers text lookups
// from that table. Open comes first: it fills the list of offered languages that switching and
// culture matching search, then loads the default. A switch replaces the current texts only once
// the new file has been read, so a failed one leaves them in use. The device's locales are a
// separate input: setting them normalises them but does not change the language.
constexpr std::string_view kIndexFile = "languages.txt";
constexpr std::string_view kDefaultKey = "default";
constexpr std::string_view kUnknown = "Unknown";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF),
// so the font renderer never gets a broken sequence from a damaged table.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    // The last byte needed is at i + extra, so a sequence cut short by the end of the text is
    // refused before anything past it is read.
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 * 64 + 41 = 233,
      // U+00E9.
      cp = (cp << 6) | (c & 0x3F);
    }
    // Indexed by the count of extra bytes: the smallest code point that needs that length. 0xC0
    // 0x80 decodes to 0, below 0x80, and is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// The text with its escapes resolved; an unknown escape is kept as written and reported.
std::string Unescape(std::string_view text, bool& unknownEscape) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing after it to escape, so it is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      unknownEscape = true;
      out += '\\';
      out += next;
    }
  }
  return out;
}

// One "Key = text" file read into a map. Every line that cannot be used is logged with the
// file and line number and left out; the others are kept.
std::map<std::string, std::string, std::less<>> ParseTable(std::string_view content, const std::string& path) {
  std::map<std::string, std::string, std::less<>> entries;
  // A UTF-8 byte order mark left in place would become part of the first line's key.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  int lineNo = 0;
  while (!content.empty() || lineNo == 0) {
    ++lineNo;
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;

    const std::string where = path + ":" + std::to_string(lineNo) + ": ";
    const std::size_t eq = line.find('=');
    // Without a '=' this takes the whole line as the key, which is why the check below tests eq
    // too.
    const std::string_view key = Trim(line.substr(0, eq));
    if (eq == std::string_view::npos || key.empty() ||
        key.find_first_of(" \t") != std::string_view::npos) {
      Log(where + "expected 'Key = text', got \"" + std::string(line) + "\"");
      continue;
    }
    // Only the first '=' separates, so the text may hold more of them: "a = b = c" gives key "a"
    // and text "b = c".
    const std::string_view raw = Trim(line.substr(eq + 1));
    if (!IsValidUtf8(raw)) {
      Log(where + "the text of " + std::string(key) + " is not valid UTF-8");
      continue;
    }
    if (raw.empty()) {
      Log(where + std::string(key) + " has no text");
      continue;
    }
    bool unknownEscape = false;
    std::string text = Unescape(raw, unknownEscape);
    if (unknownEscape) Log(where + "unknown escape in the text of " + std::string(key) + " (kept as written)");
    if (entries.contains(key)) {
      Log(where + std::string(key) + " is given twice; the first text is kept");
      continue;
    }
    entries.emplace(std::string(key), std::move(text));
  }
  return entries;
}

// Whether a language code is plain letters, digits and dashes, so it can name a file.
bool IsPlainCode(std::string_view code) {
  if (code.empty()) return false;
  for (const char c : code) {
    // With no dot or slash allowed, the path ChangeLanguage builds from a code names a file
    // directly in the language folder.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  }
  return true;
}

}  // namespace

Localization& Localization::Shared() {
  static Localization shared;
  return shared;
}

void Localization::Open(const std::string& folder) {
  // All state of an earlier folder is dropped first, so a failed open leaves no language rather
  // than a stale one. The device locales are kept.
  folder_ = folder;
  offered_.clear();
  defaultCode_.clear();
  loaded_ = {};
  texts_.clear();
  reportedMissing_.clear();

  const std::string indexPath = folder_ + "/" + std::string(kIndexFile);
  const std::optional<std::string> index = files::ReadAllText(indexPath);
  if (!index) {
    Log("Cannot read the language index " + indexPath + "; no language is available");
    return;
  }
  std::string wantedDefault;
  // The map is sorted by key, so languages are offered in code order, not in the order of the
  // index file.
  for (auto& [code, name] : ParseTable(*index, indexPath)) {
    if (code == kDefaultKey) {
      // For this key the right-hand side is a language code, as in "default = de", not a name.
      wantedDefault = name;
    } else if (!IsPlainCode(code)) {
      Log(indexPath + ": \"" + code + "\" is not a language code (letters, digits and '-')");
    } else {
      offered_.push_back({code, name});
    }
  }
  if (offered_.empty()) {
    Log(indexPath + " lists no language");
    return;
  }
  const Culture* fallback = Find(wantedDefault);
  if (!fallback) {
    // An unlisted default falls back to English, then to the first language in code order; the
    // list is not empty here.
    fallback = Find("en") ? Find("en") : &offered_.front();
    Log(indexPath + ": the default language \"" + wantedDefault + "\" is not listed; using " + fallback->code);
  }
  defaultCode_ = fallback->code;
  // Without its table the default language still counts as loaded: every text then shows its
  // key, which is better than an interface with no language at all.
  if (!ChangeLanguage(defaultCode_)) loaded_ = *Find(defaultCode_);
}

// True even when the default language's table could not be read, as long as the index listed a
// language.
bool Localization::IsOpen() const { return !offered_.empty(); }

void Localization::SetPreferredLocales(std::vector<DeviceLocale> locales) {
  // Some platforms hand over "pt_BR" or "pt-BR" as the language: split it here, once.
  for (DeviceLocale& l : locales) {
    const std::size_t cut = l.language.find_first_of("-_");
    if (cut != std::string::npos) {
      // The country is taken before the language is cut: "pt_BR" becomes "pt" and "BR". A country
      // the platform gave separately wins over the one in the code.
      if (l.country.empty()) l.country = l.language.substr(cut + 1);
      l.language.resize(cut);
    }
    l.language = Lower(Trim(l.language));
    l.country = Upper(Trim(l.country));
  }
  locales_ = std::move(locales);
}

void Localization::SetPreferredLocaleCodes(const std::vector<std::string>& codes) {
  std::vector<DeviceLocale> locales;
  for (const std::string& code : codes) locales.push_back({code, ""});
  SetPreferredLocales(std::move(locales));
}

std::optional<Culture> Localization::DeviceCultureIfSupported() const {
  // Only the first locale counts, even if a later one is on offer. For "de" with "AT" it tries
  // "de-AT", then plain "de".
  if (locales_.empty() || locales_.front().language.empty()) return std::nullopt;
  const DeviceLocale& l = locales_.front();
  if (!l.country.empty()) {
    if (const Culture* c = Find(l.language + "-" + l.country)) return *c;
  }
  if (const Culture* c = Find(l.language)) return *c;
  return std::nullopt;
}

bool Localization::IsCultureSupported(const Culture& culture) const { return Find(culture.code) != nullptr; }

bool Localization::ChangeLanguage(const Culture& culture) { return ChangeLanguage(culture.code); }

bool Localization::ChangeLanguage(std::string_view code) {
  const Culture* culture = Find(code);
  if (!culture) {
    Log("Language \"" + std::string(code) + "\" is not on offer; keeping " +
        (loaded_.code.empty() ? std::string("none") : loaded_.code));
    return false;
  }
  // The file name uses the index's spelling, not the caller's: "PT-br" opens pt-BR.txt if the
  // index lists "pt-BR".
  const std::string path = folder_ + "/" + culture->code + ".txt";
  const std::optional<std::string> content = files::ReadAllText(path);
  if (!content) {
    Log("Cannot read the language table " + path + "; keeping " +
        (loaded_.code.empty() ? std::string("none") : loaded_.code));
    return false;
  }
  // A table without a single usable line still counts as loaded, and its texts then show as their
  // keys.
  texts_ = ParseTable(*content, path);
  loaded_ = *culture;
  // Missing keys are reported once per loaded table, so the new table starts with a clean record.
  reportedMissing_.clear();
  return true;
}

std::string Localization::SystemLanguageName() const {
  if (locales_.empty()) return std::string(kUnknown);
  const std::string_view name = EnglishLanguageName(locales_.front().language);
  return std::string(name.empty() ? kUnknown : name);
}

std::string Localization::Text(std::string_view key) {
  if (const auto it = texts_.find(key); it != texts_.end()) return it->second;
  // The insert succeeds only the first time, so a text asked for repeatedly does not flood the
  // log.
  if (reportedMissing_.insert(std::string(key)).second) {
    Log(folder_ + "/" + (loaded_.code.empty() ? std::string("?") : loaded_.code) + ".txt has no text for \"" +
        std::string(key) + "\"");
  }
  return std::string(key);
}

std::string Localization::Counted(std::string_view key, long long n) {
  // When the plural rule picks One, "coins" is first looked up as "coins#one". A table without
  // that entry falls back to "coins" with no log line. The number itself is not put into the text
  // here.
  if (PluralFormOf(loaded_.code, n) == PluralForm::One) {
    const std::string singular = std::string(key) + "#one";
    if (const auto it = texts_.find(singular); it != texts_.end()) return it->second;
  }
  return Text(key);
}

std::string Localization::Number(long long n) const { return FormatInteger(loaded_.code, n); }

// Keys come out sorted, with "#one" forms as entries of their own.
std::vector<std::string> Localization::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(texts_.size());
  for (const auto& entry : texts_) keys.push_back(entry.first);
  return keys;
}

const std::string& Localization::DefaultLanguageCode() const { return defaultCode_; }
const Culture& Localization::LoadedCulture() const { return loaded_; }
const std::string& Localization::LoadedCultureEnglishName() const { return loaded_.englishName; }

// Ignores case on both sides. The pointer leads into the offered list, so it must not be kept
// across another Open.
const Culture* Localization::Find(std::string_view code) const {
  const std::string wanted = Lower(code);
  for (const Culture& c : offered_) {
    if (Lower(c.code) == wanted) return &c;
  }
  return nullptr;
}

}  // namespace eng
