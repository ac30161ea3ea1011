// The browser tests (docs/web.md): serves the built site on a local port, drives Debian's
// Chromium headless through the DevTools protocol (puppeteer-core) and plays runner scripts in
// the page (index.html?script=PATH), collecting the "cupcake-log: " console lines.
//   node browser_test.mjs --site DIR --repo DIR --out DIR [--desktop-shots DIR] [--only NAME]
// Checks: the three recipe end-to-end scripts pass their .expect checks (tests/scripts/check_log.sh);
// the store survives a reload (IndexedDB); a missing and a damaged module file are an error line
// and a return home; the settings file beside the page is read and refused as on the desktop; the screenshots of one page per task match the desktop's within a small
// per-pixel tolerance. Exit status 0 when every check passed.
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { options, loadPuppeteer, serveFiles, launchChromium } from './harness.mjs';

const args = options(process.argv.slice(2));
const puppeteer = loadPuppeteer();
const SITE = path.resolve(args.site), REPO = path.resolve(args.repo), OUT = path.resolve(args.out);
const SCRIPTS = path.join(REPO, 'tests', 'scripts');
fs.mkdirSync(OUT, { recursive: true });

// The site, with the repository's test scripts under /tests/.
const server = await serveFiles({ '/tests/': REPO, '/': SITE });
const ORIGIN = server.origin;

const browser = await launchChromium(puppeteer, ['--window-size=1280,800']);

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// Plays a script in a page of `context`; resolves with the log lines (without the prefix) and
// whether it ended with "script done". `route` may answer some requests itself.
async function play(context, script, { route, timeoutMs = 300000 } = {}) {
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const lines = [];
  let finish;
  const ended = new Promise(r => { finish = r; });
  page.on('console', m => {
    const t = m.text();
    if (!t.startsWith('cupcake-log: ')) return;
    const line = t.slice('cupcake-log: '.length);
    if (line === 'script done' || line.startsWith('script failed')) finish(line);
    else lines.push(line);
  });
  page.on('pageerror', e => finish('script failed: page error ' + e.message));
  if (route) {
    await page.setRequestInterception(true);
    page.on('request', req => { if (!route(req)) req.continue(); });
  }
  await page.goto(`${ORIGIN}/index.html?script=${encodeURIComponent(script)}`);
  const timer = setTimeout(() => finish('script failed: no end within ' + timeoutMs + ' ms'), timeoutMs);
  const end = await ended;
  clearTimeout(timer);
  return { page, lines, end, done: end === 'script done' };
}

function writeLog(name, lines) {
  const file = path.join(OUT, 'logs', name + '.log');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, lines.map(l => l + '\n').join(''));
  return file;
}

function checkLog(name, lines, expect) {
  const log = writeLog(name, lines);
  const r = spawnSync('bash', [path.join(SCRIPTS, 'check_log.sh'), log, expect], { encoding: 'utf8' });
  return { ok: r.status === 0, text: (r.stdout + r.stderr).trim() };
}

const only = args.only;
const want = name => !only || only.split(',').includes(name);

// The recipe end-to-end scripts, each from a first run (a fresh profile, so an empty store).
const e2eContexts = {};
for (const n of ['recipe1_e2e', 'recipe2_e2e', 'recipe3_e2e']) {
  if (!want(n)) continue;
  const context = await browser.createBrowserContext();
  const t0 = Date.now();
  const r = await play(context, `tests/scripts/${n}.script`);
  const c = checkLog(n, r.lines, path.join(SCRIPTS, n + '.expect'));
  check(r.done && c.ok, `${n} in the browser (${((Date.now() - t0) / 1000).toFixed(1)} s): ${r.end}; ${c.text}`);
  await r.page.close();
  e2eContexts[n] = context;
}

// The store survives a reload: the same profile started again asks no consent and holds jucat1.
if (e2eContexts.recipe1_e2e) {
  const r = await play(e2eContexts.recipe1_e2e, 'tests/web/again.script');
  const store = await r.page.evaluate(() => {
    // The store's file, wherever SDL's preference path put it under the IndexedDB folder.
    const find = dir => {
      for (const n of FS.readdir(dir).filter(n => n !== '.' && n !== '..')) {
        const p = dir + '/' + n;
        if (FS.isDir(FS.stat(p).mode)) { const f = find(p); if (f) return f; }
        else if (n === 'pennyplay.json') return p;
      }
      return '';
    };
    const file = find('/libsdl');
    return file ? new TextDecoder().decode(FS.readFile(file)) : '';
  });
  writeLog('recipe1_again', r.lines);
  const consent = r.lines.some(l => l.startsWith('consent'));
  check(r.done && !consent && /"jucat1": 1/.test(store) && /"agree_privacy": 1/.test(store),
        `the store survives a reload: ${r.end}; store ${store.replace(/\s+/g, ' ')}`);
  await r.page.close();
}
for (const c of Object.values(e2eContexts)) await c.close();

// A module file that is missing (404) or damaged (cut short): an error line, then home again.
if (want('module_faults')) {
  for (const [what, respond] of [['missing', req => req.respond({ status: 404, body: '' })],
                                 ['damaged', req => req.respond({ status: 200, body: 'CUPCAKE-PACK 1\n3\n10 a.json\n' })]]) {
    const context = await browser.createBrowserContext();
    const r = await play(context, 'tests/web/module_fault.script', {
      route: req => /\/recipe2\.([0-9a-f]{16}\.)?pack$/.test(req.url()) ? (respond(req), true) : false });
    const error = r.lines.find(l => / error module .*recipe2/.test(l)) || '';
    const home = r.lines.slice(r.lines.indexOf(error)).some(l => / screen home/.test(l));
    check(r.done && error !== '' && home, `a ${what} module file: ${r.end}; "${error}"; home again: ${home}`);
    await context.close();
  }
}

// The settings file served beside the page: read as on the desktop, with the same refusals.
if (want('settings')) {
  const cases = [
    ['no settings file', null, r => r.done && r.lines.some(l => / http POST https:\/\//.test(l))],
    ['an empty launch endpoint', '{"launchEndpoint": ""}', r => r.done && !r.lines.some(l => / http /.test(l))],
    ['an unknown key', '{"launchEndpont": ""}', r => !r.done && /launchEndpont/.test(r.end)],
  ];
  for (const [what, body, ok] of cases) {
    const context = await browser.createBrowserContext();
    const r = await play(context, 'tests/web/settings.script', {
      timeoutMs: 60000,
      route: req => {
        if (!req.url().endsWith('/settings.json')) return false;
        req.respond(body === null ? { status: 404, body: '' } : { status: 200, contentType: 'application/json', body });
        return true;
      } });
    check(ok(r), `settings, ${what}: ${r.end}`);
    await context.close();
  }
}

// Screenshots of one page per task against the desktop's pictures of the same moments.
const SHOT_SCRIPTS = ['gallery_level1', 'gallery_level3', 'gallery_decoPage'];
if (args['desktop-shots']) {
  for (const n of SHOT_SCRIPTS) {
    if (!want(n)) continue;
    const context = await browser.createBrowserContext();
    const r = await play(context, `tests/scripts/${n}.script`);
    const desktopDir = path.join(args['desktop-shots'], n);
    const names = fs.existsSync(desktopDir) ? fs.readdirSync(desktopDir).filter(f => f.endsWith('.png')).sort() : [];
    const results = [];
    for (const f of names) {
      const desktop = fs.readFileSync(path.join(desktopDir, f)).toString('base64');
      const cmp = await r.page.evaluate(async (file, desktopB64) => {
        let mine;
        try { mine = FS.readFile('/game/shots/' + file); } catch (e) { return { missing: true }; }
        const decode = async bytes => {
          const bmp = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
          const c = new OffscreenCanvas(bmp.width, bmp.height);
          const g = c.getContext('2d');
          g.drawImage(bmp, 0, 0);
          return g.getImageData(0, 0, bmp.width, bmp.height);
        };
        const a = await decode(mine);
        const b = await decode(Uint8Array.from(atob(desktopB64), ch => ch.charCodeAt(0)));
        if (a.width !== b.width || a.height !== b.height) return { size: `${a.width}x${a.height} vs ${b.width}x${b.height}` };
        let over = 0, max = 0;
        for (let i = 0; i < a.data.length; i += 4) {
          let d = 0;
          for (let k = 0; k < 4; k++) d = Math.max(d, Math.abs(a.data[i + k] - b.data[i + k]));
          max = Math.max(max, d);
          if (d > 8) over++;
        }
        return { over, max, pixels: a.width * a.height, png: btoa(Array.from(mine, x => String.fromCharCode(x)).join('')) };
      }, f, desktop);
      if (cmp.png) {
        fs.mkdirSync(path.join(OUT, 'shots', n), { recursive: true });
        fs.writeFileSync(path.join(OUT, 'shots', n, f), Buffer.from(cmp.png, 'base64'));
      }
      // The same picture: no channel more than 8 levels off, except on under 0.1% of the pixels.
      const ok = !cmp.missing && !cmp.size && cmp.over <= cmp.pixels / 1000;
      results.push({ f, ok, cmp });
    }
    const bad = results.filter(x => !x.ok);
    check(r.done && names.length > 0 && bad.length === 0,
          `${n}: ${r.end}; ${names.length} screenshots against the desktop's` +
          (bad.length ? `; differing: ${bad.map(x => x.f + ' ' + JSON.stringify({ ...x.cmp, png: undefined })).join(', ')}`
                      : `; largest difference ${Math.max(0, ...results.map(x => x.cmp.max))} levels`));
    await context.close();
  }
}

await browser.close();
await server.stop();
console.log(failures ? `${failures} browser check(s) failed` : 'every browser check passed');
process.exit(failures ? 1 : 0);
