// The game's entry point: reads the command line, starts the run and calls one frame after
// another until it is over. In a browser the loop belongs to the page: the data folder is read
// from the browser's storage first, then the browser calls one frame per animation frame.
#include <iostream>

#include "app/App.h"
#include "app/Options.h"

#ifdef __EMSCRIPTEN__
#include <cstdlib>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebStorage.h"
#endif

#ifndef LILYPATH_VERSION
#define LILYPATH_VERSION "unknown"
#endif

namespace {

#ifdef __EMSCRIPTEN__
// Where the page's packaged files and the browser's stored data appear in its file system.
constexpr const char* kWebAssets = "/assets";
constexpr const char* kWebData = "/data";

int RunInBrowser(const Options& options, const char* executable) {
  setenv("LILYPATH_ASSETS_DIR", kWebAssets, 0);
  setenv("LILYPATH_DATA_DIR", kWebData, 0);
  eng::web::OpenStorage(kWebData);
  // The run lives as long as the page; nothing is left to clean up after it.
  App* app = new App(options, executable);
  eng::web::RunLoop(
      [app] {
        if (!eng::web::StorageReady()) return false;
        eng::files::SetChangeListener(&eng::web::PersistStorage);
        // A start that fails ends the loop at its first frame, with the reason on the console.
        app->Start();
        if (!eng::web::StorageKept()) {
          eng::Log("The browser keeps no data for this page (" + eng::web::StorageRefusal() +
                   "); progress lasts until the page is closed.");
          eng::web::ReportStorageStatus();
        }
        return true;
      },
      [app] {
        eng::web::ReportStorageStatus();
        // Safe areas change when the phone turns; none at all leaves a --safe-area option be.
        static eng::web::SafeArea applied;
        if (const eng::web::SafeArea area = eng::web::PageSafeArea(); !(area == applied)) {
          app->SetSafeArea(area.top, area.bottom);
          applied = area;
        }
        return app->Frame();
      });
  return 0;
}
#endif

}  // namespace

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
#ifdef __EMSCRIPTEN__
  return RunInBrowser(options, argc > 0 ? argv[0] : "lilypath");
#else
  App app(options, argc > 0 ? argv[0] : "lilypath");
  if (!app.Start()) return 1;
  while (app.Frame()) {
  }
  return app.exitStatus();
#endif
}
