// The page's server (tools/web/serve.js) on a folder of its own: what it refuses, that it
// keeps serving after a request that cannot name a file, and the policy it sends.
//
//   node --test tests/web/serve.test.js
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { serve } = require('../../tools/web/serve.js');

// GET of a raw path (not normalised by a URL parser): the status and the headers.
function get(port, rawPath) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: rawPath, method: 'GET' }, (res) => {
      res.resume();
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers }));
    });
    req.on('error', reject);
    req.setTimeout(5000, () => req.destroy(new Error(`no answer to ${rawPath}: the server stopped serving`)));
    req.end();
  });
}

test('bad paths get 400 or 403 and the server keeps serving; every answer carries the page policy', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'plumbrook-serve-'));
  fs.writeFileSync(path.join(dir, 'index.html'),
    '<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; object-src \'none\'">');
  fs.writeFileSync(path.join(dir, 'a.js'), '1');
  const server = await serve(dir, 0);
  const port = server.address().port;
  try {
    const cases = [
      ['/%00', 400], ['/a.js%00', 400], ['/%E0%A4%A', 400], ['/../../etc/passwd', 404],
      ['/nothing.js', 404], ['/', 200], ['/a.js', 200],
    ];
    for (const [p, status] of cases) {
      const r = await get(port, p);
      assert.strictEqual(r.status, status, p);
      assert.strictEqual(r.headers['content-security-policy'],
        "default-src 'self'; object-src 'none'; frame-ancestors 'none'", p);
    }
  } finally {
    server.closeAllConnections();
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
