// The --level option: a level of the shipped levels file named as "classic:N", "yummy:N" or
// "moving:N", opened straight after start-up (for screenshots, scripted runs, level design).
#pragma once

#include <string>

namespace eng {
class Engine;
}
struct MainScene;

// A mode (LevelType) and a level number from 1.
struct LevelChoice {
  int mode = 0;
  int number = 1;
};

// Reads "classic:N", "yummy:N" or "moving:N"; false with a message naming what is wrong.
bool ParseLevelChoice(const std::string& text, LevelChoice& out, std::string& error);
// The option's text for a choice ("yummy:3").
std::string LevelChoiceText(const LevelChoice& choice);

// Opens the chosen level as its selection button does, once the start-up has ended and the
// splash has gone. A number the levels file does not have ends the run with a message and
// status 2, before anything is played or written.
void OpenLevelAfterStartUp(eng::Engine& engine, MainScene& scene, const LevelChoice& choice);
