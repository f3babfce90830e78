// The browser benchmark: every registered scene for a few seconds of its real frame loop in
// headless Chromium (WebGL on the machine's software GPU, as on CI), beside the desktop
// host's window under Xvfb on the same machine; frames a second and the time a frame
// takes to update and draw (the host's work, not the compositor's); then every scene again
// on a phone's viewport (412 x 915) with the CPU slowed fourfold (DevTools' throttling), as
// a modest phone would run it. It fails when two frame loops ever run at once (the page
// counts two ticks in one animation frame). README.md beside it.
//
//   node bench/web/bench.js WEB_DIR HOST_BENCH ASSETS [SECONDS]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch } = require('../../tools/web/devtools.js');
const { serve } = require('../../tools/web/serve.js');

const [webDir, hostBench, assets, secondsArg] = process.argv.slice(2);
const seconds = Number(secondsArg || 5);
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const mean = s.reduce((a, x) => a + x, 0) / (s.length || 1);
  return { mean, p95: s[Math.min(s.length - 1, Math.floor(s.length * 0.95))] || 0 };
};

(async () => {
  const runner = path.join(path.dirname(hostBench), '..', 'plumbrook');
  const listing = fs.existsSync(runner) ? runner : 'build/dev/plumbrook';
  const scenes = execFileSync(listing, ['--list-scenes'], { encoding: 'utf8' }).split('\n')
    .filter((s) => s && s !== 'SplashScene');

  const server = await serve(webDir, 0);
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plumbrook-bench-'));
  const browser = await launch({ executablePath: CHROMIUM, args, userDataDir: profile });
  // Every scene in turn on a page of w x h, the CPU slowed `slowdown` times.
  const pass = async (w, h, slowdown) => {
    const page = await browser.newPage();
    await page.setViewport({ width: w, height: h });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.plumbrook && window.plumbrook.ready && plumbrook.loading.allDone,
      { timeout: 180000 });
    await page.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const out = {};
    for (const scene of scenes) {
      await page.evaluate((s) => { plumbrook.test.pause(); plumbrook.test.open(s, 1, Date.now() * 1e6); plumbrook.test.resume(); }, scene);
      await new Promise((r) => setTimeout(r, 1000));  // the scene settles, its pictures are uploaded
      const measure = async (finish) => {
        await page.evaluate((fin) => {
          Object.assign(plumbrook.frames, { count: 0, finish: fin });
          plumbrook.frames.busyMs.length = plumbrook.frames.finishedMs.length = 0;
        }, finish);
        const t0 = Date.now();
        await new Promise((r) => setTimeout(r, seconds * 1000));
        const f = await page.evaluate(() => ({ count: plumbrook.frames.count, busy: plumbrook.frames.busyMs.slice(),
          finished: plumbrook.frames.finishedMs.slice() }));
        return { fps: f.count / ((Date.now() - t0) / 1000), busy: stats(f.busy), finished: stats(f.finished) };
      };
      const free = await measure(false), waited = await measure(true);
      out[scene] = { fps: free.fps, mean: free.busy.mean, p95: free.busy.p95, drawn: waited.finished.mean, drawnP95: waited.finished.p95 };
    }
    const doubled = await page.evaluate(() => plumbrook.frames.doubled);
    if (doubled) throw new Error(`two frame loops ran at once (${doubled} animation frames ticked twice) on ${w} x ${h}`);
    await page.close();
    return out;
  };
  const web = await pass(768, 1280, 1);
  const phone = await pass(412, 915, 4);
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });

  const host = {};
  const out = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1024x1400x24', hostBench, assets, String(seconds), ...scenes],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  for (const line of out.split('\n').filter((l) => l.startsWith('{'))) {
    const j = JSON.parse(line);
    host[j.scene] = { fps: j.fps, mean: j.frame_ms, p95: j.frame_ms_p95 };
  }

  const cell = (x) => (x === undefined ? '-' : x.toFixed(1)).padStart(7);
  const ms = (x) => (x === undefined ? '-' : x.toFixed(2)).padStart(8);
  console.log(`${seconds} s a scene, ${os.cpus().length} cores (${os.cpus()[0].model})`);
  console.log('                      browser                                      | desktop (Xvfb)             | phone, CPU / 4');
  console.log('scene                     fps  ms/frame      p95    drawn  drawn p95 |     fps  ms/frame      p95 |     fps    drawn');
  let busiest = null;
  for (const s of scenes) {
    const w = web[s] || {}, h = host[s] || {}, p = phone[s] || {};
    if (!busiest || (w.drawn || 0) > (web[busiest].drawn || 0)) busiest = s;
    console.log(`${s.padEnd(20)} ${cell(w.fps)}  ${ms(w.mean)} ${ms(w.p95)} ${ms(w.drawn)} ${ms(w.drawnP95)}  | ${cell(h.fps)}  ${ms(h.mean)} ${ms(h.p95)} | ${cell(p.fps)} ${ms(p.drawn)}`);
  }
  console.log(`busiest in the browser (frames drawn to their end): ${busiest}`);
  const slowest = scenes.reduce((a, b) => ((phone[b] || {}).fps < (phone[a] || {}).fps ? b : a));
  console.log(`slowest on the phone with the CPU slowed fourfold: ${slowest} at ${(phone[slowest].fps || 0).toFixed(1)} fps`);
})().catch((e) => { console.error(e); process.exit(1); });
