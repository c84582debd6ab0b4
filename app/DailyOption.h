// The --daily and --today options: the day's puzzle of a date and mode ("2027-03-14:moving"),
// opened straight after start-up, and the date the main menu's daily entries take as today
// (so that a scripted run does not depend on the clock).
#pragma once

#include <string>

#include "gen/Daily.h"

namespace eng {
class Engine;
}
struct MainScene;

// A date and a mode (LevelType).
struct DailyChoice {
  levelgen::Date date;
  int mode = 0;
};

// Reads "YYYY-MM-DD:MODE" with MODE classic, yummy or moving; false with a message naming what
// is wrong.
bool ParseDailyChoice(const std::string& text, DailyChoice& out, std::string& error);
// Reads the value of --today; false with a message.
bool ParseToday(const std::string& text, levelgen::Date& out, std::string& error);

// Opens the day's puzzle once the start-up has ended and the splash has gone, as the menu's
// daily entry does (behind the preparing screen).
void OpenDailyAfterStartUp(eng::Engine& engine, MainScene& scene, const DailyChoice& choice);
