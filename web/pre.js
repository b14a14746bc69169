// Runs inside the game's module before main: mounts the save folder on the browser's storage
// (IndexedDB) and reads it in, and flushes it back after every save the game writes.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (Module.env) Object.assign(ENV, Module.env);
  var dir = Module.dataDir || '/data';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('dawnrpg-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('dawnrpg: cannot read the saves from the browser storage: ' + err);
    removeRunDependency('dawnrpg-saves');
  });
  if (Module.onFilesReady) Module.onFilesReady(FS);
});

// One write-back at a time; a save made meanwhile is written by one more pass after it.
(function () {
  var running = false, again = false;
  function pass() {
    running = true;
    again = false;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('dawnrpg: the save did not reach the browser storage: ' + err);
      if (again) return pass();
      if (Module.onSavesFlushed) Module.onSavesFlushed(err || null);
    });
  }
  Module.flushSaves = function () {
    if (running) again = true;
    else pass();
  };
})();
