#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace {

// One write-back at a time: a second request while one runs is folded into one more run.
EM_JS(void, pigmora_persist_storage, (), {
  if (Module.pigmoraSyncing) {
    Module.pigmoraSyncAgain = true;
    return;
  }
  Module.pigmoraSyncing = true;
  const run = function() {
    FS.syncfs(
        false, function(error) {
          if (error) err('[error] cannot write the saved game to the browser storage: ' + error);
          if (Module.pigmoraSyncAgain) {
            Module.pigmoraSyncAgain = false;
            run();
          } else {
            Module.pigmoraSyncing = false;
          }
        });
  };
  run();
});

}  // namespace

namespace Engine::BrowserStorage {

void Persist() { pigmora_persist_storage(); }

}  // namespace Engine::BrowserStorage
