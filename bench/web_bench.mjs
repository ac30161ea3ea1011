// The browser build against the desktop build, measured in one run on this machine (docs/web.md):
//   node bench/web_bench.mjs --site build-web/site --desktop build [--rounds 5]
// (PUPPETEER_DIR=build-web/node, where tests/web/run.sh installed puppeteer-core.)
// - transfer before the first frame (everything the page fetches before the home menu: nothing
//   else is fetched until a recipe is picked) and each recipe's download, as served and gzipped;
// - start-up to the first frame: in headless Chromium from navigation and from main(), and a
//   second visit's, its files from the service worker; against the desktop's build/cupcake
//   started as a process until its first frame (first and later runs: the targets' measure) and
//   build/bench_module_load (the shell launched in-process until its first frame);
// - recipe 1's load at 1024x600, from the load's start to the first frame after it completed,
//   against bench_module_load's recipe 1 load at scale 1;
// - frames at 1280x800 of the home menu and recipe 1's task select page on the software renderer,
//   the runner's `frames` command in the same script (bench/web_frames.script) in the browser and
//   on the desktop; and the browser window's own frames of the select page (WebGL; each frame
//   timed until its drawing calls returned and until a one-pixel read returned).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';

const args = Object.fromEntries(process.argv.slice(2).reduce((a, v, i, all) => {
  if (v.startsWith('--')) a.push([v.slice(2), all[i + 1]]);
  return a;
}, []));
const require = createRequire(path.resolve(process.env.PUPPETEER_DIR || 'build-web/node', 'node_modules', 'x.js'));
const puppeteer = require('puppeteer-core');
const SITE = path.resolve(args.site || 'build-web/site'), DESKTOP = path.resolve(args.desktop || 'build');
const ROUNDS = Number(args.rounds || 5);
// --parts start,again,load,frames,desktop (default all): which measurements to make.
const PARTS = (args.parts || 'start,again,load,frames,desktop').split(',');
const part = name => PARTS.includes(name);
const REPO = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');

const server = http.createServer((req, res) => {
  const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const base = url.startsWith('/bench/') ? REPO : SITE;
  const file = path.join(base, path.normalize(url === '/' ? '/index.html' : url));
  if (!file.startsWith(base) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) { res.writeHead(404); return res.end(); }
  const type = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' }[path.extname(file)];
  res.writeHead(200, { 'Content-Type': type || 'application/octet-stream', 'Content-Length': fs.statSync(file).size });
  fs.createReadStream(file).pipe(res);
});
await new Promise(r => server.listen(0, '127.0.0.1', r));
const ORIGIN = `http://127.0.0.1:${server.address().port}`;
// The game's own pages come from scripts/web.sh's server (tools/web/serve.py, gzip).
const gzPort = 18000 + (process.pid % 1000);
const gzServer = spawn('python3', [path.join(REPO, 'tools/web/serve.py'), SITE, String(gzPort)], { stdio: 'ignore' });
const GAME = `http://127.0.0.1:${gzPort}`;
await new Promise(r => setTimeout(r, 1000));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--mute-audio', '--enable-unsafe-swiftshader'],
});
const sleep = ms => new Promise(r => setTimeout(r, ms));
const median = xs => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const mb = n => (n / 1e6).toFixed(2) + ' MB';
const gz = f => zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length;

// A page of the game at W x H in the given profile; resolves once its first frame is drawn. With
// `watch` the page's transfer is recorded (DevTools' network domain) and the browser's HTTP cache
// is off unless `cached`; without it the page loads as a player's does, nothing recorded.
async function open(w, h, context, { cached = false, watch = true } = {}) {
  const page = await context.newPage();
  await page.setViewport({ width: w, height: h });
  const urls = {}, bytes = {};
  if (watch) {
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: !cached });
    cdp.on('Network.responseReceived', e => { urls[e.requestId] = e.response.url; });
    cdp.on('Network.loadingFinished', e => { bytes[e.requestId] = e.encodedDataLength; });
  }
  await page.goto(`${GAME}/index.html`);
  await page.waitForFunction(() => window.Module && Module.marks.some(m => m[0] === 'frame'), { timeout: 60000 });
  const marks = await page.evaluate(() => Module.marks);
  const transfer = Object.entries(bytes).map(([id, n]) => [urls[id], n]);
  return { page, marks, transfer };
}
const at = (marks, name) => (marks.find(m => m[0] === name) || [0, NaN])[1];
const firstFrameAfter = (marks, name) => {
  const i = marks.findIndex(m => m[0] === name);
  const f = i >= 0 ? marks.slice(i + 1).find(m => m[0] === 'frame') : null;
  return f ? f[1] : NaN;
};

// Start-up, cold, each in a fresh profile (a first visit: nothing cached, the consent dialog is
// the first frame). The first page of the browser also starts its GPU and audio processes: it is
// a warm-up, not counted (the desktop's rounds run warm too); its transfer is the one recorded.
// The counted pages load as a player's do, with DevTools recording nothing.
const fromNav = [], fromMain = [], firstParts = [];
let transfer = [];
for (let i = 0; part('start') && i <= ROUNDS; i++) {
  const context = await browser.createBrowserContext();
  const r = await open(1024, 600, context, { watch: i === 0 });
  if (i > 0) {
    fromNav.push(firstFrameAfter(r.marks, 'main'));  // marks count from the navigation's start
    fromMain.push(firstFrameAfter(r.marks, 'main') - at(r.marks, 'main'));
    firstParts.push(['compiled', 'files', 'store', 'main'].map(n => at(r.marks, n)));
  } else {
    transfer = r.transfer;
  }
  await context.close();
}

// Recipe 1's load at 1024x600, then its task select page's frames at 1280x800, each in a profile
// whose consent was given by a first page (so these start with the splash and the intro).
const loads = [], loadParts = [], frames = [];
async function pickRecipe1(page, sx, sy) {
  await sleep(16000);  // splash and intro, then the home menu
  await page.evaluate(() => { Module.marks.length = 0; });
  // Tapped until the load starts (the home menu answers once its curtain has opened).
  for (let t = 0; t < 20; t++) {
    await page.mouse.click(222 * sx, 344 * sy);
    if (await page.waitForFunction(() => Module.marks.some(m => m[0] === 'module-start'), { timeout: 1500 })
      .then(() => true, () => false)) break;
  }
  try {
    await page.waitForFunction(() => Module.marks.some(m => m[0] === 'module-complete'), { timeout: 30000 });
  } catch (e) {
    await page.screenshot({ path: path.join(SITE, '..', 'bench-failed.png') });
    throw e;
  }
  await sleep(1500);
  return page.evaluate(() => Module.marks);
}
for (let i = 0; part('load') && i < ROUNDS; i++) {
  const context = await browser.createBrowserContext();
  const first = await open(1024, 600, context);
  await sleep(500);
  await first.page.mouse.click(694, 498);
  await sleep(2500);  // the store is written through to IndexedDB
  await first.page.close();
  const a = await open(1024, 600, context);
  const m = await pickRecipe1(a.page, 1, 1);
  loads.push(firstFrameAfter(m, 'module-complete') - at(m, 'module-start'));
  loadParts.push([at(m, 'module-decoded'), at(m, 'module-complete'), firstFrameAfter(m, 'module-complete')]
    .map(t => t - at(m, 'module-start')));
  await a.page.close();
  const b = await open(1280, 800, context);
  await pickRecipe1(b.page, 1280 / 1024, 800 / 600);
  await b.page.evaluate(() => { Module.frameTimes = []; });
  await sleep(4000);
  frames.push(...await b.page.evaluate(() => Module.frameTimes));
  await b.page.screenshot({ path: path.join(SITE, '..', 'bench-select-page.png') });
  await b.page.close();
  await context.close();
}
// Second visits: a profile whose first visit gave the consent and let the service worker store
// the site (and the rasters of what it showed reach IndexedDB); each later page is served by the
// worker, its program compiled from the browser's code cache, its rasters read back.
const again = [], againMain = [], againFiles = [], againParts = [];
if (part('again')) {
  const context = await browser.createBrowserContext();
  const first = await open(1024, 600, context, { watch: false });
  await sleep(500);
  await first.page.mouse.click(694, 498);
  await first.page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r && r.active && r.active.state === 'activated';
  }, { timeout: 60000 });
  await sleep(4000);  // the rasters made after the first frame, written through to IndexedDB
  await first.page.close();
  for (let i = 0; i < ROUNDS + 1; i++) {
    const r = await open(1024, 600, context, { watch: false });
    const controlled = await r.page.evaluate(() => !!navigator.serviceWorker.controller);
    if (!controlled) throw new Error('a second visit not served by the service worker');
    // The shell's files as the worker answered them: the last of the program and the pack.
    const files = await r.page.evaluate(() => Math.max(...performance.getEntriesByType('resource')
      .filter(e => /cupcake\.(\w+\.)?wasm|game\.(\w+\.)?pack/.test(e.name)).map(e => e.responseEnd)));
    if (i > 0) {  // the first one after the install may still find the worker starting
      again.push(firstFrameAfter(r.marks, 'main'));
      againMain.push(firstFrameAfter(r.marks, 'main') - at(r.marks, 'main'));
      againFiles.push(files);
      againParts.push(['compiled', 'files', 'store', 'main'].map(n => at(r.marks, n)));
    }
    await sleep(1000);
    await r.page.close();
  }
  await context.close();
}

// The same pages drawn by the software renderer in the browser (a script run) and on the desktop.
const softFrames = lines => lines.filter(l => / frames /.test(l)).map(l => l.replace(/^\d+ frames /, ''));
let browserSoft = [], desktopSoft = [];
if (part('frames')) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const lines = [];
  const done = new Promise(r => page.on('console', m => {
    const t = m.text();
    if (!t.startsWith('cupcake-log: ')) return;
    if (/script (done|failed)/.test(t)) r(t);
    lines.push(t.slice(13));
  }));
  await page.goto(`${ORIGIN}/index.html?script=bench/web_frames.script`);
  console.log('browser frames script: ' + await done);
  browserSoft = softFrames(lines);
  await context.close();
}
if (part('frames')) {
  const store = fs.mkdtempSync('/tmp/web-bench-');
  const desktopLog = path.join(store, 'log');
  execFileSync(path.join(DESKTOP, 'cupcake'), ['--headless', '--script', path.join(REPO, 'bench/web_frames.script'),
    '--store', store, '--log', desktopLog], { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  desktopSoft = softFrames(fs.readFileSync(desktopLog, 'utf8').split('\n'));
  fs.rmSync(store, { recursive: true, force: true });
  ['home menu', "recipe 1's task select page"].forEach((what, i) =>
    console.log(`${what}, software renderer: browser ${browserSoft[i]}; desktop ${desktopSoft[i]} (ms)`));
}

await browser.close();
server.close();
gzServer.kill();

if (part('start')) {
  const served = transfer.reduce((a, [, n]) => a + n, 0);
  const gzipped = transfer.reduce((a, [u]) => {
    const f = path.join(SITE, new URL(u).pathname);
    return a + (fs.existsSync(f) && fs.statSync(f).isFile() ? gz(f) : 0);
  }, 0);
  const plain = transfer.reduce((a, [u]) => {
    const f = path.join(SITE, new URL(u).pathname);
    return a + (fs.existsSync(f) && fs.statSync(f).isFile() ? fs.statSync(f).size : 0);
  }, 0);
  console.log(`transfer before the first frame: ${mb(served)} as served by tools/web/serve.py (gzip, headers included), ` +
              `${mb(plain)} uncompressed, ${mb(gzipped)} gzip -9; ` +
              transfer.map(([u, n]) => `${new URL(u).pathname} ${mb(n)}`).join(', '));
  for (const r of ['recipe1', 'recipe2', 'recipe3']) {
    // Named by its content (tools/web/offline.py): recipes/R/R.HASH.pack.
    const dir = path.join(SITE, 'recipes', r), f = path.join(dir, fs.readdirSync(dir).find(n => n.endsWith('.pack')));
    console.log(`${r} download: ${mb(fs.statSync(f).size)} as served, ${mb(gz(f))} gzipped`);
  }
  console.log(`browser start-up to the first frame (a first visit), 1024x600: from navigation median ${median(fromNav).toFixed(0)} ms ` +
              `(${fromNav.map(x => x.toFixed(0)).join(', ')}), from main() median ${median(fromMain).toFixed(0)} ms (${fromMain.map(x => x.toFixed(0)).join(', ')}); ` +
              `compiled / files in / store read / main() at ${[0, 1, 2, 3].map(k => median(firstParts.map(p => p[k])).toFixed(0)).join(' / ')} ms`);
}
if (part('again'))
  console.log(`browser second visit (service worker) to the first frame, 1024x600: from navigation median ${median(again).toFixed(0)} ms ` +
              `(${again.map(x => x.toFixed(0)).join(', ')}), from main() median ${median(againMain).toFixed(0)} ms ` +
              `(${againMain.map(x => x.toFixed(0)).join(', ')}); the program and the shell's pack answered by ${median(againFiles).toFixed(0)} ms; ` +
              `compiled / files in / store read / main() at ${[0, 1, 2, 3].map(k => median(againParts.map(p => p[k])).toFixed(0)).join(' / ')} ms`);
if (part('load')) {
  console.log(`browser recipe 1 load to its first frame, 1024x600: median ${median(loads).toFixed(0)} ms (${loads.map(x => x.toFixed(0)).join(', ')}); ` +
              `fetched, unpacked and parsed / complete / first frame at ${loadParts.map(p => p.map(x => x.toFixed(0)).join(' / ')).join('; ')} ms`);
  const drawnMs = frames.map(f => f[0]), syncedMs = frames.map(f => f[1]);
  console.log(`browser window frames of recipe 1's task select page, 1280x800 (WebGL on SwiftShader): ${frames.length} frames, ` +
              `drawing calls median ${median(drawnMs).toFixed(2)} ms; until the GPU is done median ${median(syncedMs).toFixed(2)} ms, ` +
              `slowest ${Math.max(...syncedMs).toFixed(2)} ms`);
}
if (!part('desktop')) process.exit(0);

// The desktop's start-up, two ways.
// In-process (build/bench_module_load): the shell launched until its first frame, without the
// process's start, SDL's start, the window and its renderer. Its counterpart is the browser's
// figure from main(), which leaves out the page, the program's compile and the store's read (but
// includes the canvas's WebGL context and SDL's renderer).
let inProcess = NaN;
{
  const env = { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' };
  const out = execFileSync(path.join(DESKTOP, 'bench_module_load'), [], { env, encoding: 'utf8', maxBuffer: 1 << 24 });
  out.split('\n').filter(l => /start-up|recipe 1 load|median/.test(l)).forEach(l => console.log(`desktop bench_module_load: ${l.trim()}`));
  const m = out.match(/start-up to the first frame, 1024x600: min [\d.]+ median ([\d.]+)/);
  if (m) inProcess = Number(m[1]);
}
// As a player sees it: build/cupcake started as a process with its window (1024x600, under Xvfb
// where there is no display), SDL's default renderer and sound (the dummy sound device: there is
// none here), until its first frame is shown; the game writes the monotonic clock's time of its
// first present (CUPCAKE_FIRST_FRAME_MARK), counted from just before the process is spawned (node's
// hrtime is the same clock). A first run has an empty store and raster cache (the consent dialog
// is its first frame, as on a first visit); a later run's store holds the consent and its raster
// cache what an earlier window run made. Each: one run not counted, then the median of ROUNDS.
let xvfb = null;
const display = process.env.DISPLAY || `:${200 + (process.pid % 100)}`;
if (!process.env.DISPLAY) {
  xvfb = spawn('Xvfb', [display, '-screen', '0', '1280x800x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  const socket = `/tmp/.X11-unix/X${display.slice(1)}`;
  for (let t = 0; t < 100 && !fs.existsSync(socket); t++) await sleep(50);
}
function desktopRun(home) {
  return new Promise((resolve, reject) => {
    const env = { ...process.env, DISPLAY: display, XDG_DATA_HOME: path.join(home, 'data'),
                  XDG_CACHE_HOME: path.join(home, 'cache'), SDL_AUDIODRIVER: 'dummy', CUPCAKE_FIRST_FRAME_MARK: '1' };
    delete env.SDL_VIDEODRIVER;
    const started = Number(process.hrtime.bigint()) / 1e6;
    const game = spawn(path.join(DESKTOP, 'cupcake'), [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let text = '', shown = NaN;
    game.stderr.on('data', d => {
      text += d;
      const m = text.match(/cupcake: first frame at ([\d.]+)/);
      if (m && Number.isNaN(shown)) {
        shown = Number(m[1]) - started;
        game.kill('SIGTERM');
      }
    });
    game.on('exit', () => Number.isNaN(shown) ? reject(new Error('the desktop game showed no frame: ' + text)) : resolve(shown));
  });
}
const desktopFirst = [], desktopLater = [];
{
  const home = fs.mkdtempSync('/tmp/web-bench-home-');
  for (let i = 0; i <= ROUNDS; i++) {
    fs.rmSync(home, { recursive: true, force: true });
    fs.mkdirSync(home);
    const t = await desktopRun(home);
    if (i > 0) desktopFirst.push(t);
  }
  // The consent given (a headless run in the window's store folder), then later runs.
  const consent = path.join(home, 'consent.script');
  fs.writeFileSync(consent, 'until-target btnAgree 2000\ntap btnAgree\nwait 500\n');
  execFileSync(path.join(DESKTOP, 'cupcake'), ['--headless', '--script', consent, '--store', path.join(home, 'data', 'cupcake-bakery'),
    '--log', path.join(home, 'consent.log')], { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  for (let i = 0; i <= ROUNDS; i++) {
    const t = await desktopRun(home);
    if (i > 0) desktopLater.push(t);
  }
  fs.rmSync(home, { recursive: true, force: true });
}
if (xvfb) xvfb.kill();
const list = xs => xs.map(x => x.toFixed(0)).join(', ');
console.log(`desktop build/cupcake as a process to its first frame, 1024x600 (${process.env.DISPLAY ? 'the display ' + display : 'Xvfb'}): ` +
            `first run median ${median(desktopFirst).toFixed(0)} ms (${list(desktopFirst)}), later run median ` +
            `${median(desktopLater).toFixed(0)} ms (${list(desktopLater)})`);
const ratio = (a, b) => `${(a / b).toFixed(2)}x`;
if (part('start'))
  console.log(`first visit against the desktop: from navigation ${median(fromNav).toFixed(0)} ms / first run as a process ` +
              `${median(desktopFirst).toFixed(0)} ms = ${ratio(median(fromNav), median(desktopFirst))} (the target, at most 3x); ` +
              `from main() ${median(fromMain).toFixed(0)} ms / in-process ${inProcess.toFixed(0)} ms = ${ratio(median(fromMain), inProcess)}; ` +
              `from navigation / in-process = ${ratio(median(fromNav), inProcess)}`);
if (part('again'))
  console.log(`second visit against the desktop: from navigation ${median(again).toFixed(0)} ms / later run as a process ` +
              `${median(desktopLater).toFixed(0)} ms = ${ratio(median(again), median(desktopLater))} (the target, at most 1.5x); ` +
              `against a first run ${ratio(median(again), median(desktopFirst))}; ` +
              `from main() ${median(againMain).toFixed(0)} ms / in-process ${inProcess.toFixed(0)} ms = ${ratio(median(againMain), inProcess)}`);
