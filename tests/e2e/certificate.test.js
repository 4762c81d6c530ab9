// The server's own self-signed certificate in Chromium: refused until it is trusted with the commands that the
// README gives (certutil into ~/.pki/nssdb), then the HTTPS pages load without any override.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const source = process.env.LMD_SOURCE_DIR || path.resolve(__dirname, '../..');
const bin = process.env.LMD_BIN_DIR || path.join(source, 'build/test/bin');
const { chromium } = require(path.join(source, 'server/web/node_modules/playwright-core'));
const { startServer, stopServer, findChromium } = require('./server.js');

const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

let root, home, server, https;

before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'lmd-e2e-cert-'));
  home = path.join(root, 'home');
  for (const d of ['home', 'run', 'tmp']) fs.mkdirSync(path.join(root, d), { mode: 0o700 });
  // The user's folders as on a fresh account: the data folder is ~/.local/share/lmd.
  const env = { ...process.env, HOME: home, XDG_RUNTIME_DIR: path.join(root, 'run'), TMPDIR: path.join(root, 'tmp') };
  delete env.XDG_DATA_HOME;
  delete env.LMD_TLS_CERT;
  delete env.LMD_TLS_KEY;
  process.env.NODE_TLS_REJECT_UNAUTHORIZED = '0';
  const started = await startServer(bin, { ...env, LMD_PRINT_PROGRAM: '/nonexistent', LMD_LISTER_PROGRAM: '/nonexistent' },
    async (ports) => {
      try {
        return (await fetch(`https://localhost:${ports.https}/lmd/`, { signal: AbortSignal.timeout(10000) })).ok;
      } catch (e) {
        return false;
      }
    });
  server = started.child;
  https = `https://localhost:${started.https}`;
});

after(async () => {
  await stopServer(server);
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

async function open(url) {
  const context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(root, 'profile-')), {
    executablePath: findChromium(), headless: true, args: FLAGS, env: { ...process.env, HOME: home },
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    return await page.title();
  } finally {
    await context.close();
  }
}

test('lm3-cert.pem is refused until it is trusted in ~/.pki/nssdb', async () => {
  const cert = path.join(home, '.local/share/lmd/lm3-cert.pem');
  assert.ok(fs.existsSync(cert), 'the server made its pair in the data folder');
  await assert.rejects(open(`${https}/lmd/`), /net::ERR_CERT_AUTHORITY_INVALID/);

  // As the README says.
  const nssdb = path.join(home, '.pki/nssdb');
  fs.mkdirSync(nssdb, { recursive: true });
  execFileSync('certutil', ['-d', `sql:${nssdb}`, '-N', '--empty-password']);
  execFileSync('certutil', ['-d', `sql:${nssdb}`, '-A', '-t', 'P,,', '-n', 'lmd localhost', '-i', cert]);
  assert.equal(await open(`${https}/lmd/`), 'Lumeq - Settings -');
});
