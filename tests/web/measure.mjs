// The game's frames on the largest shipped level in Debian's chromium, headless, in a phone's
// viewport: the browser's frame rate and the time between its frames, and the game thread's
// CPU time per frame (--frame-stats), over 600 game frames (10 s) of play. A figure, not a
// test: it writes OUT/web-frame-stats.txt and prints it.
//
//   node tests/web/measure.mjs --page build-web --out build/web-test
//
// The play is tools/bench/level_frame_stats.sh's, shortened: the menu, level 1 won by its
// hint, then level 2 of a copy of the assets in the page's file system made the largest level
// of the catalogue, left to settle, and three swipes from deep inside one blob to deep inside
// another; frames 1300 to 1900 are counted.
import fs from 'node:fs';
import path from 'node:path';
import { option, openBrowser, phonePage, servePage } from './page-session.mjs';

const pageDir = path.resolve(option('--page', 'build-web'));
const outDir = path.resolve(option('--out', path.join(pageDir, 'web-test')));
const FROM = 1300;
const TO = 1900;
fs.mkdirSync(outDir, { recursive: true });

const { origin, server } = await servePage(pageDir);
const browser = await openBrowser();
if (!browser.browser) {
  console.log(browser.why);
  server.close();
  process.exit(1);
}
const page = await phonePage(browser.browser, { onError: (text) => console.log(`console error: ${text}`) });

// Before the game starts (and after the packaged assets are in place): the copy of the assets
// with the largest level as level 2, and the script that plays it.
await page.evaluateOnNewDocument((from, to) => {
  function copy(FS, from, to) {
    FS.mkdir(to);
    for (const name of FS.readdir(from)) {
      if (name === '.' || name === '..') continue;
      const source = `${from}/${name}`;
      if (FS.isDir(FS.stat(source).mode)) copy(FS, source, `${to}/${name}`);
      else FS.writeFile(`${to}/${name}`, FS.readFile(source));
    }
  }
  function script(drops) {
    const lines = ['{"frame":500,"click":"MenuPage.btnPlay"}', '{"frame":620,"hintSwipe":true}',
                   '{"frame":800,"hintSwipe":true}', '{"frame":1200,"click":"WinPopup.btnNextLevel"}'];
    const distance = (a, b) => Math.hypot(a.position[0] - b.position[0], a.position[1] - b.position[1]);
    // Drops of its own colour around it: deep inside its blob, however the field settles.
    const inner = (d) => drops.filter((e) => e.colour === d.colour && distance(e, d) < 1.5).length;
    const most = (list) => list.reduce((best, d) => (inner(d) > inner(best) ? d : best));
    [from + 100, from + 300, from + 500].forEach((frame, k) => {
      const a = most(drops.filter((_, i) => i % 3 === k));
      const b = most(drops.filter((d) => d.colour !== a.colour && distance(d, a) > 2 && distance(d, a) < 4.5));
      const [ax, ay] = a.position;
      const [bx, by] = b.position;
      lines.push(`{"frame":${frame},"press":[${ax},${ay}]}`, `{"frame":${frame + 6},"move":[${(ax + bx) / 2},${(ay + by) / 2}]}`,
                 `{"frame":${frame + 12},"release":[${bx},${by}]}`);
    });
    lines.push(`{"frame":${to},"quit":true}`);
    return lines.join('\n') + '\n';
  }
  window.pigmoraBeforeStart = (FS) => {
    // The packaged assets arrive after this: the copy is made on the second pass, once they are in.
    Module.preRun.push(() => {
      FS.mkdir('/run');
      copy(FS, '/assets', '/run/assets');
      const levels = '/run/assets/DataBase/Levels';
      const files = FS.readdir(levels).filter((n) => /^Level_.*\.json$/.test(n));
      const parsed = files.map((n) => [n, JSON.parse(FS.readFile(`${levels}/${n}`, { encoding: 'utf8' }))]);
      const [name, largest] = parsed.reduce((best, l) => (l[1].drops.length > best[1].drops.length ? l : best));
      FS.writeFile(`${levels}/Level_01.json`, JSON.stringify(largest));
      FS.writeFile('/run/play.jsonl', script(largest.drops));
      FS.writeFile('/run/largest.txt', `${name}: ${largest.drops.length} drops`);
      FS.chdir('/run');
    });
  };
  // Every animation frame of the browser, with the game frame it found.
  window.pigmoraFrames = [];
  const tick = (t) => {
    window.pigmoraFrames.push([t, window.pigmora?.frame?.() ?? -1]);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}, FROM, TO);

const args = ['--language', 'en', '--seed', '7', '--assets', '/run/assets', '--data-dir', '/run/data',
              '--script', '/run/play.jsonl', '--frame-stats', '/run/frame-stats.txt', '--frame-stats-from', String(FROM)];
const load = fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
await page.goto(`${origin}/index.html?${args.map((a) => `arg=${encodeURIComponent(a)}`).join('&')}`, { waitUntil: 'load' });
// The game ends at the script's last line; the statistics are written as it ends.
await page.waitForFunction(() => window.pigmora.readFile('/run/frame-stats.txt')?.length > 0, { timeout: 300000, polling: 500 });
const result = await page.evaluate(() => ({
  stats: window.pigmora.readFile('/run/frame-stats.txt'),
  largest: window.pigmora.readFile('/run/largest.txt'),
  frames: window.pigmoraFrames,
}));
const loadAfter = fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const version = await browser.browser.version();
await browser.browser.close();
server.close();

result.times = result.frames.filter(([, frame]) => frame >= FROM && frame < TO).map(([t]) => t);
const gaps = result.times.slice(1).map((t, i) => t - result.times[i]).sort((a, b) => a - b);
const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
const seconds = (result.times.at(-1) - result.times[0]) / 1000;
const ms = (v) => v.toFixed(2);
const text = [
  `${result.largest}, game frames ${FROM} to ${TO} in ${version} (headless, 390 x 844 at 3x, touch)`,
  `browser frames: ${gaps.length + 1} in ${seconds.toFixed(1)} s = ${(gaps.length / seconds).toFixed(1)} a second;`,
  `  time between them p50 ${ms(at(0.5))} ms, p90 ${ms(at(0.9))} ms, p99 ${ms(at(0.99))} ms, max ${ms(gaps.at(-1))} ms,` +
    ` a frame or more missed (over 25 ms) ${gaps.filter((g) => g > 25).length} times`,
  `machine load (1, 5, 15 min) before ${load}, after ${loadAfter}`,
  `the game thread's CPU time per game frame (--frame-stats):`,
  result.stats.trimEnd(),
].join('\n') + '\n';
fs.writeFileSync(path.join(outDir, 'web-frame-stats.txt'), text);
process.stdout.write(text);
