// IndexedDB behind the data folder, through emscripten's IDBFS. The state lives on the page's
// Module object, so the page's own listeners (hidden, left) can write without the game.
#include "engine/web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/StoreStatus.h"

namespace eng::web {
namespace {

// How long the browser's storage may take to answer before the game starts without it.
constexpr int kStoragePatienceMs = 8000;

// clang-format off
EM_JS(void, lp_open_storage, (const char* folder, int patienceMs), {
  var path = UTF8ToString(folder);
  var store = Module.lilypathStorage = {ready: false, kept: false, busy: false, again: false, refusal: "",
                                        writeFailed: false};
  var refuse = function(why) {
    store.kept = false;
    store.ready = true;
    store.refusal = String(why && why.message ? why.message : why);
  };
  store.persist = function() {
    if (!store.kept) return;
    if (store.busy) { store.again = true; return; }
    store.busy = true;
    FS.syncfs(false, function(error) {
      store.busy = false;
      store.writeFailed = !!error;
      if (error) console.warn("Progress could not be written to the browser's storage: " + error);
      if (store.again) { store.again = false; store.persist(); }
    });
  };
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") store.persist();
  });
  window.addEventListener("pagehide", store.persist);
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (error) {
    refuse(error);
    return;
  }
  // Some private windows never answer at all: the game starts without stored data rather than
  // wait for ever, and a late answer does not turn the storage on.
  var silence = setTimeout(function() { refuse("the browser's storage did not answer"); }, patienceMs);
  try {
    FS.syncfs(true, function(error) {
      clearTimeout(silence);
      if (store.ready) return;
      if (error) { refuse(error); return; }
      store.kept = true;
      store.ready = true;
    });
  } catch (error) {
    clearTimeout(silence);
    refuse(error);
  }
});

EM_JS(int, lp_storage_state, (), {
  var store = Module.lilypathStorage;
  if (!store || !store.ready) return 0;
  return store.kept ? 1 : 2;
});

EM_JS(int, lp_storage_write_failed, (), {
  return Module.lilypathStorage && Module.lilypathStorage.writeFailed ? 1 : 0;
});

EM_JS(char*, lp_storage_refusal, (), {
  var text = Module.lilypathStorage ? Module.lilypathStorage.refusal : "";
  var size = lengthBytesUTF8(text) + 1;
  var bytes = _malloc(size);
  stringToUTF8(text, bytes, size);
  return bytes;
});

EM_JS(void, lp_persist_storage, (), {
  if (Module.lilypathStorage) Module.lilypathStorage.persist();
});
// clang-format on

}  // namespace

void OpenStorage(const std::string& folder) { lp_open_storage(folder.c_str(), kStoragePatienceMs); }
bool StorageReady() { return lp_storage_state() != 0; }
bool StorageKept() { return lp_storage_state() == 1; }

std::string StorageRefusal() {
  char* text = lp_storage_refusal();
  std::string result(text);
  std::free(text);
  return result;
}

void PersistStorage() { lp_persist_storage(); }

void ReportStorageStatus() {
  static int reported = -1;
  const int keeping = StorageKept() && !lp_storage_write_failed() ? 1 : 0;
  if (keeping == reported) return;
  reported = keeping;
  StoreStatus::Report("the browser's storage", keeping == 1);
}

}  // namespace eng::web
