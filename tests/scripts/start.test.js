// scripts/start (the end of scripts/run) on a built tree: without a display it says how previews print headless,
// unless a headless script is set; it says "listening" only once the server answers, and ends with it.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const source = process.env.LMD_SOURCE_DIR || path.resolve(__dirname, '../..');
const bin = process.env.LMD_BIN_DIR || path.join(source, 'build/test/bin');
const { freePort } = require(path.join(source, 'tests/e2e/server.js'));

let root;

before(() => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'lmd-start-'));
  for (const d of ['data', 'run', 'tmp']) fs.mkdirSync(path.join(root, d), { mode: 0o700 });
  fs.cpSync(path.join(bin, 'demo/machine'), path.join(root, 'machine'), { recursive: true });
});

after(() => {
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

// Runs the script until it says it listens (or ends); at that moment the server must answer on the port the line
// names, with the version of the print server. Then stops it.
async function start(extra) {
  const http = await freePort();
  const env = {
    ...process.env,
    XDG_DATA_HOME: path.join(root, 'data'),
    XDG_RUNTIME_DIR: path.join(root, 'run'),
    TMPDIR: path.join(root, 'tmp'),
    LMD_MACHINE: path.join(root, 'machine'),
    LMD_HTTP_PORT: String(http),
    LMD_HTTPS_PORT: String(await freePort()),
    ...extra,
  };
  for (const k of Object.keys(env)) if (env[k] === undefined) delete env[k];
  const child = spawn(path.join(source, 'scripts/start'), [bin], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  let answered;
  let named;
  let tls;
  const ended = new Promise((r) => child.on('exit', (code, signal) => r({ code, signal })));
  child.stderr.on('data', (chunk) => { err += chunk.toString(); });
  await new Promise((resolve) => {
    child.stdout.on('data', async (chunk) => {
      const before = out;
      out += chunk.toString();
      const m = out.match(/^listening: open http:\/\/localhost:(\d+)\/lmd\/ or https:\/\/localhost:(\d+)\/lmd\/$/m);
      if (!before.includes('listening') && out.includes('listening')) {
        named = m ? { http: Number(m[1]), https: Number(m[2]) } : null;
        answered = await fetch(`http://localhost:${named ? named.http : http}/api/lmd/1/version`,
          { headers: { Origin: 'http://a.test' } })
          .then(async (r) => (r.status === 200 && (await r.json()).name === 'lumeq' ? 200 : r.status),
            (e) => e.message);
        if (named) {
          tls = await new Promise((done) => {
            const req = require('node:https').get({ host: '127.0.0.1', port: named.https, path: '/api/lmd/1/version',
              headers: { Origin: 'http://a.test' }, rejectUnauthorized: false }, (res) => {
              res.resume();
              done(res.statusCode);
            });
            req.on('error', (e) => done(e.message));
          });
        }
        resolve();
      }
    });
    child.on('exit', resolve);
    // A script that never says it listens has failed too.
    setTimeout(resolve, 30000).unref();
  });
  child.kill('SIGTERM');
  const end = await ended;
  return { out, err, answered, tls, http, named, end };
}

test('without a display the script says how previews print headless; once the server answers it says so', async () => {
  const got = await start({ DISPLAY: undefined, WAYLAND_DISPLAY: undefined, LMD_UI: undefined, LMD_UI_SCRIPT: undefined });
  assert.equal(got.answered, 200, got.out);
  const lines = got.out.split('\n');
  assert.equal(lines.filter((l) => l.startsWith('listening')).length, 1, got.out);
  assert.match(got.out, new RegExp(`^listening: open http://localhost:${got.http}/lmd/ `, 'm'));
  assert.match(got.out, /^no display: /m);
  assert.match(got.out, /LMD_UI=headless LMD_UI_SCRIPT=/);
  assert.match(got.out, /"control": "ActionPrint", "action": "click"/);
  assert.ok(!/^open /m.test(got.out), got.out);
  // The server went with the script, through its own stop.
  assert.equal(got.end.code, 0, JSON.stringify(got.end));
});

test('with a headless script set, or a display, there is no no-display line', async () => {
  const script = path.join(root, 'print.jsonl');
  fs.writeFileSync(script, '');
  for (const extra of [{ LMD_UI: 'headless', LMD_UI_SCRIPT: script }, { DISPLAY: ':97', LMD_UI: undefined, LMD_UI_SCRIPT: undefined }]) {
    const got = await start(extra);
    assert.equal(got.answered, 200, got.out);
    assert.ok(!got.out.includes('no display'), got.out);
  }
});

test('with another program on the port, the script never says "listening" and ends with the server\'s failure',
  async () => {
    const http = require('node:http');
    const other = http.createServer((req, res) => res.end('someone else'));
    await new Promise((r) => other.listen(0, '127.0.0.1', r));
    const port = other.address().port;
    try {
      const got = await start({ LMD_HTTP_PORT: String(port) });
      assert.ok(!got.out.includes('listening'), got.out);
      assert.equal(got.answered, undefined);
      assert.match(got.err, new RegExp(`port ${port} is taken`));
      assert.equal(got.end.code, 1, JSON.stringify(got.end));
    } finally {
      other.close();
    }
  });

test('with any free ports (0) the script names the ports the server took, which answer', async () => {
  const got = await start({ LMD_HTTP_PORT: '0', LMD_HTTPS_PORT: '0' });
  assert.equal(got.answered, 200, got.out);
  assert.ok(got.named && got.named.http > 0 && got.named.https > 0 && got.named.http !== got.named.https, got.out);
  assert.equal(got.tls, 200, got.out);
  assert.equal(got.end.code, 0, JSON.stringify(got.end));
});
