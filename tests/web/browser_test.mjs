// The web build played in Debian's chromium, headless, through playwright-core: the page is
// served on 127.0.0.1 and the game's own script driver runs inside it. What its scripts write
// must equal byte for byte what the native binary writes for the same scripts and seed; a real
// mouse click on the canvas must reach the class pages and let the game's sound out; a save must
// survive a reload; a second tab must say the game is open elsewhere and start once the first
// closes; a browser without sound must not stop the game; the loading bar must follow a gzipped
// download. Its pictures of the start scene, a battle and the result must look as the native
// ones. At every pixel ratio on both renderers the picture must fill the canvas and a tap land
// on what is drawn; an upright phone must see the card asking to turn it; served by
// scripts/web-serve the page must come compressed, start offline and take a new build at the
// next launch; leaving during a run must ask first.
//
//   node tests/web/browser_test.mjs --native build/release/dawnrpg --page build/web/page [--shots DIR]
//
// Exits 77 (skipped) when the web build is absent, with a line saying how to make it.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

const SKIPPED = 77;
const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const at = argv.indexOf(name);
  return at >= 0 ? argv[at + 1] : fallback;
};
const nativeBinary = option('--native');
const pageDir = path.resolve(option('--page', 'build/web/page'));
const shotsDir = option('--shots');
// start, battle, window, silent, loading, density, touch, portrait, offline or leave: one part alone
const only = option('--only');
const part = name => !only || only === name;

if (!fs.existsSync(path.join(pageDir, 'dawnrpg.wasm'))) {
  console.log(`SKIPPED: no web build in ${pageDir} (scripts/web-build makes it)`);
  process.exit(SKIPPED);
}

function loadPlaywright() {
  const cache = process.env.DAWNRPG_WEB_CACHE ||
      path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'dawnrpg-web');
  for (const base of [import.meta.url, path.join(cache, 'node') + '/']) {
    try {
      return createRequire(base)('playwright-core');
    } catch {}
  }
  throw new Error('playwright-core is missing: scripts/install-deps --web installs it');
}
const { chromium } = loadPlaywright();
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

let failures = 0, passes = 0;
function check(ok, what, detail = '') {
  if (ok) {
    passes++;
    console.log(`ok: ${what}`);
  } else {
    failures++;
    console.log(`FAILED: ${what}${detail ? '\n' + detail : ''}`);
  }
}
function firstDifference(a, b) {
  const lines = [a.split('\n'), b.split('\n')];
  for (let i = 0; i < Math.max(lines[0].length, lines[1].length); i++)
    if (lines[0][i] !== lines[1][i]) return `  line ${i + 1}:\n    native: ${lines[0][i]}\n    web:    ${lines[1][i]}`;
  return '';
}

// --- the page, served on the loopback
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
// With `gzip`, the files go gzipped, as most web servers send them.
function serve(gzip) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(pageDir, path.normalize(name));
    if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      return res.end();
    }
    const type = types[path.extname(file)] || 'application/octet-stream';
    if (gzip) {
      const packed = zlib.gzipSync(fs.readFileSync(file));
      res.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip', 'Content-Length': packed.length });
      return res.end(packed);
    }
    res.writeHead(200, { 'Content-Type': type, 'Content-Length': fs.statSync(file).size });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}
const server = await serve(false);
const origin = `http://127.0.0.1:${server.address().port}`;
// Sound waits for a gesture, as browsers hold it back for players.
const browser = await chromium.launch({ executablePath: chromiumPath,
                                        args: ['--no-sandbox', '--autoplay-policy=document-user-activation-required'] });

// --- scripts, run natively and in the page; OUT/ stands for the folder their files go to
const save = '{"giftpoint":500,"language":1,"bgm":2,"sfx":2,"languagechosen":1}';
const battleDumps = [];
for (let t = 3.25; t <= 16; t += 0.25) battleDumps.push(t);
const scripts = {
  start: ['4 texts OUT/texts.txt', '4 controls OUT/controls.txt', '4 screenshot OUT/start.png', '4.1 quit'],
  battle: [
    '3 call scenemanager goScene 2',
    '3.2 call game_manager changeEnemylvl 3',
    '3.2 call game_manager StartBattle false',
    '4.5 screenshot OUT/battle.png',
    ...battleDumps.map((t, i) => `${t} texts OUT/battle-${String(i).padStart(3, '0')}.txt`),
    '16 call game_manager half_EndGameResult',
    '20.5 texts OUT/result.txt',
    '20.5 screenshot OUT/result.png',
    '20.7 click getreward_button',
    '21 texts OUT/home.txt',
    '21.2 quit',
  ],
};
const dumpsOf = name => scripts[name].map(l => / (?:texts|controls) OUT\/(\S+)$/.exec(l)).filter(Boolean).map(m => m[1]);

function runNative(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dawnrpg-web-native-'));
  fs.writeFileSync(path.join(dir, 'Dawnrpg.json'), save);
  fs.writeFileSync(path.join(dir, 's.txt'), scripts[name].join('\n').replaceAll('OUT/', dir + '/') + '\n');
  const r = spawnSync(nativeBinary, ['--headless', '--data-dir', dir, '--seed', '7', '--script', path.join(dir, 's.txt')],
                      { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`native ${name} run failed (${r.status}): ${r.stderr}`);
  return dir;
}

// Runs a script headless in a fresh page and returns the files it wrote, by name; `webgl`
// runs it in a window drawn through WebGL instead, the size of the native pictures.
async function runInPage(name, wanted, { webgl = false } = {}) {
  const context = await browser.newContext({ viewport: webgl ? { width: 1920, height: 1080 } : { width: 1280, height: 720 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.addInitScript(([script, saveText]) => {
    window.Module = {
      onFilesReady(FS) {
        FS.mkdirTree('/run');
        FS.writeFile('/run/s.txt', script);
        FS.writeFile('/run/Dawnrpg.json', saveText);
      },
    };
  }, [scripts[name].join('\n').replaceAll('OUT/', '/run/') + '\n', save]);
  const args = `${webgl ? '' : '--headless '}--seed 7 --data-dir /run --script /run/s.txt`;
  const env = webgl ? `&env=${encodeURIComponent('SDL_RENDER_DRIVER=opengles2')}` : '';
  await page.goto(`${origin}/index.html?args=${encodeURIComponent(args)}${env}`);
  await page.waitForFunction(() => window.dawnrpgExitCode !== undefined, null, { timeout: 120000 });
  const code = await page.evaluate(() => window.dawnrpgExitCode);
  const files = await page.evaluate(names => {
    const out = {};
    for (const n of names) {
      try {
        out[n] = Array.from(Module.FS.readFile('/run/' + n));
      } catch {}
    }
    return out;
  }, wanted);
  await context.close();
  check(code === 0 && errors.length === 0, `the ${name} script runs in the page${webgl ? ' through WebGL' : ''}`,
        errors.join('\n'));
  return Object.fromEntries(Object.entries(files).map(([k, v]) => [k, Buffer.from(v)]));
}

function compare(name, nativeDir, web, files) {
  for (const f of files) {
    const a = fs.readFileSync(path.join(nativeDir, f));
    const b = web[f] || Buffer.alloc(0);
    check(a.equals(b), `${name}: ${f} equals the native one`, firstDifference(a.toString(), b.toString()));
  }
}
// The pixels of a PNG as RGBA rows (8-bit RGB or RGBA, not interlaced: what the game writes).
function decodePng(buf) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buf.length) {
    const length = buf.readUInt32BE(at), type = buf.toString('latin1', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') [width, height, channels] = [body.readUInt32BE(0), body.readUInt32BE(4), { 2: 3, 6: 4 }[body[9]]];
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  if (!channels) throw new Error('not an 8-bit RGB or RGBA picture');
  const raw = zlib.inflateSync(Buffer.concat(data)), stride = width * channels, px = Buffer.alloc(width * height * 4);
  let above = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = above[i], c = i >= channels ? above[i - channels] : 0;
      const p = a + b - c, [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (row[i] + predicted) & 255;
    }
    for (let x = 0; x < width; x++)
      for (let k = 0; k < 4; k++) px[(y * width + x) * 4 + k] = k < channels ? row[x * channels + k] : 255;
    above = row;
  }
  return { width, height, px };
}
// The web picture looks as the native one: the faces' anti-aliased edges and blending may round
// apart (0.1 to 0.3 % of the pixels here), so only a pixel off by more than 40 in a channel
// counts, and under half a percent of them may be.
function comparePictures(name, nativeFile, webBytes) {
  const a = decodePng(fs.readFileSync(nativeFile));
  const b = webBytes ? decodePng(webBytes) : { width: 0, height: 0 };
  let off = 0;
  if (a.width === b.width && a.height === b.height)
    for (let i = 0; i < a.px.length; i += 4)
      if (Math.max(...[0, 1, 2].map(k => Math.abs(a.px[i + k] - b.px[i + k]))) > 40) off++;
  const share = a.width === b.width && a.height === b.height ? off / (a.width * a.height) : 1;
  check(share < 0.005, `${name} looks as the native picture`, `${(100 * share).toFixed(2)} % of its pixels differ`);
}

function keepShots(prefix, nativeDir, web) {
  if (!shotsDir) return;
  fs.mkdirSync(shotsDir, { recursive: true });
  for (const f of Object.keys(web).filter(f => f.endsWith('.png'))) {
    fs.writeFileSync(path.join(shotsDir, `${prefix}-web-${f}`), web[f]);
    fs.copyFileSync(path.join(nativeDir, f), path.join(shotsDir, `${prefix}-native-${f}`));
  }
}

// Runs in the page before its scripts: counts the blocks of samples the game hands to the
// page's audio output (SDL fills a script processor's buffers) and those that are not silent.
function listenToTheSound() {
  window.sound_ = { context: null, blocks: 0, loud: 0, peak: 0 };
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    sound_.context = this;
    console.log(`sound: opened ${this.state}`);
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => handler,
      set: fill => {
        handler = fill;
        node.addEventListener('audioprocess', e => {
          fill.call(node, e);
          let peak = 0;
          for (let c = 0; c < e.outputBuffer.numberOfChannels; c++)
            for (const v of e.outputBuffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));
          sound_.blocks++;
          if (peak > 0.001) sound_.loud++;
          sound_.peak = Math.max(sound_.peak, peak);
        });
      },
    });
    return node;
  };
}

// The game in a window on the page's saves, and what a player does with it: the script dumps
// the controls four times a second, so the test sees what is on screen.
async function inAWindow(page, { env = 'SDL_RENDER_DRIVER=opengles2', base = origin } = {}) {
  const watch = [];
  for (let t = 0.5; t < 90; t += 0.25) watch.push(`${t.toFixed(2)} controls /tmp/controls.txt`);
  await page.addInitScript(script => {
    window.Module = { onFilesReady(FS) { FS.writeFile('/tmp/watch.txt', script); } };
  }, watch.join('\n') + '\n');
  // Opens the page; with `sound`, waits until the game opens its sound and returns the line the
  // listener wrote then, before the test reaches into the page (playwright's calls into a page
  // count as a gesture).
  const open = async ({ sound = false } = {}) => {
    const opened = sound && page.waitForEvent('console', { predicate: m => m.text().startsWith('sound: '), timeout: 60000 });
    // Through WebGL unless told otherwise, as a player with a GPU sees it (the page would take
    // the 2D canvas here, where chromium draws WebGL in software).
    await page.goto(`${base}/index.html?args=${encodeURIComponent('--script /tmp/watch.txt')}&env=${encodeURIComponent(env)}`);
    const line = opened ? (await opened.catch(() => null))?.text() : '';
    await page.waitForFunction(() => window.Module && Module.FS && Module.calledRun, null, { timeout: 60000 });
    return line;
  };
  const controls = () => page.evaluate(() => {
    try {
      return Module.FS.readFile('/tmp/controls.txt', { encoding: 'utf8' });
    } catch {
      return '';
    }
  });
  // Waits until the named control is on screen and interactable, and returns its rectangle.
  const waitFor = async (name, ms = 30000) => {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const line = (await controls()).split('\n').find(l => l.startsWith(name + '\t'));
      if (line && line.endsWith('\ttrue')) return line.split('\t')[2].split(',').map(Number);
      await page.waitForTimeout(100);
    }
    return null;
  };
  // A real mouse click (or touch) at a control's centre, through the canvas's 16:9 box.
  const centre = async rect => {
    const box = await page.locator('#canvas').boundingBox();
    return [box.x + (rect[0] + rect[2] / 2) * box.width / 1920, box.y + (rect[1] + rect[3] / 2) * box.height / 1080];
  };
  const click = async rect => page.mouse.click(...await centre(rect));
  const tap = async rect => page.touchscreen.tap(...await centre(rect));
  const readSave = () => page.evaluate(() => {
    try {
      return Module.FS.readFile('/data/Dawnrpg.json', { encoding: 'utf8' });
    } catch {
      return '';
    }
  });
  return { open, waitFor, click, tap, readSave, controls };
}

// The page served by scripts/web-serve from `dir` (on `port`, or any free one).
function webServe(dir, port = 0) {
  const child = spawn(path.join(repo, 'scripts', 'web-serve'), ['--port', String(port), dir], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.on('exit', code => reject(new Error(`web-serve ended (${code}) before serving: ${out}`)));
    child.stdout.on('data', chunk => {
      out += chunk;
      const m = /http:\/\/localhost:(\d+)\//.exec(out);
      if (!m) return;
      child.removeAllListeners('exit');
      resolve({ origin: `http://127.0.0.1:${m[1]}`, port: +m[1],
                close: () => new Promise(done => { child.once('exit', done); child.kill(); }) });
    });
  });
}
function get(url, accept) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: { 'Accept-Encoding': accept } }, res => {
      const chunks = [];
      res.on('data', c => chunks.push(c));
      res.on('end', () => resolve({ headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}
// The share of the canvas the picture covers: the box around every pixel that is not the
// canvas's own black, over the canvas (a picture in one corner covers that corner); and the
// colour drawn at a point of the logical screen.
async function pictureCover(page, [lx, ly]) {
  const box = await page.locator('#canvas').boundingBox();
  const { width, height, px } = decodePng(await page.screenshot({ clip: box }));
  const at = (Math.floor(ly * height / 1080) * width + Math.floor(lx * width / 1920)) * 4;
  const drawn = [px[at], px[at + 1], px[at + 2]];
  let x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      if (px[i] + px[i + 1] + px[i + 2] <= 6) continue;
      x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
    }
  return { cover: x1 < 0 ? 0 : (x1 - x0 + 1) * (y1 - y0 + 1) / (width * height), drawn };
}
async function densityCase(label, env, ratio) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: ratio, hasTouch: true });
  const page = await context.newPage();
  const w = await inAWindow(page, { env });
  await w.open();
  const english = await w.waitFor('languagepanel_1');
  // Where the tap goes, a little inside the button's left edge (its text is in the middle):
  // the button's blue must be drawn there.
  const { cover, drawn } = english ? await pictureCover(page, [english[0] + english[2] * 0.1, english[1] + english[3] / 2])
                                   : { cover: 0, drawn: [] };
  check(cover >= 0.99, `${label} at a pixel ratio of ${ratio}: the picture covers the canvas`, `${(100 * cover).toFixed(1)} %`);
  check(drawn[2] > drawn[0] + 60 && drawn[2] > drawn[1] + 30,
        `${label} at a pixel ratio of ${ratio}: the English button is drawn where the tap lands`, JSON.stringify(drawn));
  if (shotsDir && ratio === 3) await page.screenshot({ path: path.join(shotsDir, `phone-${env.split('=')[1]}-ratio3.png`) });
  if (english) await w.tap(english);
  const chosen = english && await w.waitFor('menu_classes', 15000) !== null;
  const saved = await w.readSave();
  check(chosen && /"language":\s*1\b/.test(saved) && /"languagechosen":\s*1\b/.test(saved),
        `${label} at a pixel ratio of ${ratio}: a tap on the drawn English button chooses English`, saved);
  if (shotsDir && ratio === 3) await page.screenshot({ path: path.join(shotsDir, `phone-${env.split('=')[1]}-ratio3-menu.png`) });
  await context.close();
}

try {
  // The start scene's dumps.
  if (part('start')) {
    const nativeDir = runNative('start');
    const web = await runInPage('start', [...dumpsOf('start'), 'start.png']);
    compare('start scene', nativeDir, web, dumpsOf('start'));
    comparePictures('the start scene', path.join(nativeDir, 'start.png'), web['start.png']);
    keepShots('start', nativeDir, web);
    const drawn = await runInPage('start', ['start.png'], { webgl: true });
    comparePictures('the start scene through WebGL', path.join(nativeDir, 'start.png'), drawn['start.png']);
    if (shotsDir && drawn['start.png']) fs.writeFileSync(path.join(shotsDir, 'start-webgl-start.png'), drawn['start.png']);
  }
  // A seeded battle: its log, dumped every quarter second, the result and the save it pays into.
  if (part('battle')) {
    const nativeDir = runNative('battle');
    const files = [...dumpsOf('battle'), 'Dawnrpg.json'];
    const web = await runInPage('battle', [...files, 'battle.png', 'result.png']);
    const log = dir => dumpsOf('battle').filter(f => f.startsWith('battle-'));
    const nativeLog = log().map(f => fs.readFileSync(path.join(nativeDir, f), 'utf8')).join('');
    check(/battlecontent_UGUI\[\d+\]\t.*damage/.test(nativeLog), 'the seeded battle logs its blows');
    compare('seeded battle', nativeDir, web, files);
    for (const f of ['battle.png', 'result.png']) comparePictures(`the seeded battle's ${f}`, path.join(nativeDir, f), web[f]);
    keepShots('battle', nativeDir, web);
  }

  // In a window: real clicks on the canvas, the sound after the first of them, the save in
  // IndexedDB across a reload, one tab.
  if (part('window')) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(e.message));
    page.on('console', m => process.env.DAWNRPG_WEB_VERBOSE && console.log('page:', m.text()));
    await page.addInitScript(listenToTheSound);
    const w = await inAWindow(page);
    // The browser holds the sound back until the player's first gesture.
    const opened = await w.open({ sound: true });
    check(opened === 'sound: opened suspended', 'the game opens its sound, held back until a gesture', opened);
    const box = await page.locator('#canvas').boundingBox();
    check(Math.abs(box.width / box.height - 16 / 9) < 0.01 && Math.round(box.width) === 1280,
          'the canvas fills the window at 16:9', JSON.stringify(box));
    const english = await w.waitFor('languagepanel_1');
    check(english !== null, 'a first launch asks for the language');
    const before = await page.evaluate(() => ({ state: sound_.context.state, blocks: sound_.blocks }));
    check(before.state === 'suspended' && before.blocks === 0, 'no sound plays before the first gesture',
          JSON.stringify(before));
    if (english) await w.click(english);
    // The first click lets the sound out: the music fills the page's output with samples.
    const loud = await page.waitForFunction(() => sound_.loud >= 20, null, { timeout: 15000 }).then(() => true, () => false);
    const after = await page.evaluate(() => ({ state: sound_.context.state, blocks: sound_.blocks,
                                               loud: sound_.loud, peak: sound_.peak }));
    check(loud && after.state === 'running', 'after the first click the game\'s sound reaches the page\'s output',
          JSON.stringify(after));
    const classes = await w.waitFor('menu_classes');
    check(classes !== null, 'the language choice closes the panel');
    if (classes) await w.click(classes);
    check(await w.waitFor('startbutton') !== null, 'a real click on Characters opens the class pages');
    // The language choice was saved, and flushed to IndexedDB.
    await page.waitForFunction(() => window.dawnrpgSavesFlushed >= 1, null, { timeout: 15000 }).catch(() => {});
    const saved = await w.readSave();
    check(/"languagechosen":\s*1/.test(saved), 'the language choice is saved', saved);
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'window-class-page.png') });
    const back = await w.waitFor('class_back');
    if (back) await w.tap(back);
    check(back !== null && await w.waitFor('menu_classes') !== null, 'a touch on Back returns to the menu');

    // A second tab on the same save says the game is open elsewhere.
    const second = await context.newPage();
    await second.goto(`${origin}/index.html`);
    await second.waitForFunction(() => window.dawnrpgElsewhere === true, null, { timeout: 15000 }).catch(() => {});
    const text = await second.locator('#loading-text').textContent();
    check(/already open in another tab/.test(text), 'a second tab says the game is open elsewhere', text);
    await second.close();

    await w.open();  // a reload: memory is gone, the save comes back from IndexedDB
    check(await w.waitFor('menu_classes') !== null, 'after a reload the menu opens at once (no language panel)');
    const reloaded = await w.readSave();
    check(reloaded === saved && saved !== '', 'the save survives a reload byte for byte');
    // A tab that waits for the first starts by itself once that one closes, saying what it waits
    // for in the player's language (the save's, English here).
    const waiting = await context.newPage();
    await waiting.goto(`${origin}/index.html`);
    await waiting.waitForFunction(() => window.dawnrpgElsewhere === true, null, { timeout: 15000 }).catch(() => {});
    const said = await waiting.locator('#loading-text').textContent();
    check(/starts here by itself once that one is closed/.test(said) && !/[ぁ-ん]/.test(said),
          'a waiting tab says what it waits for, in the save\'s language', said);
    await page.close();
    const started = await waiting.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 30000 })
                        .then(() => true, () => false);
    check(started, 'the waiting tab starts by itself once the first closes');
    check(errors.length === 0, 'the windowed page reports no error', errors.join('\n'));
    await context.close();
  }

  // A browser that gives no sound (no audio device, a policy): the game plays on, silent.
  if (part('silent')) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(e.message));
    await page.addInitScript(() => {
      window.AudioContext = function () {
        throw new DOMException('no audio device', 'NotSupportedError');
      };
    });
    const w = await inAWindow(page);
    await w.open();
    const english = await w.waitFor('languagepanel_1');
    if (english) await w.click(english);
    check(english !== null && await w.waitFor('menu_classes') !== null && errors.length === 0,
          'without sound in the browser the game still plays', errors.join('\n'));
    await context.close();
  }

  // The loading bar over a slow link from a server that gzips: it fills as the bytes arrive and
  // is full only when the wasm is in.
  if (part('loading')) {
    const gzipped = await serve(true);
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 20, downloadThroughput: 8e6 / 8, uploadThroughput: 8e6 / 8 });
    let wasmIn = false;
    // The wasm goes by the build's name: dawnrpg.wasm?v=BUILD.
    page.on('requestfinished', r => { if (/\/dawnrpg\.wasm(\?|$)/.test(r.url())) wasmIn = true; });
    await page.goto(`http://127.0.0.1:${gzipped.address().port}/index.html?args=--headless`);
    const seen = [];
    for (;;) {
      const [width, shown] = await page.evaluate(() => [parseFloat(document.getElementById('loading-fill').style.width) || 0,
                                                         getComputedStyle(document.getElementById('loading')).display]);
      seen.push([width, wasmIn]);
      if (shown === 'none' || seen.length > 600) break;
      await page.waitForTimeout(50);
    }
    // The bar's last state once the test has heard of the wasm (or given up waiting).
    for (let i = 0; !wasmIn && i < 100; ++i) await page.waitForTimeout(50);
    seen.push([seen.length ? seen[seen.length - 1][0] : 0, wasmIn]);
    // The test hears of the finished request through the browser's protocol a moment after the
    // page has its last byte (on two busy cores, one poll later): a full bar in the sample just
    // before the wasm is heard of is that lag, not a bar filled early.
    const fullEarly = seen.filter(([width, wasm], i) => width >= 99.9 && !wasm && !(seen[i + 1] || [])[1]).length;
    const halfway = seen.filter(([width]) => width > 10 && width < 90).length;
    check(fullEarly === 0 && halfway >= 3 && seen.every(([w], i) => i === 0 || w >= seen[i - 1][0]),
          'the loading bar fills as a gzipped download arrives, and is full only once the wasm is in',
          JSON.stringify(seen.map(([w, wasm]) => `${w}${wasm ? '+' : ''}`)));
    await context.close();
    gzipped.close();
  }

  // Every pixel density on both renderers: the picture fills the canvas, and a tap lands on
  // what is drawn there (the English button of a first launch's language panel).
  if (part('density')) {
    const renderers = [['WebGL', 'SDL_RENDER_DRIVER=opengles2'], ['the 2D canvas', 'SDL_RENDER_DRIVER=software']];
    const cases = renderers.flatMap(([label, env]) => [1, 1.25, 2, 3].map(ratio => [label, env, ratio]));
    // Two at a time: each waits mostly for the game's first screen.
    for (let i = 0; i < cases.length; i += 2)
      await Promise.all(cases.slice(i, i + 2).map(c => densityCase(...c)));
  }

  // A phone held sideways, touch only: the page asks for the layout for thumbs by itself, and
  // every control a tap reaches, read from the controls dump and measured in CSS pixels on
  // the canvas, is at least 44 on its short side and 8 from the next (a backdrop holding the
  // others aside); a desktop window of the same size keeps the desktop layout.
  if (part('touch')) {
    const thumbFaults = (dump, box) => {
      const scale = box.width / 1920, faults = [];
      const shown = dump.split('\n').filter(l => l.endsWith('\ttrue')).map(l => {
        const [name, , rect] = l.split('\t');
        return { name, r: rect.split(',').map(Number) };
      });
      const holds = (a, b) => a[0] <= b[0] && a[1] <= b[1] && a[0] + a[2] >= b[0] + b[2] && a[1] + a[3] >= b[1] + b[3];
      for (const { name, r } of shown)
        if (Math.min(r[2], r[3]) * scale < 44 - 0.01) faults.push(`${name} ${(Math.min(r[2], r[3]) * scale).toFixed(1)} px`);
      shown.forEach(({ name: na, r: a }, i) => shown.slice(i + 1).forEach(({ name: nb, r: b }) => {
        if (holds(a, b) || holds(b, a)) return;
        const gap = Math.max(b[0] - a[0] - a[2], a[0] - b[0] - b[2], b[1] - a[1] - a[3], a[1] - b[1] - b[3], 0) * scale;
        if (gap < 8 - 0.01) faults.push(`${na}/${nb} ${gap.toFixed(1)} px apart`);
      }));
      return { count: shown.length, faults };
    };
    const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const w = await inAWindow(page);
    await w.open();
    const coarse = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
    check(coarse, 'a touch-only phone reports a coarse pointer');
    const english = await w.waitFor('languagepanel_1');
    for (const [screen, ready] of [['the language panel', english], ['the home menu', null]]) {
      if (!ready) {
        if (english) await w.tap(english);
        await w.waitFor('menu_options', 15000);
      }
      const box = await page.locator('#canvas').boundingBox();
      const { count, faults } = thumbFaults(await w.controls(), box);
      check(count > 0 && faults.length === 0, `on a phone at 844 x 390, ${screen}'s ${count} controls fit a thumb`, faults.join(', '));
      if (shotsDir) await page.screenshot({ path: path.join(shotsDir, `touch-${screen.split(' ').pop()}.png`) });
    }
    await context.close();
    const desk = await browser.newContext({ viewport: { width: 844, height: 390 } });
    const deskPage = await desk.newPage();
    const d = await inAWindow(deskPage);
    await d.open();
    const keep = await d.waitFor('languagepanel_keep');
    check(keep && keep.join(',') === '390,675,1140,90', 'a desktop window of a phone\'s size keeps the desktop layout', String(keep));
    await desk.close();
  }

  // A phone held upright: the card asking to turn it, in the player's language once known.
  if (part('portrait')) {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
    const card = async page => page.evaluate(() => {
      const c = document.getElementById('turn'), r = c.getBoundingClientRect();
      return { shown: getComputedStyle(c).display !== 'none', w: r.width, h: r.height,
               text: document.getElementById('turn-text').textContent };
    });
    const texts = ['請將手機橫放來遊玩。', 'Turn your phone sideways to play.', 'スマホを横向きにして遊んでください。'];
    {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      await page.goto(`${origin}/index.html`);
      const c = await card(page);
      check(c.shown && c.w === 390 && c.h === 844 && texts.every(t => c.text.includes(t)),
            'held upright, a first launch shows the turn card over the whole screen, in all three languages',
            JSON.stringify(c));
      if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'portrait-all.png') });
      await page.setViewportSize({ width: 844, height: 390 });
      check(!(await card(page)).shown, 'turned to landscape, the card goes');
      await context.close();
    }
    {
      // A save in Japanese: the card follows it once the game reads it, and from then on at once.
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      await page.addInitScript(saveText => {
        window.Module = { onFilesReady(FS) { FS.writeFile('/data/Dawnrpg.json', saveText); } };
      }, save.replace('"language":1', '"language":2'));
      await page.goto(`${origin}/index.html`);
      const learnt = await page.waitForFunction(t => document.getElementById('turn-text').textContent === t, texts[2],
                                                { timeout: 30000 }).then(() => true, () => false);
      check(learnt, 'the turn card speaks the save\'s language (Japanese)', (await card(page)).text);
      await context.close();
    }
    if (shotsDir) {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      for (const l of [0, 1, 2]) {
        await page.goto(`${origin}/index.html`);
        await page.evaluate(v => localStorage.setItem('dawnrpg-language', v), String(l));
        await page.reload();
        await page.screenshot({ path: path.join(shotsDir, `portrait-${['tc', 'en', 'jp'][l]}.png`) });
      }
      await context.close();
    }
  }

  // Served by scripts/web-serve: compressed as the browser accepts, typed and cached rightly;
  // kept for offline play; the next launch after a new build is served runs that build.
  if (part('offline')) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dawnrpg-web-served-'));
    fs.cpSync(pageDir, dir, { recursive: true, preserveTimestamps: true });
    let serving = await webServe(dir);
    const build = /name="dawnrpg-build" content="([0-9a-f]+)"/.exec(fs.readFileSync(path.join(dir, 'index.html'), 'utf8'))[1];
    const wasm = fs.readFileSync(path.join(dir, 'dawnrpg.wasm'));
    for (const [accept, encoding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['', undefined]]) {
      const r = await get(`${serving.origin}/dawnrpg.wasm?v=${build}`, accept);
      const body = encoding === 'br' ? zlib.brotliDecompressSync(r.body) : encoding === 'gzip' ? zlib.gunzipSync(r.body) : r.body;
      check(r.headers['content-encoding'] === encoding && r.headers['content-type'] === 'application/wasm' &&
            /immutable/.test(r.headers['cache-control']) && body.equals(wasm),
            `web-serve sends the wasm ${encoding || 'as it stands'} to a browser accepting "${accept}"`, JSON.stringify(r.headers));
    }
    const pageHeaders = (await get(`${serving.origin}/`, 'br')).headers;
    check(pageHeaders['cache-control'] === 'no-cache' && /^text\/html/.test(pageHeaders['content-type']) &&
          pageHeaders['content-encoding'] === 'br', 'web-serve sends the page compressed, asked anew each time',
          JSON.stringify(pageHeaders));
    const usage = spawnSync(path.join(repo, 'scripts', 'web-serve'), ['--bogus'], { encoding: 'utf8' });
    check(usage.status === 2 && /unknown argument/.test(usage.stderr), 'web-serve refuses an unknown argument', usage.stderr);

    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(e.message));
    const w = await inAWindow(page, { base: serving.origin });
    await w.open();
    const kept = await page.waitForFunction(() => window.dawnrpgOfflineReady === true, null, { timeout: 30000 })
                     .then(() => true, () => false);
    check(kept && await w.waitFor('languagepanel_1') !== null, 'a first launch through web-serve plays and is kept for offline play');
    // No network: the server gone and the browser offline.
    await serving.close();
    await context.setOffline(true);
    await w.open();
    check(await w.waitFor('languagepanel_1') !== null && await page.evaluate(() => window.dawnrpgBuild) === build,
          'offline, a reload starts the game');
    await context.setOffline(false);
    // A second build served in the first one's place: its page's script differs.
    const source = fs.mkdtempSync(path.join(os.tmpdir(), 'dawnrpg-web-source-'));
    fs.cpSync(path.join(repo, 'web'), source, { recursive: true });
    fs.appendFileSync(path.join(source, 'page.js'), 'window.dawnrpgSecondBuild = true;\n');
    execFileSync('/usr/bin/python3', [path.join(repo, 'tools', 'webpage', 'finish_page.py'), '--source', source, '--icons',
                             path.join(repo, 'packaging', 'icons'), '--page', dir]);
    const second = /name="dawnrpg-build" content="([0-9a-f]+)"/.exec(fs.readFileSync(path.join(dir, 'index.html'), 'utf8'))[1];
    serving = await webServe(dir, serving.port);
    await w.open();
    const now = await page.evaluate(() => [window.dawnrpgBuild, window.dawnrpgSecondBuild === true]);
    check(second !== build && now[0] === second && now[1] && await w.waitFor('languagepanel_1') !== null,
          'the launch after a second build is served runs the second build', JSON.stringify({ build, second, now }));
    const replaced = await page.waitForFunction(b => caches.keys().then(k => k.join() === 'dawnrpg-' + b), second,
                                                { timeout: 30000, polling: 200 }).then(() => true, () => false);
    check(replaced, 'the second build\'s copies replace the first\'s', JSON.stringify(await page.evaluate(() => caches.keys())));
    check(errors.length === 0, 'the served page reports no error', errors.join('\n'));
    await context.close();
    await serving.close();
    fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(source, { recursive: true, force: true });
  }

  // Leaving the tab during a run asks first; elsewhere it does not.
  if (part('leave')) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const leave = async (script, run) => {
      const page = await context.newPage();
      const dialogs = [];
      page.on('dialog', d => {
        dialogs.push(d.type());
        d.accept();
      });
      await page.addInitScript(text => {
        window.Module = { onFilesReady(FS) { FS.writeFile('/tmp/run.txt', text); } };
      }, script);
      await page.goto(`${origin}/index.html?args=${encodeURIComponent('--script /tmp/run.txt')}`);
      await page.waitForFunction(r => window.Module && Module.calledRun && window.dawnrpgRunOn === r, run, { timeout: 30000 });
      await page.mouse.click(640, 360);  // the browser asks only on a page the player touched
      const closed = new Promise(resolve => page.once('close', resolve));
      await page.close({ runBeforeUnload: true });
      await closed;
      return dialogs;
    };
    const outside = await leave('100 quit\n', false);
    check(outside.length === 0, 'outside a run the tab closes without a question', JSON.stringify(outside));
    const during = await leave('2 call scenemanager goScene 2\n', true);
    check(during.join() === 'beforeunload', 'during a run the browser asks before the tab closes', JSON.stringify(during));
    await context.close();
  }
} catch (e) {
  failures++;
  console.log(`FAILED: ${e.stack || e}`);
} finally {
  await browser.close();
  server.close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
