// The page as a phone's or tablet's app (docs/phones.md): what the browser would do on its own is
// kept out of the game's way, and what the device does reaches the game.
// - the back button or gesture: the page keeps an entry of its own on top of the history; going
//   back from it puts it back and is the game's back key (the exit dialog), so the page stays;
// - hidden (tab switched, screen locked, app switched) and closed: the game's deactivate at once
//   (frame rate 0, sound stopped, store saved), shown again: its activate;
// - a touch the browser cancels: the game releases what that finger carried;
// - sound: the browser starts audio only after a tap, so every tap and key resumes it;
// - the first tap asks for full screen and landscape where the browser allows it (not in the
//   script mode of the tests);
// - the service worker (sw.js) keeps the game's files for offline play.
'use strict';
(function () {
  var params = new URLSearchParams(location.search);
  var scripted = params.has('script');
  // index.html?log=1: every event-log line on the console, as in the script mode.
  if (window.Module && params.has('log')) window.Module.cupcakeLogAll = true;

  function game(name) {
    var M = window.Module;
    return M && M.calledRun && typeof M['_' + name] === 'function' ? M['_' + name] : null;
  }
  function call(name) {
    var fn = game(name);
    if (fn) fn.apply(null, Array.prototype.slice.call(arguments, 1));
  }

  // Back: the page keeps entries of its own on top of the history, numbered; going back from the
  // top one lands on an older one, which puts a new top entry back and is the game's back key.
  // Browsers let the back button skip entries a page made before the player touched it, so one
  // more is made at the first tap.
  var top = 1;
  history.replaceState({cupcake: 0}, '');
  history.pushState({cupcake: top}, '');
  window.addEventListener('popstate', function (e) {
    if (e.state && typeof e.state.cupcake === 'number' && e.state.cupcake >= top) return;  // forward
    history.pushState({cupcake: ++top}, '');
    call('cupcake_back');
  });
  var touched = false;
  function firstTouch() {
    if (touched) return;
    touched = true;
    history.pushState({cupcake: ++top}, '');
  }

  // Hidden and shown. A hidden page gets no animation frames, so the game is told at once.
  function visibility() { call('cupcake_page_hidden', document.visibilityState === 'hidden' ? 1 : 0); }
  document.addEventListener('visibilitychange', visibility);
  window.addEventListener('pagehide', function () { call('cupcake_page_hidden', 1); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) visibility(); });

  // A cancelled touch: told before SDL's own handler on the canvas turns it into a lift.
  window.addEventListener('touchcancel', function (e) {
    for (var i = 0; i < e.changedTouches.length; i++) call('cupcake_touch_cancelled', e.changedTouches[i].identifier);
  }, {capture: true, passive: true});

  // No long-press menu, no selection or dragging of the page itself.
  ['contextmenu', 'selectstart', 'dragstart'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); });
  });
  // No pinch or double-tap zoom, no scrolling or pull-to-refresh (the CSS says so too; iOS
  // listens only to this).
  document.addEventListener('touchmove', function (e) { if (e.cancelable) e.preventDefault(); }, {passive: false});
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  // Sound: resume SDL's audio from inside a tap or key, where the browser allows it.
  function resumeAudio() {
    var sdl = window.Module && window.Module.SDL2;
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running' && ctx.resume) ctx.resume().catch(function () {});
  }

  var askedFullScreen = false;
  function fullScreen() {
    if (askedFullScreen || scripted) return;
    askedFullScreen = true;
    var standalone = window.matchMedia && (matchMedia('(display-mode: fullscreen)').matches ||
                                           matchMedia('(display-mode: standalone)').matches);
    var landscape = function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
    };
    var root = document.documentElement;
    if (standalone || document.fullscreenElement || !root.requestFullscreen) return landscape();
    root.requestFullscreen({navigationUI: 'hide'}).then(landscape, function () {});
  }

  ['touchend', 'mouseup', 'pointerup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () {
      resumeAudio();
      firstTouch();
      fullScreen();
    }, {capture: true, passive: true});
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.error('cupcake: no offline play: ' + e); });
    });
  }
})();
