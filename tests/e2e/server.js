// lm3service for a browser test, on two loopback ports of its own (LMD_HTTP_PORT, LMD_HTTPS_PORT), so that
// tests run beside each other and beside a server on the product ports.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const net = require('node:net');
const path = require('node:path');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A port that was free a moment ago.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Starts the server with `env`; `ready({ http, https })` answers true once it is ours and serving. A start that
// loses a port to another program between the pick and the bind ends with status 1 and is tried on others.
async function startServer(bin, env, ready) {
  for (let attempt = 0; attempt < 10; attempt++) {
    const ports = { http: await freePort(), https: await freePort() };
    if (ports.http === ports.https) continue;
    const child = spawn(path.join(bin, 'lm3service'), [], {
      env: { ...env, LMD_HTTP_PORT: String(ports.http), LMD_HTTPS_PORT: String(ports.https) },
      stdio: ['ignore', 'inherit', 'inherit'],
    });
    let exited = false;
    child.on('exit', () => { exited = true; });
    for (let i = 0; i < 600 && !exited; i++) {
      if (await ready(ports)) return { child, ...ports };
      await sleep(100);
    }
    if (!exited) {
      await stopServer(child);
      throw new Error(`lm3service on ports ${ports.http} and ${ports.https} did not answer within 60 s`);
    }
    if (child.exitCode !== 1) throw new Error(`lm3service ended with ${child.exitCode} ${child.signalCode}`);
  }
  throw new Error('lm3service found no free ports in ten starts');
}

async function stopServer(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  const done = new Promise((r) => child.on('exit', r));
  child.kill('SIGTERM');
  await done;
}

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/setup installs it)');
}

module.exports = { freePort, startServer, stopServer, findChromium, sleep };
