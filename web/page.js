// The page around the game: sizes the canvas to the largest 16:9 box of the window, shows the
// download's progress, offers fullscreen (held in landscape where the browser allows), asks to
// turn a phone held upright, asks before a run is left, keeps the game for offline play (sw.js)
// and starts the game only in the first tab that holds the save (a second tab waits, saying so,
// and starts once the first closes). Its texts follow the language of the save, once known.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var text = document.getElementById('loading-text');
  var turnText = document.getElementById('turn-text');

  // The build's name: its files are fetched as NAME?v=BUILD, so caches may keep them for good.
  var build = ((document.querySelector('meta[name="dawnrpg-build"]') || {}).content || '');
  window.dawnrpgBuild = build;
  function versioned(name) { return /^[0-9a-f]+$/.test(build) ? name + '?v=' + build : name; }

  // The page's texts in Traditional Chinese, English and Japanese, in the save's order. Before
  // the language is known (a first launch, before the game asks) they show in all three.
  var texts = {
    turn: ['請將手機橫放來遊玩。', 'Turn your phone sideways to play.', 'スマホを横向きにして遊んでください。'],
    waiting: ['dawnrpg 已在另一個分頁或視窗中開啟。關閉那邊之後，遊戲會在這裡自動開始。',
              'dawnrpg is already open in another tab or window. It starts here by itself once that one is closed.',
              'dawnrpg はすでに別のタブかウィンドウで開いています。そちらを閉じると、ここで自動的に始まります。'],
    loading: ['載入中…', 'Loading…', '読み込み中…'],
    starting: ['啟動中…', 'Starting…', '起動中…'],
    failed: ['無法載入遊戲：', 'The game could not be loaded: ', 'ゲームを読み込めませんでした：'],
    ended: ['遊戲已結束。重新載入頁面即可再玩。', 'The game has ended. Reload the page to play again.',
            'ゲームは終了しました。もう一度遊ぶにはページを再読み込みしてください。'],
  };
  var languageKey = 'dawnrpg-language';
  function storedLanguage() {
    try {
      var l = localStorage.getItem(languageKey);
      return l === '0' || l === '1' || l === '2' ? +l : null;
    } catch (e) {
      return null;
    }
  }
  var language = storedLanguage();
  // One text in the player's language; in all three, a line each, while that is unknown (the
  // loading line in English alone, where three would not fit beside the percentage).
  function say(name, one) {
    var t = texts[name];
    if (language !== null) return t[language];
    return one ? t[1] : [t[1], t[0], t[2]].join('\n');
  }
  var waiting = false;
  function showTexts() {
    document.documentElement.lang = language === null ? 'en' : ['zh-Hant', 'en', 'ja'][language];
    turnText.textContent = say('turn');
    if (waiting) text.textContent = say('waiting');
  }
  showTexts();
  // The game read or wrote the save: its language, kept for the next launch's first texts.
  window.dawnrpgLanguage = language;
  function learnLanguage(l) {
    if (l !== 0 && l !== 1 && l !== 2) return;
    window.dawnrpgLanguage = language = l;
    try {
      localStorage.setItem(languageKey, String(l));
    } catch (e) {}
    showTexts();
  }

  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    if (w * 9 > h * 16) w = Math.floor(h * 16 / 9); else h = Math.floor(w * 9 / 16);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // In fullscreen a phone is held in landscape where the browser lets a page lock it (most
  // phones' browsers; desktops and iOS refuse, which changes nothing).
  function lockLandscape() {
    var o = screen.orientation;
    if (o && o.lock) o.lock('landscape').catch(function () {});
  }
  document.getElementById('fullscreen').addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().then(function () { fit(); lockLandscape(); }, function () {});
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', fit);

  // The command line: ?args=... (the tests pass --headless, --seed, --script), else a window
  // on the saves in the browser's storage.
  var params = new URLSearchParams(location.search);
  var args = params.has('args') ? params.get('args').split(' ').filter(Boolean) : [];
  if (args.indexOf('--data-dir') < 0) args.push('--data-dir', '/data');
  var dataDir = args[args.indexOf('--data-dir') + 1];
  // ?env=NAME=VALUE,... sets the game's environment (SDL_RENDER_DRIVER=software draws on a 2D
  // canvas, =opengles2 through WebGL whatever draws it).
  var env = {};
  (params.get('env') || '').split(',').filter(Boolean).forEach(function (pair) {
    var at = pair.indexOf('=');
    if (at > 0) env[pair.slice(0, at)] = pair.slice(at + 1);
  });
  // WebGL drawn by a software rasteriser (a machine without a usable GPU) costs far more than
  // SDL's own software renderer on a 2D canvas, as software OpenGL does natively: take that one.
  function softwareWebGL() {
    try {
      var gl = document.createElement('canvas').getContext('webgl');
      if (!gl) return true;
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
      return /SwiftShader|llvmpipe|softpipe|swrast|Software/i.test(name);
    } catch (e) {
      return true;
    }
  }
  if (!('SDL_RENDER_DRIVER' in env) && softwareWebGL()) env.SDL_RENDER_DRIVER = 'software';

  // Progress over the wasm and the data package together, by their bytes unpacked. The build
  // writes their sizes into the page: a server that sends them gzipped gives the packed sizes
  // as their lengths, and the bar must not wait for the later one to learn the whole.
  var sizes = ((document.querySelector('meta[name="dawnrpg-bytes"]') || {}).content || '').split(' ');
  var parts = { wasm: [0, +sizes[0] || 0], data: [0, +sizes[1] || 0] };
  var shown = 0;
  function progress() {
    var done = parts.wasm[0] + parts.data[0], total = parts.wasm[1] + parts.data[1];
    shown = Math.max(shown, total > 0 ? Math.min(100, 100 * done / total) : 0);
    fill.style.width = shown.toFixed(1) + '%';
    // In percent: the bytes counted are the unpacked ones, more than a gzipping server sends.
    text.textContent = total > 0 && done < total ? say('loading', true) + ' ' + Math.floor(100 * done / total) + ' %'
                                                 : say('starting', true);
  }

  function fetchWithProgress(url, part) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      var length = parts[part][1] || +response.headers.get('Content-Length') || 0;
      parts[part][1] = length;
      if (!response.body || !length) return response.arrayBuffer();
      var reader = response.body.getReader(), chunks = [], got = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) {
            var all = new Uint8Array(got), at = 0;
            chunks.forEach(function (c) { all.set(c, at); at += c.length; });
            return all.buffer;
          }
          chunks.push(r.value);
          got += r.value.length;
          parts[part][0] = Math.min(got, length);
          progress();
          return pump();
        });
      }
      return pump();
    });
  }

  var Module = window.Module = window.Module || {};
  Module.arguments = args;
  Module.dataDir = dataDir;
  Module.canvas = canvas;
  Module.env = env;
  Module.print = function (line) { console.log(line); };
  Module.printErr = function (line) { console.warn(line); };
  Module.setStatus = function (status) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
    if (m) { parts.data = [+m[1], parts.data[1] || +m[2]]; progress(); }
  };
  Module.instantiateWasm = function (imports, receive) {
    fetchWithProgress(versioned('dawnrpg.wasm'), 'wasm')
      .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
      .then(function (r) { receive(r.instance, r.module); })
      .catch(function (e) { text.textContent = say('failed', true) + e; });
    return {};
  };
  // The data package (and anything else the loader fetches) by the build's name too.
  Module.locateFile = function (name, prefix) { return (prefix || '') + versioned(name); };
  Module.onSaveLanguage = learnLanguage;
  Module.onRuntimeInitialized = function () {
    loading.style.display = 'none';
    canvas.focus();
    keepForOffline();
  };
  // Leaving or reloading the tab during a run loses it: the browser's own question comes first
  // (the game says when a run is on).
  window.dawnrpgRunOn = false;
  Module.onRunChanged = function (on) { window.dawnrpgRunOn = on; };
  window.addEventListener('beforeunload', function (event) {
    if (!window.dawnrpgRunOn) return;
    event.preventDefault();
    event.returnValue = '';
  });
  Module.onSavesFlushed = function () {
    window.dawnrpgSavesFlushed = (window.dawnrpgSavesFlushed || 0) + 1;
  };
  Module.onGameEnd = function (code) {
    window.dawnrpgExitCode = code;
    // Quitting in a window (Escape on the menu) leaves the page: say so instead of a still picture.
    if (args.indexOf('--headless') < 0) {
      loading.style.display = '';
      fill.parentNode.style.display = 'none';
      text.textContent = say('ended', true);
    }
    window.dawnrpgRunOn = false;
  };

  // The service worker keeps this build for play without a network; registered once the game
  // runs, so its copies come from the browser's cache instead of a second download.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('dawnrpg: no offline play: ' + e); });
    navigator.serviceWorker.ready.then(function () { window.dawnrpgOfflineReady = true; });
  }

  function start() {
    var script = document.createElement('script');
    script.src = versioned('dawnrpg.js');
    document.body.appendChild(script);
  }

  // One tab per save: the browser's lock is held for as long as this tab lives. A second tab
  // says what it waits for, and starts once the lock is free (the first tab closed).
  if (navigator.locks && navigator.locks.request) {
    var holding = function () {
      waiting = false;
      window.dawnrpgElsewhere = false;
      fill.parentNode.style.display = '';
      text.textContent = say('loading', true);
      start();
      return new Promise(function () {});
    };
    navigator.locks.request('dawnrpg-save', { ifAvailable: true }, function (lock) {
      if (lock) return holding();
      waiting = true;
      fill.parentNode.style.display = 'none';
      showTexts();
      window.dawnrpgElsewhere = true;
      navigator.locks.request('dawnrpg-save', holding);
    });
  } else {
    start();
  }
})();
