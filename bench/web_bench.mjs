// The browser build against the desktop build, measured in one run on this machine (docs/web.md):
//   node bench/web_bench.mjs --site build-web/site --desktop build [--rounds 5]
// (PUPPETEER_DIR=build-web/node, where tests/web/run.sh installed puppeteer-core.)
// - transfer before the first frame (everything the page fetches before the home menu: nothing
//   else is fetched until a recipe is picked) and each recipe's download, as served and gzipped;
// - start-up to the first frame: in headless Chromium from navigation and from main(), against
//   the desktop's build/bench_module_load (the shell launched until its first frame); and a
//   second visit's, its files from the service worker;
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

// A page of the game at W x H in the given profile; resolves once its first frame is drawn. The
// browser's HTTP cache is off unless `cached` (a second visit keeps it, as a browser does).
async function open(w, h, context, cached = false) {
  const page = await context.newPage();
  await page.setViewport({ width: w, height: h });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: !cached });
  const urls = {}, bytes = {};
  cdp.on('Network.responseReceived', e => { urls[e.requestId] = e.response.url; });
  cdp.on('Network.loadingFinished', e => { bytes[e.requestId] = e.encodedDataLength; });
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

// Start-up, cold, each in a fresh profile (the consent dialog is the first frame). The first
// page of the browser also starts its GPU and audio processes: it is a warm-up, not counted (the
// desktop's rounds run in one warm process too).
const fromNav = [], fromMain = [], firstParts = [];
let transfer = [];
for (let i = 0; i <= ROUNDS; i++) {
  const context = await browser.createBrowserContext();
  const r = await open(1024, 600, context);
  if (i > 0) {
    fromNav.push(firstFrameAfter(r.marks, 'main'));  // marks count from the navigation's start
    fromMain.push(firstFrameAfter(r.marks, 'main') - at(r.marks, 'main'));
    firstParts.push(['compiled', 'files', 'store', 'main'].map(n => at(r.marks, n)));
  }
  transfer = r.transfer;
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
for (let i = 0; i < ROUNDS; i++) {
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
{
  const context = await browser.createBrowserContext();
  const first = await open(1024, 600, context, true);
  await sleep(500);
  await first.page.mouse.click(694, 498);
  await first.page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r && r.active && r.active.state === 'activated';
  }, { timeout: 60000 });
  await sleep(4000);  // the rasters made after the first frame, written through to IndexedDB
  await first.page.close();
  for (let i = 0; i < ROUNDS + 1; i++) {
    const r = await open(1024, 600, context, true);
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
let browserSoft = [];
{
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
const store = fs.mkdtempSync('/tmp/web-bench-');
const desktopLog = path.join(store, 'log');
execFileSync(path.join(DESKTOP, 'cupcake'), ['--headless', '--script', path.join(REPO, 'bench/web_frames.script'),
  '--store', store, '--log', desktopLog], { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
const desktopSoft = softFrames(fs.readFileSync(desktopLog, 'utf8').split('\n'));
fs.rmSync(store, { recursive: true, force: true });
['home menu', "recipe 1's task select page"].forEach((what, i) =>
  console.log(`${what}, software renderer: browser ${browserSoft[i]}; desktop ${desktopSoft[i]} (ms)`));

await browser.close();
server.close();
gzServer.kill();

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
console.log(`browser start-up to the first frame, 1024x600: from navigation median ${median(fromNav).toFixed(0)} ms, ` +
            `(${fromNav.map(x => x.toFixed(0)).join(', ')}), from main() median ${median(fromMain).toFixed(0)} ms (${fromMain.map(x => x.toFixed(0)).join(', ')}); ` +
            `compiled / files in / store read / main() at ${[0, 1, 2, 3].map(k => median(firstParts.map(p => p[k])).toFixed(0)).join(' / ')} ms`);
console.log(`browser second visit (service worker) to the first frame, 1024x600: from navigation median ${median(again).toFixed(0)} ms ` +
            `(${again.map(x => x.toFixed(0)).join(', ')}), from main() median ${median(againMain).toFixed(0)} ms; ` +
            `the program and the shell's pack answered by ${median(againFiles).toFixed(0)} ms; ` +
            `compiled / files in / store read / main() at ${[0, 1, 2, 3].map(k => median(againParts.map(p => p[k])).toFixed(0)).join(' / ')} ms`);
console.log(`browser recipe 1 load to its first frame, 1024x600: median ${median(loads).toFixed(0)} ms (${loads.map(x => x.toFixed(0)).join(', ')}); ` +
            `fetched, unpacked and parsed / complete / first frame at ${loadParts.map(p => p.map(x => x.toFixed(0)).join(' / ')).join('; ')} ms`);
const drawnMs = frames.map(f => f[0]), syncedMs = frames.map(f => f[1]);
console.log(`browser window frames of recipe 1's task select page, 1280x800 (WebGL on SwiftShader): ${frames.length} frames, ` +
            `drawing calls median ${median(drawnMs).toFixed(2)} ms; until the GPU is done median ${median(syncedMs).toFixed(2)} ms, ` +
            `slowest ${Math.max(...syncedMs).toFixed(2)} ms`);
const env = { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' };
for (const [bin, a] of [['bench_module_load', []]]) {
  const out = execFileSync(path.join(DESKTOP, bin), a, { env, encoding: 'utf8', maxBuffer: 1 << 24 });
  out.split('\n').filter(l => /start-up|recipe 1 load|median/.test(l)).forEach(l => console.log(`desktop ${bin}: ${l.trim()}`));
}
