// Phones and tablets in a real browser (docs/phones.md): Debian's Chromium headless driven
// through the DevTools protocol (puppeteer-core) with device emulation and real touch events
// (Input.dispatchTouchEvent).
//   node phones_test.mjs --site DIR --repo DIR --out DIR --desktop DIR [--only NAME,...]
// DIR of --desktop is the desktop build (its cupcake plays the same moments headless for the
// answers a touch must give). Checks:
// - touch: one drag on each kind of page (recipe 1's pantry shelf, its baking page's bowl and
//   knife swipe, its decorating choice), each played by the runner up to the moment, handed to
//   the page (the runner's `live`) and done by touch, gives the answers the desktop's scripted
//   drag gives; a second finger during the pantry drag changes nothing; a cancelled touch puts
//   back what it carried;
// - back: a history back opens the exit dialog and the page stays, each time;
// - lifecycle: the page hidden logs the deactivate, shown again the activate;
// - offline: after a first visit the server stops and the page reloads: home menu, a recipe's
//   first page and the store's keys are there;
// - sizes: screenshots at 1280x800, 1024x768 and 915x412 (device pixel ratio 2.625), the canvas at
//   the device's pixels;
// and measures (figures, not checks): the second visit's start from the service worker against
// the first, and the frames drawn while a tween plays at 1280x800.
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { options, loadPuppeteer, serveFiles, launchChromium } from './harness.mjs';

const args = options(process.argv.slice(2));
const puppeteer = loadPuppeteer();
const SITE = path.resolve(args.site), REPO = path.resolve(args.repo), OUT = path.resolve(args.out, 'phones');
const DESKTOP = path.resolve(args.desktop);
const SCRIPTS = path.join(REPO, 'tests', 'scripts');
fs.mkdirSync(OUT, { recursive: true });
const only = args.only;
const want = name => !only || only.split(',').includes(name);
const sleep = ms => new Promise(r => setTimeout(r, ms));

// ---- the site, on a server that can be stopped; generated scripts under /gen/ ---------------
const generated = {};
const server = await serveFiles({ '/': SITE },
                                url => url.startsWith('/gen/') && generated[url.slice(5)] ? { body: generated[url.slice(5)] } : null);
const ORIGIN = server.origin;
const stopServer = server.stop;

const browser = await launchChromium(puppeteer);

let failures = 0;
const figures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}
function figure(text) {
  console.log(`     ${text}`);
  figures.push(text);
}

// ---- a page of the game ----------------------------------------------------------------------
// Opens index.html with the query in a fresh profile (or `context`); collects the console's
// "cupcake-log: " lines with the real time they came at.
async function open(query, { context, width = 1280, height = 800, dpr = 1 } = {}) {
  context = context || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
  const game = { context, page, lines: [], errors: [], cdp: await page.createCDPSession() };
  page.on('console', m => {
    const t = m.text();
    if (t.startsWith('cupcake-log: ')) game.lines.push({ at: Date.now(), text: t.slice(13).replace(/^\d+ /, '') });
  });
  page.on('pageerror', e => game.errors.push(String(e)));
  await page.goto(`${ORIGIN}/index.html${query}`);
  return game;
}
// Waits for a log line starting with `prefix` after line index `from`; its index, or -1.
async function waitLine(game, prefix, timeoutMs = 60000, from = 0) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const i = game.lines.findIndex((l, k) => k >= from && l.text.startsWith(prefix));
    if (i >= 0) return i;
    if (Date.now() > end) return -1;
    await sleep(50);
  }
}
// The page's timing marks (web/shell.js): main() and the first frame drawn after it, in ms from the
// navigation's start.
async function startMarks(game) {
  await game.page.waitForFunction(() => window.Module && Module.marks && Module.marks.some(m => m[0] === 'frame'),
                                  { timeout: 60000 });
  return game.page.evaluate(() => {
    const i = Module.marks.findIndex(m => m[0] === 'main');
    const f = Module.marks.slice(i + 1).find(m => m[0] === 'frame');
    return { frame: Math.round(f[1]), fromMain: Math.round(f[1] - Module.marks[i][1]) };
  });
}
// The element's drawn bounds in design units ({x, y, w, h}), or null.
async function locate(game, what) {
  return game.page.evaluate(p => {
    const M = window.Module, bytes = new TextEncoder().encode(p + '\0');
    const s = M._malloc(bytes.length), box = M._malloc(32);
    M.HEAPU8.set(bytes, s);
    const found = M._cupcake_locate(s, box);
    const b = new Float64Array(M.HEAPU8.buffer, box, 4).slice();
    M._free(s);
    M._free(box);
    return found ? { x: b[0], y: b[1], w: b[2], h: b[3] } : null;
  }, what);
}
async function frameOf(game, what) {
  return game.page.evaluate(p => {
    const M = window.Module, bytes = new TextEncoder().encode(p + '\0'), s = M._malloc(bytes.length);
    M.HEAPU8.set(bytes, s);
    const f = M._cupcake_frame(s);
    M._free(s);
    return f;
  }, what);
}
async function windowFrames(game) {
  return game.page.evaluate(() => {
    const M = window.Module, out = M._malloc(16);
    M._cupcake_window_frames(out);
    const v = new Float64Array(M.HEAPU8.buffer, out, 2).slice();
    M._free(out);
    return { passes: v[0], drawn: v[1] };
  });
}
// Design units to the page's CSS pixels: the design area is stretched over the whole viewport.
async function scale(game) {
  const [w, h] = await game.page.evaluate(() => [innerWidth, innerHeight]);
  return { x: w / 1024, y: h / 600 };
}
async function centre(game, what) {
  const b = await locate(game, what);
  if (!b) throw new Error(`no element ${what} on the page`);
  return [b.x + b.w / 2, b.y + b.h / 2];
}

// Touch points are [id, designX, designY]; every event lists the points still down.
async function touch(game, type, points) {
  const s = await scale(game);
  await game.cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([id, x, y]) => ({ id, x: x * s.x, y: y * s.y, radiusX: 4, radiusY: 4, force: 1 })) });
}
// One finger along design points, a frame apart; `extra` points stay down meanwhile.
async function fingerPath(game, pts, { id = 1, lift = true, extra = [] } = {}) {
  await touch(game, 'touchStart', [[id, ...pts[0]], ...extra]);
  for (const p of pts.slice(1)) {
    await sleep(20);
    await touch(game, 'touchMove', [[id, ...p], ...extra]);
  }
  await sleep(20);
  if (lift) await touch(game, 'touchEnd', extra);
}
async function tap(game, what) {
  const c = await centre(game, what);
  await fingerPath(game, [c]);
}

// ---- scripts cut from the gallery scripts at a moment ----------------------------------------
function cut(galleryScript, beforeLine, nth = 1) {
  const lines = fs.readFileSync(path.join(SCRIPTS, galleryScript), 'utf8').split('\n');
  let seen = 0, end = -1;
  for (let i = 0; i < lines.length; i++) if (lines[i].trim() === beforeLine && ++seen === nth) { end = i; break; }
  if (end < 0) throw new Error(`${galleryScript} has no line "${beforeLine}"`);
  return lines.slice(0, end).filter(l => !l.startsWith('screenshot'));
}
// The desktop's answer to an action: the lines the same moment's scripted action adds in 1500 ms.
function desktopAnswer(name, prefix, actionLines) {
  const dir = path.join(OUT, 'desktop', name);
  fs.mkdirSync(dir, { recursive: true });
  const script = path.join(dir, 'action.script'), log = path.join(dir, 'action.log');
  fs.writeFileSync(script, [...prefix, 'mark action', ...actionLines, 'wait 1500', ''].join('\n'));
  fs.rmSync(path.join(dir, 'store'), { recursive: true, force: true });
  const r = spawnSync(path.join(DESKTOP, 'cupcake'), ['--headless', '--script', script, '--log', log,
                                                      '--store', path.join(dir, 'store')],
                      { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  if (r.status !== 0) throw new Error(`desktop ${name}: ${r.stderr}`);
  const lines = fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map(l => l.replace(/^\d+ /, ''));
  return answers(lines.slice(lines.indexOf('mark action') + 1));
}
// What the game answered: effects, voices and the system pointer, not the hover's roll cue.
const answers = lines => lines.filter(l => /^(sound|voice|pointer) /.test(l) && l !== 'sound rollsound');
function scriptLines(points, from) {
  return [`down ${from}`, ...points.slice(1).map(([x, y]) => `at ${x} ${y} move`),
          `at ${points[points.length - 1][0]} ${points[points.length - 1][1]} up`];
}

// Plays a cut script in the page up to `live`; the game then runs on real time and takes touch.
async function live(name, prefix, opts = {}) {
  generated[name + '.script'] = [...prefix, 'live', ''].join('\n');
  const game = await open(`?script=/gen/${name}.script`, opts);
  const at = await waitLine(game, 'live', 240000);
  if (at < 0) throw new Error(`${name}: the script did not reach its moment: ${game.lines.slice(-3).map(l => l.text)}`);
  await sleep(400);
  return game;
}

// ---- touch on each kind of page --------------------------------------------------------------
const TOUCH = [
  { name: 'shelf', script: 'gallery_level1.script', before: 'drag foodClip1 bucketMc', from: 'foodClip1', to: 'bucketMc',
    secondFinger: 'foodClip2' },
  { name: 'bowl', script: 'gallery_level3.script', before: 'down mainMc.foodClip1', from: 'mainMc.foodClip1',
    points: [[293, 360], [380, 358], [467, 356], [510, 356]] },
  { name: 'swipe', script: 'gallery_level3.script', before: 'down knifeMc', from: 'knifeMc',
    points: [[114, 372], [142, 340], [170, 308], [184, 292], [228, 292], [272, 292], [316, 292]] },
  { name: 'choice', script: 'gallery_decoPage.script', before: 'drag pannelClip.clip.dragClip4 bgMc.cakeMc',
    from: 'pannelClip.clip.dragClip4', to: 'bgMc.cakeMc' },
];
for (const c of TOUCH) {
  if (!want('touch') && !want(c.name)) continue;
  try {
    const prefix = cut(c.script, c.before);
    const game = await live(c.name, prefix);
    // The path in design units: the element's centre, then the given points or the target's centre.
    const start = await centre(game, c.from);
    const points = c.points ? [start, ...c.points] : [start];
    if (c.to) {
      const end = await centre(game, c.to);
      for (let i = 1; i <= 8; i++) points.push([start[0] + (end[0] - start[0]) * i / 8, start[1] + (end[1] - start[1]) * i / 8]);
    }
    const rounded = points.map(([x, y]) => [Math.round(x), Math.round(y)]);
    const expected = desktopAnswer(c.name, prefix, scriptLines(rounded.slice(0, 1).concat(rounded.slice(1)), c.from));
    const from = game.lines.length;
    let extra = [];
    if (c.secondFinger) {
      // A second finger comes down on another item during the drag and stays until after the drop.
      const second = await centre(game, c.secondFinger);
      await touch(game, 'touchStart', [[1, ...rounded[0]]]);
      await sleep(20);
      await touch(game, 'touchStart', [[1, ...rounded[0]], [2, ...second]]);
      extra = [[2, second[0] + 30, second[1] + 10]];
      for (const p of rounded.slice(1)) {
        await sleep(20);
        await touch(game, 'touchMove', [[1, ...p], ...extra]);
      }
      await sleep(20);
      await touch(game, 'touchEnd', extra);
      await sleep(20);
      await touch(game, 'touchEnd', []);
    } else {
      await fingerPath(game, rounded);
    }
    await sleep(1500);
    // The same answers in the same order (a touch takes longer than the script's drag, so a cue
    // that repeats while it plays may come more often in the browser's time after it).
    const got = answers(game.lines.slice(from).map(l => l.text));
    const same = expected.length > 0 && JSON.stringify(got.slice(0, expected.length)) === JSON.stringify(expected);
    check(same && game.errors.length === 0,
          `touch, ${c.name} (${c.script} at "${c.before}")${c.secondFinger ? ', a second finger on ' + c.secondFinger : ''}: ` +
          `${JSON.stringify(got)}${same ? '' : ' but the desktop answers ' + JSON.stringify(expected)}`);
    if (c.name === 'shelf') {
      // A cancelled touch: the third ingredient carried over the basket, then the browser takes the
      // touch away; it goes back to its shelf, nothing is ticked, the system pointer is back.
      const c3 = await centre(game, 'foodClip3'), basket = await centre(game, 'bucketMc');
      const before = game.lines.length;
      await fingerPath(game, [c3, [(c3[0] + basket[0]) / 2, (c3[1] + basket[1]) / 2], basket], { lift: false });
      await touch(game, 'touchCancel', []);
      await sleep(800);
      const after = game.lines.slice(before).map(l => l.text);
      const ticked = await frameOf(game, 'pannelClip.clip.foodMc3');
      const shelf = await frameOf(game, 'foodClip3');
      const pointer = after.filter(l => l.startsWith('pointer '));
      check(ticked === 1 && shelf === 1 && pointer[pointer.length - 1] === 'pointer shown',
            `touch, a cancelled drag puts the pantry's third ingredient back: list ${ticked}, shelf look ${shelf}, ${JSON.stringify(pointer)}`);
      // ... and the next touch plays as ever
      const again = game.lines.length;
      await fingerPath(game, [c3, basket]);
      await sleep(800);
      check(await frameOf(game, 'pannelClip.clip.foodMc3') === 2,
            `touch, after the cancel the third ingredient goes into the basket: ${JSON.stringify(answers(game.lines.slice(again).map(l => l.text)))}`);
    }
    await game.context.close();
  } catch (e) {
    check(false, `touch, ${c.name}: ${e.message}`);
  }
}

// ---- back, lifecycle and a tween's frames at the home menu -----------------------------------
const HOME = ['until-target btnAgree 2000', 'tap btnAgree', 'until screen home 40000', 'until-target b1 5000', 'wait 2500'];
if (want('back') || want('lifecycle') || want('tween')) {
  try {
    const game = await live('home', HOME);
    const url = game.page.url();
    if (want('back')) {
      const opened = [];
      for (let i = 0; i < 3; i++) {
        await game.page.evaluate(() => history.back());
        await sleep(1000);
        opened.push(await frameOf(game, 'mv_exit'));
        if (i < 2) {
          await tap(game, 'mv_exit.btn1');
          await sleep(1000);
          opened.push(await frameOf(game, 'mv_exit'));
        }
      }
      const reloaded = game.lines.filter(l => l.text === 'live').length !== 1;
      // Closed, the dialog rests on frame 1 outside the view tree (0: not found there).
      const shape = opened.map(f => (f <= 1 ? 'closed' : f === 2 ? 'open' : f)).join(',');
      check(shape === 'open,closed,open,closed,open' && game.page.url() === url && !reloaded,
            `back: three history backs open the exit dialog each time (its frames ${JSON.stringify(opened)}), the page stays (${game.page.url() === url && !reloaded})`);
      await tap(game, 'mv_exit.btn1');
      await sleep(1000);
    }
    if (want('tween')) {
      // The exit dialog's 0.7 s bounce at 1280x800: every animation frame of the page meanwhile is
      // a pass of the loop that draws a new picture.
      const f0 = await windowFrames(game);
      const raf = game.page.evaluate(() => new Promise(r => {
        let n = 0;
        const t0 = performance.now();
        const step = () => { n++; if (performance.now() - t0 < 700) requestAnimationFrame(step); else r(n); };
        requestAnimationFrame(step);
      }));
      await game.page.evaluate(() => history.back());
      const frames = await raf;
      const f1 = await windowFrames(game);
      figure(`tween at 1280x800 (the exit dialog's 0.7 s bounce): ${frames} animation frames, ${f1.passes - f0.passes} passes, ` +
             `${f1.drawn - f0.drawn} drawn (${f1.passes - f0.passes - (f1.drawn - f0.drawn)} repeated)`);
      await sleep(800);
      await tap(game, 'mv_exit.btn1');
      await sleep(1000);
    }
    if (want('lifecycle')) {
      // Another tab in front hides the page; bringing it back shows it.
      const from = game.lines.length;
      const other = await game.context.newPage();
      await other.bringToFront();
      await sleep(800);
      const hidden = await game.page.evaluate(() => document.visibilityState);
      await game.page.bringToFront();
      await sleep(2500);
      const shown = await game.page.evaluate(() => document.visibilityState);
      const log = game.lines.slice(from).map(l => l.text);
      const d = log.indexOf('deactivate'), a = log.indexOf('activate');
      check(hidden === 'hidden' && shown === 'visible' && d >= 0 && a > d && log.indexOf('flush') > d &&
            log.slice(a).includes('music snd_home'),
            `lifecycle: hidden (${hidden}) logs ${JSON.stringify(log.slice(d, d + 3))}, shown (${shown}) ${JSON.stringify(log.slice(a, a + 2))} and the music again`);
      await other.close();
    }
    await game.context.close();
  } catch (e) {
    check(false, `back, lifecycle, tween: ${e.message}`);
  }
}

// ---- sizes -----------------------------------------------------------------------------------
const SIZES = [[1280, 800, 1], [1024, 768, 1], [915, 412, 2.625]];
if (want('sizes')) {
  for (const [w, h, dpr] of SIZES) {
    try {
      const game = await live(`sizes-${w}`, [...HOME.slice(0, 4), 'tap b1', 'until page selectPage 15000',
                                               'until music snd_recipe1 6000', 'wait 1500'], { width: w, height: h, dpr });
      const canvas = await game.page.evaluate(() => {
        const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
        return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, dpr: devicePixelRatio, left: r.left, top: r.top };
      });
      const file = path.join(OUT, `select_${w}x${h}.png`);
      await game.page.screenshot({ path: file });
      const sharp = Math.abs(canvas.w - w * dpr) <= 1 && Math.abs(canvas.h - h * dpr) <= 1;
      const fills = canvas.cssW === w && canvas.cssH === h && canvas.left === 0 && canvas.top === 0;
      const b = await locate(game, 'newmenu');
      check(sharp && fills && b, `sizes, ${w}x${h} at ${dpr}: canvas ${canvas.w}x${canvas.h} device pixels over ` +
            `${canvas.cssW}x${canvas.cssH} CSS px; the menu button ${b ? (b.w * w / 1024).toFixed(0) + 'x' + (b.h * h / 600).toFixed(0) : '?'} CSS px; ${file}`);
      await game.context.close();
    } catch (e) {
      check(false, `sizes, ${w}x${h}: ${e.message}`);
    }
  }
}

// ---- offline ---------------------------------------------------------------------------------
if (want('offline')) {
  try {
    const context = await browser.createBrowserContext();
    let game = await open('?log=1', { context });
    const firstFrame = await waitLine(game, 'screen home', 60000);
    const firstStart = await startMarks(game);
    // The first run's consent, by touch.
    for (let i = 0; i < 100 && !(await locate(game, 'btnAgree')); i++) await sleep(100);
    await tap(game, 'btnAgree');
    const home = await waitLine(game, 'music snd_home', 60000);
    // Every file of the site stored by the service worker.
    const files = [];
    (function walk(d) {
      for (const n of fs.readdirSync(d)) {
        const p = path.join(d, n);
        if (fs.statSync(p).isDirectory()) walk(p);
        else if (n !== 'sw.js') files.push(p);
      }
    })(SITE);
    let stored = 0;
    for (let i = 0; i < 600 && stored < files.length; i++) {
      stored = await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const names = (await caches.keys()).filter(n => n.startsWith('cupcake-'));
        return names.length ? (await (await caches.open(names[0])).keys()).length : 0;
      });
      if (stored < files.length) await sleep(200);
    }
    await stopServer();
    game.lines.length = 0;
    await game.page.reload({ waitUntil: 'load' });
    const again = await waitLine(game, 'screen home', 60000);
    const secondStart = await startMarks(game);
    if (await locate(game, 'btnStart')) await tap(game, 'btnStart');
    const homeAgain = await waitLine(game, 'music snd_home', 60000);
    for (let i = 0; i < 100 && !(await locate(game, 'b1')); i++) await sleep(100);
    await tap(game, 'b1');
    const recipe = await waitLine(game, 'page selectPage', 60000);
    // The store's file, wherever under the IndexedDB folder the preference path puts it.
    const store = await game.page.evaluate(() => {
      const find = dir => {
        for (const n of Module.FS.readdir(dir)) {
          if (n === '.' || n === '..') continue;
          const p = dir + '/' + n;
          if (Module.FS.isDir(Module.FS.stat(p).mode)) { const f = find(p); if (f) return f; }
          else if (n === 'pennyplay.json') return p;
        }
        return null;
      };
      const file = find('/libsdl');
      return file ? new TextDecoder().decode(Module.FS.readFile(file)) : '';
    });
    const keys = ['agree_privacy', 'jucat1', 'jucat2', 'jucat3'].every(k => store.includes(`"${k}"`));
    check(firstFrame >= 0 && home >= 0 && stored >= files.length && again >= 0 && homeAgain >= 0 && recipe >= 0 && keys,
          `offline: ${stored} of ${files.length} files stored on the first visit; with the server stopped the reload shows ` +
          `the home menu (${homeAgain >= 0}), recipe 1's first page (${recipe >= 0}) and the store ${store.replace(/\s+/g, ' ')}`);
    figure(`start-up to the first frame at 1280x800, from the navigation (and from main()): first visit ${firstStart.frame} ms ` +
           `(${firstStart.fromMain} ms) from the server, second visit ${secondStart.frame} ms (${secondStart.fromMain} ms) from the service worker`);
    await context.close();
  } catch (e) {
    check(false, `offline: ${e.message}`);
  }
}

await browser.close();
await server.stop();
fs.writeFileSync(path.join(OUT, 'figures.txt'), figures.join('\n') + '\n');
console.log(failures ? `${failures} phone check(s) failed` : 'every phone check passed');
process.exit(failures ? 1 : 0);
