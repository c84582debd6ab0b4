// Language choice and the tables that say which text goes into which label and how big the long
// translations are drawn.
#include "ui/LocalizationManager.h"

#include <iterator>
#include <string>

#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/PluralRules.h"
#include "engine/Log.h"

namespace {

using LM = LocalizationManager;

struct LanguageId {
  int id;
  std::string_view code;
};

// The ids stored as the language preference and passed by the language buttons.
constexpr LanguageId kLanguageIds[] = {{1, "en"}, {2, "de"}, {3, "es"}, {4, "fr"}, {5, "it"}, {6, "pt-BR"}};

struct SystemLanguage {
  std::string_view englishName;
  std::string_view code;
};

// Device languages by English name, for devices whose culture the facility cannot match;
// Portuguese from anywhere gets the Brazilian texts.
constexpr SystemLanguage kSystemLanguages[] = {
    {"German", "de"},  {"English", "en"}, {"Portuguese (Brazil)", "pt-BR"}, {"Portuguese", "pt-BR"},
    {"French", "fr"},  {"Spanish", "es"}, {"Italian", "it"},
};

struct KeyedText {
  std::string LM::*key;
  std::string LM::*text;
};

// Every text with its key, in the order they are read.
constexpr KeyedText kTexts[] = {
    {&LM::YummyModeKey, &LM::YummyMode},         {&LM::ClassicModeKey, &LM::ClassicMode},
    {&LM::MovingModeKey, &LM::MovingMode},       {&LM::HomeBtnKey, &LM::HomeBtn},
    {&LM::NextKey, &LM::Next},                   {&LM::OnKey, &LM::On},
    {&LM::OffKey, &LM::Off},                     {&LM::BackKey, &LM::Back},
    {&LM::SettingsKey, &LM::Settings},           {&LM::InfoKey, &LM::Info},
    {&LM::QuitKey, &LM::Quit},                   {&LM::InfoTextKey, &LM::InfoText},
    {&LM::MusicKey, &LM::Music},                 {&LM::SoundsKey, &LM::Sounds},
    {&LM::MoveKey, &LM::Move},                   {&LM::TargetKey, &LM::Target},
    {&LM::BestKey, &LM::Best},                   {&LM::LevelKey, &LM::Level},
    {&LM::RestartKey, &LM::Restart},             {&LM::HintKey, &LM::Hint},
    {&LM::FasterKey, &LM::Faster},               {&LM::UndoKey, &LM::Undo},
    {&LM::StartPlayingKey, &LM::StartPlaying},   {&LM::PathCompleteKey, &LM::PathComplete},
    {&LM::LevelCompleteKey, &LM::LevelComplete}, {&LM::SolvedInMovesKey, &LM::SolvedInMoves},
    {&LM::LevelsKey, &LM::Levels},               {&LM::ReplayKey, &LM::Replay},
    {&LM::CollectedStarsKey, &LM::CollectedStars}, {&LM::_completedKey, &LM::_completed},
    {&LM::_movesKey, &LM::_moves},               {&LM::GameLostKey, &LM::GameLost},
    {&LM::TryAgainKey, &LM::TryAgain},           {&LM::OrUseHintKey, &LM::OrUseHint},
    {&LM::ReallyQuitKey, &LM::ReallyQuit},       {&LM::GamePausedKey, &LM::GamePaused},
    {&LM::ResumeKey, &LM::Resume},
};

struct SingleLabel {
  std::string LM::*text;
  eng::TextMesh* LM::*label;
  std::string_view suffix;
  std::string_view name;
};

// Texts shown in one label. Off, CollectedStars, _completed, _moves, GameLost, TryAgain and
// OrUseHint have none: the menus and panels place them when they need them.
constexpr SingleLabel kSingleLabels[] = {
    {&LM::YummyMode, &LM::UI_YummyMode, "", "UI_YummyMode"},
    {&LM::ClassicMode, &LM::UI_ClassicMode, "", "UI_ClassicMode"},
    {&LM::MovingMode, &LM::UI_MovingMode, "", "UI_MovingMode"},
    {&LM::Next, &LM::UI_Next, "", "UI_Next"},
    {&LM::Back, &LM::UI_Back, "", "UI_Back"},
    {&LM::Info, &LM::UI_Info, "", "UI_Info"},
    {&LM::Quit, &LM::UI_Quit, "", "UI_Quit"},
    {&LM::InfoText, &LM::UI_InfoText, "", "UI_InfoText"},
    {&LM::Music, &LM::UI_Music, ":", "UI_Music"},
    {&LM::Sounds, &LM::UI_Sounds, ":", "UI_Sounds"},
    {&LM::Move, &LM::UI_Move, "", "UI_Move"},
    {&LM::Target, &LM::UI_Target, "", "UI_Target"},
    {&LM::Best, &LM::UI_Best, "", "UI_Best"},
    {&LM::Level, &LM::UI_Level, "", "UI_Level"},
    {&LM::Restart, &LM::UI_Restart, "", "UI_Restart"},
    {&LM::Faster, &LM::UI_Faster, "", "UI_Faster"},
    {&LM::Undo, &LM::UI_Undo, "", "UI_Undo"},
    {&LM::StartPlaying, &LM::UI_StartPlaying, "", "UI_StartPlaying"},
    {&LM::PathComplete, &LM::UI_PathComplete, "", "UI_PathComplete"},
    {&LM::LevelComplete, &LM::UI_HeaderWonLost, "", "UI_HeaderWonLost"},
    {&LM::SolvedInMoves, &LM::UI_SolvedInMoves, "", "UI_SolvedInMoves"},
    {&LM::Replay, &LM::UI_Replay, "", "UI_Replay"},
    {&LM::ReallyQuit, &LM::UI_ReallyQuit, "", "UI_ReallyQuit"},
    {&LM::GamePaused, &LM::UI_GamePaused, "", "UI_GamePaused"},
    {&LM::Resume, &LM::UI_Resume, "", "UI_Resume"},
};

struct LabelGroup {
  std::string LM::*text;
  std::vector<eng::TextMesh*> LM::*labels;
  std::string_view name;
};

// Texts shown in every label of a group. The sound switches all get On here; the menu's
// ReloadSoundStates then corrects the ones that are off.
constexpr LabelGroup kLabelGroups[] = {
    {&LM::YummyMode, &LM::UI_YummyModeSmall, "UI_YummyModeSmall"},
    {&LM::ClassicMode, &LM::UI_ClassicModeSmall, "UI_ClassicModeSmall"},
    {&LM::MovingMode, &LM::UI_MovingModeSmall, "UI_MovingModeSmall"},
    {&LM::HomeBtn, &LM::UI_HomeBtn, "UI_HomeBtn"},
    {&LM::On, &LM::UI_MusicSoundOnOff, "UI_MusicSoundOnOff"},
    {&LM::Settings, &LM::UI_Settings, "UI_Settings"},
    {&LM::Hint, &LM::UI_Hint, "UI_Hint"},
    {&LM::Levels, &LM::UI_Levels, "UI_Levels"},
};

// The labels whose font size follows the language: a group's first `count` entries, or one
// single label.
struct SizedLabels {
  std::vector<eng::TextMesh*> LM::*group;
  eng::TextMesh* LM::*single;
  std::size_t count;
  std::string_view name;
};

constexpr SizedLabels kSizedLabels[] = {
    {&LM::UI_MovingModeSmall, nullptr, 2, "UI_MovingModeSmall"},
    {&LM::UI_ClassicModeSmall, nullptr, 2, "UI_ClassicModeSmall"},
    {&LM::UI_YummyModeSmall, nullptr, 2, "UI_YummyModeSmall"},
    {nullptr, &LM::UI_Move, 1, "UI_Move"},
    {nullptr, &LM::UI_HeaderWonLost, 1, "UI_HeaderWonLost"},
    {nullptr, &LM::UI_GamePaused, 1, "UI_GamePaused"},
    {&LM::UI_PausedTexts, nullptr, 3, "UI_PausedTexts"},
};

// Font sizes by language id (rows 1-6) for the columns of kSizedLabels: German, Spanish, French,
// Italian and Portuguese need smaller type where their words are long.
constexpr float kFontSizes[][std::size(kSizedLabels)] = {
    /* en */ {6, 6, 6, 8, 5, 9, 7},
    /* de */ {5.3f, 4.9f, 6, 8, 4.6f, 8, 5.7f},
    /* es */ {4.4f, 6, 6, 4, 5, 8, 5},
    /* fr */ {5, 6, 6, 8, 5, 7.8f, 5.4f},
    /* it */ {4.4f, 5, 5, 8, 5, 9, 5.4f},
    /* pt-BR */ {4.4f, 6, 6, 4, 5, 9, 6.5f},
};
static_assert(std::size(kFontSizes) == std::size(kLanguageIds), "one row of font sizes per language id");

// Collects the labels the scene did not provide, so one log line can name them all.
class MissingLabels {
 public:
  eng::TextMesh* Check(eng::TextMesh* label, std::string_view name, std::size_t index, bool inGroup) {
    if (label) return label;
    if (!names_.empty()) names_ += ", ";
    names_ += std::string(name);
    if (inGroup) names_ += "[" + std::to_string(index) + "]";
    return nullptr;
  }
  void Report(std::string_view what) const {
    if (!names_.empty()) eng::Log("Labels missing for " + std::string(what) + ": " + names_);
  }

 private:
  std::string names_;
};

}  // namespace

void LocalizationManager::Init() {
  LangM = &eng::Localization::Shared();
  if (!LangM->IsOpen()) LangM->Open(eng::files::AssetsPath() + "/lang");
}

void LocalizationManager::FirstStart() {
  if (!LangM) Init();
  SetLanguageOnStart();
  ReloadAllStrings();
  // The language taken from the device is kept for the next starts and drawn at its own sizes;
  // otherwise a German phone would see German once and English ever after, and the long German
  // words at the English sizes.
  const int id = LanguageIdOfCode(LangM->LoadedCulture().code);
  ChangeSizesOfTextFields(id);
  if (id != 0 && saveOnlyLanguage) saveOnlyLanguage(id);
}

void LocalizationManager::SetLanguageOnStart() {
  if (!LangM) Init();
  if (const std::optional<eng::Culture> culture = LangM->DeviceCultureIfSupported()) {
    if (LangM->IsCultureSupported(*culture)) LangM->ChangeLanguage(*culture);
    return;
  }
  const std::string name = LangM->SystemLanguageName();
  eng::Log("Detected language of system: " + name);
  if (name != "Unknown") {
    const std::string_view code = CodeOfSystemLanguage(name);
    LangM->ChangeLanguage(code.empty() ? std::string_view(LangM->DefaultLanguageCode()) : code);
  }
  eng::Log("Language set to " + LangM->LoadedCultureEnglishName());
}

void LocalizationManager::ChangeLanguagetTo(int langID) {
  if (!LangM) Init();
  if (const std::string_view code = CodeOfLanguageId(langID); !code.empty()) LangM->ChangeLanguage(code);
  if (saveOnlyLanguage) saveOnlyLanguage(langID);
  eng::Log("[*] Language set to " + LangM->LoadedCultureEnglishName());
  ReloadAllStrings();
  ChangeSizesOfTextFields(langID);
  if (reloadSoundStates) reloadSoundStates();
  if (reloadComposedTexts) reloadComposedTexts();
}

void LocalizationManager::ReloadAllStrings() {
  if (!LangM) Init();
  for (const KeyedText& t : kTexts) this->*t.text = LangM->Text(this->*t.key);
  eng::Log("....");

  MissingLabels missing;
  for (const SingleLabel& s : kSingleLabels) {
    if (eng::TextMesh* label = missing.Check(this->*s.label, s.name, 0, false)) {
      label->text = this->*s.text + std::string(s.suffix);
    }
  }
  for (const LabelGroup& g : kLabelGroups) {
    const std::vector<eng::TextMesh*>& labels = this->*g.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (eng::TextMesh* label = missing.Check(labels[i], g.name, i, true)) label->text = this->*g.text;
    }
  }
  missing.Report("texts");
  eng::Log("Text fields reloaded.");
}

void LocalizationManager::ChangeSizesOfTextFields(int langID) {
  if (langID < 1 || langID > static_cast<int>(std::size(kFontSizes))) return;
  const float* sizes = kFontSizes[langID - 1];
  MissingLabels missing;
  for (std::size_t column = 0; column < std::size(kSizedLabels); ++column) {
    const SizedLabels& s = kSizedLabels[column];
    for (std::size_t i = 0; i < s.count; ++i) {
      eng::TextMesh* label = nullptr;
      if (s.single) {
        label = this->*s.single;
      } else if (i < (this->*s.group).size()) {
        label = (this->*s.group)[i];
      }
      if (eng::TextMesh* found = missing.Check(label, s.name, i, s.group != nullptr)) found->fontSize = sizes[column];
    }
  }
  missing.Report("font sizes");
}

std::string_view LocalizationManager::CodeOfLanguageId(int langID) {
  for (const LanguageId& l : kLanguageIds) {
    if (l.id == langID) return l.code;
  }
  return {};
}

int LocalizationManager::LanguageIdOfCode(std::string_view code) {
  for (const LanguageId& l : kLanguageIds) {
    if (l.code == code) return l.id;
  }
  return 0;
}

std::string_view LocalizationManager::CodeOfSystemLanguage(std::string_view englishName) {
  for (const SystemLanguage& s : kSystemLanguages) {
    if (s.englishName == englishName) return s.code;
  }
  return {};
}

namespace StringExtensions {

std::string Localize(std::string_view key) { return eng::Localization::Shared().Text(key); }

}  // namespace StringExtensions

std::string LocalizationManager::Number(long long n) const {
  return (LangM ? *LangM : eng::Localization::Shared()).Number(n);
}

std::string LocalizationManager::MovesWord(long long n) const {
  eng::Localization& tables = LangM ? *LangM : eng::Localization::Shared();
  if (eng::PluralFormOf(tables.LoadedCulture().code, n) != eng::PluralForm::One) return _moves;
  return tables.Counted(_movesKey, n);
}
