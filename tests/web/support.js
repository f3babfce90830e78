// What the browser tests share: the page served from a folder on this machine, headless
// Chromium driven through its DevTools protocol (tools/web/devtools.js), and the native
// headless runner for the places to tap.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch } = require('../../tools/web/devtools.js');
const { serve } = require('../../tools/web/serve.js');

const WEB_DIR = process.env.PLUMBROOK_WEB_DIR || 'build/web';
const RUNNER = process.env.PLUMBROOK_RUNNER || 'build/dev/plumbrook';
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

function scratchDir() { return fs.mkdtempSync(path.join(os.tmpdir(), 'plumbrook-web-')); }

// The design point (origin bottom left) in CSS pixels of a page `w` x `h`, letter-boxed.
function onPage(x, y, w = 768, h = 1280) {
  const scale = Math.min(w / 768, h / 1280);
  return [(w - 768 * scale) / 2 + x * scale, (h - 1280 * scale) / 2 + (1280 - y) * scale];
}

// Where the nodes with tags sit once `lines` have run on `scene`: tag -> [wx, wy].
function placesOf(scratch, scene, lines) {
  const dump = path.join(scratch, `${scene}-${process.hrtime.bigint()}.json`);
  const script = path.join(scratch, `script-${process.hrtime.bigint()}.txt`);
  fs.writeFileSync(script, [...lines, `dump ${dump}`].join('\n') + '\n');
  // The event log goes to standard output, not kept.
  execFileSync(RUNNER, ['--headless', '--start', scene, '--seed', '1', '--script', script], { stdio: ['ignore', 'ignore', 'inherit'] });
  const places = {};
  (function walk(n) {
    if (n.tag !== -1 && !(n.tag in places)) places[n.tag] = [n.wx, n.wy];
    n.children.forEach(walk);
  })(JSON.parse(fs.readFileSync(dump, 'utf8')));
  return places;
}

async function startBrowser(scratch, extraArgs = []) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return launch({ executablePath: CHROMIUM, args, userDataDir: fs.mkdtempSync(path.join(scratch, 'profile-')) });
}

// A page with its problems (page errors, and the log lines of the page's own parts).
async function newPage(browser, width = 768, height = 1280) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (/^(web|audio|texture|text|renderer|settings):/.test(m.text())) problems.push(m.text()); });
  await page.setViewport({ width, height });
  return { page, problems };
}

// Every file the server sends from `dir` (the page's and its service worker's requests
// alike), with its bytes: what a phone downloads.
function countRequests(server, dir) {
  const sent = [];
  server.on('request', (req, res) => {
    res.on('finish', () => {
      if (res.statusCode !== 200 || req.method !== 'GET') return;
      let rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (rel.endsWith('/')) rel += 'index.html';
      sent.push({ url: req.url, bytes: fs.statSync(path.join(dir, rel)).size });
    });
  });
  return sent;
}

async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((n) => plumbrook.events.some((l) => l.includes('"ev":"scene"') && l.includes(`"name":"${n}"`)),
    { timeout }, name);
}

module.exports = { WEB_DIR, RUNNER, scratchDir, onPage, placesOf, startBrowser, newPage, countRequests, waitForScene, serve };
