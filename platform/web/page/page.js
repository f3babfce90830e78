// The page around the games: fetches the asset tree into the program's file system, starts
// the program (plumbrook.js / plumbrook.wasm), and turns the browser's events into the
// host's calls (platform/web/browser/WebHost.cpp). Sound is Web Audio; the service worker
// (sw.js) keeps every file for playing offline.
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
    ready: false, ended: false, events: [], audioCalls: [],
    frames: { count: 0, busyMs: [], intervalsMs: [], finish: false, finishedMs: [] },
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
  // Browsers start sound only after a touch or a key. Sounds of a single play started long
  // before that would all burst out at once: they count as over; loops (the music) go on.
  function unlockAudio() {
    if (!context || context.state === 'running') return;
    context.resume().then(() => {
      const now = performance.now();
      for (const [id, voice] of Array.from(voices))
        if (!voice.loop && now - voice.startedAt > 500) {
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
  window.addEventListener('orientationchange', () => setTimeout(resize, 100));

  // --- frames --------------------------------------------------------------------------
  let last = 0;
  const onePixel = new Uint8Array(4);
  function tick(now) {
    if (!running || paused) return;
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
    if (alive) requestAnimationFrame(tick);
  }
  function startFrames() {
    if (running || plumbrook.ended) return;
    running = true;
    last = 0;
    requestAnimationFrame(tick);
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
      if (phase === 0) { unlockAudio(); try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* gone already */ } }
      const p = canvasPoint(e);
      Module._web_pointer(phase, e.pointerId, phase === 0 ? e.button : 0, p[0], p[1]);
    };
  }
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
    unlockAudio();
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

  // --- start ---------------------------------------------------------------------------
  // Asset paths come from our own list and must stay inside the asset tree.
  const safePath = (p) => typeof p === 'string' && /^res\/[A-Za-z0-9_.\- \/]+$/.test(p) && !p.split('/').includes('..');

  async function fetchAssets() {
    const list = await (await fetch('assets.json', { cache: 'no-cache' })).json();
    const files = list.files.filter((f) => safePath(f.path));
    const total = files.reduce((n, f) => n + f.size, 0) || 1;
    const bar = loading.firstElementChild;
    let done = 0;
    const out = new Array(files.length);
    let next = 0;
    async function worker() {
      while (next < files.length) {
        const i = next++;
        const response = await fetch('assets/' + files[i].path.split('/').map(encodeURIComponent).join('/'));
        if (!response.ok) throw new Error('cannot load ' + files[i].path);
        out[i] = { path: files[i].path, data: new Uint8Array(await response.arrayBuffer()) };
        done += files[i].size;
        bar.style.width = (100 * done / total).toFixed(1) + '%';
      }
    }
    await Promise.all(Array.from({ length: 8 }, worker));
    return out;
  }

  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch(() => { /* plays online all the same */ });

  history.pushState({ plumbrook: true }, '');
  resize();
  fetchAssets().then((files) => {
    window.Module = {
      canvas: canvas,
      webAudio: webAudio,
      webShell: webShell,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      preRun: [() => {
        for (const f of files) {
          const full = '/assets/' + f.path;
          Module.FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
          Module.FS.writeFile(full, f.data);
        }
        files.length = 0;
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
    script.src = 'plumbrook.js';
    document.body.appendChild(script);
  }).catch((e) => {
    console.warn(e);
    loading.firstElementChild.style.background = '#c33';
  });
})();
