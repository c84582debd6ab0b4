// The game's entry point: reads the command line, starts the run and calls one frame after
// another until it is over.
#include <iostream>

#include "app/App.h"
#include "app/Options.h"

#ifndef LILYPATH_VERSION
#define LILYPATH_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::cerr << "lilypath: " << error << "\n" << UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "lilypath " << LILYPATH_VERSION << '\n';
    return 0;
  }
  App app(options, argc > 0 ? argv[0] : "lilypath");
  if (!app.Start()) return 1;
  while (app.Frame()) {
  }
  return app.exitStatus();
}
