// Runs inside the game's module before main: the save folder (SDL's preference folder, under
// /libsdl) lives in the browser's IndexedDB. It is read back before the game starts; the game
// writes it back after each save (engine/platform/web/BrowserStorage.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('pigmora-save');
  FS.syncfs(true, function (error) {
    if (error) err('[error] cannot read the saved game from the browser storage: ' + error);
    removeRunDependency('pigmora-save');
  });
});
