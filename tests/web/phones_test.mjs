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
// - tween: while the exit dialog's bounce plays at 1280x800, every pass of the loop draws a new
//   picture (counted in animation frames);
// - full screen: the first tap asks for full screen and then landscape, and gets full screen;
// - sizes: screenshots at 1280x800, 1024x768 and 915x412 (device pixel ratio 2.625), the canvas at
//   the device's pixels; the two smallest targets at least 40 CSS px at 915x412;
// - versions: a second build replaces the first whole, never mixed, also when it is put on the
//   server while the first is being stored, and when it replaces the site while a first visit's
//   page (no worker yet) is open and a recipe is then picked;
// and measures (figures, not checks): the second visit's start from the service worker against
// the first, and the frames drawn while a tween plays at 1280x800.
import crypto from 'node:crypto';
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
// Opens index.html with the query in a fresh profile (or `context`), the screen in landscape when
// it is wider than high; `init` runs in the page before its own scripts, `setup(page)` before it
// is opened; collects the console's "cupcake-log: " lines with the real time they came at.
async function open(query, { context, width = 1280, height = 800, dpr = 1, init, setup, origin = ORIGIN } = {}) {
  context = context || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr, isMobile: true, hasTouch: true, isLandscape: width > height });
  if (init) await page.evaluateOnNewDocument(init);
  if (setup) setup(page);
  const game = { context, page, lines: [], errors: [], cdp: await page.createCDPSession() };
  page.on('console', m => {
    const t = m.text();
    if (t.startsWith('cupcake-log: ')) game.lines.push({ at: Date.now(), text: t.slice(13).replace(/^\d+ /, '') });
  });
  page.on('pageerror', e => game.errors.push(String(e)));
  await page.goto(`${origin}/index.html${query}`);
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
      // The exit dialog's 0.7 s bounce at 1280x800: the page samples the loop's passes and frames
      // drawn and the dialog's bounds at every animation frame (120 of them, far more than the
      // bounce needs at any frame rate, as the game clock takes at most 100 ms a pass). While the
      // bounce plays (from the first frame the dialog is there to the first with its final bounds)
      // every pass draws a new picture: none repeats the one before.
      const samples = await game.page.evaluate(() => new Promise(resolve => {
        const M = window.Module, out = M._malloc(16), box = M._malloc(32);
        const bytes = new TextEncoder().encode('mv_exit\0'), name = M._malloc(bytes.length);
        M.HEAPU8.set(bytes, name);
        const rows = [];
        const step = () => {
          M._cupcake_window_frames(out);
          const [passes, drawn] = new Float64Array(M.HEAPU8.buffer, out, 2);
          const b = M._cupcake_locate(name, box) ? Array.from(new Float64Array(M.HEAPU8.buffer, box, 4)).join(' ') : null;
          rows.push({ passes, drawn, b });
          if (rows.length < 120) return requestAnimationFrame(step);
          [out, box, name].forEach(p => M._free(p));
          resolve(rows);
        };
        requestAnimationFrame(step);
        history.back();
      }));
      const final = samples[samples.length - 1].b;
      const first = samples.findIndex(r => r.b !== null);
      const end = samples.findIndex((r, i) => i > first && r.b === final);
      const playing = first >= 0 && end > first ? samples.slice(first, end + 1) : [];
      const passes = playing.length ? playing[playing.length - 1].passes - playing[0].passes : 0;
      const drawn = playing.length ? playing[playing.length - 1].drawn - playing[0].drawn : 0;
      check(final !== null && playing.length >= 4 && passes >= playing.length - 1 && drawn === passes,
            `tween at 1280x800: while the exit dialog's bounce plays (${playing.length} animation frames, from ${first} to ${end} of ` +
            `${samples.length}) the loop makes ${passes} passes and draws ${drawn} new pictures (${passes - drawn} repeated)`);
      figure(`tween at 1280x800 (the exit dialog's 0.7 s bounce): ${playing.length} animation frames, ${passes} passes, ` +
             `${drawn} drawn (${passes - drawn} repeated)`);
      await sleep(300);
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

// ---- the first tap: full screen and landscape ------------------------------------------------
// The page as a phone opens it (no script mode): before any tap nothing is asked; the first tap
// (the consent's, by touch) asks for full screen without the navigation UI, gets it (headless
// Chromium grants it to a tap), then asks for landscape; headless Chromium has no orientation lock
// ("not available on this device"), and that refusal is taken quietly. The tap still reaches the
// game, and the canvas fills the full-screen page. A second tap asks for nothing more.
if (want('fullscreen')) {
  try {
    const game = await open('?log=1', {
      width: 915, height: 412, dpr: 2.625,
      init: () => {
        const asked = window.cupcakeAsked = [];
        const outcome = (what, p) => p.then(v => { asked.push(`${what} granted`); return v; },
                                            e => { asked.push(`${what} refused: ${e.name}`); throw e; });
        const fullScreen = Element.prototype.requestFullscreen;
        Element.prototype.requestFullscreen = function (options) {
          asked.push(`full screen ${this === document.documentElement ? 'page' : this.tagName} ${JSON.stringify(options)}`);
          return outcome('full screen', fullScreen.call(this, options));
        };
        const o = screen.orientation, lock = o && o.lock && o.lock.bind(o);
        if (lock) o.lock = type => { asked.push(`orientation ${type}`); return outcome('orientation', lock(type)); };
      },
    });
    await waitLine(game, 'screen home', 60000);
    for (let i = 0; i < 100 && !(await locate(game, 'btnAgree')); i++) await sleep(100);
    const state = () => game.page.evaluate(() => ({
      asked: window.cupcakeAsked.slice(), full: document.fullscreenElement === document.documentElement,
      orientation: screen.orientation.type, canvas: (r => `${r.width}x${r.height}`)(document.getElementById('canvas').getBoundingClientRect()),
      view: `${innerWidth}x${innerHeight}`,
    }));
    const before = await state();
    const from = game.lines.length;
    await tap(game, 'btnAgree');
    const home = await waitLine(game, 'music snd_home', 60000, from);
    const after = await state();
    await tap(game, 'newmenu');
    await sleep(1000);
    const again = await state();
    const expected = ['full screen page {"navigationUI":"hide"}', 'full screen granted', 'orientation landscape'];
    const asked = after.asked.slice(0, 3);
    const lockAnswer = after.asked[3] || 'none yet';
    check(before.asked.length === 0 && !before.full && JSON.stringify(asked) === JSON.stringify(expected) &&
          after.full && /^orientation (granted|refused: NotSupportedError)$/.test(lockAnswer) && after.asked.length === 4 &&
          again.asked.length === 4 && after.orientation.startsWith('landscape') && after.canvas === after.view &&
          home >= 0 && game.errors.length === 0,
          `full screen: before the first tap ${JSON.stringify(before.asked)} (full screen ${before.full}); the consent's tap asks ` +
          `${JSON.stringify(after.asked)} (full screen ${after.full}, screen ${after.orientation}, canvas ${after.canvas} over ${after.view}), ` +
          `the game takes the tap (${home >= 0}); a second tap asks ${JSON.stringify(again.asked.slice(4))}; page errors ${JSON.stringify(game.errors)}`);
    await game.context.close();
  } catch (e) {
    check(false, `full screen: ${e.message}`);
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

// The two targets that were the smallest at the phone size, at the moment the end-to-end plays
// press them: each at least 40 CSS px on both sides there (recipe 1's place for the baked tray on
// its table, recipe 2's oven switch), with a screenshot to look at.
const PHONE_TARGETS = [
  { name: 'tray place', script: 'recipe1_e2e.script', before: 'at 230 412 down', target: 'mainMc.foodMc1' },
  { name: 'oven switch', script: 'recipe2_e2e.script', before: 'at 730 170 down', target: 'mainMc.ovenMc.onMc' },
];
if (want('sizes')) {
  for (const t of PHONE_TARGETS) {
    try {
      const game = await live(`target-${t.name.replace(' ', '-')}`, cut(t.script, t.before), { width: 915, height: 412, dpr: 2.625 });
      const b = await locate(game, t.target), s = await scale(game);
      const file = path.join(OUT, `${t.name.replace(' ', '_')}_915x412.png`);
      await game.page.screenshot({ path: file });
      const w = b ? b.w * s.x : 0, h = b ? b.h * s.y : 0;
      check(w >= 40 && h >= 40, `sizes, ${t.name} at 915x412 (${t.script} at "${t.before}"): ${t.target} ${w.toFixed(1)} x ${h.toFixed(1)} CSS px; ${file}`);
      await game.context.close();
    } catch (e) {
      check(false, `sizes, ${t.name}: ${e.message}`);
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

// ---- one version of the site replacing another ---------------------------------------------
// Build B is the site with its page and style sheet changed, finished by tools/web/offline.py as
// the web build finishes a site, so its service worker has another version. Every cache of the
// origin must hold exactly one version's files (cupcake-VERSION: all of that version's files, each
// with that version's bytes), whatever happens:
// - replacement: a page of A is open and another opens once the server has B: B is stored whole
//   beside A but waits, and both pages keep getting A's files; once every page of A is closed, B
//   takes over, a new page gets B's files, and A's cache is gone;
// - a new build put on the server while A is being stored on a first visit (everything after A's
//   worker comes from B): A's worker stores nothing; the next visit stores B whole.
function siteFiles(dir) {
  const files = {};
  (function walk(d) {
    for (const n of fs.readdirSync(d)) {
      const p = path.join(d, n);
      if (fs.statSync(p).isDirectory()) walk(p);
      else if (n !== 'sw.js') files[path.relative(dir, p).split(path.sep).join('/')] = crypto.createHash('sha256').update(fs.readFileSync(p)).digest('hex');
    }
  })(dir);
  return files;
}
// A file of a finished site by its plain name: index.html maps it to its name by content.
function siteFile(dir, plain) {
  const map = fs.readFileSync(path.join(dir, 'index.html'), 'utf8').match(/window\.cupcakeFiles = (\{.*?\});/);
  return path.join(dir, (map ? JSON.parse(map[1]) : {})[plain] || plain);
}
const versionOf = dir => fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/const VERSION = '([0-9a-f]+)'/)[1];
// Every cache of the page's origin: name -> { file: SHA-256 of its stored bytes }.
const cachedFiles = game => game.page.evaluate(async () => {
  const hex = b => Array.from(new Uint8Array(b), x => x.toString(16).padStart(2, '0')).join('');
  const scope = new URL('.', location.href).href, out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    out[name] = {};
    for (const request of await cache.keys())
      out[name][request.url.slice(scope.length)] = hex(await crypto.subtle.digest('SHA-256', await (await cache.match(request)).arrayBuffer()));
  }
  return out;
});
// The bytes the page gets for each of the files, through its service worker: file -> SHA-256.
const servedFiles = (game, files) => game.page.evaluate(async files => {
  const hex = b => Array.from(new Uint8Array(b), x => x.toString(16).padStart(2, '0')).join('');
  const out = {};
  for (const f of files) out[f] = hex(await crypto.subtle.digest('SHA-256', await (await fetch(f, { cache: 'no-store' })).arrayBuffer()));
  return out;
}, files);
const worker = game => game.page.evaluate(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  const state = w => (w ? w.state : null);
  return r ? { installing: state(r.installing), waiting: state(r.waiting), active: state(r.active),
               controlled: !!navigator.serviceWorker.controller } : null;
});
// Follows the worker that the page's own register() call installs (set up before the page's
// scripts run): window.cupcakeWorker resolves with "activated", or "redundant" when its install
// fails (the registration is then gone, so it is followed from the start).
const followWorker = () => {
  const container = navigator.serviceWorker, register = container.register.bind(container);
  window.cupcakeWorker = new Promise(resolve => {
    container.register = (...args) => register(...args).then(r => {
      const follow = w => {
        const settled = () => (w.state === 'activated' || w.state === 'redundant') && resolve(w.state);
        w.addEventListener('statechange', settled);
        settled();
      };
      const w = r.installing || r.waiting || r.active;
      if (w) follow(w);
      else r.addEventListener('updatefound', () => follow(r.installing), { once: true });
      return r;
    });
  });
};
async function until(what, test, ms = 90000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await what();
    if (test(v)) return v;
    if (Date.now() > end) throw new Error(`timed out waiting: ${JSON.stringify(v)}`);
    await sleep(250);
  }
}
if (want('versions')) {
  const B = path.join(OUT, 'site-b');
  let versions;
  try {
    fs.rmSync(B, { recursive: true, force: true });
    fs.cpSync(SITE, B, { recursive: true });
    fs.appendFileSync(path.join(B, 'index.html'), '<!-- build B -->\n');
    fs.appendFileSync(siteFile(B, 'shell.css'), '/* build B */\n');
    const made = spawnSync('python3', [path.join(REPO, 'tools', 'web', 'offline.py'), B, path.join(DESKTOP, 'icons', 'hicolor')]);
    if (made.status !== 0) throw new Error(`offline.py: ${made.stderr}`);
    const sites = { [versionOf(SITE)]: siteFiles(SITE), [versionOf(B)]: siteFiles(B) };
    const [vA, vB] = [versionOf(SITE), versionOf(B)];
    const differ = Object.keys(sites[vA]).filter(f => sites[vA][f] !== sites[vB][f]);
    // Each cache holds exactly its version's files; the names of those that do not.
    const mixed = all => Object.entries(all).filter(([name, files]) => {
      const want = sites[name.replace(/^cupcake-/, '')];
      return !want || JSON.stringify(Object.entries(files).sort()) !== JSON.stringify(Object.entries(want).sort());
    }).map(([name]) => name);
    const of = served => (Object.entries(served).every(([f, h]) => h === sites[vA][f]) ? 'A' :
                          Object.entries(served).every(([f, h]) => h === sites[vB][f]) ? 'B' : 'a mix');
    // Each build's own file names (named by content, so B's changed files have other names).
    const [filesA, filesB] = [Object.keys(sites[vA]), Object.keys(sites[vB])];
    const roots = { '/': SITE };
    let afterWorker = null;  // the race: once a page has fetched sw.js, the server has this build
    versions = await serveFiles(roots, url => {
      if (afterWorker && url === '/sw.js') setImmediate(() => { roots['/'] = afterWorker; });
      return null;
    });

    // Replacement.
    const context = await browser.createBrowserContext();
    const p1 = await open('?log=1', { context, origin: versions.origin });
    await until(() => worker(p1), w => w && w.active === 'activated' && w.controlled);
    const workersOfA = new Set(context.targets().filter(t => t.type() === 'service_worker'));
    const firstVisit = await cachedFiles(p1);
    roots['/'] = B;
    const p2 = await open('?log=1', { context, origin: versions.origin });
    const waiting = await until(() => worker(p2), w => w && w.waiting === 'installed');
    const bothOpen = await cachedFiles(p2);
    const servedWhileOpen = [of(await servedFiles(p1, filesA)), of(await servedFiles(p2, filesA))];
    await p1.page.close();
    await p2.page.close();
    // No page of A is open: B activates by itself, seen in its own worker through the DevTools
    // protocol (A's worker is never asked: a worker under the protocol stays busy and would hold B
    // back).
    const isWorker = t => t.type() === 'service_worker';
    const bTarget = await until(() => context.targets().find(t => isWorker(t) && !workersOfA.has(t)) || null, t => t !== null);
    const bWorker = await bTarget.worker();
    const bVersion = await bWorker.evaluate(() => VERSION);
    const bState = await until(() => bWorker.evaluate(() => self.serviceWorker.state), state => state === 'activated');
    const oldCacheGone = await until(() => bWorker.evaluate(() => caches.keys()), names => names.length === 1);
    const p3 = await open('?log=1', { context, origin: versions.origin });
    await until(() => worker(p3), w => w && w.controlled);
    const afterwards = await cachedFiles(p3);
    const servedAfter = of(await servedFiles(p3, filesB));
    const names = all => JSON.stringify(Object.keys(all).map(n => n.replace(vA, 'A').replace(vB, 'B')));
    check(JSON.stringify(Object.keys(firstVisit)) === JSON.stringify([`cupcake-${vA}`]) && mixed(firstVisit).length === 0 &&
          waiting.active === 'activated' && mixed(bothOpen).length === 0 && Object.keys(bothOpen).length === 2 &&
          servedWhileOpen.join() === 'A,A' && bVersion === vB && bState === 'activated' && JSON.stringify(oldCacheGone) === JSON.stringify([`cupcake-${vB}`]) &&
          JSON.stringify(Object.keys(afterwards)) === JSON.stringify([`cupcake-${vB}`]) && mixed(afterwards).length === 0 &&
          servedAfter === 'B',
          `versions, replacement (B changes ${differ.join(', ')}): first visit caches ${names(firstVisit)}; with B on the server and ` +
          `two pages of A open, caches ${names(bothOpen)} (${mixed(bothOpen).length} mixed), B ${waiting.waiting}, both pages get ` +
          `${servedWhileOpen.join(' and ')}'s files; both closed, B takes over: caches ${names(afterwards)} (${mixed(afterwards).length} mixed), ` +
          `a new page gets ${servedAfter}'s files`);
    await context.close();

    // A new build during the first visit's storing.
    roots['/'] = SITE;
    afterWorker = B;
    const raced = await browser.createBrowserContext();
    const r1 = await open('?log=1', { context: raced, origin: versions.origin, init: followWorker });
    const settled = { worker: await Promise.race([r1.page.evaluate(() => window.cupcakeWorker), sleep(90000).then(() => 'none within 90 s')]),
                      ...await worker(r1) };
    const duringRace = await cachedFiles(r1);
    afterWorker = null;
    await r1.page.reload();
    await until(() => worker(r1), w => w && w.active === 'activated' && w.controlled);
    const nextVisit = await cachedFiles(r1);
    check(settled.worker === 'redundant' && !settled.active && !settled.waiting && Object.keys(duringRace).length === 0 &&
          JSON.stringify(Object.keys(nextVisit)) === JSON.stringify([`cupcake-${vB}`]) && mixed(nextVisit).length === 0,
          `versions, B put on the server while A is stored on a first visit: A's worker ends ${JSON.stringify(settled)} with caches ` +
          `${names(duringRace)} (${mixed(duringRace).length} mixed); the next visit stores ${names(nextVisit)} (${mixed(nextVisit).length} mixed)`);
    await raced.close();
  } catch (e) {
    check(false, `versions: ${e.message}`);
  }
  if (versions) await versions.stop();
}

// ---- a first visit while the site is replaced -------------------------------------------------
// Until a service worker is active (and wherever there is none) the page fetches its files from
// the server, a recipe's pack only when the child picks the recipe. Here no worker is let in, and
// the site is replaced whole by build B (the shell's pack and recipe 2's have one more file each,
// finished by tools/web/offline.py) while a page of build A is open:
// - at the home menu, and the child then picks recipe 2: A's pack is not on the server any more,
//   so the pick is a missing module file (the error line, the home menu again), then the page
//   loads B in place, where recipe 2 plays B's pack;
// - just after A's index.html came: A's shell pack is missing, the start fails, and the page loads
//   B at once, which shows its home menu;
// - the same with B's page script changed too: A's is missing, and the page loads B at once.
// No request of A's page is answered with B's bytes (the server records what it answered each
// request with). Named by their plain names, A's page would have been given B's packs.
function packWithOneMore(bytes, name, content) {
  // platform/web_pack.h: a magic line, the count, one "size path" line per file, the bytes.
  let at = 0;
  const line = () => { const end = bytes.indexOf(10, at); const l = bytes.subarray(at, end).toString(); at = end + 1; return l; };
  const magic = line(), count = Number(line()), entries = Array.from({ length: count }, line);
  return Buffer.concat([Buffer.from([magic, count + 1, ...entries, `${Buffer.byteLength(content)} ${name}`, ''].join('\n')),
                        bytes.subarray(at), Buffer.from(content)]);
}
if (want('versions') || want('firstvisit')) {
  let next;
  try {
    // Build B: A with its packs changed, and with its page script changed too.
    const nextBuild = (name, script) => {
      const B = path.join(OUT, name);
      fs.rmSync(B, { recursive: true, force: true });
      fs.cpSync(SITE, B, { recursive: true });
      for (const plain of ['game.pack', 'recipes/recipe2/recipe2.pack']) {
        const pack = siteFile(B, plain);
        fs.writeFileSync(pack, packWithOneMore(fs.readFileSync(pack), 'next-build.txt', 'build B\n'));
      }
      if (script) fs.appendFileSync(siteFile(B, 'shell.js'), '// build B\n');
      const made = spawnSync('python3', [path.join(REPO, 'tools', 'web', 'offline.py'), B, path.join(DESKTOP, 'icons', 'hicolor')]);
      if (made.status !== 0) throw new Error(`offline.py: ${made.stderr}`);
      return B;
    };
    const [nextPacks, nextScript] = [nextBuild('site-next', false), nextBuild('site-next-script', true)];
    const filesA = siteFiles(SITE);
    let B = nextPacks, filesB;
    const nameIn = (dir, plain) => path.relative(dir, siteFile(dir, plain)).split(path.sep).join('/');
    // Every request with what it was answered with: missing, A's bytes or B's.
    const roots = { '/': SITE }, asked = [];
    let afterPage = false;  // B on the server as soon as A's page has been sent
    next = await serveFiles(roots, url => {
      const f = url === '/' ? 'index.html' : url.slice(1);
      const from = roots['/'] === B ? filesB : filesA;
      asked.push({ f, got: !(f in from) ? 'missing' : from[f] === filesA[f] ? 'A' : 'B' });
      if (afterPage && f === 'index.html') setImmediate(() => { roots['/'] = B; });
      return null;
    });
    const cases = [
      { what: 'with A at the home menu, recipe 2 then picked', missing: 'recipes/recipe2/recipe2.pack' },
      { what: 'just after A\'s page came', missing: 'game.pack', atStart: true },
      { what: 'just after A\'s page came, B\'s page script changed too', missing: 'shell.js', atStart: true, next: nextScript },
    ];
    for (const c of cases) {
      B = c.next || nextPacks;
      filesB = siteFiles(B);
      roots['/'] = SITE;
      afterPage = !!c.atStart;
      asked.length = 0;
      // A's page asks until it navigates (its reload into B); the request is seen before it is sent.
      let navigations = 0, navigated = -1;
      const game = await open('?log=1', {
        origin: next.origin,
        init: () => { navigator.serviceWorker.register = () => Promise.reject(new Error('no worker in this test')); },
        setup: page => page.on('request', req => {
          if (req.isNavigationRequest() && ++navigations === 2) navigated = asked.length;
        }),
      });
      let error = -1, homeAgain = -1, playedA = false;
      if (!c.atStart) {
        await waitLine(game, 'screen home', 60000);
        for (let i = 0; i < 100 && !(await locate(game, 'btnAgree')); i++) await sleep(100);
        await tap(game, 'btnAgree');
        await waitLine(game, 'music snd_home', 60000);
        for (let i = 0; i < 100 && !(await locate(game, 'b2')); i++) await sleep(100);
        roots['/'] = B;
        const from = game.lines.length;
        await tap(game, 'b2');
        error = await waitLine(game, 'error module', 60000, from);
        homeAgain = error < 0 ? -1 : await waitLine(game, 'screen home', 30000, error);
        playedA = game.lines.slice(from).some(l => l.text === 'page menupage1');
      }
      // The page loads B in place: its map of names becomes B's.
      const mapOf = () => game.page.evaluate(p => window.cupcakeFiles && window.cupcakeFiles[p], c.missing).catch(() => null);
      const reloaded = await until(mapOf, v => v === nameIn(B, c.missing), 60000).then(() => true, () => false);
      const byA = asked.slice(0, navigated < 0 ? undefined : navigated);
      let playedB = false;
      if (reloaded) {
        // B's lines: after A's last (A never started in the second case).
        const at = c.atStart ? 0 : homeAgain + 1;
        playedB = (await waitLine(game, 'screen home', 60000, at)) >= 0;
        if (!c.atStart) {
          if (await locate(game, 'btnStart')) await tap(game, 'btnStart');
          await waitLine(game, 'music snd_home', 60000, at);
          const before = game.lines.length;
          await tap(game, 'b2');
          playedB = (await waitLine(game, 'page menupage1', 60000, before)) >= 0;
        }
        playedB = playedB && asked.slice(navigated).some(a => a.f === nameIn(B, c.missing) && a.got === 'B');
      }
      fs.writeFileSync(path.join(OUT, `first-visit-${c.missing.replace(/\W/g, '-')}.log`), game.lines.map(l => l.text + '\n').join(''));
      // Requests of A's page that B's bytes answered (but index.html: A's page reads B's page to
      // see that it is another build).
      const mixed = byA.filter(a => a.got === 'B' && a.f !== 'index.html').map(a => a.f);
      const wanted = byA.filter(a => a.f === nameIn(SITE, c.missing) || a.f === c.missing).map(a => `${a.f}: ${a.got}`);
      check((c.atStart || (error >= 0 && homeAgain >= 0 && !playedA)) && mixed.length === 0 &&
            wanted.length > 0 && wanted.every(w => w.endsWith(': missing')) && reloaded && playedB && game.errors.length === 0,
            `versions, the site replaced during a first visit without a worker ${c.what}: A's page asks for ` +
            `${JSON.stringify(wanted)}; B's bytes given to A's page: ${JSON.stringify(mixed)}; ` +
            (c.atStart ? '' : `"${error >= 0 ? game.lines[error].text : 'no error line'}", home again ${homeAgain >= 0}, recipe 2 played ${playedA}; `) +
            `the page then loads B (${reloaded}) and ${c.atStart ? 'shows its home menu' : 'plays its recipe 2'} (${playedB}); ` +
            `page errors ${JSON.stringify(game.errors)}`);
      await game.context.close();
    }
  } catch (e) {
    check(false, `versions, first visit: ${e.message}`);
  }
  if (next) await next.stop();
}

await browser.close();
await server.stop();
fs.writeFileSync(path.join(OUT, 'figures.txt'), figures.join('\n') + '\n');
console.log(failures ? `${failures} phone check(s) failed` : 'every phone check passed');
process.exit(failures ? 1 : 0);
