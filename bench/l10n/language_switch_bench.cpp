// What a tap on a language button costs: reading and parsing one table, and the whole switch
// with all 37 texts written into a fully wired set of labels.
#include <benchmark/benchmark.h>
#include <deque>

#include "engine/Localization.h"
#include "ui/LocalizationManager.h"

namespace {

// Times a language change at two depths: loading a table alone, then a LocalizationManager
// rewriting its labels. The second benchmark opens the shared Localization on the same tables and
// wires the label fields before Init, so the timed loop holds nothing but the switch. Both loops
// alternate between two languages, so no iteration asks for the one just loaded.
const std::string kTables = std::string(LILYPATH_SOURCE_DIR) + "/assets/lang";

void BM_ChangeLanguageTable(benchmark::State& state) {
  eng::Localization loc;
  loc.Open(kTables);
  const char* codes[] = {"de", "fr"};
  int i = 0;
  // The low bit of i picks the entry: 0, 1, 0, 1, so de, fr, de, fr.
  for (auto _ : state) benchmark::DoNotOptimize(loc.ChangeLanguage(codes[i++ & 1]));
}
BENCHMARK(BM_ChangeLanguageTable);

void BM_ChangeLanguagetTo(benchmark::State& state) {
  eng::Localization::Shared().Open(kTables);
  // The wiring below takes 52 labels, 25 single ones and 9 groups of 3. label() doesn't check the
  // end, so keep this count above what is wired.
  std::deque<eng::TextMesh> labels(64);
  std::size_t next = 0;
  auto label = [&] { return &labels[next++]; };
  LocalizationManager lcm;
  for (eng::TextMesh** single :
       {&lcm.UI_YummyMode, &lcm.UI_ClassicMode, &lcm.UI_MovingMode, &lcm.UI_Next, &lcm.UI_Back, &lcm.UI_Info,
        &lcm.UI_Quit, &lcm.UI_InfoText, &lcm.UI_Music, &lcm.UI_Sounds, &lcm.UI_Move, &lcm.UI_Target, &lcm.UI_Best,
        &lcm.UI_Level, &lcm.UI_Restart, &lcm.UI_Faster, &lcm.UI_Undo, &lcm.UI_StartPlaying, &lcm.UI_PathComplete,
        &lcm.UI_HeaderWonLost, &lcm.UI_SolvedInMoves, &lcm.UI_Replay, &lcm.UI_ReallyQuit, &lcm.UI_GamePaused,
        &lcm.UI_Resume}) {
    *single = label();
  }
  for (std::vector<eng::TextMesh*>* group :
       {&lcm.UI_YummyModeSmall, &lcm.UI_ClassicModeSmall, &lcm.UI_MovingModeSmall, &lcm.UI_HomeBtn,
        &lcm.UI_MusicSoundOnOff, &lcm.UI_Settings, &lcm.UI_Hint, &lcm.UI_Levels, &lcm.UI_PausedTexts}) {
    *group = {label(), label(), label()};
  }
  lcm.Init();
  int i = 0;
  for (auto _ : state) lcm.ChangeLanguagetTo(2 + (i++ & 1));
}
BENCHMARK(BM_ChangeLanguagetTo);

}  // namespace

BENCHMARK_MAIN();
