// The page around the games: fetches the asset tree into the program's file system, starts
// the program, and turns the browser's events into the host's calls
// (platform/web/browser/WebHost.cpp). Sound is Web Audio.
//
// Loading (tools/web/package.py lays the files out): what the splash's first frame draws
// comes before the program starts, then the splash's and the menus' files (the splash waits
// for them), then each game's files in the background, a game asked for first (its icon
// shows a ring meanwhile), then the rest. Every file is named by its content and kept in the
// cache "plumbrook" as it arrives, so each is fetched once, the games play offline after
// the first visit (sw.js answers from that cache) and a new build downloads only what
// changed; a new build is taken up at the next visit of a menu page.
//
// Nothing from outside the page (its address, a message, storage) is ever run as code or
// used as a path: the only paths are the asset list's, checked below, and the program's.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const again = document.getElementById('again');
  const keep = (list, item, max) => { list.push(item); if (list.length > max) list.splice(0, list.length - max); };

  // What the tests and a curious developer can read: the event log (as headless runs write
  // it), every call the audio side received, and frame timings.
  const plumbrook = window.plumbrook = {
    ready: false, ended: false, events: [], audioCalls: [], vibrations: [],
    frames: { count: 0, doubled: 0, busyMs: [], intervalsMs: [], finish: false, finishedMs: [] },
  };

  // --- sound ---------------------------------------------------------------------------
  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  const context = AudioContextClass ? new AudioContextClass({ latencyHint: 'interactive' }) : null;
  const buffers = new Map();  // full path -> Promise of an AudioBuffer (null: cannot be decoded)
  const voices = new Map();   // id -> voice
  const clampVolume = (v) => Math.max(0, Math.min(1, Number(v) || 0));

  function decoded(path) {
    if (!buffers.has(path)) {
      let bytes;
      try { bytes = Module.FS.readFile(path); } catch (e) { bytes = null; }
      buffers.set(path, !bytes || !context ? Promise.resolve(null) : new Promise((resolve) => {
        const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
        context.decodeAudioData(copy, resolve, () => resolve(null));
      }));
    }
    return buffers.get(path);
  }
  function finished(id, voice) {
    if (voices.get(id) !== voice) return;
    voices.delete(id);
    keep(plumbrook.audioCalls, { op: 'ended', id: id, at: performance.now() }, 2000);
    Module._web_audio_ended(id);
  }
  const webAudio = {
    preload(path) {
      keep(plumbrook.audioCalls, { op: 'preload', path: path, at: performance.now() }, 2000);
      decoded(path);
    },
    start(id, path, loop, volume) {
      keep(plumbrook.audioCalls, { op: 'play', id: id, path: path, loop: loop, volume: volume, at: performance.now() }, 2000);
      const voice = { loop: loop, volume: volume, startedAt: performance.now(), source: null, gain: null };
      voices.set(id, voice);
      decoded(path).then((buffer) => {
        if (voices.get(id) !== voice) return;  // stopped while it was decoded
        if (!buffer) { finished(id, voice); return; }
        voice.source = context.createBufferSource();
        voice.source.buffer = buffer;
        voice.source.loop = loop;
        voice.gain = context.createGain();
        voice.gain.gain.value = clampVolume(voice.volume);
        voice.source.connect(voice.gain).connect(context.destination);
        voice.source.onended = () => finished(id, voice);
        voice.source.start();
        keep(plumbrook.audioCalls, { op: 'sounding', id: id, state: context.state, at: performance.now() }, 2000);
      });
    },
    stop(id) {
      keep(plumbrook.audioCalls, { op: 'stop', id: id, at: performance.now() }, 2000);
      const voice = voices.get(id);
      voices.delete(id);
      if (voice && voice.source) { voice.source.onended = null; voice.source.stop(); }
    },
    stopAll() {
      keep(plumbrook.audioCalls, { op: 'stop_all', at: performance.now() }, 2000);
      for (const [id] of Array.from(voices)) { const v = voices.get(id); voices.delete(id); if (v.source) { v.source.onended = null; v.source.stop(); } }
    },
    setVolume(id, volume) {
      keep(plumbrook.audioCalls, { op: 'volume', id: id, volume: volume, at: performance.now() }, 2000);
      const voice = voices.get(id);
      if (!voice) return;
      voice.volume = volume;
      if (voice.gain) voice.gain.gain.value = clampVolume(volume);
    },
  };
  plumbrook.audioState = () => (context ? context.state : 'none');
  // Browsers start sound only after a touch or a key. Sounds of a single play started long
  // before that would all burst out at once: they count as over; loops (the music) go on.
  function unlockAudio() {
    if (!context || context.state === 'running') return;
    context.resume().then(() => {
      const now = performance.now();
      for (const [id, voice] of Array.from(voices))
        if (!voice.loop && now - voice.startedAt > 500) {
          keep(plumbrook.audioCalls, { op: 'dropped', id: id, at: now }, 2000);
          if (voice.source) { voice.source.onended = null; voice.source.stop(); }
          finished(id, voice);
        }
    }, () => {});
  }

  // --- the shell -----------------------------------------------------------------------
  let running = false, paused = false;
  const webShell = {
    alert(title, text) { window.alert(title ? title + '\n\n' + text : text); },
    openUrl(url) {
      // Only http(s) addresses reach here (the device checks); a new tab that cannot reach back.
      if (!/^https?:\/\//i.test(url)) return false;
      window.open(url, '_blank', 'noopener,noreferrer');
      return true;
    },
    ended() {
      plumbrook.ended = true;
      running = false;
      again.style.display = 'flex';
    },
    eventLine(line) { keep(plumbrook.events, line, 500); },
    // A phone's buzz, as long as the desktop's log says (a tap 30 ms, the longest 500 ms).
    vibrate(ms) {
      keep(plumbrook.vibrations, ms, 100);
      if (navigator.vibrate) try { navigator.vibrate(ms); } catch (e) { /* not allowed yet: no buzz */ }
    },
    cannotStart() {
      plumbrook.ended = true;
      document.getElementById('nogl').style.display = 'block';
    },
  };
  again.querySelector('button').addEventListener('click', () => window.location.reload());

  // --- the canvas, letter-boxed by the host ----------------------------------------------
  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const rect = canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(rect.width * ratio)), h = Math.max(1, Math.round(rect.height * ratio));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    if (plumbrook.ready) Module._web_resize(w, h);
  }
  window.addEventListener('resize', resize);
  // A lost WebGL context (a GPU reset, memory pressure) is asked back, and when the browser
  // gives it back the program uploads everything again; the games and their sound play on
  // meanwhile.
  plumbrook.context = { lost: 0, restored: 0 };
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    plumbrook.context.lost++;
    if (plumbrook.ready) Module._web_context_lost();
  });
  canvas.addEventListener('webglcontextrestored', () => {
    if (plumbrook.ready && Module._web_context_restored()) plumbrook.context.restored++;
  });
  window.addEventListener('orientationchange', () => setTimeout(resize, 100));

  // --- frames --------------------------------------------------------------------------
  // One loop at a time: each start makes a new loop and the one before ends at its next
  // frame, even when a pause and a resume come in the same task (the old loop's frame is
  // already asked for then). Two ticks in one animation frame would mean two loops:
  // frames.doubled counts them, and the benchmark fails on any.
  let last = 0, loop = 0, lastStamp = -1;
  const onePixel = new Uint8Array(4);
  function tick(now, mine) {
    if (mine !== loop || !running || paused) return;
    if (now === lastStamp) plumbrook.frames.doubled++;
    lastStamp = now;
    const dt = last ? (now - last) / 1000 : 1 / 60;
    if (last) keep(plumbrook.frames.intervalsMs, now - last, 600);
    last = now;
    const t0 = performance.now();
    const alive = Module._web_frame(dt);
    keep(plumbrook.frames.busyMs, performance.now() - t0, 600);
    if (plumbrook.frames.finish) {
      // The benchmark's second figure: the frame drawn to its end (one pixel read back waits for it).
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, onePixel);
      keep(plumbrook.frames.finishedMs, performance.now() - t0, 600);
    }
    plumbrook.frames.count++;
    if (alive) requestAnimationFrame((t) => tick(t, mine));
  }
  function startFrames() {
    if (running || plumbrook.ended) return;
    running = true;
    last = 0;
    const mine = ++loop;
    requestAnimationFrame((t) => tick(t, mine));
  }

  // --- input ---------------------------------------------------------------------------
  function canvasPoint(e) {
    const rect = canvas.getBoundingClientRect();
    return [(e.clientX - rect.left) * canvas.width / rect.width, (e.clientY - rect.top) * canvas.height / rect.height];
  }
  function pointer(phase) {
    return (e) => {
      e.preventDefault();
      if (!plumbrook.ready) return;
      if (phase === 0) { try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* gone already */ } }
      const p = canvasPoint(e);
      Module._web_pointer(phase, e.pointerId, phase === 0 ? e.button : 0, p[0], p[1]);
    };
  }
  // Sound may start only in answer to an event that counts as the user's activation: a
  // mouse's pointerdown, but a finger's pointerup or touchend (a touch's pointerdown does not
  // count), a click, a key. The first tap's sound, started on its pointerdown, waits in the
  // suspended context and is heard as soon as one of these lets it run.
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown'])
    document.addEventListener(type, unlockAudio, { capture: true, passive: true });
  // A phone plays full screen, its screen kept on: asked for on the first touch (both need
  // the user's activation), and the wake lock again each time the page is shown (the
  // browser lets it go while the page is in the background).
  let wakeLock = null, wantWake = false;
  function keepAwake() {
    if (!wantWake || wakeLock || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').then((lock) => {
      wakeLock = lock;
      lock.addEventListener('release', () => { wakeLock = null; });
    }, () => { /* refused: the screen may dim */ });
  }
  function firstTouch(e) {
    if (e.pointerType !== 'touch' || wantWake) return;
    wantWake = true;
    plumbrook.screen.asked = true;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen)
      root.requestFullscreen({ navigationUI: 'hide' }).catch(() => { /* refused: plays in the page */ });
    keepAwake();
  }
  plumbrook.screen = { asked: false, awake: () => !!wakeLock, full: () => !!document.fullscreenElement };
  canvas.addEventListener('pointerup', firstTouch);
  document.addEventListener('visibilitychange', keepAwake);
  canvas.addEventListener('pointerdown', pointer(0));
  canvas.addEventListener('pointermove', pointer(1));
  canvas.addEventListener('pointerup', pointer(2));
  canvas.addEventListener('pointercancel', pointer(3));
  // No context menu on a long press, no zoom, no scrolling, no selection.
  for (const type of ['contextmenu', 'dblclick', 'gesturestart', 'gesturechange', 'selectstart', 'dragstart'])
    document.addEventListener(type, (e) => e.preventDefault());
  for (const type of ['touchstart', 'touchmove', 'touchend'])
    document.addEventListener(type, (e) => { if (e.target === canvas || e.touches.length > 1) e.preventDefault(); }, { passive: false });
  document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); }, { passive: false });

  // The back key: Escape and Backspace, and the browser's back gesture (a history entry of
  // our own is put back every time it is used).
  function backKey() {
    if (!plumbrook.ready || plumbrook.ended) return;
    Module._web_key_back(1);
    Module._web_key_back(0);
  }
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' || e.key === 'Backspace') { e.preventDefault(); if (!e.repeat) backKey(); }
  });
  window.addEventListener('popstate', () => {
    if (plumbrook.ended) return;
    history.pushState({ plumbrook: true }, '');
    backKey();
  });

  document.addEventListener('visibilitychange', () => { if (plumbrook.ready) Module._web_visibility(document.hidden ? 0 : 1); });

  // --- test hooks: a scene opened and stepped as the headless runner does ------------------
  plumbrook.test = {
    pause() { paused = true; },
    resume() { if (paused) { paused = false; running = false; startFrames(); } },
    open(scene, seed, clockNs) { return Module.ccall('web_test_open', 'number', ['string', 'number', 'number'], [scene, seed, clockNs]) === 1; },
    step(frames) { Module._web_test_step(frames); },
    touch(phase, id, x, y) { Module._web_test_touch(phase, id, x, y); },
    scene() { return Module.UTF8ToString(Module._web_test_scene()); },
    time() { return Module._web_test_time(); },
    readBackBytes() { return Module._web_test_read_back(); },
    shot() { const p = Module._web_test_shot(); return Module.HEAPU8.slice(p, p + 768 * 1280 * 4); },
  };

  // --- files ---------------------------------------------------------------------------
  // Asset paths come from our own list and must stay inside the asset tree; the names
  // files are fetched by are the list's content names.
  const safePath = (p) => typeof p === 'string' && /^res\/[A-Za-z0-9_.\- \/]+$/.test(p) && !p.split('/').includes('..');
  const safeName = (n) => typeof n === 'string' && /^(files|app)\/[0-9a-f]{24}(\.[a-z0-9]{1,8})?$/.test(n);
  const CACHE = 'plumbrook';
  const store = ('caches' in window) ? caches.open(CACHE).catch(() => null) : Promise.resolve(null);

  // A file named by its content: from the cache when it is there, else fetched once and kept.
  async function cachedFetch(url) {
    // A service worker in charge answers from the cache and keeps what it fetches (sw.js).
    if (navigator.serviceWorker && navigator.serviceWorker.controller) return fetch(url);
    const cache = await store;
    const hit = cache && await cache.match(url).catch(() => null);
    if (hit) return hit;
    const response = await fetch(url);
    if (response.ok && cache) await cache.put(url, response.clone()).catch(() => { /* full: plays online */ });
    return response;
  }
  // A file whose name stays from build to build: the network's copy, else the cache's.
  async function freshFetch(url) {
    const cache = await store;
    try {
      const response = await fetch(url, { cache: 'no-cache' });
      if (response.ok && cache) await cache.put(url, response.clone()).catch(() => {});
      if (response.ok || !cache) return response;
    } catch (e) {
      if (!cache) throw e;
    }
    const hit = await cache.match(url);
    if (!hit) throw new Error('offline, and ' + url + ' was never kept');
    return hit;
  }

  const loader = {
    list: null,
    files: [],         // the list's files that pass safePath / safeName
    done: [],          // per file: arrived (or failed: skipped with a log line)
    started: [],       // per file: fetching began
    queue: [],         // file indices still to fetch, the next first
    later: [],         // the files queued once the program has come
    groups: new Map(), // name -> { files: [index], bytes, doneBytes }
    fsReady: false,    // the program's file system takes files
    held: [],          // files that came before it did
    waiters: [],       // { group, resolve }
    active: 0,
  };
  plumbrook.loading = {
    requests: [], failed: [], allDone: false,
    count: () => ({ files: loader.files.length, done: loader.done.filter(Boolean).length, active: loader.active, queued: loader.queue.length }),
  };

  function groupProgress(name) {
    const g = loader.groups.get(name);
    if (!g) return loader.list ? 1 : 0;  // a group the list does not know is ready, once the list has come
    return g.bytes ? g.doneBytes / g.bytes : (g.files.every((i) => loader.done[i]) ? 1 : 0);
  }
  function writeFile(f, data) {
    const full = '/assets/' + f.path;
    Module.FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
    Module.FS.writeFile(full, data);
  }
  function arrived(i, data) {
    if (loader.done[i]) return;
    loader.done[i] = true;
    const f = loader.files[i];
    if (data) { if (loader.fsReady) writeFile(f, data); else loader.held.push([f, data]); }
    for (const g of loader.groups.values()) if (g.members.has(i)) g.doneBytes += f.size;
    loader.waiters = loader.waiters.filter((w) => { if (groupProgress(w.group) < 1) return true; w.resolve(); return false; });
    if (loader.list && loader.done.every(Boolean)) finishedLoading();
  }
  async function fetchOne(i) {
    const f = loader.files[i];
    try {
      const response = await cachedFetch(f.file);
      if (!response.ok) throw new Error('HTTP ' + response.status);
      arrived(i, new Uint8Array(await response.arrayBuffer()));
    } catch (e) {
      // Skipped, as the desktop skips a file it cannot read: the game plays on without it.
      console.warn('web: cannot load ' + f.path + ' (' + (e && e.message || e) + ')');
      plumbrook.loading.failed.push(f.path);
      arrived(i, null);
    }
  }
  function pump() {
    while (loader.active < 8 && loader.queue.length) {
      const i = loader.queue.shift();
      if (loader.started[i]) continue;
      loader.started[i] = true;
      loader.active++;
      fetchOne(i).finally(() => { loader.active--; pump(); });
    }
  }
  // The group's files go before every other file still to come.
  function request(name) {
    const g = loader.groups.get(name);
    if (!g) return;
    keep(plumbrook.loading.requests, name, 100);
    const mine = g.files.filter((i) => !loader.started[i]);
    const set = new Set(mine);
    loader.queue = mine.concat(loader.queue.filter((i) => !set.has(i)));
    pump();
  }
  const whenLoaded = (name) => new Promise((resolve) => {
    if (groupProgress(name) >= 1) resolve(); else loader.waiters.push({ group: name, resolve });
  });
  // The program's side (engine/Content.hpp through WebHost.cpp).
  const webContent = {
    progress: (name) => groupProgress(name),
    request: (name) => request(name),
  };

  // Once every file is here, the files of earlier builds leave the cache.
  async function finishedLoading() {
    if (plumbrook.loading.allDone) return;
    plumbrook.loading.allDone = true;
    const cache = await store;
    if (!cache) return;
    const keepNames = new Set(loader.files.map((f) => f.file).concat(Object.values(loader.list.program || {}), [pageScript()]));
    for (const request of await cache.keys()) {
      const rel = new URL(request.url).pathname.replace(/^.*?\/(files|app)\//, '$1/');
      if (/^(files|app)\//.test(rel) && !keepNames.has(rel)) await cache.delete(request);
    }
  }
  const pageScript = () => {
    const src = document.currentScript ? document.currentScript.getAttribute('src') : null;
    return src || (Array.from(document.scripts).map((x) => x.getAttribute('src')).find((x) => x && x.startsWith('app/')) || '');
  };
  const thisScript = pageScript();

  // What index.html says of the build (package.py writes it there): the program's names and
  // the files of the splash's first frame, so these come before the whole list.
  function readBoot() {
    try {
      const boot = JSON.parse(document.getElementById('boot').textContent);
      if (!boot || !boot.program || !Array.isArray(boot.first)) return null;
      return boot;
    } catch (e) {
      return null;
    }
  }
  function takeFiles(entries) {
    const ours = new Map();
    loader.files = [];
    entries.forEach((f, i) => {
      if (!safePath(f.path) || !safeName('files/' + f.file)) return;
      ours.set(i, loader.files.length);
      loader.files.push({ path: f.path, size: f.size, file: 'files/' + f.file });
    });
    return ours;
  }
  function takeGroups(groups, ours) {
    loader.groups = new Map();
    const order = [];
    for (const [name, members] of Object.entries(groups)) {
      const files = members.filter((i) => ours.has(i)).map((i) => ours.get(i));
      const g = { files, members: new Set(files), bytes: files.reduce((b, i) => b + loader.files[i].size, 0), doneBytes: 0 };
      for (const i of files) if (loader.done[i]) g.doneBytes += loader.files[i].size;
      loader.groups.set(name, g);
      order.push(...files);
    }
    return order;
  }
  // Before the list: only the first frame's files.
  function loadBoot(boot) {
    const ours = takeFiles(boot.first);
    loader.done = loader.files.map(() => false);
    loader.started = loader.files.map(() => false);
    takeGroups({ first: boot.first.map((_, i) => i) }, ours);
  }
  // The whole list: the files that came already stay come.
  async function loadList() {
    const list = await (await freshFetch('assets.json')).json();
    const before = new Map(loader.files.map((f, i) => [f.path + '\0' + f.file, i]));
    const wasDone = loader.done, wasStarted = loader.started;
    const ours = takeFiles(list.files);
    loader.done = loader.files.map((f) => { const j = before.get(f.path + '\0' + f.file); return j !== undefined && wasDone[j]; });
    loader.started = loader.files.map((f) => { const j = before.get(f.path + '\0' + f.file); return j !== undefined && wasStarted[j]; });
    loader.queue = [];
    const order = takeGroups(list.groups || {}, ours);
    loader.list = list;
    plumbrook.version = list.version;
    // Everything but "first" waits until the program has come (the link is the limit then):
    // the rest is queued when it starts.
    loader.later = [];
    const queued = new Set();
    for (const i of order.concat(loader.files.map((_, i) => i))) if (!queued.has(i)) { queued.add(i); loader.later.push(i); }
    loader.waiters = loader.waiters.filter((w) => { if (groupProgress(w.group) < 1) return true; w.resolve(); return false; });
  }
  function queueTheRest() {
    loader.queue = loader.queue.concat(loader.later);
    loader.later = [];
    pump();
  }

  // --- a new build ------------------------------------------------------------------------
  // Looked for each time a menu page opens; when there is one, the page starts again on
  // that menu page (files that did not change come from the cache).
  let looking = false;
  async function lookForNewBuild(menu) {
    if (!loader.list || looking) return;
    looking = true;
    try {
      const build = await (await fetch('build.json', { cache: 'no-store' })).json();
      if (!build.version || build.version === loader.list.version || plumbrook.ended) return;
      sessionStorage.setItem('plumbrook-start', menu);
      plumbrook.takingUpBuild = build.version;
      window.location.reload();
    } catch (e) {
      /* offline: play on */
    } finally {
      looking = false;
    }
  }
  const startScene = () => {
    let s = null;
    try { s = sessionStorage.getItem('plumbrook-start'); sessionStorage.removeItem('plumbrook-start'); } catch (e) { /* no storage */ }
    return s === 'MainScene' || s === 'MainScene2' ? s : '';
  };
  const shellEventLine = webShell.eventLine;
  webShell.eventLine = (line) => {
    shellEventLine(line);
    const m = /"ev":"scene".*"name":"(MainScene2?)"/.exec(line);
    if (m) lookForNewBuild(m[1]);
  };

  // --- start ---------------------------------------------------------------------------
  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch(() => { /* plays online all the same */ });

  history.pushState({ plumbrook: true }, '');
  resize();
  const bar = loading.firstElementChild;
  (async () => {
    // The program and the first frame's files first; the whole list while the program starts
    // (an index.html without the boot note, an older one, waits for the list instead).
    const boot = readBoot();
    if (boot) loadBoot(boot); else await loadList();
    request('first');
    const first = loader.groups.has('first') ? 'first' : null;
    const shown = setInterval(() => { bar.style.width = (100 * (first ? groupProgress(first) : 1)).toFixed(1) + '%'; }, 50);
    const programFiles = (boot || loader.list).program || {};
    if (!safeName(programFiles['plumbrook.js']) || !safeName(programFiles['plumbrook.wasm'])) throw new Error('the list names no program');
    const [wasm] = await Promise.all([
      cachedFetch(programFiles['plumbrook.wasm']).then((r) => { if (!r.ok) throw new Error('cannot load the program'); return r.arrayBuffer(); }),
      cachedFetch(programFiles['plumbrook.js']),  // kept for offline; the script tag below reads it from the HTTP cache
      first ? whenLoaded(first) : null,
    ]);
    clearInterval(shown);
    if (thisScript) cachedFetch(thisScript).catch(() => {});
    freshFetch('./').catch(() => {});
    window.Module = {
      canvas: canvas,
      webAudio: webAudio,
      webShell: webShell,
      webContent: webContent,
      startScene: startScene(),
      wasmBinary: wasm,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      preRun: [() => {
        loader.fsReady = true;
        for (const [f, data] of loader.held) writeFile(f, data);
        loader.held.length = 0;
      }],
      onRuntimeInitialized: () => {
        loading.style.display = 'none';
      },
      postRun: [() => {
        if (plumbrook.ended) return;  // the program could not start (no WebGL)
        plumbrook.ready = true;
        resize();
        Module._web_resize(canvas.width, canvas.height);
        startFrames();
      }],
      onAbort: () => webShell.cannotStart(),
    };
    const script = document.createElement('script');
    script.src = programFiles['plumbrook.js'];
    document.body.appendChild(script);
    if (boot) await loadList();  // while the program starts; the splash waits for its files
    queueTheRest();
    request('SplashScene');
  })().catch((e) => {
    console.warn('web: ' + (e && e.message || e));
    bar.style.background = '#c33';
  });
})();
