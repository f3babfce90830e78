// The web page as a phone meets it: a cold start on a slow link, a file that cannot be
// had, the first touch heard, the home-screen manifest, a new build. Each test has its own
// browser profile (a cold cache) and, where it changes the page's folder, its own copy.
//
//   PLUMBROOK_WEB_DIR=build/web PLUMBROOK_RUNNER=build/dev/plumbrook node --test tests/web/
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const s = require('./support.js');

const scratch = s.scratchDir();
const PROGRAM_DIR = process.env.PLUMBROOK_WEB_PROGRAM || 'build/web-build';
const ASSETS_DIR = process.env.PLUMBROOK_ASSETS || 'build/dev/assets';
const list = JSON.parse(fs.readFileSync(path.join(s.WEB_DIR, 'assets.json'), 'utf8'));
// Menu page one's icons (tag -> the game's layer class).
const PAGE_ONE = { 21: 'BubblesGame', 22: 'FindDifference', 23: 'Jigsaw', 24: 'MemoryMatch', 25: 'DragPuzzle',
  26: 'PaintLayer', 27: 'AlphabetScene', 28: 'WheelScene', 29: 'NumberScene' };
const menu = s.placesOf(scratch, 'MainScene', ['wait 1']);

// A copy of the page's folder to change.
function copyOfPage(name) {
  const dir = path.join(scratch, name);
  fs.cpSync(s.WEB_DIR, dir, { recursive: true });
  return dir;
}

async function withBrowser(args, body) {
  const browser = await s.startBrowser(scratch, args);
  try { await body(browser); } finally { await browser.close(); }
}
async function withServer(dir, body) {
  const server = await s.serve(dir, 0);
  const sent = s.countRequests(server, dir);
  try { await body(`http://127.0.0.1:${server.address().port}/`, sent); } finally { server.closeAllConnections(); server.close(); }
}

test.after(() => fs.rmSync(scratch, { recursive: true, force: true }));

test('a cold start on a slow link: the splash first, a game still coming shows its ring and opens when it is in, every file fetched once', async () => {
  await withServer(s.WEB_DIR, (base, fetched) => withBrowser([], async (browser) => {
    const { page, problems } = await s.newPage(browser, 412, 915);
    // Slower than the 9 Mbit/s the figures are taken at (docs/web.md), so that a slow
    // machine still meets the menu with games to come.
    await page.setNetwork({ bitsPerSecond: 6e6, latencyMs: 40 });
    await page.goto(base);
    await page.waitForFunction(() => window.plumbrook && plumbrook.ready, { timeout: 60000, polling: 20 });
    assert.ok(!(await page.evaluate(() => plumbrook.loading.allDone)), 'the splash shows before every file has come');
    await s.waitForScene(page, 'MainScene', 60000);

    // The game of page one whose files have come least, while they are still on their way.
    const progress = await page.evaluate((games) => games.map((g) => Module.webContent.progress(g)), Object.values(PAGE_ONE));
    const least = progress.indexOf(Math.min(...progress));
    const game = Object.values(PAGE_ONE)[least];
    const tag = Object.keys(PAGE_ONE)[least];
    const before = progress[least];
    assert.ok(before < 1, `${game}'s files have all come already (${before}): the link is not slow`);
    await page.mouse.click(...s.onPage(...menu[tag], 412, 915));
    await page.waitForFunction((g) => plumbrook.loading.requests.includes(g), { timeout: 5000 }, game);
    assert.ok(!(await page.evaluate(() => plumbrook.events.some((l) => l.includes('"ev":"scene"') && !/MainScene|Splash/.test(l)))),
      'no game opens before its files are in');
    await page.waitForFunction(() => plumbrook.events.some((l) => l.includes('"ev":"loading"')), { timeout: 5000 });
    await s.waitForScene(page, game, 120000);
    assert.strictEqual(await page.evaluate((g) => Module.webContent.progress(g), game), 1);

    await page.waitForFunction(() => plumbrook.loading.allDone, { timeout: 180000, polling: 200 });
    const byContent = fetched.map((f) => new URL(f.url, base).pathname).filter((p) => /^\/(app|files)\//.test(p));
    const twice = byContent.filter((p, i, all) => all.indexOf(p) !== i);
    assert.deepStrictEqual(twice, [], 'fetched twice');
    // The bytes of the files used, each content once (a few files share theirs), and the program.
    const sizes = new Map(list.files.map((f) => [f.file, f.size]));
    const used = [...sizes.values()].reduce((n, b) => n + b, 0) +
      ['plumbrook.js', 'plumbrook.wasm'].reduce((n, k) => n + fs.statSync(path.join(s.WEB_DIR, list.program[k])).size, 0);
    const bytes = fetched.reduce((n, f) => n + f.bytes, 0);
    assert.ok(bytes >= used && bytes <= 1.1 * used, `first visit ${bytes} bytes for ${used} bytes of files`);
    assert.deepStrictEqual(problems, []);
  }));
});

test('a file that cannot be had is skipped with one line, and its game plays on', async () => {
  const dir = copyOfPage('missing');
  const letters = new Set(list.groups.AlphabetScene);
  for (const i of list.groups.SplashScene) letters.delete(i);
  const gone = list.files[[...letters][0]];
  fs.rmSync(path.join(dir, 'files', gone.file));
  await withServer(dir, (base) => withBrowser([], async (browser) => {
    const { page, problems } = await s.newPage(browser);
    await page.goto(base);
    await s.waitForScene(page, 'MainScene', 60000);
    await page.waitForFunction(() => plumbrook.loading.allDone, { timeout: 180000, polling: 200 });
    await page.mouse.click(...s.onPage(...menu[27]));
    await s.waitForScene(page, 'AlphabetScene');
    assert.deepStrictEqual(await page.evaluate(() => plumbrook.loading.failed), [gone.path]);
    assert.deepStrictEqual(problems, [`web: cannot load ${gone.path} (HTTP 404)`]);
  }));
});

test('the first touch is heard where sound needs the user\'s activation', async () => {
  await withServer(s.WEB_DIR, (base) => withBrowser(['--autoplay-policy=document-user-activation-required'], async (browser) => {
    const { page, problems } = await s.newPage(browser, 412, 915);
    page.userGesture = false;  // nothing but the touch below may count as the user's
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.goto(base);
    await s.waitForScene(page, 'MainScene', 60000);
    assert.strictEqual(await page.evaluate(() => plumbrook.audioState()), 'suspended', 'sound waits for a touch');
    await page.evaluate(() => { plumbrook.audioCalls.length = 0; });
    await page.tap(...s.onPage(384, 1200, 412, 915));  // the sky: the menu's tap feedback
    await page.waitForFunction(() => plumbrook.audioCalls.some((c) => c.op === 'sounding'), { timeout: 15000 });
    const calls = await page.evaluate(() => plumbrook.audioCalls);
    const tap = calls.find((c) => c.op === 'play' && !c.loop);
    assert.ok(tap, JSON.stringify(calls));
    assert.ok(!calls.some((c) => c.op === 'dropped' && c.id === tap.id), 'the first tap\'s sound is not dropped');
    await page.waitForFunction(() => plumbrook.audioState() === 'running', { timeout: 15000 });
    // The same touch asked for full screen and for the screen to stay on.
    await page.waitForFunction(() => plumbrook.screen.full(), { timeout: 5000 });
    assert.ok(await page.evaluate(() => plumbrook.screen.asked));
    assert.deepStrictEqual(problems, []);
  }));
});

test('the manifest makes the page installable, with the app\'s own icons', async () => {
  await withServer(s.WEB_DIR, (base) => withBrowser([], async (browser) => {
    const { page } = await s.newPage(browser);
    await page.goto(base);
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 30000 });
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors', {});
    assert.deepStrictEqual(installabilityErrors, []);
    const manifest = JSON.parse(fs.readFileSync(path.join(s.WEB_DIR, 'manifest.webmanifest'), 'utf8'));
    assert.deepStrictEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`), ['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) assert.ok(fs.existsSync(path.join(s.WEB_DIR, icon.src)), icon.src);
  }));
});

test('a new build downloads only what changed and is taken up at the next menu visit', async () => {
  const dir = copyOfPage('rebuilt');
  await withServer(dir, (base, sent) => withBrowser([], async (browser) => {
    const { page, problems } = await s.newPage(browser);
    await page.goto(base);
    await s.waitForScene(page, 'MainScene', 60000);
    await page.waitForFunction(() => plumbrook.loading.allDone && navigator.serviceWorker.controller, { timeout: 180000 });

    // The page's script changes by one line; nothing else does.
    const pageDir = path.join(scratch, 'page');
    fs.cpSync('platform/web/page', pageDir, { recursive: true });
    fs.appendFileSync(path.join(pageDir, 'page.js'), '// a new build\n');
    execFileSync('python3', ['tools/web/package.py', '--program', PROGRAM_DIR, '--assets', ASSETS_DIR, '--page', pageDir,
      '--reuse-groups', path.join(dir, 'assets.json'), '--out', dir]);
    const version = JSON.parse(fs.readFileSync(path.join(dir, 'build.json'), 'utf8')).version;

    sent.length = 0;
    await page.mouse.click(...s.onPage(...menu[27]));  // a game, then back to the menu
    await s.waitForScene(page, 'AlphabetScene');
    const loads = page.loads;
    await page.keyboard.press('Escape');
    await page.waitForLoad(loads);
    await page.waitForFunction((v) => window.plumbrook && plumbrook.ready && plumbrook.version === v, { timeout: 60000 }, version);
    assert.deepStrictEqual(await page.evaluate(() => plumbrook.events.map((l) => JSON.parse(l)).filter((e) => e.ev === 'scene').map((e) => e.name)),
      ['MainScene'], 'the new build starts on the menu page');
    const names = sent.map((f) => new URL(f.url, base).pathname.replace(/^\//, ''));
    const contentNamed = names.filter((n) => /^(app|files)\//.test(n));
    assert.strictEqual(contentNamed.length, 1, `fetched by content: ${contentNamed}`);
    assert.match(contentNamed[0], /^app\/[0-9a-f]{24}\.js$/);
    assert.deepStrictEqual(problems, []);
  }));
});

test('no black bands: on a phone and on a landscape tablet the spare area continues the scene', async () => {
  await withServer(s.WEB_DIR, (base) => withBrowser([], async (browser) => {
    for (const [w, h] of [[412, 915], [1280, 800]]) {
      const { page, problems } = await s.newPage(browser, w, h);
      await page.goto(base);
      await s.waitForScene(page, 'MainScene', 60000);
      await page.waitForFunction(() => plumbrook.test.time() > 9, { timeout: 30000 });
      const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
      // The darkest tenth of the band beside the picture, and how many of its pixels are black.
      const band = await page.evaluate(async (png, w, h) => {
        const bin = atob(png), bytes = new Uint8Array(bin.length);
        for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
        const shot = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const c = new OffscreenCanvas(shot.width, shot.height), g = c.getContext('2d');
        g.drawImage(shot, 0, 0);
        const scale = Math.min(w / 768, h / 1280);
        const across = w > 768 * scale + 2;  // bands beside the picture, else above and below
        const depth = Math.floor(((across ? w - 768 * scale : h - 1280 * scale) / 2) * shot.width / w) - 1;
        const strip = across ? g.getImageData(0, 0, depth, shot.height) : g.getImageData(0, 0, shot.width, depth);
        let black = 0, n = 0, sum = 0;
        for (let i = 0; i < strip.data.length; i += 4) {
          const level = (strip.data[i] + strip.data[i + 1] + strip.data[i + 2]) / 3;
          black += level < 16;
          sum += level;
          n++;
        }
        return { depth, black: black / n, mean: sum / n };
      }, data, w, h);
      assert.ok(band.depth > 20, `a ${w} x ${h} page has a band: ${JSON.stringify(band)}`);
      assert.ok(band.black < 0.01 && band.mean > 60, `${w} x ${h}: ${JSON.stringify(band)}`);
      assert.deepStrictEqual(problems, []);
      await page.close();
    }
  }));
});

test('a lost WebGL context comes back with the scene drawn again', async () => {
  await withServer(s.WEB_DIR, (base) => withBrowser([], async (browser) => {
    const { page, problems } = await s.newPage(browser);
    await page.goto(base);
    await s.waitForScene(page, 'MainScene', 60000);
    // The mean level of a frame drawn now (read before the browser shows it).
    const level = () => page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      Module._web_frame(0);
      const px = new Uint8Array(canvas.width * canvas.height * 4);
      gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, px);
      let sum = 0;
      for (let i = 0; i < px.length; i += 4) sum += px[i] + px[i + 1] + px[i + 2];
      return sum / (px.length / 4) / 3;
    });
    const before = await level();
    assert.ok(before > 60, `the menu is drawn: ${before}`);
    await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      window.loseContext = (canvas.getContext('webgl2') || canvas.getContext('webgl')).getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await page.waitForFunction(() => plumbrook.context.lost === 1, { timeout: 10000 });
    await page.evaluate(() => window.loseContext.restoreContext());
    await page.waitForFunction(() => plumbrook.context.restored === 1, { timeout: 10000 });
    const after = await level();
    assert.ok(Math.abs(after - before) < 12, `before ${before}, after ${after}`);
    assert.deepStrictEqual(problems, []);
  }));
});

test('a phone buzzes when vibration is on, as long as the desktop\'s log says, and not when it is off', async () => {
  await withServer(s.WEB_DIR, (base) => withBrowser([], async (browser) => {
    for (const on of [true, false]) {
      const { page, problems } = await s.newPage(browser);
      await page.goto(base);
      await page.evaluate((v) => localStorage.setItem('plumbrook-settings', JSON.stringify(
        { format: 'plumbrook-settings', version: 1, values: { vibration_status: v, just_installed: false } })), on);
      await page.reload();
      await page.waitForFunction(() => window.plumbrook && plumbrook.ready, { timeout: 60000 });
      await s.waitForScene(page, 'MainScene', 60000);
      await page.mouse.click(...s.onPage(...menu[27]));
      await s.waitForScene(page, 'AlphabetScene', 60000);
      await page.waitForFunction(() => plumbrook.test.time() > 11, { timeout: 30000 });
      await page.mouse.click(...s.onPage(384, 1200));  // the board's sky: its tap feedback buzzes
      await page.waitForFunction(() => plumbrook.test.time() > 12, { timeout: 30000 });
      const logged = await page.evaluate(() => plumbrook.events.map((l) => JSON.parse(l)).filter((e) => e.ev === 'vibrate').map((e) => e.ms));
      const buzzed = await page.evaluate(() => plumbrook.vibrations);
      if (on) {
        assert.ok(logged.length > 0, 'the tap asks for a buzz');
        assert.deepStrictEqual(buzzed, logged);
      } else {
        assert.deepStrictEqual(buzzed, []);
      }
      assert.deepStrictEqual(problems, []);
      await page.close();
    }
  }));
});
