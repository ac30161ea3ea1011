// The page around the game (docs/web.md): fetches the shell's files (game.pack) and the settings
// file served beside the page, mounts the local store on IndexedDB, and starts the program. Also
// the fetches the program asks for (a recipe module's file) and the script mode:
//   index.html?script=PATH   plays the runner script PATH (served by the same site) on the game's
//                            virtual clock as --headless does, every event-log line on the console
//                            as "cupcake-log: <line>", ending with "cupcake-log: script done" or
//                            "cupcake-log: script failed: <reason>".
'use strict';
(function () {
  var params = new URLSearchParams(location.search);
  var scriptPath = params.get('script');
  var statusBox = document.getElementById('status');
  var errors = [];
  var prefetched = {};  // url -> Uint8Array or status number (a script run fetches modules ahead)
  var STORE = '/libsdl';  // SDL's preference path lies under it: the store's folder
  // The site's files are named by their content (docs/phones.md): index.html maps each plain name
  // to this build's, so every file the page fetches, now or when a recipe is picked, is this
  // build's or missing, never another build's.
  var files = window.cupcakeFiles || {};
  function named(file) { return files[file] || file; }

  function status(text) { if (statusBox) statusBox.textContent = text; }
  function log(line) { console.log('cupcake-log: ' + line); }

  // Fetches a file with its progress; calls done(bytes) or failed(status, 0 if no answer).
  function fetchBytes(url, progress, done, failed) {
    fetch(url, {cache: 'no-cache'}).then(function (r) {
      if (!r.ok) return failed(r.status);
      var total = Number(r.headers.get('Content-Length')) || 0;
      // Without progress to report the body is taken whole (read in chunks, each one waits for
      // the page's thread).
      if (!progress || !r.body || !r.body.getReader) return r.arrayBuffer().then(function (b) { done(new Uint8Array(b)); });
      var reader = r.body.getReader(), parts = [], loaded = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(loaded), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return done(all);
          }
          parts.push(step.value);
          loaded += step.value.length;
          if (progress) progress(loaded, total);
          return pump();
        });
      }
      return pump();
    }).catch(function () { failed(0); });
  }

  function fetchOrNull(url) {
    return new Promise(function (resolve) {
      fetchBytes(url, null, resolve, function (code) { resolve(code); });
    });
  }

  // Everything the start needs is asked for at once, before the program's own script has even
  // run: the program compiled while it streams in (WebAssembly.compileStreaming, off the page's
  // thread; the browser keeps the compiled code for the next visit), the shell's files and the
  // settings file beside it.
  var marks = [];  // [name, ms since the navigation's start] (Module.marks below)
  function mark(name) { marks.push([name, performance.now()]); }
  var compiled = (function () {
    function fromBytes() {
      return fetch(named('cupcake.wasm'), {credentials: 'same-origin'}).then(function (r) {
        if (!r.ok) throw new Error('cupcake.wasm could not be fetched (' + r.status + ')');
        return r.arrayBuffer();
      }).then(function (b) { return WebAssembly.compile(b); });
    }
    if (typeof WebAssembly.compileStreaming !== 'function') return fromBytes();
    // A server that sends it with another type than application/wasm: compiled from its bytes.
    return WebAssembly.compileStreaming(fetch(named('cupcake.wasm'), {credentials: 'same-origin'})).catch(fromBytes);
  })();
  compiled.then(function () { mark('compiled'); }, function () {});
  var early = [fetchOrNull(named('game.pack')), fetchOrNull('settings.json'),
               scriptPath ? fetchOrNull(scriptPath) : Promise.resolve(null)];
  Promise.all(early).then(function () { mark('files'); });
  // The store's folder is emscripten's IDBFS: a database named after the folder, one record per
  // file or folder under it, keyed by its path. Its records are read now, two requests in all,
  // while the program is fetched and compiled, and put into the folder once the program's
  // memory is there (preRun below), as IDBFS's own read would put them (which waits for the
  // program, then asks for the records one by one). Null where it cannot be read so: IDBFS then
  // reads it itself.
  var STORE_DB = {version: 21, files: 'FILE_DATA'};  // IDBFS.DB_VERSION, IDBFS.DB_STORE_NAME
  var storeRecords = new Promise(function (resolve) {
    var req;
    try {
      req = indexedDB.open(STORE, STORE_DB.version);
    } catch (e) {
      return resolve(null);
    }
    req.onupgradeneeded = function () {  // a first visit: the database IDBFS would make
      var db = req.result;
      var table = db.objectStoreNames.contains(STORE_DB.files) ? req.transaction.objectStore(STORE_DB.files)
                                                                : db.createObjectStore(STORE_DB.files);
      if (!table.indexNames.contains('timestamp')) table.createIndex('timestamp', 'timestamp', {unique: false});
    };
    req.onerror = function (e) { e.preventDefault(); resolve(null); };
    req.onsuccess = function () {
      var db = req.result;
      try {
        var table = db.transaction([STORE_DB.files], 'readonly').objectStore(STORE_DB.files);
        // Both in the keys' order; the keys' request is answered first.
        var keys = table.getAllKeys(), records = table.getAll();
        records.onsuccess = function () { resolve({db: db, paths: keys.result, records: records.result}); };
        records.onerror = function (e) { e.preventDefault(); resolve(null); };
      } catch (e) {
        resolve(null);
      }
    };
  });
  // The first sound context of a page takes tens of milliseconds to make (the browser starts its
  // audio service), so one is made now, while the files arrive; the program's sound takes it
  // (SDL uses the one it finds). A script run plays no sound.
  var sdl;
  if (!scriptPath) {
    var AudioCtx = window.AudioContext || window.webkitAudioContext;
    try {
      if (AudioCtx) sdl = {audioContext: new AudioCtx()};
    } catch (e) { /* no sound: SDL makes its own attempt and reports it */ }
  }

  // A file of this build that the server no longer has: the site has been replaced by another
  // build. A recipe's pack: the load fails as a missing module file does (an error line, the home
  // menu again). When the server's page is then another build's, the page loads it in place once
  // the game is at the home menu (the program tells each screen it shows), so the next pick plays
  // the new build whole; at once if the start itself failed (nothing runs). The same build on the
  // server (a file really missing) or no server is left as it is. Not in a script run, whose
  // pages are the test's.
  var screen = '', stopped = false, asking = false, newBuild = false;
  function loadNewBuild() {
    console.log('cupcake: a new build of the game is on the server; loading it');
    location.reload();
  }
  function offerNewBuild() {
    if (scriptPath || asking || newBuild) return;
    asking = true;
    fetch('index.html', {cache: 'no-store'}).then(function (r) { return r.ok ? r.text() : ''; }).then(function (page) {
      var map = /window\.cupcakeFiles = (\{.*?\});/.exec(page);
      newBuild = !!map && JSON.stringify(JSON.parse(map[1])) !== JSON.stringify(files);
      if (newBuild && (stopped || screen === 'home')) loadNewBuild();
    }).catch(function () {}).then(function () { asking = false; });
  }
  function startFailed(why) {
    status('The game could not be loaded.');
    if (scriptPath) log('script failed: ' + why);
    console.error('cupcake: ' + why);
    stopped = true;
    offerNewBuild();
  }
  // The page's other scripts (the program's among them) that could not be fetched.
  window.addEventListener('error', function (e) {
    if (e.target && e.target.tagName === 'SCRIPT') startFailed(e.target.src + ' could not be fetched');
  }, true);

  var Module = {
    canvas: document.getElementById('canvas'),
    SDL2: sdl,
    // The program compiled above, instantiated with the imports its script gives.
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function (e) { startFailed(e.message); });
      return {};
    },
    noInitialRun: true,
    print: function (text) {
      if (scriptPath) console.log('cupcake-log: ' + text);
      else console.log(text);
    },
    printErr: function (text) {
      errors.push(text);
      console.error(text);
    },
    // A module file the program asks for (platform/module_loader.cpp): progress, then the bytes.
    cupcakeFetch: function (url, id) {
      function give(bytes) {
        var p = Module._malloc(bytes.length || 1);
        Module.HEAPU8.set(bytes, p);
        try { Module._cupcake_fetch_done(id, p, bytes.length); } finally { Module._free(p); }
      }
      if (url in prefetched) {
        var got = prefetched[url];
        return typeof got === 'number' ? Module._cupcake_fetch_failed(id, got) : give(got);
      }
      fetchBytes(named(url), function (loaded, total) { Module._cupcake_fetch_progress(id, loaded, total); }, give,
                 function (code) {
                   Module._cupcake_fetch_failed(id, code);
                   if (code === 404 && url in files) offerNewBuild();
                 });
    },
    // Each screen the program shows (platform's event log, shell/main.cpp): a new build found on
    // the server is loaded at the home menu.
    cupcakeScreen: function (name) {
      screen = name;
      if (newBuild && name === 'home') loadNewBuild();
    },
    // Timings (bench/web_bench.mjs): the page marks when the program is compiled ('compiled'),
    // its files have come ('files') and the store is read ('store'); the program marks moments
    // ('main', 'module-start', 'module-decoded', 'module-complete') and each drawn frame; with Module.frameTimes set, each frame's time is
    // kept twice: until its drawing calls returned, and until the GPU was done with it (a
    // one-pixel read waits for that).
    marks: marks,
    cupcakeMark: mark,
    cupcakeFrame: function (startMs) {
      if (Module.marks.length === 0 || Module.marks[Module.marks.length - 1][0] !== 'frame') Module.cupcakeMark('frame');
      if (!Module.frameTimes) return;
      var drawn = performance.now(), gl = Module.ctx;
      if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
      Module.frameTimes.push([drawn - startMs, performance.now() - startMs]);
    },
    // Writes the store's folder through to IndexedDB; one write at a time, the last one wins.
    cupcakeSyncStore: function () {
      if (Module.storeSyncing) { Module.storeAgain = true; return; }
      Module.storeSyncing = true;
      Module.FS.syncfs(false, function (err) {
        Module.storeSyncing = false;
        if (err) console.error('cupcake: the store could not be saved: ' + err);
        if (Module.storeAgain) { Module.storeAgain = false; Module.cupcakeSyncStore(); }
      });
    },
    // The store's records, read while the program was compiled, go into its folder once the
    // program's memory is there (the in-memory file system checks what a file's bytes belong to).
    preRun: [function () {
      Module.addRunDependency('cupcake-files');
      Module.FS.mkdir(STORE);
      Module.FS.mount(Module.IDBFS, {}, STORE);
      Module.FS.mkdir('/game');
      var IDBFS = Module.IDBFS;
      var stored = storeRecords.then(function (got) {
        return new Promise(function (resolve) {
          function done(err) {
            if (err) console.error('cupcake: the store could not be read: ' + err);
            mark('store');
            resolve();
          }
          if (!got || IDBFS.DB_VERSION !== STORE_DB.version || IDBFS.DB_STORE_NAME !== STORE_DB.files)
            return Module.FS.syncfs(true, done);
          IDBFS.dbs[STORE] = got.db;  // the later writes use it too
          var failed = null;
          // In path order, so a folder comes before what it holds.
          got.paths.forEach(function (path, i) {
            if (!failed) IDBFS.storeLocalEntry(path, got.records[i], function (err) { failed = err; });
          });
          done(failed);
        });
      });
      var wanted = early;
      if (scriptPath) {
        // A script run finds each module's file at once, as a headless run on the desktop does.
        ['recipe1', 'recipe2', 'recipe3'].forEach(function (r) {
          var url = 'recipes/' + r + '/' + r + '.pack';
          wanted.push(fetchOrNull(named(url)).then(function (got) { prefetched[url] = got; }));
        });
      }
      Promise.all([stored].concat(wanted)).then(function (got) {
        var pack = got[1], settings = got[2], script = got[3];
        if (typeof pack === 'number') throw new Error('game.pack could not be fetched (' + pack + ')');
        Module.FS.writeFile('/game/game.pack', pack);
        if (settings instanceof Uint8Array) Module.FS.writeFile('/game/settings.json', settings);
        if (scriptPath) {
          if (!(script instanceof Uint8Array)) throw new Error('cannot read script ' + scriptPath);
          Module.FS.writeFile('/game/run.script', script);
        }
        Module.removeRunDependency('cupcake-files');
      }).catch(function (e) { startFailed(e.message); });
    }],
    onRuntimeInitialized: function () {
      var args = [];
      if (scriptPath) {
        args = ['--headless', '--script', 'run.script', '--shots', 'shots'];
        if (Module.FS.analyzePath('/game/settings.json').exists) args.push('--settings', 'settings.json');
      }
      status('');
      Module.cupcakeMark('main');
      // A context made before the page had loaded may be held back where one made now would run
      // (a browser's rule for sound without a tap): the program gets a context made now, as it
      // would have made it itself, and made quickly now that the audio service is up.
      var early = sdl && sdl.audioContext;
      if (early && early.state !== 'running') {
        try {
          sdl.audioContext = new (window.AudioContext || window.webkitAudioContext)();
          early.close();
        } catch (e) { sdl.audioContext = early; }
      }
      var code;
      try {
        code = Module.callMain(args);
      } catch (e) {
        if (e !== 'unwind') {
          code = 1;
          errors.push(String(e));
          console.error('cupcake: ' + e);
        }
      }
      if (scriptPath) {
        log(code === 0 ? 'script done' : 'script failed: ' + (errors.slice(-1)[0] || 'status ' + code));
        Module.scriptStatus = code;
      } else if (code) {
        status('The game could not start.');
      }
    },
  };
  window.Module = Module;
})();
