// Serves this folder for trying the example page: node demo/web/serve.js [port] (default 8000), then open
// http://127.0.0.1:8000/. Any static web server does as well.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.lmd': 'application/xml',
  '.txt': 'text/plain', '.png': 'image/png' };

// A static server of `dir` on 127.0.0.1; `port` 0 takes a free one.
function serve(dir, port, onRequest) {
  const root = fs.realpathSync(dir);
  const server = http.createServer((req, res) => {
    if (onRequest) onRequest(req);
    let name = '';
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) { /* not found below */ }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!name || !file.startsWith(root + path.sep) || path.basename(file) === 'serve.js') {
      res.writeHead(404);
      res.end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (require.main === module) {
  const port = Number(process.argv[2] || 8000);
  serve(__dirname, port).then((s) => console.log(`open http://127.0.0.1:${s.address().port}/`));
}

module.exports = { serve };
