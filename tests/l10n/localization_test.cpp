// The localization facility: the shipped tables, reading damaged tables, and telling the
// device's language.
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/PluralRules.h"

#include "tests/l10n/Support.h"

namespace {

using l10n_test::LogCapture;
using l10n_test::ShippedTables;
using l10n_test::TempFolder;

// Tests eng::Localization and the counting rules on their own, without the game's interface. The
// facility tests open an instance of their own on a folder, either the shipped tables or a
// temporary one with small hand-written files, then ask for texts or the device's culture and
// compare the answers and the log. Where the log recorder is created matters: before Open it also
// catches complaints about the files, after Open just those about later calls. The recurring rule
// is that bad input is reported and skipped, and that a text which cannot be found is answered
// with its key.
constexpr const char* kShippedCodes[] = {"en", "de", "es", "fr", "it", "pt-BR"};

// Keys are compared as whole lists, so a table with a key missing, added or in another order than
// Keys() gives for English fails. The recorder exists before Open, so a warning about a line in a
// shipped table fails the test too.
TEST(LocalizationTables, EveryShippedTableReadsCleanlyWithTheSameKeysAsEnglish) {
  eng::Localization loc;
  LogCapture log;
  loc.Open(ShippedTables());
  ASSERT_TRUE(loc.IsOpen());
  EXPECT_EQ(loc.DefaultLanguageCode(), "en");
  const std::vector<std::string> englishKeys = loc.Keys();
  // The 43 interface texts, and the singulars of counted words ("_moves#one").
  const auto interfaceKeys = std::count_if(englishKeys.begin(), englishKeys.end(),
                                           [](const std::string& k) { return k.find('#') == std::string::npos; });
  // Keys with a '#' are singular forms that belong to another key, so they are left out of the
  // count. This number has to change whenever an interface text is added or removed.
  EXPECT_EQ(interfaceKeys, 43);
  for (const char* code : kShippedCodes) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(loc.ChangeLanguage(code));
    EXPECT_EQ(loc.LoadedCulture().code, code);
    EXPECT_EQ(loc.Keys(), englishKeys);
    for (const std::string& key : loc.Keys()) {
      const std::string text = loc.Text(key);
      EXPECT_NE(text.find_first_not_of(" \n"), std::string::npos) << key << " is blank";
      // Reading turns known escapes into their characters, so a backslash left in the text points
      // to an escape that was not understood. It also means that no shipped text may contain a
      // real backslash.
      EXPECT_EQ(text.find('\\'), std::string::npos) << key << " holds a stray escape";
    }
  }
  // front() would be invalid on an empty list, but the message after an assertion is evaluated
  // only when that assertion fails, which here means there is a line to show.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Checks digit grouping and the choice of singular per language code. Spanish starts grouping at
// five digits, so 1234 stays whole while 12345 becomes 12.345. French separates with the narrow
// no-break space U+202F, and a code without rules of its own is treated as English.
TEST(CountingRules, EachLanguageGroupsDigitsAndPicksItsSingular) {
  struct Case {
    const char* code;
    const char *thousands, *tenThousands, *million, *negative;
    bool zeroIsSingular;
  };
  const Case cases[] = {
      {"en", "1,234", "12,345", "1,234,567", "-1,234", false},
      {"de", "1.234", "12.345", "1.234.567", "-1.234", false},
      {"es", "1234", "12.345", "1.234.567", "-1234", false},
      {"fr", "1\u202F234", "12\u202F345", "1\u202F234\u202F567", "-1\u202F234", true},
      {"it", "1.234", "12.345", "1.234.567", "-1.234", false},
      {"pt-BR", "1.234", "12.345", "1.234.567", "-1.234", true},
      {"nl", "1,234", "12,345", "1,234,567", "-1,234", false},  // not offered: counted as English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(eng::FormatInteger(c.code, 999), "999");
    EXPECT_EQ(eng::FormatInteger(c.code, 1234), c.thousands);
    EXPECT_EQ(eng::FormatInteger(c.code, 12345), c.tenThousands);
    EXPECT_EQ(eng::FormatInteger(c.code, 1234567), c.million);
    EXPECT_EQ(eng::FormatInteger(c.code, -1234), c.negative);
    EXPECT_EQ(eng::PluralFormOf(c.code, 1), eng::PluralForm::One);
    EXPECT_EQ(eng::PluralFormOf(c.code, 0) == eng::PluralForm::One, c.zeroIsSingular);
    // Numbers ending in 1 are plural in these languages, and so is -1: the sign is not dropped
    // before the singular is chosen.
    for (long long n : {2LL, 5LL, 21LL, 101LL, -1LL}) EXPECT_EQ(eng::PluralFormOf(c.code, n), eng::PluralForm::Other) << n;
  }
  // The smallest value has no positive counterpart in long long, so formatting it by simply
  // negating it would overflow.
  EXPECT_EQ(eng::FormatInteger("en", std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
}

// Counted looks for the key with "#one" when the count is singular and takes the plain key if
// there is none: _moves with 1 gives "move", Levels with 1 still gives "levels".
TEST(CountingRules, ACountedWordWithoutASingularFallsBackToItsPlural) {
  TempFolder folder;
  folder.Write("languages.txt", "default = en\nen = English\n");
  folder.Write("en.txt", "_moves = moves\n_moves#one = move\nLevels = levels\n");
  eng::Localization loc;
  loc.Open(folder.str());
  EXPECT_EQ(loc.Counted("_moves", 1), "move");
  EXPECT_EQ(loc.Counted("_moves", 3), "moves");
  EXPECT_EQ(loc.Counted("Levels", 1), "levels");
  EXPECT_EQ(loc.Number(4096), "4,096");
}

// One small en.txt, the key to ask for, and what must come back and be logged.
struct TableCase {
  const char* name;
  const char* content;
  const char* key;
  const char* expectedText;  // the key itself when the line is not used
  const char* expectedLog;   // nullptr: nothing is logged
};

// Each case is read as the default table, so its warnings come up during Open with file and line.
// A faulty line is dropped and its key then shows as itself, with two exceptions: an unknown
// escape is kept as written, and of two lines with the same key the first one counts.
TEST(LocalizationTables, LinesAreReadOrReportedWithFileAndLine) {
  const TableCase cases[] = {
      {"plain", "Next = Weiter", "Next", "Weiter", nullptr},
      {"spaces and CRLF", "  Next   =   Weiter  \r\n", "Next", "Weiter", nullptr},
      {"byte order mark", "\xEF\xBB\xBFNext = Weiter", "Next", "Weiter", nullptr},
      {"comment and blank lines", "# Next = no\n\n   # indented\nNext = yes", "Next", "yes", nullptr},
      {"line break escape", "Info = one\\ntwo", "Info", "one\ntwo", nullptr},
      {"backslash escape", "Info = a\\\\nb", "Info", "a\\nb", nullptr},
      {"equals sign in text", "Info = a = b", "Info", "a = b", nullptr},
      {"four-byte character", "Info = Hase \xF0\x9F\x90\x87", "Info", "Hase \xF0\x9F\x90\x87", nullptr},
      {"no equals sign", "Next Weiter", "Next", "Next", "en.txt:1: expected 'Key = text'"},
      {"line number counts blank lines", "\n\nNext Weiter", "Next", "Next", "en.txt:3: expected"},
      {"empty key", " = Weiter", "Next", "Next", "en.txt:1: expected"},
      {"space inside key", "Next Button = Weiter", "Next", "Next", "en.txt:1: expected"},
      {"empty text", "Next =", "Next", "Next", "en.txt:1: Next has no text"},
      {"cut UTF-8 sequence", "Next = Zur\xC3", "Next", "Next", "en.txt:1: the text of Next is not valid UTF-8"},
      {"overlong UTF-8", "Next = \xE0\x80\xAF", "Next", "Next", "not valid UTF-8"},
      {"UTF-16 surrogate", "Next = \xED\xA0\x80", "Next", "Next", "not valid UTF-8"},
      {"unknown escape kept", "Info = a\\tb", "Info", "a\\tb", "en.txt:1: unknown escape in the text of Info"},
      {"duplicate keeps first", "Next = A\nNext = B", "Next", "A", "en.txt:2: Next is given twice"},
      {"bad line spares the rest", "Next Weiter\nBack = Zurück", "Back", "Zurück", "en.txt:1:"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder's path comes from the test name and is therefore the same for every case. It is
    // created empty and removed at the end of each round, so no case reads the files of another.
    TempFolder folder;
    folder.Write("languages.txt", "default = en\nen = English\n");
    folder.Write("en.txt", c.content);
    LogCapture log;
    eng::Localization loc;
    loc.Open(folder.str());
    // Asking for a key that was dropped adds a log line of its own. This copy, taken before that,
    // lets a failure message show what Open itself reported.
    const std::vector<std::string> openLines = log.lines;
    EXPECT_EQ(loc.Text(c.key), c.expectedText);
    if (c.expectedLog) {
      EXPECT_EQ(log.Count(c.expectedLog), 1) << (openLines.empty() ? "nothing logged" : openLines.front());
    } else {
      EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
  }
}

// A text may be asked for again and again, so a missing one is reported at the first request and
// not at the second. After a change of language the same key is reported anew, for the other file,
// which gives two lines in all.
TEST(LocalizationTables, MissingKeyShowsTheKeyAndIsLoggedOncePerLanguage) {
  eng::Localization loc;
  loc.Open(ShippedTables());
  LogCapture log;
  EXPECT_EQ(loc.Text("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(loc.Text("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(log.Count("en.txt has no text for \"NoSuchKey\""), 1);
  ASSERT_TRUE(loc.ChangeLanguage("de"));
  EXPECT_EQ(loc.Text("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(log.Count("de.txt has no text for \"NoSuchKey\""), 1);
  EXPECT_EQ(log.lines.size(), 2u);
}

// Two ways for a change to be refused: fr is listed but has no file, nl is not listed at all. Both
// return false with a message of their own, and English stays loaded and usable.
TEST(LocalizationTables, UnreadableTableKeepsTheCurrentLanguage) {
  TempFolder folder;
  folder.Write("languages.txt", "default = en\nen = English\nfr = French\n");
  folder.Write("en.txt", "Next = Next\n");
  eng::Localization loc;
  loc.Open(folder.str());
  LogCapture log;
  EXPECT_FALSE(loc.ChangeLanguage("fr"));
  EXPECT_TRUE(log.Has("Cannot read the language table " + folder.str() + "/fr.txt; keeping en"));
  EXPECT_FALSE(loc.ChangeLanguage("nl"));
  EXPECT_TRUE(log.Has("Language \"nl\" is not on offer; keeping en"));
  EXPECT_EQ(loc.LoadedCulture().code, "en");
  EXPECT_EQ(loc.Text("Next"), "Next");
  EXPECT_EQ(log.lines.size(), 2u);
}

// Without an index, or with one that lists no language, the facility stays closed. An unlisted
// default is replaced, here by en although de comes first in the index. A code becomes part of a
// file name, so "../x" is turned down while the other entries still count.
TEST(LocalizationTables, DamagedIndexIsReportedAndLeavesAUsableFacility) {
  struct IndexCase {
    const char* name;
    const char* index;  // nullptr: no index file
    bool open;
    const char* defaultCode;
    const char* expectedLog;
  };
  const IndexCase cases[] = {
      {"no index", nullptr, false, "", "Cannot read the language index"},
      {"no language listed", "# nothing\n", false, "", "lists no language"},
      {"default not listed", "default = xx\nde = German\nen = English\n", true, "en",
       "the default language \"xx\" is not listed; using en"},
      {"code that cannot name a file", "default = en\nen = English\n../x = Evil\n", true, "en",
       "\"../x\" is not a language code"},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.index) folder.Write("languages.txt", c.index);
    folder.Write("en.txt", "Next = Next\n");
    LogCapture log;
    eng::Localization loc;
    loc.Open(folder.str());
    EXPECT_EQ(loc.IsOpen(), c.open);
    EXPECT_EQ(loc.DefaultLanguageCode(), c.defaultCode);
    EXPECT_EQ(log.Count(c.expectedLog), 1);
    // Holds for open and closed cases alike: "Back" is not in the small table, and a closed
    // facility has no table at all, so both answer with the key.
    EXPECT_EQ(loc.Text("Back"), "Back");
    EXPECT_FALSE(loc.DeviceCultureIfSupported().has_value());
  }
}

// The index is fine but the default table cannot be read, so nothing is loaded. The language name
// then comes from the default in the index, and texts show as their keys.
TEST(LocalizationTables, MissingDefaultTableStillNamesTheDefaultLanguage) {
  TempFolder folder;
  folder.Write("languages.txt", "default = en\nen = English\n");
  LogCapture log;
  eng::Localization loc;
  loc.Open(folder.str());
  EXPECT_TRUE(log.Has("/en.txt; keeping none"));
  EXPECT_EQ(loc.LoadedCultureEnglishName(), "English");
  EXPECT_EQ(loc.Text("Next"), "Next");
}

// Locales as a device reports them, the offered culture they must lead to, and the language name,
// which can be known even when no culture fits.
struct DeviceCase {
  const char* name;
  std::vector<eng::DeviceLocale> locales;
  std::optional<std::string> culture;
  const char* systemName;
};

// The full locale is tried first, then the language alone: de-AT ends at de. For pt-PT that fails,
// as the table is listed as pt-BR and there is no plain pt, so just the name Portuguese is left.
// Later preferences are ignored: Dutch before German gives no culture although German is offered.
TEST(LocalizationDevice, PreferredLocaleMatchesACultureOrNamesTheLanguage) {
  const DeviceCase cases[] = {
      {"language and country offered", {{"pt", "BR"}}, "pt-BR", "Portuguese"},
      {"country falls back to language", {{"de", "AT"}}, "de", "German"},
      {"case does not matter", {{"EN", "us"}}, "en", "English"},
      {"language only", {{"fr", ""}}, "fr", "French"},
      {"country inside the language", {{"pt_BR", ""}}, "pt-BR", "Portuguese"},
      {"other country of a regional table", {{"pt", "PT"}}, std::nullopt, "Portuguese"},
      {"language not offered", {{"nl", "NL"}}, std::nullopt, "Dutch"},
      {"only the first preference counts", {{"nl", "NL"}, {"de", "DE"}}, std::nullopt, "Dutch"},
      {"no locale", {}, std::nullopt, "Unknown"},
      {"unnamed language", {{"xx", "YY"}}, std::nullopt, "Unknown"},
      {"empty language", {{"", "US"}}, std::nullopt, "Unknown"},
  };
  eng::Localization loc;
  loc.Open(ShippedTables());
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same facility serves every case, so each call has to replace the locales of the one
    // before; the empty list must clear them.
    loc.SetPreferredLocales(c.locales);
    const std::optional<eng::Culture> culture = loc.DeviceCultureIfSupported();
    EXPECT_EQ(culture.has_value(), c.culture.has_value());
    // Both sides are checked before they are read, because a mismatch in the line above does not
    // stop the test and reading an empty optional would be undefined.
    if (culture && c.culture) {
      EXPECT_EQ(culture->code, *c.culture);
      EXPECT_TRUE(loc.IsCultureSupported(*culture));
    }
    EXPECT_EQ(loc.SystemLanguageName(), c.systemName);
  }
}

// "PT-br" matches pt-BR, but plain "pt" does not: support means the code itself is listed, with no
// step from a language to one of its regions. Whole codes such as "pt-BR" are accepted as device
// preferences too, and the culture found can be passed straight to ChangeLanguage.
TEST(LocalizationDevice, CultureSupportIgnoresCaseButNotRegionAndTakesLocaleCodes) {
  eng::Localization loc;
  loc.Open(ShippedTables());
  EXPECT_TRUE(loc.IsCultureSupported({"PT-br", ""}));
  EXPECT_FALSE(loc.IsCultureSupported({"pt", ""}));
  loc.SetPreferredLocaleCodes({"pt-BR", "de"});
  ASSERT_TRUE(loc.DeviceCultureIfSupported().has_value());
  ASSERT_TRUE(loc.ChangeLanguage(*loc.DeviceCultureIfSupported()));
  EXPECT_EQ(loc.LoadedCultureEnglishName(), "Portuguese (Brazil)");
}

}  // namespace
