// The page around the game: sizes the canvas to the largest 16:9 box of the window, shows the
// download's progress, offers fullscreen, and starts the game only in the first tab that holds
// the save (a second tab says the game is open elsewhere).
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var text = document.getElementById('loading-text');

  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    if (w * 9 > h * 16) w = Math.floor(h * 16 / 9); else h = Math.floor(w * 9 / 16);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  document.getElementById('fullscreen').addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().then(fit, function () {});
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
    text.textContent = total > 0 && done < total ? 'Loading… ' + Math.floor(100 * done / total) + ' %' : 'Starting…';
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
    fetchWithProgress('dawnrpg.wasm', 'wasm')
      .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
      .then(function (r) { receive(r.instance, r.module); })
      .catch(function (e) { text.textContent = 'The game could not be loaded: ' + e; });
    return {};
  };
  Module.onRuntimeInitialized = function () {
    loading.style.display = 'none';
    canvas.focus();
  };
  Module.onSavesFlushed = function () {
    window.dawnrpgSavesFlushed = (window.dawnrpgSavesFlushed || 0) + 1;
  };
  Module.onGameEnd = function (code) {
    window.dawnrpgExitCode = code;
    // Quitting in a window (Escape on the menu) leaves the page: say so instead of a still picture.
    if (args.indexOf('--headless') < 0) {
      loading.style.display = '';
      fill.parentNode.style.display = 'none';
      text.textContent = 'The game has ended. Reload the page to play again.';
    }
  };

  function start() {
    var script = document.createElement('script');
    script.src = 'dawnrpg.js';
    document.body.appendChild(script);
  }

  // One tab per save: the browser's lock is held for as long as this tab lives.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('dawnrpg-save', { ifAvailable: true }, function (lock) {
      if (!lock) {
        fill.parentNode.style.display = 'none';
        text.textContent = 'dawnrpg is already open in another tab or window. Close it there to play here.';
        window.dawnrpgElsewhere = true;
        return;
      }
      start();
      return new Promise(function () {});
    });
  } else {
    start();
  }
})();
