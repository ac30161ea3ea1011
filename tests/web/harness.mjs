// What both browser tests share: their command-line options, the DevTools driver, a static server
// for the built site and Debian's Chromium started headless.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

// --name value pairs.
export function options(argv) {
  return Object.fromEntries(argv.reduce((a, v, i, all) => {
    if (v.startsWith('--')) a.push([v.slice(2), all[i + 1]]);
    return a;
  }, []));
}

// puppeteer-core, from the folder scripts/test.sh installs it into (PUPPETEER_DIR).
export function loadPuppeteer() {
  const require = createRequire(path.resolve(process.env.PUPPETEER_DIR || '.', 'node_modules', 'x.js'));
  return require('puppeteer-core');
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
                '.svg': 'image/svg+xml' };

// Serves the files under `roots` ({ url prefix: folder }, the longest matching prefix wins; '/'
// for the site) on a free local port. `answer(url)` may answer a request itself with { body, type }.
// Resolves with { origin, stop }; stop() ends the open connections too.
export async function serveFiles(roots, answer = () => null) {
  const prefixes = Object.keys(roots).sort((a, b) => b.length - a.length);
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const own = answer(url);
    if (own) {
      res.writeHead(200, { 'Content-Type': own.type || 'text/plain' });
      return res.end(own.body);
    }
    const prefix = prefixes.find(p => url.startsWith(p));
    const base = prefix === undefined ? null : path.resolve(roots[prefix]);
    // The whole path is looked up below the root's folder (/tests/x under REPO is REPO/tests/x).
    const file = base && path.join(base, path.normalize(url === '/' ? '/index.html' : url));
    if (!file || !file.startsWith(base) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                         'Content-Length': fs.statSync(file).size });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    stop: () => new Promise(r => { server.close(r); server.closeAllConnections(); }),
  };
}

// The Chromium to drive: $CHROMIUM, else the first chromium on PATH, else Debian's.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

// Chromium headless, muted, sound allowed without a tap; no sandbox only when run as root (it will
// not start as root with one).
export function launchChromium(puppeteer, extraArgs = []) {
  return puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), '--mute-audio',
           '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader', ...extraArgs],
    protocolTimeout: 600000,
  });
}
