// The --level option: parsing, and opening the level once the game has started.
#include "app/LevelOption.h"

#include <cstdlib>

#include "app/AfterStartUp.h"
#include "data/LevelManager.h"
#include "data/Modes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "scene/MainScene.h"
#include "ui/LevelSelectionButton.h"

// Reads a mode and level number from text, and later opens that level through a selection button
// made for the purpose. Parsing checks only the form and the lower bound; whether the level exists
// is checked in the deferred callback, which either ends the run or loads the level. Text without
// a colon is taken whole as the mode, so a bare "classic" is told that its number is missing.
bool ParseLevelChoice(const std::string& text, LevelChoice& out, std::string& error) {
  const std::size_t colon = text.find(':');
  const std::string mode = text.substr(0, colon);
  const std::string number = colon == std::string::npos ? "" : text.substr(colon + 1);
  for (const Mode& m : modes::kAll) {
    if (mode != m.name) continue;
    // Four digits at most keep atoi well within int. "007" is read as 7, while "0", like anything
    // that is not all digits, ends as n = 0 and is refused below.
    const bool digits = !number.empty() && number.size() <= 4 && number.find_first_not_of("0123456789") == std::string::npos;
    const int n = digits ? std::atoi(number.c_str()) : 0;
    if (n < 1) {
      error = "--level expects a level number from 1 after '" + mode + ":', not '" + number + "'";
      return false;
    }
    out = {m.type, n};
    return true;
  }
  error = "--level expects " + ModeNameList(":N") + ", not '" + text + "'";
  return false;
}

std::string LevelChoiceText(const LevelChoice& choice) {
  // Uses the mode as an index into the table, so each mode's type must equal its position there.
  return std::string(modes::kAll[static_cast<std::size_t>(choice.mode)].name) + ":" + std::to_string(choice.number);
}

void OpenLevelAfterStartUp(eng::Engine& engine, MainScene& scene, const LevelChoice& choice) {
  // Made now, with the scene: the selection button the level is opened through.
  LevelSelectionButton& button = engine.scene.Create<LevelSelectionButton>(scene.root, "CommandLineLevel");
  button.mode = choice.mode;
  button.id = choice.number;
  GameFlowManager* GFM = scene.flow.GFM;
  // The button is captured by reference and used in a later frame, so it has to live until then;
  // the choice is copied.
  RunAfterStartUp(engine, scene, [&engine, &button, GFM, choice] {
    const std::size_t count = LevelManager::LevelCount(choice.mode);
    // The cast keeps its value because the parser admits no number below 1. With 50 levels, 50
    // passes and 51 ends the run.
    if (static_cast<std::size_t>(choice.number) > count) {
      engine.Quit(2, "--level " + LevelChoiceText(choice) + ": the levels file has " + std::to_string(count) + " " +
                         modes::kAll[static_cast<std::size_t>(choice.mode)].name + " levels");
      return;
    }
    eng::Log("Opening level " + LevelChoiceText(choice) + " as asked on the command line");
    GFM->LoadLevel(button);
  });
}
