// A small client of Chromium's DevTools protocol over a pipe (--remote-debugging-pipe), for
// the browser tests and the browser benchmark: nothing to download, only Node and Debian's
// chromium. It gives the few page operations they use, named as the usual automation
// libraries name them.
//
//   const browser = await launch({ executablePath: '/usr/bin/chromium', args, userDataDir });
//   const page = await browser.newPage();
//   await page.setViewport({ width: 768, height: 1280 });
//   await page.goto('http://127.0.0.1:8021/');
//   await page.waitForFunction(() => window.ready, { timeout: 60000 });
//   const n = await page.evaluate((a) => a + 1, 41);
//   await browser.close();
//
// Functions handed to evaluate / waitForFunction run in the page: they see only their
// arguments (JSON values), not the test's variables.
'use strict';

const { spawn } = require('child_process');
const { EventEmitter } = require('events');

class Connection extends EventEmitter {
  constructor(toBrowser, fromBrowser) {
    super();
    this.out = toBrowser;
    toBrowser.on('error', () => {});  // a browser that went away: its calls fail below
    this.nextId = 1;
    this.waiting = new Map();
    let pending = '';
    fromBrowser.setEncoding('utf8');
    fromBrowser.on('data', (chunk) => {
      pending += chunk;
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        this.receive(message);
      }
    });
    fromBrowser.on('close', () => {
      for (const { reject, method } of this.waiting.values()) reject(new Error(`the browser went away during ${method}`));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
    } else {
      this.emit(message.sessionId || '', message.method, message.params);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.out.write(JSON.stringify(message) + '\0');
    });
  }
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The call of a page function on JSON arguments, as an expression.
const callOf = (fn, args) => `(${fn.toString()})(${args.map((a) => JSON.stringify(a)).join(', ')})`;

class Page extends EventEmitter {
  constructor(connection, sessionId, targetId) {
    super();
    this.connection = connection;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.loads = 0;  // load events so far
    this.userGesture = true;  // evaluate() as if the user had just touched the page
    connection.on(sessionId, (method, params) => {
      this.emit('cdp', method, params);  // every protocol event, for tests that count requests
      if (method === 'Page.loadEventFired') this.loads++;
      else if (method === 'Runtime.exceptionThrown') {
        const d = params.exceptionDetails;
        this.emit('pageerror', new Error((d.exception && d.exception.description) || d.text));
      } else if (method === 'Runtime.consoleAPICalled') {
        const text = params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        this.emit('console', { type: () => params.type, text: () => text });
      }
    });
    this.mouse = {
      x: 0,
      y: 0,
      buttons: 0,
      send: (type, extra = {}) => this.send('Input.dispatchMouseEvent',
        { type, x: this.mouse.x, y: this.mouse.y, button: 'left', buttons: this.mouse.buttons, clickCount: 1, ...extra }),
      move: async (x, y) => {
        Object.assign(this.mouse, { x, y });
        await this.mouse.send('mouseMoved', { button: this.mouse.buttons ? 'left' : 'none' });
      },
      down: async () => {
        this.mouse.buttons = 1;
        await this.mouse.send('mousePressed');
      },
      up: async () => {
        this.mouse.buttons = 0;
        await this.mouse.send('mouseReleased');
      },
      click: async (x, y) => {
        await this.mouse.move(x, y);
        await this.mouse.down();
        await this.mouse.up();
      },
    };
    this.keyboard = {
      press: async (key) => {
        const codes = { Escape: 27, Backspace: 8, Enter: 13 };
        const common = { key, code: key, windowsVirtualKeyCode: codes[key] || 0 };
        await this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...common });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
      },
    };
  }

  send(method, params) { return this.connection.send(method, params, this.sessionId); }

  async start() {
    await Promise.all([this.send('Page.enable'), this.send('Runtime.enable'), this.send('Network.enable')]);
  }

  async waitForLoad(after, timeout = 60000) {
    for (const end = Date.now() + timeout; this.loads <= after;) {
      if (Date.now() > end) throw new Error('the page did not load');
      await pause(20);
    }
  }

  async goto(url) {
    const before = this.loads;
    const r = await this.send('Page.navigate', { url });
    if (r.errorText) throw new Error(`cannot open ${url}: ${r.errorText}`);
    await this.waitForLoad(before);
  }

  async reload() {
    const before = this.loads;
    await this.send('Page.reload', {});
    await this.waitForLoad(before);
  }

  // The browser's back: the previous entry of the page's history.
  async goBack() {
    const h = await this.send('Page.getNavigationHistory', {});
    if (h.currentIndex > 0) await this.send('Page.navigateToHistoryEntry', { entryId: h.entries[h.currentIndex - 1].id });
  }

  url() { return this.evaluate(() => location.href); }

  setViewport({ width, height }) {
    return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  }

  setOfflineMode(offline) {
    return this.send('Network.emulateNetworkConditions',
      { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }

  // A slow link: bits a second each way and a round trip's latency in ms, for the page and
  // for the workers it starts (its service worker fetches on its behalf).
  async setNetwork({ bitsPerSecond, latencyMs }) {
    this.network = { offline: false, latency: latencyMs, downloadThroughput: bitsPerSecond / 8, uploadThroughput: bitsPerSecond / 8 };
    if (!this.attachingWorkers) {
      this.attachingWorkers = true;
      this.on('cdp', (method, p) => {
        if (method !== 'Target.attachedToTarget') return;
        const child = p.sessionId;
        this.connection.send('Network.enable', {}, child)
          .then(() => this.connection.send('Network.emulateNetworkConditions', this.network, child))
          .catch(() => {})
          .then(() => this.connection.send('Runtime.runIfWaitingForDebugger', {}, child).catch(() => {}));
      });
      await this.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
    }
    return this.send('Network.emulateNetworkConditions', this.network);
  }

  // A finger: touches at (x, y) in CSS pixels, as a phone's screen sends them.
  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async evaluate(fn, ...args) {
    const r = await this.send('Runtime.evaluate',
      { expression: callOf(fn, args), awaitPromise: true, returnByValue: true, userGesture: this.userGesture });
    if (r.exceptionDetails) {
      const d = r.exceptionDetails;
      throw new Error(`in the page: ${(d.exception && d.exception.description) || d.text}`);
    }
    return r.result.value;
  }

  // Until fn(...args) is truthy in the page, every `polling` ms (default 50).
  async waitForFunction(fn, options = {}, ...args) {
    const timeout = options.timeout === undefined ? 30000 : options.timeout;
    const every = typeof options.polling === 'number' ? options.polling : 50;
    for (const end = Date.now() + timeout; ;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${fn.toString().slice(0, 120)}`);
      await pause(every);
    }
  }

  close() { return this.connection.send('Target.closeTarget', { targetId: this.targetId }); }
}

class Browser {
  constructor(child, connection) {
    this.child = child;
    this.connection = connection;
  }

  async newPage() {
    const { targetId } = await this.connection.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.connection.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this.connection, sessionId, targetId);
    await page.start();
    return page;
  }

  async close() {
    const gone = new Promise((r) => (this.child.exitCode !== null ? r() : this.child.once('exit', r)));
    this.connection.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 10000);
    await gone;
    clearTimeout(timer);
  }
}

// Starts Chromium headless with the DevTools protocol on its fds 3 (in) and 4 (out).
async function launch({ executablePath, args = [], userDataDir }) {
  const child = spawn(executablePath, [
    '--headless', '--remote-debugging-pipe', `--user-data-dir=${userDataDir}`, '--hide-scrollbars', '--mute-audio',
    '--no-default-browser-check', '--disable-extensions', ...args, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (d) => { errors = (errors + d).slice(-4000); });
  const connection = new Connection(child.stdio[3], child.stdio[4]);
  const started = await Promise.race([
    connection.send('Browser.getVersion').then(() => true),
    new Promise((r) => child.once('exit', () => r(false))),
    pause(60000).then(() => false),
  ]);
  if (!started) {
    child.kill('SIGKILL');
    throw new Error(`${executablePath} did not start:\n${errors}`);
  }
  return new Browser(child, connection);
}

module.exports = { launch };
