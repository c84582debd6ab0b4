// LocalizationManager: the language chosen on the first start, language changes from the
// settings page with their texts and font sizes, and a scene that lacks labels or tables.
#include "ui/LocalizationManager.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>

#include "tests/l10n/Support.h"

namespace {

using l10n_test::LogCapture;
using l10n_test::ShippedTables;
using l10n_test::TempFolder;

// Drives LocalizationManager through language changes and first starts, then reads back what it
// left in the labels, the callbacks and the log. The fixture builds one label per scene field,
// points the manager at them, and each test calls ChangeLanguagetTo or FirstStart before comparing
// texts, font sizes and stored ids. The tables sit in the process-wide
// eng::Localization::Shared(), so tests that use them open a folder first and cannot rely on the
// language an earlier test left. The scene tests at the end use a bare manager, to see it work
// with labels missing and with the tables still closed.
constexpr float kUnset = -1;

// A manager wired to labels of its own, as the scene wires it, and recording what it asks of
// the flow object and the menu.
class LocalizationManagerTest : public ::testing::Test {
 protected:
  // Labels and callbacks are in place before Init, as the tests expect a fully wired manager.
  // Reopening the shipped tables matters because the facility is shared: another test may have
  // pointed it at a temporary folder that is gone by now. The empty locale list keeps a device
  // language set by an earlier test out of this one.
  void SetUp() override {
    eng::Localization::Shared().Open(ShippedTables());
    eng::Localization::Shared().SetPreferredLocales({});
    lcm.saveOnlyLanguage = [this](int id) { storedIds.push_back(id); };
    lcm.reloadSoundStates = [this] { ++soundStateReloads; };
    // The loop goes through pointers to members, so a new label field needs just a line in Singles
    // or Groups to be created, wired and findable by name.
    for (auto [field, name] : Singles()) lcm.*field = Label(name);
    for (auto [field, name, count] : Groups()) {
      // Group labels are named by field and index: UI_PausedTexts with a count of 4 gives
      // UI_PausedTexts0 to UI_PausedTexts3. Tests use these names to look the labels up.
      for (int i = 0; i < count; ++i) (lcm.*field).push_back(Label(name + std::to_string(i)));
    }
    lcm.Init();
  }

  using Single = eng::TextMesh* LocalizationManager::*;
  using Group = std::vector<eng::TextMesh*> LocalizationManager::*;

  // Pairs each single label field with the name the tests look it up by. The string has to match
  // the one used in L() and in the placement table, since nothing ties it to the field but this
  // list.
  static std::vector<std::pair<Single, std::string>> Singles() {
    using LM = LocalizationManager;
    return {{&LM::UI_YummyMode, "UI_YummyMode"},       {&LM::UI_ClassicMode, "UI_ClassicMode"},
            {&LM::UI_MovingMode, "UI_MovingMode"},     {&LM::UI_Next, "UI_Next"},
            {&LM::UI_Back, "UI_Back"},                 {&LM::UI_Info, "UI_Info"},
            {&LM::UI_Quit, "UI_Quit"},                 {&LM::UI_InfoText, "UI_InfoText"},
            {&LM::UI_Music, "UI_Music"},               {&LM::UI_Sounds, "UI_Sounds"},
            {&LM::UI_Move, "UI_Move"},                 {&LM::UI_Target, "UI_Target"},
            {&LM::UI_Best, "UI_Best"},                 {&LM::UI_Level, "UI_Level"},
            {&LM::UI_Restart, "UI_Restart"},           {&LM::UI_Faster, "UI_Faster"},
            {&LM::UI_Undo, "UI_Undo"},                 {&LM::UI_StartPlaying, "UI_StartPlaying"},
            {&LM::UI_PathComplete, "UI_PathComplete"}, {&LM::UI_HeaderWonLost, "UI_HeaderWonLost"},
            {&LM::UI_SolvedInMoves, "UI_SolvedInMoves"}, {&LM::UI_Replay, "UI_Replay"},
            {&LM::UI_ReallyQuit, "UI_ReallyQuit"},     {&LM::UI_GamePaused, "UI_GamePaused"},
            {&LM::UI_Resume, "UI_Resume"}};
  }

  // One entry more than gets sized in the sized groups, to see that the extra one is left alone.
  static std::vector<std::tuple<Group, std::string, int>> Groups() {
    using LM = LocalizationManager;
    // The three small mode groups have two sized labels and get a third here; the paused texts
    // have three and get a fourth. The groups of two are not part of the size table at all.
    return {{&LM::UI_YummyModeSmall, "UI_YummyModeSmall", 3},   {&LM::UI_ClassicModeSmall, "UI_ClassicModeSmall", 3},
            {&LM::UI_MovingModeSmall, "UI_MovingModeSmall", 3}, {&LM::UI_HomeBtn, "UI_HomeBtn", 2},
            {&LM::UI_MusicSoundOnOff, "UI_MusicSoundOnOff", 2}, {&LM::UI_Settings, "UI_Settings", 2},
            {&LM::UI_Hint, "UI_Hint", 2},                       {&LM::UI_Levels, "UI_Levels", 2},
            {&LM::UI_PausedTexts, "UI_PausedTexts", 4}};
  }

  // Makes a label with empty text and size -1, a size no row of the table holds, so a label the
  // manager never touched can be told from one it wrote. The returned pointer goes into the
  // manager and must stay valid for the whole test.
  eng::TextMesh* Label(const std::string& name) {
    labels.emplace_back("", kUnset);
    byName[name] = &labels.back();
    return &labels.back();
  }
  // An unknown name makes at() throw, which fails the test instead of comparing against a label
  // that does not exist.
  const eng::TextMesh& L(const std::string& name) { return *byName.at(name); }

  // Font sizes in the order of the size table: moving, classic, yummy small; move; header;
  // paused header; paused texts.
  std::vector<float> Sizes() {
    // The order here must stay the same as in Row, because the two vectors are compared element by
    // element and exactly, without a tolerance.
    return {L("UI_MovingModeSmall0").fontSize, L("UI_MovingModeSmall1").fontSize,
            L("UI_ClassicModeSmall0").fontSize, L("UI_ClassicModeSmall1").fontSize,
            L("UI_YummyModeSmall0").fontSize,  L("UI_YummyModeSmall1").fontSize,
            L("UI_Move").fontSize,              L("UI_HeaderWonLost").fontSize,
            L("UI_GamePaused").fontSize,        L("UI_PausedTexts0").fontSize,
            L("UI_PausedTexts1").fontSize,      L("UI_PausedTexts2").fontSize};
  }
  // Spreads the seven sizes of a language over the twelve labels read by Sizes. German's Row(5.3,
  // 4.9, 6, 8, 4.6, 8, 5.7) becomes 5.3 twice, 4.9 twice, 6 twice, then 8, 4.6, 8, and 5.7 three
  // times.
  static std::vector<float> Row(float moving, float classic, float yummy, float move, float header, float paused,
                                float pausedTexts) {
    return {moving, moving, classic, classic, yummy, yummy, move, header, paused, pausedTexts, pausedTexts, pausedTexts};
  }
  // Reads the language really loaded in the facility, which can differ from the id last asked for
  // when a change is refused.
  std::string LanguageCode() const { return lcm.LangM->LoadedCulture().code; }

  // A deque keeps its elements in place when it grows at the end. With a vector, adding a label
  // could move the earlier ones and leave the manager and byName with dangling pointers.
  std::deque<eng::TextMesh> labels;
  std::map<std::string, eng::TextMesh*> byName;
  // Ids handed to saveOnlyLanguage, in call order. Tests that run several cases clear it before
  // each one, so a single expected entry also proves there was no second save.
  std::vector<int> storedIds;
  int soundStateReloads = 0;
  // Declared last so that it is destroyed first, while the labels it points to and the members its
  // callbacks write to still exist.
  LocalizationManager lcm;
};

// What one language id must lead to: its table code, the English name written to the log, the
// twelve label sizes and two sentences put together from loaded pieces.
struct IdCase {
  int id;
  const char* code;
  const char* englishName;
  std::vector<float> sizes;
  const char* levelCompleted;  // Level + " 5 " + _completed, as the won panel builds it
  const char* solvedIn;        // SolvedInMoves + " 9 " + _moves
};

// Follows each id from 1 to 6 through the whole change: table, log line, stored id, sizes and
// sentences. The id and code lookups are checked in both directions, so 6 gives pt-BR and pt-BR
// gives 6.
TEST_F(LocalizationManagerTest, LanguageIdsSelectTheirTablesSizesAndSentences) {
  const IdCase cases[] = {
      {1, "en", "English", Row(6, 6, 6, 8, 5, 9, 7), "Level 5 completed", "Solved in 9 moves"},
      {2, "de", "German", Row(5.3f, 4.9f, 6, 8, 4.6f, 8, 5.7f), "Level 5 geschafft", "Gelöst in 9 Zügen"},
      {3, "es", "Spanish", Row(4.4f, 6, 6, 4, 5, 8, 5), "Nivel 5 superado", "Resuelto en 9 jugadas"},
      {4, "fr", "French", Row(5, 6, 6, 8, 5, 7.8f, 5.4f), "Niveau 5 réussi", "Résolu en 9 coups"},
      {5, "it", "Italian", Row(4.4f, 5, 5, 8, 5, 9, 5.4f), "Livello 5 superato", "Risolto in 9 mosse"},
      {6, "pt-BR", "Portuguese (Brazil)", Row(4.4f, 6, 6, 4, 5, 9, 6.5f), "Fase 5 concluída",
       "Resolvido em 9 jogadas"},
  };
  // One manager goes through the languages in turn, so every size has to be written again each
  // time. Spanish sets the move label to 4, for instance, and French must bring it back to 8.
  for (const IdCase& c : cases) {
    SCOPED_TRACE(c.code);
    storedIds.clear();
    LogCapture log;
    lcm.ChangeLanguagetTo(c.id);
    EXPECT_EQ(LanguageCode(), c.code);
    EXPECT_EQ(LocalizationManager::CodeOfLanguageId(c.id), c.code);
    EXPECT_EQ(LocalizationManager::LanguageIdOfCode(c.code), c.id);
    EXPECT_EQ(storedIds, std::vector<int>{c.id});
    EXPECT_TRUE(log.Has(std::string("[*] Language set to ") + c.englishName));
    EXPECT_EQ(Sizes(), c.sizes);
    // The third small label and the fourth paused text lie past the sized part of their groups, so
    // they must still hold the -1 they were created with.
    EXPECT_EQ(L("UI_MovingModeSmall2").fontSize, kUnset);
    EXPECT_EQ(L("UI_PausedTexts3").fontSize, kUnset);
    // The number goes between two separately loaded texts, so word order and spacing are checked
    // as the player reads them: "Niveau", 5 and "réussi" give "Niveau 5 réussi".
    EXPECT_EQ(lcm.Level + " 5 " + lcm._completed, c.levelCompleted);
    EXPECT_EQ(lcm.SolvedInMoves + " 9 " + lcm._moves, c.solvedIn);
    EXPECT_FALSE(log.Has("has no text")) << "a table lacks one of the interface's keys";
    EXPECT_FALSE(log.Has("Labels missing"));
  }
}

// The won panel's moves line as it builds it, for the counts where languages differ: zero
// takes the singular in French and Brazilian Portuguese, one everywhere.
TEST_F(LocalizationManagerTest, TheMovesLineTakesEachLanguagesSingularAndPlural) {
  struct PluralCase {
    int id;
    const char* lines[5];  // 0, 1, 2, 5 and 21 moves
  };
  const PluralCase cases[] = {
      {1, {"Solved in 0 moves", "Solved in 1 move", "Solved in 2 moves", "Solved in 5 moves", "Solved in 21 moves"}},
      {2, {"Gelöst in 0 Zügen", "Gelöst in 1 Zug", "Gelöst in 2 Zügen", "Gelöst in 5 Zügen", "Gelöst in 21 Zügen"}},
      {3, {"Resuelto en 0 jugadas", "Resuelto en 1 jugada", "Resuelto en 2 jugadas", "Resuelto en 5 jugadas",
           "Resuelto en 21 jugadas"}},
      {4, {"Résolu en 0 coup", "Résolu en 1 coup", "Résolu en 2 coups", "Résolu en 5 coups", "Résolu en 21 coups"}},
      {5, {"Risolto in 0 mosse", "Risolto in 1 mossa", "Risolto in 2 mosse", "Risolto in 5 mosse",
           "Risolto in 21 mosse"}},
      {6, {"Resolvido em 0 jogada", "Resolvido em 1 jogada", "Resolvido em 2 jogadas", "Resolvido em 5 jogadas",
           "Resolvido em 21 jogadas"}},
  };
  // The order must match that of the five lines in each case, as both are read with the same
  // index. 21 is included because a rule that looked at the last digit would wrongly take the
  // singular there.
  const int counts[] = {0, 1, 2, 5, 21};
  for (const PluralCase& c : cases) {
    lcm.ChangeLanguagetTo(c.id);
    for (std::size_t i = 0; i < std::size(counts); ++i) {
      EXPECT_EQ(lcm.SolvedInMoves + " " + lcm.Number(counts[i]) + " " + lcm.MovesWord(counts[i]), c.lines[i])
          << LanguageCode() << " " << counts[i];
    }
  }
}

// Checks which key ends up on which label, including keys named differently from their field:
// UI_HeaderWonLost takes LevelComplete. Texts reach the whole group, so UI_YummyModeSmall2 is
// written although its size is left alone.
TEST_F(LocalizationManagerTest, ReloadWritesEachTextToItsLabels) {
  struct Placement {
    const char* label;
    const char* key;
    const char* suffix;
  };
  const Placement placements[] = {
      {"UI_YummyMode", "YummyMode", ""},          {"UI_YummyModeSmall0", "YummyMode", ""},
      {"UI_YummyModeSmall2", "YummyMode", ""},    {"UI_ClassicMode", "ClassicMode", ""},
      {"UI_ClassicModeSmall1", "ClassicMode", ""}, {"UI_MovingMode", "MovingMode", ""},
      {"UI_MovingModeSmall0", "MovingMode", ""},  {"UI_HomeBtn1", "HomeBtn", ""},
      {"UI_Next", "Next", ""},                    {"UI_MusicSoundOnOff0", "On", ""},
      {"UI_MusicSoundOnOff1", "On", ""},          {"UI_Back", "Back", ""},
      {"UI_Settings0", "Settings", ""},           {"UI_Info", "Info", ""},
      {"UI_Quit", "Quit", ""},                    {"UI_InfoText", "InfoText", ""},
      {"UI_Music", "Music", ":"},                 {"UI_Sounds", "Sounds", ":"},
      {"UI_Move", "Move", ""},                    {"UI_Target", "Target", ""},
      {"UI_Best", "Best", ""},                    {"UI_Level", "Level", ""},
      {"UI_Restart", "Restart", ""},              {"UI_Hint1", "Hint", ""},
      {"UI_Faster", "Faster", ""},                {"UI_Undo", "Undo", ""},
      {"UI_StartPlaying", "StartPlaying", ""},    {"UI_PathComplete", "PathComplete", ""},
      {"UI_HeaderWonLost", "LevelComplete", ""},  {"UI_SolvedInMoves", "SolvedInMoves", ""},
      {"UI_Levels0", "Levels", ""},               {"UI_Replay", "Replay", ""},
      {"UI_ReallyQuit", "ReallyQuit", ""},        {"UI_GamePaused", "GamePaused", ""},
      {"UI_Resume", "Resume", ""},
  };
  // German texts differ from their keys in many places, so a label that was given the bare key
  // instead of a translation shows up.
  lcm.ChangeLanguagetTo(2);
  for (const Placement& p : placements) {
    // The expected text comes from the same table, so this line proves the wiring of key, label
    // and suffix. The literal German strings further down prove that the table itself was read.
    EXPECT_EQ(L(p.label).text, StringExtensions::Localize(p.key) + p.suffix) << p.label;
  }
  EXPECT_EQ(L("UI_Music").text, "Musik:");
  EXPECT_EQ(L("UI_PausedTexts0").text, "") << "the pause texts are sized, never written";
  // The texts without a label of their own are still loaded for the panels.
  EXPECT_EQ(lcm.Off, "Aus");
  EXPECT_EQ(lcm.GameLost + "|" + lcm.TryAgain + "|" + lcm.OrUseHint,
            "Nicht geschafft!|Versuch es erneut|Oder nimm einen Tipp");
  EXPECT_EQ(lcm.CollectedStars + ": 3", "Karotten gefuttert: 3");
}

// The reload first writes On to both switches and then calls reloadSoundStates. In the reverse
// order the second switch would end up as "Oui" although its sound is off.
TEST_F(LocalizationManagerTest, SoundSwitchesAreCorrectedAfterTheTextsAreWritten) {
  // The menu puts Off on a switch that is off; that must not be overwritten by the reload.
  lcm.reloadSoundStates = [this] { byName.at("UI_MusicSoundOnOff1")->text = lcm.Off; };
  lcm.ChangeLanguagetTo(4);
  EXPECT_EQ(L("UI_MusicSoundOnOff0").text, "Oui");
  EXPECT_EQ(L("UI_MusicSoundOnOff1").text, "Non");
}

// A second change must replace the texts and not add to them; otherwise a suffix could pile up, as
// in "Musik::". Choosing the current language is no shortcut either: the id is stored and the
// sound states are reloaded both times.
TEST_F(LocalizationManagerTest, SameLanguageTwiceGivesTheSameInterfaceAndStoresEachTime) {
  lcm.ChangeLanguagetTo(2);
  std::vector<std::string> texts;
  for (const eng::TextMesh& l : labels) texts.push_back(l.text);
  const std::vector<float> sizes = Sizes();
  lcm.ChangeLanguagetTo(2);
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i].text, texts[i]);
  EXPECT_EQ(Sizes(), sizes);
  EXPECT_EQ(storedIds, (std::vector<int>{2, 2}));
  EXPECT_EQ(soundStateReloads, 2);
}

// 0 and 7 lie just outside the valid ids 1 to 6. They have no code, so German stays loaded and is
// the name logged, yet the id asked for is what gets saved; the stored id and the language on
// screen can therefore differ.
TEST_F(LocalizationManagerTest, IdOutsideTheTableKeepsLanguageAndSizesButIsStored) {
  lcm.ChangeLanguagetTo(2);
  const std::vector<float> germanSizes = Sizes();
  for (const int id : {0, 7, -1}) {
    SCOPED_TRACE(id);
    storedIds.clear();
    LogCapture log;
    lcm.ChangeLanguagetTo(id);
    EXPECT_EQ(LanguageCode(), "de");
    EXPECT_EQ(Sizes(), germanSizes);
    EXPECT_EQ(L("UI_Next").text, "Weiter");
    EXPECT_EQ(storedIds, std::vector<int>{id});
    EXPECT_TRUE(log.Has("[*] Language set to German"));
    EXPECT_EQ(LocalizationManager::CodeOfLanguageId(id), "");
  }
}

// A device's locales and what the first start must make of them: the language, the id to store,
// one font size and one text as samples, and the log lines if the choice went by language name.
struct FirstStartCase {
  const char* name;
  std::vector<eng::DeviceLocale> locales;
  const char* code;
  int storedId;
  float movingSmallSize;
  const char* next;
  const char* detected;     // nullptr: the "Detected" and "Language set to" lines stay out
  const char* languageSet;
};

// There are three ways to a language. A device culture with a table wins without a log line: de-AT
// gives German. Otherwise the name of the system language decides, so pt-PT gets the Brazilian
// table, while Dutch, which has a name but no table, gets English. An unknown name leaves the
// loaded language alone, here French, and its id 4 is stored all the same.
TEST_F(LocalizationManagerTest, FirstStartFollowsTheDeviceAndKeepsItsChoice) {
  const FirstStartCase cases[] = {
      {"supported culture", {{"de", "AT"}}, "de", 2, 5.3f, "Weiter", nullptr, nullptr},
      {"supported regional culture", {{"pt", "BR"}}, "pt-BR", 6, 4.4f, "Próxima", nullptr, nullptr},
      {"named Portuguese", {{"pt", "PT"}}, "pt-BR", 6, 4.4f, "Próxima", "Portuguese", "Portuguese (Brazil)"},
      {"named Dutch", {{"nl", "BE"}}, "en", 1, 6, "Next", "Dutch", "English"},
      {"no locale", {}, "fr", 4, 5, "Suivant", "Unknown", "French"},
      {"unnamed language", {{"tlh", ""}}, "fr", 4, 5, "Suivant", "Unknown", "French"},
  };
  for (const FirstStartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // French before the start, to tell "unchanged" from "default".
    ASSERT_TRUE(lcm.LangM->ChangeLanguage("fr"));
    lcm.LangM->SetPreferredLocales(c.locales);
    storedIds.clear();
    LogCapture log;
    lcm.FirstStart();
    EXPECT_EQ(LanguageCode(), c.code);
    EXPECT_EQ(L("UI_Next").text, c.next);
    EXPECT_EQ(L("UI_MovingModeSmall1").fontSize, c.movingSmallSize);
    EXPECT_EQ(storedIds, std::vector<int>{c.storedId});
    if (c.detected) {
      EXPECT_EQ(log.Count(std::string("Detected language of system: ") + c.detected), 1);
      EXPECT_EQ(log.Count(std::string("Language set to ") + c.languageSet), 1);
    } else {
      EXPECT_FALSE(log.Has("Detected language of system: "));
      EXPECT_FALSE(log.Has("Language set to "));
    }
  }
}

// Names are matched exactly, capitals included, so "german" finds nothing. An empty code means
// that the game has no language for that name.
TEST(LocalizationManagerNames, SystemLanguageNamesMapToTheGamesLanguages) {
  const std::pair<const char*, const char*> names[] = {
      {"German", "de"},  {"English", "en"}, {"Portuguese (Brazil)", "pt-BR"}, {"Portuguese", "pt-BR"},
      {"French", "fr"},  {"Spanish", "es"}, {"Italian", "it"},
      {"Dutch", ""},     {"german", ""},    {"", ""},
  };
  for (const auto& [name, code] : names) {
    EXPECT_EQ(LocalizationManager::CodeOfSystemLanguage(name), code) << name;
  }
}

// The index lists French but its table is not in the folder, so the change to id 4 fails halfway:
// German stays loaded and on the labels, while 4 is stored nevertheless.
TEST_F(LocalizationManagerTest, UnreadableTableKeepsTheTextsOnScreen) {
  TempFolder folder;
  for (const char* file : {"languages.txt", "en.txt", "de.txt"}) {
    std::filesystem::copy_file(std::filesystem::path(ShippedTables()) / file, folder.path / file);
  }
  lcm.LangM->Open(folder.str());
  // Leaves the default language first, so that keeping the current language can be told from
  // falling back to English.
  lcm.ChangeLanguagetTo(2);
  LogCapture log;
  lcm.ChangeLanguagetTo(4);
  EXPECT_TRUE(log.Has("fr.txt; keeping de"));
  EXPECT_EQ(LanguageCode(), "de");
  EXPECT_EQ(L("UI_Next").text, "Weiter");
  EXPECT_EQ(storedIds.back(), 4);
}

// A manager with one label, a null in a group and neither callback assigned must still change the
// language. Missing labels are named in the log, group entries with their index, and texts such as
// Resume are loaded even when no label takes them.
TEST(LocalizationManagerScene, MissingLabelsAreNamedAndSkipped) {
  eng::Localization::Shared().Open(ShippedTables());
  eng::TextMesh hint;
  LocalizationManager lcm;
  lcm.UI_Hint = {&hint, nullptr};
  lcm.Init();
  LogCapture log;
  lcm.ChangeLanguagetTo(3);
  EXPECT_EQ(hint.text, "Pista");
  EXPECT_EQ(lcm.Resume, "Continuar");
  EXPECT_TRUE(log.Has("UI_Next"));
  EXPECT_TRUE(log.Has("UI_Hint[1]"));
  EXPECT_TRUE(log.Has("Labels missing for font sizes: UI_MovingModeSmall[0]"));
}

// Init has to open the tables under the assets path by itself, so the shared facility is closed
// first; were it still open from an earlier test, IsOpen would prove nothing about Init.
TEST(LocalizationManagerScene, InitOpensThePackagedTables) {
  {
    LogCapture quiet;
    eng::Localization::Shared().Open(TempFolder().str());  // closed: no index there
  }
  ASSERT_FALSE(eng::Localization::Shared().IsOpen());
  const std::string previous = eng::files::AssetsPath();
  eng::files::SetAssetsPath(std::string(LILYPATH_SOURCE_DIR) + "/assets");
  LocalizationManager lcm;
  lcm.Init();
  // The assets path is shared by the whole process. It is put back before the assertions, since a
  // failing ASSERT leaves the test at once and would carry the changed path into later tests.
  eng::files::SetAssetsPath(previous);
  ASSERT_EQ(lcm.LangM, &eng::Localization::Shared());
  EXPECT_TRUE(lcm.LangM->IsOpen());
  EXPECT_EQ(StringExtensions::Localize("Next"), "Next");
}

}  // namespace
