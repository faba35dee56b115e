// The page around the game (index.js): the canvas, the loading text while the data downloads,
// the game's log on the console, the browser's back gesture as the back key, and a small API
// for tests and tools: window.pigmora.
//
// Options reach the game as its command line, one `arg` parameter each:
//   index.html?arg=--headless&arg=--frames&arg=600
'use strict';
(function () {
  const statusLine = document.getElementById('status');
  // The game is built for WebAssembly's vector instructions (every phone browser since 2023 has
  // them). A browser without them could not even compile it: it is told so in words instead
  // of loading forever.
  const vectorProbe = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 5, 1, 0x60, 0, 1, 0x7b, 3, 2, 1, 0, 10, 8, 1, 6,
                                      0, 0x41, 0, 0xfd, 0x0f, 0x0b]);  // () -> v128: i8x16.splat(0)
  const supported = typeof WebAssembly === 'object' && WebAssembly.validate(vectorProbe);
  const tooOld = {
    en: 'This browser is too old for Pigmora. Please update it or open the game in another browser.',
    de: 'Dieser Browser ist zu alt für Pigmora. Bitte aktualisiere ihn oder öffne das Spiel in einem anderen Browser.',
    uk: 'Цей браузер застарий для Pigmora. Оновіть його або відкрийте гру в іншому браузері.',
  };
  const log = (text) => {
    if (text.startsWith('[error] ')) console.error(text);
    else if (text.startsWith('[warning] ')) console.warn(text);
    else console.log(text);
  };
  const page = {
    // performance.now() of the game's first drawn frame, null before it.
    firstFrameAt: null,
    // True once the game runs (main has started).
    started: false,
    // The exit code when the game has ended (a headless run in the page), null while it runs.
    exitCode: null,
    // The state dump (engine/host/StateDump.h) of the current frame, parsed.
    // null until the game runs.
    state() {
      if (!page.started) return null;
      return JSON.parse(Module.ccall('pigmora_page_state', 'string', [], []));
    },
    // The game clock's frame number; null before the game runs and after it has ended.
    frame() {
      if (!page.started || page.exitCode !== null) return null;
      return Module.ccall('pigmora_page_frame', 'number', [], []);
    },
    // The back key, as Escape or the browser's back gesture gives it.
    back() {
      if (page.started) Module.ccall('pigmora_page_back', null, [], []);
    },
    // Where a widget ("MenuPage", "btnPlay") or a playfield point is, in the canvas's CSS pixels,
    // as [x, y]; null when it is not there.
    widgetPoint(screen, field) {
      if (!page.started) return null;
      return JSON.parse(Module.ccall('pigmora_page_widget_point', 'string', ['string', 'string'], [screen, field]));
    },
    worldPoint(x, y) {
      if (!page.started) return null;
      return JSON.parse(Module.ccall('pigmora_page_world_point', 'string', ['number', 'number'], [x, y]));
    },
    // A request to the game server (`route` after its root, the game's --server-root) through
    // the game's own client: a form post of `fields` ([name, value, ...], in order), or a GET
    // without them. Returns its number for fetched(), -1 when it cannot start.
    fetch(route, fields, timeoutSeconds) {
      if (!page.started) return -1;
      return Module.ccall('pigmora_page_fetch', 'number', ['string', 'string', 'number'],
                          [route, fields ? JSON.stringify(fields) : '', timeoutSeconds]);
    },
    // How request `id` ended, { status, error, body }; null while it runs.
    fetched(id) {
      return JSON.parse(Module.ccall('pigmora_page_fetched', 'string', ['number'], [id]));
    },
    // The state of the page's sound output (the browser's AudioContext): "suspended" until the
    // first touch allows sound, then "running"; null before the game opens its audio.
    audioState() {
      return Module.SDL2?.audioContext?.state ?? null;
    },
    // A file of the game's file system as text (a dump a headless run wrote), null when missing.
    readFile(path) {
      try {
        return Module.FS.readFile(path, { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    },
  };
  window.pigmora = page;
  // Whether the browser can run the game; when it cannot, the page says so and nothing starts.
  page.supported = supported;
  if (!supported) {
    const language = (navigator.language || 'en').slice(0, 2).toLowerCase();
    statusLine.textContent = tooOld[language] ?? tooOld.en;
    statusLine.hidden = false;
  }
  window.Module = {
    // A page that drives the game (a test) may put files in place before it starts.
    preRun: window.pigmoraBeforeStart ? [() => window.pigmoraBeforeStart(Module.FS)] : [],
    canvas: document.getElementById('canvas'),
    arguments: new URLSearchParams(location.search).getAll('arg'),
    print: log,
    printErr: log,
    setStatus(text) {
      if (!supported) return;
      statusLine.textContent = text ? 'Loading…' : '';
      statusLine.hidden = !text;
    },
    // Left unanswered where the browser cannot compile the game: the runtime then waits, quietly.
    ...(supported ? {} : { instantiateWasm: () => ({}) }),
    onRuntimeInitialized() {
      page.started = true;
    },
    onExit(code) {
      page.exitCode = code;
    },
    onFirstFrame() {
      page.firstFrameAt = performance.now();
      statusLine.hidden = true;
    },
  };
  // Browsers let sound start only inside a user gesture: the end of a touch, a click, a key.
  // The runtime resumes the sound on a touch's start, which is none on a phone, and only once;
  // so each gesture resumes it here until it runs.
  const gestures = ['touchend', 'pointerup', 'click', 'keydown'];
  const resumeSound = () => {
    const audio = Module.SDL2?.audioContext;
    if (audio?.state === 'suspended') audio.resume().catch(() => {});
  };
  for (const gesture of gestures) window.addEventListener(gesture, resumeSound, true);
  // The browser's back gesture stays on the page and reaches the game as the back key.
  history.pushState({ pigmora: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ pigmora: true }, '');
    page.back();
  });
})();
