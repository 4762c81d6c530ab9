// Serves this folder for trying the example page: node demo/web/serve.js [port] (default 8000), then open
// http://127.0.0.1:8000/. Any static web server does as well; this one also answers machine.json, the machine
// folder as the programs find it from this environment, so that the page can say where a job's manifest is.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

// $LMD_MACHINE, else $XDG_DATA_HOME/lmd/machine, else ~/.local/share/lmd/machine; under the home folder as ~/...
function machineFolder(env) {
  const home = env.HOME || os.homedir();
  const folder = env.LMD_MACHINE || path.join(env.XDG_DATA_HOME || path.join(home, '.local', 'share'), 'lmd', 'machine');
  return home && folder.startsWith(home + path.sep) ? `~${folder.slice(home.length)}` : folder;
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.lmd': 'application/xml',
  '.txt': 'text/plain', '.png': 'image/png' };

// A static server of `dir` on 127.0.0.1; `port` 0 takes a free one; `env` the programs' environment.
function serve(dir, port, onRequest, env = process.env) {
  const root = fs.realpathSync(dir);
  const server = http.createServer((req, res) => {
    if (onRequest) onRequest(req);
    let name = '';
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) { /* not found below */ }
    // The folder's name only to this server's own pages: no CORS header, and a host name that is this machine's
    // (not another site's name pointed at 127.0.0.1).
    if (name === '/machine.json') {
      const local = /^(127\.0\.0\.1|localhost)(:\d+)?$/.test(req.headers.host || '');
      res.writeHead(local ? 200 : 404, { 'Content-Type': 'application/json' });
      res.end(local ? JSON.stringify({ machine: machineFolder(env) }) : '');
      return;
    }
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

module.exports = { serve, machineFolder };
