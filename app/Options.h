// The game's command line: what a run is asked to do (window or headless, size, frames,
// scripted input, screenshots, log file, random seed, a level to open).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/DailyOption.h"
#include "app/LevelOption.h"

struct Screenshot {
  int frame = 0;
  std::string file;
};

struct Options {
  int width = 540, height = 960;
  // Pixel rows at the top and bottom edges where no control goes (notch, gesture bar).
  int safeTop = 0, safeBottom = 0;
  bool headless = false;
  // Stop after this many frames (0: no limit in a window; headless: see EffectiveFrames).
  int frames = 0;
  std::string scriptFile;
  std::vector<Screenshot> screenshots;
  std::string logFile;
  // Headless runs: the sounds started and stopped, by frame, and those still playing at the
  // end, written to this file.
  std::string soundsFile;
  std::optional<std::uint32_t> seed;
  // The small demo scene instead of the game (a check of the backends).
  bool demo = false;
  // A level to open straight after start-up.
  std::optional<LevelChoice> level;
  // The day's puzzle to open straight after start-up, and the date taken as today.
  std::optional<DailyChoice> daily;
  std::optional<levelgen::Date> today;
  // Print the real time from the start of the process to the first drawn frame of the main
  // menu (and of the --level level), then end the run.
  bool startupTimes = false;
  bool help = false, version = false;

  // Headless runs end on their own: after --frames, or else once the last scripted event and
  // the last screenshot are done (at least one frame).
  int EffectiveFrames(int lastScriptFrame) const;
};

// Reads argv; false with a message (naming the option) on a mistake.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);
// The --help text.
std::string UsageText();
