// The browser build played in a real browser: Debian's chromium, headless, driven through the
// DevTools protocol (puppeteer-core), in a phone's viewport with touch.
//
//   node tests/web/play.mjs --page build-web --native build/bin --out build-web/web-test
//
// 1. Opens the page, waits for the menu, taps Play, wins level 1 with two touch swipes from
//    the solver's plan, screenshots the menu and the win popup, reloads and finds the level
//    still won (the save in the browser's storage), with no console error on the way. On the
//    way: the sound held until the first touch and running after it (under a phone browser's
//    rule, which headless chromium does not apply), and Escape and the back gesture during
//    the loading screen, on the menu, over its popups and in a game, as the native game does.
//    Then the game's HTTP client in the browser against a server of the test's own, named by
//    the game's --server-root: a form post, an answer over the limit, a server that never
//    answers; and a server root elsewhere than this computer refused. Then the menu on a
//    phone whose screen is the game's logical size, drawn straight into the canvas; last, a
//    browser too old for the game told so.
// 2. With --compare-headless: runs one script headless in the page and natively and compares
//    their state dumps.
// Prints the figures: download size, time to the first frame (the frame rate on the largest
// level: tests/web/measure.mjs).
// Exit code 77: chromium cannot start here (the test is skipped).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

import { openBrowser, option, phonePage, servePage } from './page-session.mjs';

const SKIPPED = 77;
const here = path.dirname(new URL(import.meta.url).pathname);

const pageDir = path.resolve(option('--page', 'build-web'));
const nativeBin = path.resolve(option('--native', 'build/bin'));
const outDir = path.resolve(option('--out', path.join(pageDir, 'web-test')));
if (!fs.existsSync(path.join(pageDir, 'index.wasm'))) {
  console.log(`SKIPPED: no browser build in ${pageDir}: make web builds it (make test does first)`);
  process.exit(SKIPPED);
}
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });

const failures = [];
function check(ok, what) {
  if (!ok) failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  return ok;
}
function fail(why) {
  console.error(`FAIL ${why}`);
  process.exit(1);
}

// --- the page on a loopback server ---
const { origin, server } = await servePage(pageDir);

// --- a game server of the test's own, on another port (so the page's requests cross origins) ---
// POST /rest/users/signIn records the form and answers; /large answers one byte over the
// answer limit; /silent never answers.
const ANSWER_LIMIT = 1 << 20;
const posts = [];
const silent = [];
const gameServer = http.createServer((req, res) => {
  const cors = { 'Access-Control-Allow-Origin': req.headers.origin || '*', 'Access-Control-Allow-Headers': 'Content-Type',
                 'Access-Control-Allow-Methods': 'GET, POST' };
  if (req.method === 'OPTIONS') return res.writeHead(204, cors).end();
  const route = req.url;  // "//large": the root's "/" and the route's
  if (route.endsWith('/silent')) return silent.push(res);
  if (route.endsWith('/large')) return res.writeHead(200, { ...cors, 'Content-Type': 'text/plain' }).end('x'.repeat(ANSWER_LIMIT + 1));
  let body = '';
  req.on('data', (chunk) => (body += chunk));
  req.on('end', () => {
    posts.push({ method: req.method, path: req.url, contentType: req.headers['content-type'], body });
    res.writeHead(200, { ...cors, 'Content-Type': 'application/json' }).end('{"result":true,"data":"ok"}');
  });
});
await new Promise((resolve) => gameServer.listen(0, '127.0.0.1', resolve));
const gameServerRoot = `http://127.0.0.1:${gameServer.address().port}/`;
const serverRootQuery = `arg=--server-root&arg=${encodeURIComponent(gameServerRoot)}`;
function closeServers() {
  for (const res of silent) res.destroy();
  gameServer.close();
  server.close();
}

// --- the browser ---
const opened = await openBrowser();
if (!opened.browser) {
  console.log(opened.why);
  closeServers();
  process.exit(SKIPPED);
}
const browser = opened.browser;

const consoleErrors = [];
const pageLog = [];
async function openPhone(viewport = {}) {
  const page = await phonePage(browser, {
    ...viewport,
    onLog: (text) => pageLog.push(text),
    onError: (text) => {
      consoleErrors.push(text.split('\n')[0]);
      console.log(`console error: ${text}`);
    },
  });
  // Headless chromium lets a page's sound start at once; a phone's browser holds it until the
  // first user gesture (the end of a touch, not its start) and refuses to resume it before.
  await page.evaluateOnNewDocument(() => {
    const Browsers = window.AudioContext;
    window.AudioContext = class extends Browsers {
      constructor(...options) {
        super(...options);
        if (!navigator.userActivation.hasBeenActive) super.suspend();
      }
      resume() {
        return navigator.userActivation.hasBeenActive ? super.resume() : new Promise(() => {});
      }
    };
  });
  return page;
}

// Runs `fn(...args)` in the page through the DevTools protocol without a user gesture (the
// client's own evaluate counts as one, and the page must see only the test's touches as such).
const sessions = new Map();
async function evaluate(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const answer = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true });
  if (answer.exceptionDetails) throw new Error(`in the page: ${answer.exceptionDetails.exception?.description}`);
  return answer.result.value;
}

// Whether `predicate(arg)` comes to hold in the page within `seconds`.
async function until(page, predicate, arg, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await evaluate(page, predicate, arg).catch(() => false)) return true;
    if (Date.now() > end) return false;
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function waitFor(page, what, predicate, arg, seconds = 60) {
  if (await until(page, predicate, arg, seconds)) return;
  const shot = path.join(outDir, `timeout-${what.replace(/\W+/g, '-')}.png`);
  await page.screenshot({ path: shot }).catch(() => {});
  fail(`timed out waiting for ${what} (screenshot ${shot})`);
}

const cdpTouch = async (client, type, points) =>
  client.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y, id: 1 })) });

// A finger's swipe from a to b over ~0.3 s, as the phone reports it.
async function swipe(page, client, a, b) {
  await cdpTouch(client, 'touchStart', [a]);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    await new Promise((r) => setTimeout(r, 25));
    await cdpTouch(client, 'touchMove', [[a[0] + ((b[0] - a[0]) * i) / steps, a[1] + ((b[1] - a[1]) * i) / steps]]);
  }
  await new Promise((r) => setTimeout(r, 25));
  await cdpTouch(client, 'touchEnd', []);
}
async function tap(client, p) {
  await cdpTouch(client, 'touchStart', [p]);
  await new Promise((r) => setTimeout(r, 60));
  await cdpTouch(client, 'touchEnd', []);
}

// The solver's plan for level 1, read now (the catalogue may have changed).
function plan() {
  const text = execFileSync(path.join(nativeBin, 'pigmora-levels'), ['solve', '--level', '0'], {
    encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: ['ignore', 'pipe', 'pipe'] });
  const swipes = [...text.matchAll(/swipe from \(([-\d.]+), ([-\d.]+)\) to \(([-\d.]+), ([-\d.]+)\)/g)].map((m) =>
    [[Number(m[1]), Number(m[2])], [Number(m[3]), Number(m[4])]]);
  if (swipes.length === 0) fail(`no swipes in the solver's plan:\n${text}`);
  return swipes;
}

const level = (state) => state?.game?.level ?? {};
const sameList = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Waits for `n` of the page's animation frames (the game runs one step or more in each).
const frames = (page, n) =>
  evaluate(page, (count) => new Promise((resolve) => {
    const step = () => (--count <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);

// Waits until the open popups (back to front) are `expected`, then for their opening to settle.
async function waitForPopups(page, what, expected) {
  await waitFor(page, what, (list) => JSON.stringify(window.pigmora.state()?.game?.popups) === list,
                JSON.stringify(expected), 10);
  await new Promise((r) => setTimeout(r, 500));
}

// Where a widget shows, once it does: a screen that has just come back (a popup closed over
// it) may still be scaling its buttons in on a slow machine. Null when it never shows.
async function widgetPointWhenShown(page, screen, field, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const at = await evaluate(page, (s, f) => window.pigmora.widgetPoint(s, f), screen, field).catch(() => null);
    if (Array.isArray(at)) return at;
    if (Date.now() > end) return null;
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function tapWidget(page, client, screen, field) {
  const at = await widgetPointWhenShown(page, screen, field);
  if (!at) fail(`${screen}.${field} is not on the page`);
  await tap(client, at);
}

// --- 1. play level 1 by touch ---
const swipes = plan();
const started = Date.now();
let page = await openPhone();
const client = await page.createCDPSession();
await page.goto(`${origin}/index.html?${serverRootQuery}`, { waitUntil: 'load' });
await waitFor(page, 'the first frame', () => window.pigmora.firstFrameAt !== null);
const firstFrameMs = await evaluate(page, () => window.pigmora.firstFrameAt);
// The back key does nothing while the loading screen shows (checked only if it still shows
// once the key has gone through).
await waitFor(page, 'the loading screen', () => window.pigmora.state()?.game?.popups?.includes('LoadingPopup'), undefined, 90);
await page.keyboard.press('Escape');
await frames(page, 5);
const duringLoading = await evaluate(page, () => window.pigmora.state());
if (duringLoading.game.popups.includes('LoadingPopup'))
  check(sameList(duringLoading.game.popups, ['LoadingPopup']) && !duringLoading.quitRequested,
        `Escape during the loading screen does nothing (popups ${JSON.stringify(duringLoading.game.popups)})`);
else console.log('note: the loading screen ended before Escape went through; not checked there');
// The menu, once the loading popup over it has gone (it takes no touches before).
const menuShown = () => {
  const screens = window.pigmora.state()?.game?.screens ?? {};
  return 'MenuPage' in screens && !('LoadingPopup' in screens) && window.pigmora.widgetPoint('MenuPage', 'btnPlay') !== null;
};
await waitFor(page, 'the menu', menuShown, undefined, 90);
await page.screenshot({ path: path.join(outDir, 'menu.png') });

// --- the sound held until the first touch, and the back key on the menu and in its popups ---
const menuMusic = (state) => state?.game?.sound?.playing?.find((s) => s.isMusic);
const audioBefore = await evaluate(page, () => window.pigmora.audioState());
check(audioBefore === 'suspended', `before the first touch the page's sound is held (audio ${audioBefore})`);
check(menuMusic(await evaluate(page, () => window.pigmora.state()))?.isPlaying === true,
      'the game has started the menu music meanwhile');
// Escape opens the quit question; pressed again it shows the same one (it is no toggle).
await page.keyboard.press('Escape');
await waitForPopups(page, 'the quit question', ['QuitGamePopup']);
await page.keyboard.press('Escape');
await frames(page, 10);
const quitAgain = await evaluate(page, () => window.pigmora.state());
check(sameList(quitAgain.game.popups, ['QuitGamePopup']) && !quitAgain.quitRequested,
      `Escape on the menu opens the quit question, and again shows it once (popups ${JSON.stringify(quitAgain.game.popups)})`);
await page.screenshot({ path: path.join(outDir, 'quit-question.png') });
// The first touch: "no" closes the question and lets the sound play.
await tapWidget(page, client, 'QuitGamePopup', 'btnNo');
await waitForPopups(page, 'the quit question to close', []);
await until(page, () => window.pigmora.audioState() === 'running', undefined, 5);
const audioAfter = await evaluate(page, () => window.pigmora.audioState());
const afterTouch = await evaluate(page, () => window.pigmora.state());
check(audioAfter === 'running' && menuMusic(afterTouch)?.isPlaying === true && !afterTouch.quitRequested,
      `after the first touch the sound runs with the music playing (audio ${audioAfter}) and the game goes on`);
// The browser's back gesture is the same key.
await evaluate(page, () => history.back());
await waitForPopups(page, 'the quit question from the back gesture', ['QuitGamePopup']);
check(true, "the browser's back gesture on the menu opens the quit question");
await tapWidget(page, client, 'QuitGamePopup', 'btnNo');
await waitForPopups(page, 'the quit question to close', []);
// Over the settings popup the key does nothing.
await tapWidget(page, client, 'MenuPage', 'btnSettings');
await waitForPopups(page, 'the settings', ['SettingsPopup']);
await page.keyboard.press('Escape');
await frames(page, 10);
const inSettings = await evaluate(page, () => window.pigmora.state());
check(sameList(inSettings.game.popups, ['SettingsPopup']) && !inSettings.quitRequested,
      `Escape over the settings popup does nothing (popups ${JSON.stringify(inSettings.game.popups)})`);
await tapWidget(page, client, 'SettingsPopup', 'btnBack');
await waitForPopups(page, 'the settings to close', []);

const playAt = await widgetPointWhenShown(page, 'MenuPage', 'btnPlay');
check(Array.isArray(playAt), `the menu shows Play at ${JSON.stringify(playAt)}`);
await tap(client, playAt);
await waitFor(page, 'level 1', () => {
  const l = window.pigmora.state()?.game?.level;
  return l && l.isGameRunning && l.current === 0;
});
// During a game the back key does nothing (the level goes on, no popup opens).
await page.keyboard.press('Escape');
// The solver plans on the settled field: the frozen start and two seconds.
await new Promise((r) => setTimeout(r, 4000));
const inGame = await evaluate(page, () => window.pigmora.state());
check(sameList(inGame.game.popups, []) && level(inGame).isGameRunning && level(inGame).current === 0 && !inGame.quitRequested,
      `Escape during the game does nothing (popups ${JSON.stringify(inGame.game.popups)}, running ${level(inGame).isGameRunning})`);
for (const [from, to] of swipes) {
  const a = await evaluate(page, (p) => window.pigmora.worldPoint(p[0], p[1]), from);
  const b = await evaluate(page, (p) => window.pigmora.worldPoint(p[0], p[1]), to);
  const before = level(await evaluate(page, () => window.pigmora.state())).movesLeft;
  await swipe(page, client, a, b);
  await waitFor(page, 'the move to count', (n) => window.pigmora.state()?.game?.level?.movesLeft < n, before, 10);
  await new Promise((r) => setTimeout(r, 2500));
}
await waitFor(page, 'the win', () => window.pigmora.state()?.game?.level?.isWin === true, undefined, 20);
await waitFor(page, 'the win popup', () => window.pigmora.widgetPoint('WinPopup', 'btnNextLevel') !== null, undefined, 20);
await new Promise((r) => setTimeout(r, 1000));
await page.screenshot({ path: path.join(outDir, 'win.png') });
const won = level(await evaluate(page, () => window.pigmora.state()));
check(won.isWin === true && won.stars > 0, `level 1 won with ${won.stars} stars by two touch swipes`);

// Reload: the save is in IndexedDB and the level is still won.
await page.reload({ waitUntil: 'load' });
await waitFor(page, 'the menu after the reload', menuShown, undefined, 90);
// The menu's star count comes from the save.
await new Promise((r) => setTimeout(r, 1000));
const menu = (await evaluate(page, () => window.pigmora.state())).game.screens.MenuPage;
await page.screenshot({ path: path.join(outDir, 'menu-after-reload.png') });
check(menu.txtCurrentStarsCount === String(won.stars),
      `after a reload the menu still counts the win's ${won.stars} stars (shows "${menu.txtCurrentStarsCount}")`);

// --- the browser's HTTP client against the test's server, as the game's requests use it ---
const fields = ['Login', 'anna', 'Password', 'p&ss w\u00f6rd=1', 'id', '7'];
const sent = await evaluate(page, (f) => [window.pigmora.fetch('/rest/users/signIn', f, 5),
  window.pigmora.fetch('/large', null, 5), window.pigmora.fetch('/silent', null, 1)], fields);
const startedAt = Date.now();
await waitFor(page, 'the requests to end', (ids) => ids.every((id) => window.pigmora.fetched(id) !== null), sent, 15);
console.log(`note: the three requests ended after ${Date.now() - startedAt} ms`);
const [posted, large, timedOut] = await evaluate(page, (ids) => ids.map((id) => window.pigmora.fetched(id)), sent);
const received = posts.at(-1) ?? {};
check(posts.length === 1 && received.method === 'POST' && received.path === '//rest/users/signIn' &&
      received.contentType === 'application/x-www-form-urlencoded' &&
      received.body === 'Login=anna&Password=p%26ss%20w%C3%B6rd%3D1&id=7',
      `a form post reaches the server at the settings' root URL-encoded and in order (${JSON.stringify(received)})`);
check(posted.error === '' && posted.status === 200 && posted.body === '{"result":true,"data":"ok"}',
      `its answer reaches the game (${JSON.stringify(posted)})`);
const largeText = `the answer of ${gameServerRoot}/large is larger than ${ANSWER_LIMIT} bytes`;
check(large.error === largeText && large.body === '',
      `an answer over the limit fails with the native client's text (${JSON.stringify(large.error)})`);
const waited = /^Timeout was reached: Operation timed out after (\d+) milliseconds/.exec(timedOut.error);
check(waited && Number(waited[1]) >= 1000 && Number(waited[1]) < 5000 && timedOut.body === '',
      `a server that never answers times out after a second with libcurl's text (${JSON.stringify(timedOut.error)})`);
await page.close();

// The page's address is anyone's to link: there the game server moves only to this computer.
page = await openPhone();
await page.goto(`${origin}/index.html?arg=--server-root&arg=${encodeURIComponent('https://example.test/')}`, { waitUntil: 'load' });
await waitFor(page, 'the refused server root to end the game', () => window.pigmora.exitCode !== null, undefined, 60);
const refusedCode = await evaluate(page, () => window.pigmora.exitCode);
check(refusedCode === 2 && pageLog.some((l) => l.includes('--server-root') && l.includes("'https://example.test/'")),
      `the page refuses a game server elsewhere than this computer (exit code ${refusedCode})`);
await page.close();

// A phone whose screen is the game's logical size (360 x 640 CSS pixels at 3x: a 1080 x 1920
// canvas) is drawn into straight, without the letterboxed copy: the menu shows there too.
page = await openPhone({ width: 360, height: 640 });
await page.goto(`${origin}/index.html`, { waitUntil: 'load' });
await waitFor(page, 'the menu on a 360 x 640 screen', menuShown, undefined, 90);
await new Promise((r) => setTimeout(r, 1000));
const drawable = await evaluate(page, () => [document.querySelector('#canvas').width, document.querySelector('#canvas').height]);
const playOnSmall = await widgetPointWhenShown(page, 'MenuPage', 'btnPlay');
const smallShot = await page.screenshot({ path: path.join(outDir, 'menu-360x640.png'), encoding: 'base64' });
// The screenshot's pixels, decoded by the page itself: the Play button's middle and the bottom edge.
const [playPixel, edgePixel] = await evaluate(page, async (png, at) => {
  const image = new Image();
  image.src = `data:image/png;base64,${png}`;
  await image.decode();
  const canvas = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height });
  const g = canvas.getContext('2d');
  g.drawImage(image, 0, 0);
  const pixel = (x, y) => Array.from(g.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3));
  const scale = image.width / innerWidth;
  return [pixel(at[0] * scale, at[1] * scale), pixel(image.width / 2, image.height - 4)];
}, smallShot, playOnSmall);
const [r, g, b] = playPixel;
check(drawable[0] === 1080 && drawable[1] === 1920 && r > 180 && r > g + 40 && r > b + 40 && edgePixel.some((c) => c > 60),
      `on a 360 x 640 screen (canvas ${drawable.join(' x ')}, drawn straight) the menu shows its red Play button ` +
      `(pixel ${playPixel}) over its background (pixel ${edgePixel})`);
await page.close();

// A browser without WebAssembly's vector instructions cannot compile the game: the page says so
// in the phone's language (English where it has none of the game's), and nothing starts.
for (const [language, words] of [['de-DE', 'Dieser Browser ist zu alt für Pigmora'], ['fr-FR', 'This browser is too old']]) {
  page = await openPhone();
  await page.evaluateOnNewDocument((language) => {
    WebAssembly.validate = () => false;
    Object.defineProperty(navigator, 'language', { get: () => language });
  }, language);
  await page.goto(`${origin}/index.html`, { waitUntil: 'load' });
  await new Promise((r) => setTimeout(r, 1500));
  const shown = await evaluate(page, () => ({
    text: document.getElementById('status').textContent,
    visible: !document.getElementById('status').hidden,
    supported: window.pigmora.supported,
    started: window.pigmora.started,
  }));
  await page.screenshot({ path: path.join(outDir, `too-old-${language}.png`) });
  check(shown.visible && shown.text.startsWith(words) && shown.supported === false && shown.started === false,
        `a browser without vector instructions (${language}) is told "${shown.text}" and the game does not start`);
  await page.close();
}

if (process.argv.includes('--compare-headless')) {
// --- 2. one script headless, in the page and natively ---
const script = fs.readFileSync(path.join(here, 'compare.jsonl'), 'utf8');
const nativeDir = path.join(outDir, 'native');
fs.mkdirSync(path.join(nativeDir, 'data'), { recursive: true });
execFileSync(path.join(nativeBin, 'pigmora'), ['--headless', '--language', 'en', '--script', path.join(here, 'compare.jsonl'),
  '--frames', '1300', '--data-dir', path.join(nativeDir, 'data')], { cwd: nativeDir, env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
page = await openPhone();
await page.evaluateOnNewDocument((text) => {
  window.pigmoraBeforeStart = (FS) => {
    FS.mkdir('/run');
    FS.writeFile('/run/compare.jsonl', text);
    FS.chdir('/run');
  };
}, script);
const query = ['--headless', '--language', 'en', '--script', '/run/compare.jsonl', '--frames', '1300', '--data-dir', '/run/data']
  .map((a) => `arg=${encodeURIComponent(a)}`).join('&');
await page.goto(`${origin}/index.html?${query}`, { waitUntil: 'load' });
await waitFor(page, 'the headless run to end', () => window.pigmora.exitCode !== null, undefined, 240);
const headlessCode = await evaluate(page, () => window.pigmora.exitCode);
fs.writeFileSync(path.join(outDir, 'page-console.txt'), pageLog.join('\n') + '\n');
check(headlessCode === 0, `the headless run in the page ended with exit code 0 (${headlessCode}; its log: ${pageLog.slice(-3).join(' | ')})`);
const differences = [];
function compare(a, b, where) {
  if (typeof a === 'number' && typeof b === 'number') {
    if (a !== b) differences.push(`${where}: native ${a}, page ${b}`);
  } else if (Array.isArray(a) && Array.isArray(b)) {
    if (a.length !== b.length) differences.push(`${where}: native ${a.length} entries, page ${b.length}`);
    for (let i = 0; i < Math.min(a.length, b.length); ++i) compare(a[i], b[i], `${where}[${i}]`);
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) compare(a[k], b[k], `${where}.${k}`);
  } else if (a !== b) {
    differences.push(`${where}: native ${JSON.stringify(a)}, page ${JSON.stringify(b)}`);
  }
}
for (const name of ['menu.json', 'level.json', 'swipe-1.json', 'swipe-2.json', 'end.json']) {
  const inPage = await evaluate(page, (p) => window.pigmora.readFile(p), `/run/${name}`);
  if (!check(inPage !== null, `the page wrote ${name}`)) continue;
  fs.writeFileSync(path.join(outDir, `page-${name}`), inPage);
  compare(JSON.parse(fs.readFileSync(path.join(nativeDir, name), 'utf8')), JSON.parse(inPage), name);
}
const endNative = JSON.parse(fs.readFileSync(path.join(nativeDir, 'end.json'), 'utf8'));
const endPage = JSON.parse(await evaluate(page, () => window.pigmora.readFile('/run/end.json')));
check(level(endNative).isWin === level(endPage).isWin && level(endNative).movesLeft === level(endPage).movesLeft,
      `the scripted run ends the same way in the page and natively (won ${level(endPage).isWin}, ${level(endPage).movesLeft} moves left)`);
fs.writeFileSync(path.join(outDir, 'dump-differences.txt'), differences.join('\n') + '\n');
console.log(`note: ${differences.length} values differ between the native and the page's dumps` +
            (differences.length ? ` (first: ${differences[0]}; all in ${path.join(outDir, 'dump-differences.txt')})` : ''));
await page.close();

}

check(consoleErrors.length === 0, `no console error${consoleErrors.length ? ': ' + consoleErrors.slice(0, 5).join(' | ') : ''}`);

// --- figures ---
const sized = ['index.wasm', 'index.data', 'index.js', 'index.html'].map((f) => {
  const bytes = fs.readFileSync(path.join(pageDir, f));
  return [f, bytes.length, zlib.gzipSync(bytes, { level: 9 }).length];
});
const mb = (n) => (n / 1e6).toFixed(1);
console.log(`figure: download ${mb(sized.reduce((s, f) => s + f[2], 0))} MB compressed (gzip -9), ` +
            sized.map(([f, raw, gz]) => `${f} ${mb(raw)} MB -> ${mb(gz)} MB`).join(', '));
console.log(`figure: page load to the first drawn frame ${Math.round(firstFrameMs)} ms`);
console.log(`figure: whole test ${((Date.now() - started) / 1000).toFixed(0)} s`);

await browser.close();
closeServers();
if (failures.length) fail(`${failures.length} check(s) failed`);
