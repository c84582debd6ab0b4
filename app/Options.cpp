// Command-line parsing: every option is checked as it is read, and a mistake names the option
// and what it expects.
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

// Turns the command line into an Options value. Small helpers read numbers, sizes, margins and
// screenshot requests, and the main loop matches each argument to an option, taking a value where
// one is needed. Rules that involve two options are checked after the loop, so their order on the
// command line does not matter. The first mistake stops parsing with a message, and the caller's
// Options is written only on full success.
bool ParseCount(const std::string& text, long long lo, long long hi, long long& out) {
  // Only digits pass, so signs, spaces and fractions are refused, and 12 digits cannot overflow a
  // long long.
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an older error would
  // otherwise look like a failure here.
  errno = 0;
  out = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0 && out >= lo && out <= hi;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  long long a = 0, b = 0;
  // "540x960" splits at index 3 into 540 and 960. A second 'x' lands in the height and fails its
  // digit check.
  if (x == std::string::npos || !ParseCount(text.substr(0, x), 16, 8192, a) ||
      !ParseCount(text.substr(x + 1), 16, 8192, b)) {
    return false;
  }
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

bool ParseSafeArea(const std::string& text, int& top, int& bottom) {
  const std::size_t comma = text.find(',');
  long long a = 0, b = 0;
  if (comma == std::string::npos || !ParseCount(text.substr(0, comma), 0, 4096, a) ||
      !ParseCount(text.substr(comma + 1), 0, 4096, b)) {
    return false;
  }
  // Written only after both numbers have passed, so a bad bottom value does not leave a new top
  // behind.
  top = static_cast<int>(a);
  bottom = static_cast<int>(b);
  return true;
}

bool ParseShot(const std::string& text, Screenshot& shot) {
  const std::size_t colon = text.find(':');
  long long frame = 0;
  // The first colon ends the frame number, so the file name may hold more: "10:C:/a.png" gives
  // frame 10 and "C:/a.png".
  if (colon == std::string::npos || !ParseCount(text.substr(0, colon), 1, 100000000, frame)) return false;
  shot.frame = static_cast<int>(frame);
  shot.file = text.substr(colon + 1);
  // More than 4 characters means that ".png" alone is refused; the ending must be in lower case.
  return shot.file.size() > 4 && shot.file.compare(shot.file.size() - 4, 4, ".png") == 0;
}

}  // namespace

// An explicit frame count wins, even over later screenshots. Otherwise the run lasts to the last
// scripted event or screenshot, and for at least one frame: events up to frame 120 and a
// screenshot at 200 give 200.
int Options::EffectiveFrames(int lastScriptFrame) const {
  if (frames > 0) return frames;
  int last = std::max(1, lastScriptFrame);
  for (const Screenshot& s : screenshots) last = std::max(last, s.frame);
  return last;
}

// Nothing ties this text to the parser below, so a new option needs both a branch there and its
// lines here.
std::string UsageText() {
  return "Usage: lilypath [options]\n"
         "  --window WxH           window (or headless screen) size in pixels; default 540x960\n"
         "  --safe-area TOP,BOTTOM pixel rows at the top and bottom kept clear of controls\n"
         "                         (a notch, a gesture bar); default 0,0\n"
         "  --headless             no window and no sound device; every frame lasts 1/60 s\n"
         "  --frames N             stop after N frames\n"
         "  --script FILE          scripted input, one event a line:\n"
         "                           FRAME down|move|up X Y [FINGER]   (screen pixels from top-left;\n"
         "                             finger 0 to 9, 0 when left out)\n"
         "                           FRAME key back\n"
         "                           FRAME focus lost|gained\n"
         "                           # comment\n"
         "  --screenshot FRAME:FILE.png   save the screen after that frame is drawn (repeatable)\n"
         "  --log FILE             write the log to FILE (headless runs also print it)\n"
         "  --sounds FILE          headless: write the sounds started and stopped by frame, and\n"
         "                         those still playing at the end, to FILE\n"
         "  --seed N               seed of the game's random numbers\n"
         "  --level MODE:N         open level N (from 1) of classic, yummy or moving after start-up\n"
         "  --daily YYYY-MM-DD:MODE   open that day's puzzle of classic, yummy or moving after start-up\n"
         "  --today YYYY-MM-DD     the date the main menu's daily entries take as today\n"
         "  --demo                 a small demo scene instead of the game\n"
         "  --startup-times        print the real time to the first menu frame (and --level frame), then end\n"
         "  --help, --version\n"
         "Environment: LILYPATH_DATA_DIR replaces the folder where progress is kept,\n"
         "LILYPATH_ASSETS_DIR the packaged assets folder.\n";
}

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  // Filled in place of out, so that a failure halfway leaves the caller's options untouched.
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options with a value take it from the next argument or after '='.
    std::string name = arg, value;
    bool hasValue = false;
    // rfind with position 0 tests only the start of the argument. The split is at the first '=',
    // so "--log=a=b.txt" gives the value "a=b.txt".
    if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    // Captures i by reference: taking the next argument as the value also moves the loop past it,
    // so it is not read again as an option. That argument is taken as it stands, even if it starts
    // with "--".
    auto takeValue = [&](const char* what) {
      if (hasValue) return true;
      if (i + 1 >= argc) {
        error = name + " needs " + what;
        return false;
      }
      value = argv[++i];
      return true;
    };
    long long n = 0;
    if (name == "--help" || name == "-h") {
      // Parsing goes on after this, so a mistake later on the line is still reported as an error.
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--demo") {
      o.demo = true;
    } else if (name == "--startup-times") {
      o.startupTimes = true;
    } else if (name == "--window") {
      if (!takeValue("a size WxH")) return false;
      if (!ParseSize(value, o.width, o.height)) {
        error = "--window expects WxH with both sides from 16 to 8192 pixels, not '" + value + "'";
        return false;
      }
    } else if (name == "--safe-area") {
      if (!takeValue("TOP,BOTTOM")) return false;
      if (!ParseSafeArea(value, o.safeTop, o.safeBottom)) {
        error = "--safe-area expects TOP,BOTTOM with both from 0 to 4096 pixels, not '" + value + "'";
        return false;
      }
    } else if (name == "--frames") {
      if (!takeValue("a number of frames")) return false;
      if (!ParseCount(value, 1, 100000000, n)) {
        error = "--frames expects a whole number from 1, not '" + value + "'";
        return false;
      }
      // The upper bound of 100000000 checked above fits an int, so the cast loses nothing.
      o.frames = static_cast<int>(n);
    } else if (name == "--script") {
      if (!takeValue("a file")) return false;
      o.scriptFile = value;
    } else if (name == "--screenshot") {
      if (!takeValue("FRAME:FILE.png")) return false;
      Screenshot shot;
      if (!ParseShot(value, shot)) {
        error = "--screenshot expects FRAME:FILE.png with FRAME from 1, not '" + value + "'";
        return false;
      }
      // Screenshots add up, while repeating another option that takes a value keeps the last one.
      o.screenshots.push_back(shot);
    } else if (name == "--log") {
      if (!takeValue("a file")) return false;
      o.logFile = value;
    } else if (name == "--sounds") {
      if (!takeValue("a file")) return false;
      o.soundsFile = value;
    } else if (name == "--seed") {
      if (!takeValue("a number")) return false;
      // The upper bound is the largest 32-bit unsigned value, so the cast below keeps every
      // accepted seed as it is.
      if (!ParseCount(value, 0, 4294967295LL, n)) {
        error = "--seed expects a whole number from 0 to 4294967295, not '" + value + "'";
        return false;
      }
      o.seed = static_cast<std::uint32_t>(n);
    } else if (name == "--level") {
      if (!takeValue("MODE:N")) return false;
      LevelChoice choice;
      // The helper has already written its own message into error, so nothing is added here; the
      // daily and today options do the same.
      if (!ParseLevelChoice(value, choice, error)) return false;
      o.level = choice;
    } else if (name == "--daily") {
      if (!takeValue("YYYY-MM-DD:MODE")) return false;
      DailyChoice choice;
      if (!ParseDailyChoice(value, choice, error)) return false;
      o.daily = choice;
    } else if (name == "--today") {
      if (!takeValue("YYYY-MM-DD")) return false;
      levelgen::Date today;
      if (!ParseToday(value, today, error)) return false;
      o.today = today;
    } else {
      // Shows the whole argument, with any "=value" part. Words that are not options end up here
      // too, as there are no positional arguments.
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  if (o.demo && o.startupTimes) {
    error = "--startup-times times the game's start-up, which --demo does not run";
    return false;
  }
  // Checked after the loop so that --sounds may come before --headless.
  if (!o.soundsFile.empty() && !o.headless) {
    error = "--sounds records the sounds of a headless run; add --headless";
    return false;
  }
  if (o.demo && (o.level || o.daily)) {
    // When both are given with --demo, the message names --level.
    error = std::string(o.level ? "--level" : "--daily") + " opens a level of the game, which --demo does not run";
    return false;
  }
  if (o.level && o.daily) {
    error = "--level and --daily both open a level: give one of them";
    return false;
  }
  out = std::move(o);
  return true;
}
