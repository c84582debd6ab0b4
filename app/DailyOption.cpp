// The --daily and --today options: parsing, and opening the day's puzzle after start-up.
#include "app/DailyOption.h"

#include "app/AfterStartUp.h"
#include "data/Modes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/GameFlowManager.h"
#include "scene/MainScene.h"

namespace {

// Turns the text of the two date options into values, then hands a chosen day and mode to the game
// flow. Parsing happens first and reports failure through an error string, leaving the output as
// it was; opening is only queued, and runs once start-up has ended.
constexpr const char* kDateForm = "a date YYYY-MM-DD (a real day, years 1970 to 9999)";

}  // namespace

bool ParseDailyChoice(const std::string& text, DailyChoice& out, std::string& error) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    error = "--daily expects YYYY-MM-DD:MODE with MODE " + ModeNameList() + ", not '" + text + "'";
    return false;
  }
  // "2027-03-14:moving" splits into "2027-03-14" and "moving"; a second colon would stay in the
  // mode and match no name.
  const std::string date = text.substr(0, colon), mode = text.substr(colon + 1);
  const std::optional<levelgen::Date> day = levelgen::ParseDate(date);
  if (!day) {
    error = "--daily expects " + std::string(kDateForm) + " before ':', not '" + date + "'";
    return false;
  }
  for (const Mode& m : modes::kAll) {
    if (mode != m.name) continue;
    out = {*day, m.type};
    return true;
  }
  error = "--daily expects the mode " + ModeNameList() + " after '" + date + ":', not '" + mode + "'";
  return false;
}

bool ParseToday(const std::string& text, levelgen::Date& out, std::string& error) {
  const std::optional<levelgen::Date> day = levelgen::ParseDate(text);
  if (!day) {
    error = "--today expects " + std::string(kDateForm) + ", not '" + text + "'";
    return false;
  }
  out = *day;
  return true;
}

void OpenDailyAfterStartUp(eng::Engine& engine, MainScene& scene, const DailyChoice& choice) {
  GameFlowManager* GFM = scene.flow.GFM;
  // The choice is captured by value because the callback runs in a later frame, after this
  // function has returned.
  RunAfterStartUp(engine, scene, [GFM, choice] {
    eng::Log("Opening the daily " + levelgen::DateText(choice.date) + ":" +
             modes::kAll[static_cast<std::size_t>(choice.mode)].name + " as asked on the command line");
    GFM->OpenDaily(choice.mode, choice.date);
  });
}
