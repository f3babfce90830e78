#!/usr/bin/env node
// Serves the web page's folder on this machine only (127.0.0.1), for a browser and for
// the browser tests: node tools/web/serve.js DIR [PORT]. Port 0 picks a free one; the
// address is printed as the first line. Only files inside DIR are served, GET and HEAD; a
// path that cannot name a file (a NUL in it, bad escapes) gets 400 and the server goes on.
// Every answer carries the page's content security policy (the one index.html states in
// its meta tag) as a header too, with what only a header can say: no framing.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.mp3': 'audio/mpeg', '.ttf': 'font/ttf', '.csb': 'application/octet-stream', '.plist': 'application/xml',
};

// The policy index.html gives in its Content-Security-Policy meta tag, with
// frame-ancestors 'none' added (a meta tag cannot forbid framing).
function pagePolicy(root) {
  let html = '';
  try { html = fs.readFileSync(path.join(root, 'index.html'), 'utf8'); } catch (e) { /* no page: the default */ }
  const meta = html.match(/<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i);
  const policy = meta ? meta[1].trim().replace(/;\s*$/, '') : "default-src 'self'";
  return policy + "; frame-ancestors 'none'";
}

function serve(root, port, host = '127.0.0.1') {
  root = fs.realpathSync(root);
  const policy = pagePolicy(root);
  const refuse = (res, code) => res.writeHead(code, { 'Content-Security-Policy': policy }).end();
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') { refuse(res, 405); return; }
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, 'http://x').pathname); } catch (e) { refuse(res, 400); return; }
    if (rel.includes('\0')) { refuse(res, 400); return; }  // no file has a NUL in its name
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    if (file !== root && !file.startsWith(root + path.sep)) { refuse(res, 403); return; }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { refuse(res, 404); return; }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        // Files named by their content never change; the page's fixed names are asked afresh.
        'Cache-Control': /^\/(app|files)\//.test(rel) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'X-Content-Type-Options': 'nosniff',
        'Content-Security-Policy': policy,
      });
      if (req.method === 'HEAD') { res.end(); return; }
      fs.createReadStream(file).on('error', () => res.destroy()).pipe(res);
    });
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

module.exports = { serve, pagePolicy };

if (require.main === module) {
  const dir = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8021);
  serve(dir, port).then((server) => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
    console.log(`serving ${dir} (Ctrl-C stops)`);
  });
}
