// The web page in a real browser: headless Chromium driven through its DevTools protocol
// (tools/web/devtools.js), on the built page (build/web) served on this machine. The
// native headless runner gives the places to tap (scene dumps) and the pictures to match
// (shots).
//
//   PLUMBROOK_WEB_DIR=build/web PLUMBROOK_RUNNER=build/dev/plumbrook node --test tests/web/
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const s = require('./support.js');

const { WEB_DIR, RUNNER, onPage, serve } = s;
const scratch = s.scratchDir();

// Runs the native headless runner on `lines` and gives what it wrote.
function runner(args, lines) {
  const script = path.join(scratch, `script-${process.hrtime.bigint()}.txt`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(RUNNER, ['--headless', ...args, '--script', script, '--events', script + '.events']);
}

// Where the nodes with tags sit once `lines` have run on `scene`: tag -> [wx, wy].
const placesOf = (scene, lines) => s.placesOf(scratch, scene, lines);

let server, browser, base;

test.before(async () => {
  server = await serve(WEB_DIR, 0);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await s.startBrowser(scratch);
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) { server.closeAllConnections(); server.close(); }
  fs.rmSync(scratch, { recursive: true, force: true });
});

async function openPage(width = 768, height = 1280) {
  const { page, problems } = await s.newPage(browser, width, height);
  await page.goto(base);
  await page.waitForFunction(() => window.plumbrook && window.plumbrook.ready, { timeout: 60000 });
  return { page, problems };
}

const scenesSeen = (page) => page.evaluate(() =>
  plumbrook.events.map((l) => JSON.parse(l)).filter((e) => e.ev === 'scene').map((e) => e.name));
const waitForScene = (page, name, timeout = 20000) => s.waitForScene(page, name, timeout);
async function clearEvents(page) { await page.evaluate(() => { plumbrook.events.length = 0; plumbrook.audioCalls.length = 0; }); }
// Lets `seconds` of the app's own time pass (a slow machine's frames are capped at 0.1 s).
async function play(page, seconds) {
  const from = await page.evaluate(() => plumbrook.test.time());
  await page.waitForFunction((t) => plumbrook.test.time() >= t, { timeout: 60000, polling: 50 }, from + seconds);
}

test('the splash reaches the menu, an icon opens its game, a tap sounds, the back key and the back gesture return', async () => {
  const menu = placesOf('MainScene', ['wait 1']);
  const letters = placesOf('AlphabetScene', ['wait 1']);
  const { page, problems } = await openPage();
  await waitForScene(page, 'MainScene');
  assert.deepStrictEqual((await scenesSeen(page)).slice(0, 2), ['SplashScene', 'MainScene']);

  // Turned to landscape: the picture is letter-boxed and the icon still opens its game.
  await page.setViewport({ width: 1280, height: 800 });
  await page.waitForFunction(() => {  // the page has taken the new size
    const c = document.querySelector('canvas');
    return c.width === Math.round(1280 * devicePixelRatio) && c.height === Math.round(800 * devicePixelRatio);
  }, { timeout: 10000 });
  await clearEvents(page);
  await page.mouse.click(...onPage(...menu[27], 1280, 800));  // the ABC icon
  await waitForScene(page, 'AlphabetScene');
  await play(page, 1.5);  // the game is on stage

  await clearEvents(page);
  await page.mouse.click(...onPage(...letters[201], 1280, 800));  // the letter A
  await page.waitForFunction(() => plumbrook.audioCalls.some((c) => c.op === 'sounding'), { timeout: 10000 });
  const calls = await page.evaluate(() => plumbrook.audioCalls);
  const played = calls.filter((c) => c.op === 'play' && !c.loop);
  assert.ok(played.length > 0 && played[0].path.startsWith('/assets/res/'), JSON.stringify(calls));
  assert.ok(calls.some((c) => c.op === 'sounding' && c.id === played[0].id), 'the letter is heard: ' + JSON.stringify(calls));
  const logged = await page.evaluate(() => plumbrook.events.filter((l) => l.includes('"ev":"play"')));
  assert.ok(logged.length > 0, 'the event log has the play too');

  await page.keyboard.press('Escape');
  await waitForScene(page, 'MainScene');
  await play(page, 1.5);
  await clearEvents(page);
  await page.mouse.click(...onPage(...menu[27], 1280, 800));
  await waitForScene(page, 'AlphabetScene');
  await play(page, 1.5);
  await clearEvents(page);
  await page.goBack();  // the browser's back gesture
  await waitForScene(page, 'MainScene');
  assert.strictEqual(await page.url(), base, 'the back gesture stays on the page');
  assert.deepStrictEqual(problems, []);
  await page.close();
});

test('every menu page and game looks as the headless runner draws it', async () => {
  const scenes = execFileSync(RUNNER, ['--list-scenes'], { encoding: 'utf8' }).split('\n').filter(Boolean);
  assert.ok(scenes.includes('MainScene') && scenes.includes('MainScene2') && scenes.length > 3, scenes.join());
  const { page, problems } = await openPage();
  await page.waitForFunction(() => plumbrook.loading.allDone, { timeout: 180000 });
  await page.evaluate(() => plumbrook.test.pause());
  const seed = 7, clock = 1700000000000000000, frames = 120;
  // A stroke on the painting's canvas, so drawing into a texture is compared too: the
  // runner's drag (down, a frame; a move a frame; up, a frame), then 10 frames.
  // The stroke's soft edge, drawn stamp over stamp, may land a few levels apart along all
  // its length: it may take another 0.1 % of the picture.
  const strokes = { PaintLayer: { from: [200, 500], to: [560, 800], frames: 30, allowed: 983 } };
  const failures = [];
  for (const scene of scenes) {
    const shot = path.join(scratch, `${scene}.png`);
    const stroke = strokes[scene] || null;
    const strokeLines = stroke ? [`drag ${stroke.from.join(' ')} ${stroke.to.join(' ')} ${stroke.frames / 60}`, 'frames 10'] : [];
    runner(['--start', scene, '--seed', String(seed), '--clock', String(clock)], [`frames ${frames}`, ...strokeLines, `shot ${shot}`]);
    const png = fs.readFileSync(shot).toString('base64');
    const r = await page.evaluate(async (scene, png, seed, clock, frames, stroke) => {
      if (!plumbrook.test.open(scene, seed, clock)) return { error: 'cannot open' };
      plumbrook.test.step(frames);
      const readBefore = plumbrook.test.readBackBytes();
      if (stroke) {
        const [x1, y1] = stroke.from, [x2, y2] = stroke.to;
        plumbrook.test.touch(0, 0, x1, y1);
        plumbrook.test.step(1);
        for (let i = 1; i <= stroke.frames; i++) {
          const t = i / stroke.frames;
          plumbrook.test.touch(1, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
          plumbrook.test.step(1);
        }
        plumbrook.test.touch(2, 0, x2, y2);
        plumbrook.test.step(11);
      }
      // Drawn and shown, the painting's strokes stay on the GPU: nothing is read back.
      const readBack = plumbrook.test.readBackBytes() - readBefore;
      const mine = plumbrook.test.shot();
      const bin = atob(png), bytes = new Uint8Array(bin.length);
      for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
      const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = new OffscreenCanvas(768, 1280), g = canvas.getContext('2d');
      g.drawImage(picture, 0, 0);
      const theirs = g.getImageData(0, 0, 768, 1280).data;
      // A pixel matches when one within a pixel of it in the other picture is within 24
      // levels on every channel: edges of turned and scaled pictures may land a pixel apart.
      const off = (a, b) => {
        let n = 0;
        for (let y = 0; y < 1280; y++) for (let x = 0; x < 768; x++) {
          const i = (y * 768 + x) * 4;
          let best = 255;
          for (let dy = -1; dy <= 1 && best > 24; dy++) for (let dx = -1; dx <= 1 && best > 24; dx++) {
            const yy = y + dy, xx = x + dx;
            if (yy < 0 || yy >= 1280 || xx < 0 || xx >= 768) continue;
            const j = (yy * 768 + xx) * 4;
            best = Math.min(best, Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2])));
          }
          if (best > 24) n++;
        }
        return n;
      };
      let sum = 0;
      for (let i = 0; i < theirs.length; i += 4)
        sum += Math.abs(theirs[i] - mine[i]) + Math.abs(theirs[i + 1] - mine[i + 1]) + Math.abs(theirs[i + 2] - mine[i + 2]);
      return { shown: plumbrook.test.scene(), off: Math.max(off(mine, theirs), off(theirs, mine)), mean: sum / (768 * 1280 * 3),
        readBack };
    }, scene, png, seed, clock, frames, stroke);
    // At most 0.1 % of the pixels apart, and 4 levels on average (a picture a pixel to the
    // side costs about 2.5 there, a tint over the whole picture far more).
    if (r.error || r.off > 983 + (stroke ? stroke.allowed : 0) || r.mean > 4) failures.push(`${scene}: ${JSON.stringify(r)}`);
    else if (r.shown !== scene) failures.push(`${scene}: shows ${r.shown}`);
    else if (r.readBack !== 0) failures.push(`${scene}: ${r.readBack} bytes read back from the GPU while it played`);
  }
  assert.deepStrictEqual(failures, []);
  assert.deepStrictEqual(problems, []);
  await page.close();
});

test('settings survive a reload, and the games start again with no network', async () => {
  const menu = placesOf('MainScene', ['wait 1']);
  const popup = placesOf('MainScene', ['wait 1', 'down 75 1205', 'wait 3', 'up 75 1205', 'wait 1']);
  const { page, problems } = await openPage();
  await waitForScene(page, 'MainScene');
  await play(page, 1.5);
  // The settings button is held (2.5 s) to open the popup; then the music is switched off.
  const [sx, sy] = onPage(...menu[102]);
  await page.mouse.move(sx, sy);
  await page.mouse.down();
  await play(page, 3);
  await page.mouse.up();
  await play(page, 1);
  await page.mouse.click(...onPage(...popup[32]));
  await page.waitForFunction(() => (localStorage.getItem('plumbrook-settings') || '').includes('"sav_music_enable": false'),
    { timeout: 5000 });
  const stored = JSON.parse(await page.evaluate(() => localStorage.getItem('plumbrook-settings')));
  assert.strictEqual(stored.format, 'plumbrook-settings');
  assert.strictEqual(stored.values.sav_music_enable, false);
  assert.strictEqual(stored.values.just_installed, false);

  // Everything is kept by the service worker: the server goes away and the page comes back.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 30000 });
  await page.waitForFunction(() => plumbrook.loading.allDone, { timeout: 180000 });
  const kept = await page.evaluate(async () => (await (await caches.open('plumbrook')).keys()).length);
  assert.ok(kept > 1000, `${kept} files kept`);
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  server = null;
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.plumbrook && window.plumbrook.ready, { timeout: 60000 });
  await waitForScene(page, 'MainScene');
  await play(page, 1);
  const music = await page.evaluate(() => plumbrook.audioCalls.filter((c) => c.op === 'play' && c.loop));
  assert.deepStrictEqual(music, [], 'the music stays off after the reload');
  // A link to the page may carry a query: offline, the page is found all the same.
  await page.goto(base + '?from=a-link');
  await page.waitForFunction(() => window.plumbrook && window.plumbrook.ready, { timeout: 60000 });
  await waitForScene(page, 'MainScene');
  assert.deepStrictEqual(problems, []);
  await page.close();
});
