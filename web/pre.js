// Runs inside the game's module before main: mounts the save folder on the browser's storage
// (IndexedDB) and reads it in, and flushes it back after every save the game writes; each time
// it tells the page the save's language (Module.onSaveLanguage), for the page's own texts.

// The language the save names once the player has chosen one, else null.
function dawnrpgSaveLanguage(dir) {
  try {
    var save = JSON.parse(FS.readFile(dir + '/Dawnrpg.json', { encoding: 'utf8' }));
    return save.languagechosen >= 1 && [0, 1, 2].indexOf(save.language) >= 0 ? save.language : null;
  } catch (e) {
    return null;  // no save yet, or one the game will report on
  }
}
function dawnrpgTellLanguage() {
  var l = dawnrpgSaveLanguage(Module.dataDir || '/data');
  if (l !== null && Module.onSaveLanguage) Module.onSaveLanguage(l);
}
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (Module.env) Object.assign(ENV, Module.env);
  var dir = Module.dataDir || '/data';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('dawnrpg-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('dawnrpg: cannot read the saves from the browser storage: ' + err);
    dawnrpgTellLanguage();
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
      dawnrpgTellLanguage();
      if (Module.onSavesFlushed) Module.onSavesFlushed(err || null);
    });
  }
  Module.flushSaves = function () {
    if (running) again = true;
    else pass();
  };
})();

// The sound's Web Audio context, made when the game opens its sound (SDL looks for it on
// Module.SDL2). A browser that refuses one (no audio device, a policy) leaves the game silent
// rather than stopped. Browsers hold sound back until the player's first gesture, and a phone
// may stop it later (a call, the page in the background): each tap, click or key resumes a
// context that does not run.
(function () {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var context, tried = false;
  var gestures = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'];
  function resume() {
    if (context && context.state !== 'running' && context.state !== 'closed') context.resume().catch(function () {});
  }
  function make() {
    tried = true;
    try {
      context = new Context();
    } catch (e) {
      // SDL then finds no Web Audio, and the game says it plays without sound.
      window.AudioContext = window.webkitAudioContext = undefined;
      return;
    }
    gestures.forEach(function (g) { document.addEventListener(g, resume, true); });
  }
  Module.SDL2 = Module.SDL2 || {};
  Object.defineProperty(Module.SDL2, 'audioContext', {
    configurable: true,
    get: function () {
      if (!tried) make();
      return context;
    },
    set: function (c) { context = c; },
  });
})();
