// What the browser scripts share: the page on a loopback server, Debian's chromium started
// headless, and a page in a phone's viewport with touch.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 ? process.argv[i + 1] : fallback;
}

// Serves `pageDir` on 127.0.0.1 (a free port); resolves to { origin, server }.
export async function servePage(pageDir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                  '.png': 'image/png', '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(pageDir, name);
    if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, server };
}

function findChromium() {
  if (process.env.PIGMORA_CHROMIUM) return process.env.PIGMORA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

// Starts chromium through puppeteer-core: { browser } or, when it cannot, { why } ("SKIPPED: ...").
export async function openBrowser() {
  let puppeteer;
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch (e) {
    return { why: `SKIPPED: no browser test client in ${path.dirname(new URL(import.meta.url).pathname)}/node_modules: ` +
                  'scripts/install-web-deps.sh installs it' };
  }
  const chromium = findChromium();
  if (!chromium) return { why: 'SKIPPED: no chromium on PATH (scripts/install-web-deps.sh installs it; PIGMORA_CHROMIUM names another)' };
  const args = ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  try {
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, ignoreDefaultArgs: ['--enable-automation'],
                                             protocolTimeout: 120000 });
    return { browser };
  } catch (e) {
    return { why: `SKIPPED: chromium (${chromium}) cannot start here: ${e.message.split('\n')[0]}` };
  }
}

// A new page in a phone's viewport (`width` x `height` CSS pixels at 3x, 390 x 844 unless given;
// touch); `onLog(message)` gets every console message, `onError(text)` the console's errors and
// the page's uncaught ones.
export async function phonePage(browser, { onLog = () => {}, onError = () => {}, width = 390, height = 844 } = {}) {
  const page = await browser.newPage();
  page.on('console', (m) => {
    onLog(m.text());
    if (m.type() === 'error') onError(m.text());
  });
  page.on('pageerror', (e) => onError(`page error: ${e.message}\n${e.stack}`));
  await page.emulate({
    viewport: { width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
  });
  return page;
}
