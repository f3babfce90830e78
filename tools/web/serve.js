#!/usr/bin/env node
// Serves the web page's folder on this machine only (127.0.0.1), for a browser and for
// the browser tests: node tools/web/serve.js DIR [PORT]. Port 0 picks a free one; the
// address is printed as the first line. Only files inside DIR are served, GET and HEAD.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.mp3': 'audio/mpeg', '.ttf': 'font/ttf', '.csb': 'application/octet-stream', '.plist': 'application/xml',
};

function serve(root, port, host = '127.0.0.1') {
  root = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') { res.writeHead(405).end(); return; }
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, 'http://x').pathname); } catch (e) { res.writeHead(400).end(); return; }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    if (file !== root && !file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404).end(); return; }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        // Files named by their content never change; the page's fixed names are asked afresh.
        'Cache-Control': /^\/(app|files)\//.test(rel) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'X-Content-Type-Options': 'nosniff',
      });
      if (req.method === 'HEAD') { res.end(); return; }
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const dir = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8021);
  serve(dir, port).then((server) => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
    console.log(`serving ${dir} (Ctrl-C stops)`);
  });
}
