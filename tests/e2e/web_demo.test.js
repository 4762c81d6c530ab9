// The example page of demo/web, served from another origin, in headless Chromium: it lists the printers, papers and
// trays of the demo machine through lm3service, prints the invoice through the preview (a script plays the person)
// and the label at once, answering the print program's download events; the jobs land in the simulated spooler.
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
const { spawn } = require('node:child_process');
const http = require('node:http');
const { startServer, stopServer, findChromium, freePort } = require('./server.js');
const { serve, machineFolder } = require(path.join(source, 'demo/web/serve.js'));

const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
// The label printer: a printer of this run only, so that our server can be told from another one.
const LABELS = `Labels ${process.pid}`;

let root, server, serverEnv, ports, api, site, siteUrl, context, page, scriptFile, transcriptFile;
const requests = [];

async function until(what, probe, ms = 90000) {
  const deadline = Date.now() + ms;
  for (;;) {
    const v = await probe();
    if (v !== undefined) return v;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function ours(ports) {
  try {
    const res = await fetch(`http://localhost:${ports.http}/api/lmd/1/printers`, {
      headers: { Origin: 'http://e2e.test' }, signal: AbortSignal.timeout(10000),
    });
    return (await res.text()).includes(LABELS);
  } catch (e) {
    return false;
  }
}

before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'lmd-e2e-demo-'));
  for (const d of ['data', 'run', 'tmp', 'profile']) fs.mkdirSync(path.join(root, d), { mode: 0o700 });
  const machine = path.join(root, 'machine');
  fs.cpSync(path.join(bin, 'demo/machine'), machine, { recursive: true });
  fs.chmodSync(machine, 0o700);
  const printers = JSON.parse(fs.readFileSync(path.join(machine, 'printers.json')));
  const model = printers.printers.find((p) => p.name === 'Multi Paper Color');
  printers.printers.push({ ...model, name: LABELS });
  fs.writeFileSync(path.join(machine, 'printers.json'), JSON.stringify(printers));
  scriptFile = path.join(root, 'script.jsonl');
  transcriptFile = path.join(root, 'transcript.jsonl');
  fs.writeFileSync(scriptFile, '');

  serverEnv = {
    ...process.env,
    XDG_DATA_HOME: path.join(root, 'data'),
    XDG_RUNTIME_DIR: path.join(root, 'run'),
    TMPDIR: path.join(root, 'tmp'),
    LMD_MACHINE: machine,
    LMD_PRINT_PROGRAM: path.join(bin, 'lmprint'),
    LMD_LISTER_PROGRAM: path.join(bin, 'lmn'),
    LMD_UI: 'headless',
    LMD_UI_SCRIPT: scriptFile,
    LMD_UI_TRANSCRIPT: transcriptFile,
  };
  site = await serve(path.join(source, 'demo/web'), 0, (req) => requests.push(req.url), serverEnv);
  siteUrl = `http://127.0.0.1:${site.address().port}`;
  const started = await startServer(bin, serverEnv, ours);
  server = started.child;
  ports = { http: started.http, https: started.https };
  api = `http://localhost:${started.http}`;
  context = await chromium.launchPersistentContext(path.join(root, 'profile'), {
    executablePath: findChromium(), headless: true, args: FLAGS,
  });
  page = await context.newPage();
});

after(async () => {
  if (context) await context.close();
  await stopServer(server);
  if (site) site.close();
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

function manifests() {
  const spool = path.join(root, 'machine', 'spool');
  if (!fs.existsSync(spool)) return [];
  const out = [];
  for (const d of fs.readdirSync(spool, { withFileTypes: true })) {
    if (!d.isDirectory()) continue;
    for (const f of fs.readdirSync(path.join(spool, d.name))) {
      if (f.endsWith('.json')) out.push({ dir: path.join(spool, d.name), ...JSON.parse(fs.readFileSync(path.join(spool, d.name, f))) });
    }
  }
  return out;
}

const jobOf = (title) => until(`the job "${title}"`, () => manifests().find((m) => m.document === title));

// The page size and the colours at points given in millimetres, as pdftoppm renders the first page at 50 dpi.
function printed(job, points) {
  const file = path.join(job.dir, `${job.job}.pdf`);
  const size = /Page size:\s*(.*)/.exec(execFileSync('pdfinfo', [file]).toString())[1];
  const ppm = execFileSync('pdftoppm', ['-r', '50', '-f', '1', '-l', '1', file]);
  const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(ppm.subarray(0, 64).toString('latin1'));
  const w = Number(header[1]);
  const colours = points.map(([x, y]) => {
    const at = header[0].length + (Math.round((y / 25.4) * 50) * w + Math.round((x / 25.4) * 50)) * 3;
    return ppm.subarray(at, at + 3).toString('hex');
  });
  return { size, colours };
}

const eventsShown = () => page.locator('#events li').allInnerTexts();
const input = (control, action) => ({ kind: 'input', window: 'FormMain', control, action });

test('serve.js names the machine folder the programs use, under the home folder as ~/...', () => {
  const cases = [
    [{ HOME: '/h', LMD_MACHINE: '/m', XDG_DATA_HOME: '/x' }, '/m'],
    [{ HOME: '/h', XDG_DATA_HOME: '/x' }, '/x/lmd/machine'],
    [{ HOME: '/h', XDG_DATA_HOME: '/h/data' }, '~/data/lmd/machine'],
    [{ HOME: '/h' }, '~/.local/share/lmd/machine'],
  ];
  for (const [env, folder] of cases) assert.equal(machineFolder(env), folder, JSON.stringify(env));
});

test('the page connects from another origin and lists printers, papers and trays', async () => {
  await page.goto(`${siteUrl}/?server=${encodeURIComponent(api)}`);
  await page.locator('body[data-ready="true"]').waitFor({ timeout: 60000 });
  assert.equal(await page.locator('#status').innerText(), `Connected to lumeq 3.0304 at ${api}.`);
  const names = await page.locator('#printer option').evaluateAll((os) => os.map((o) => [o.value, o.selected]));
  assert.deepEqual(names.filter(([, selected]) => selected), [['Office Laser A4', true]]);
  for (const n of ['Multi Paper Color', 'Lorvan MFP', LABELS]) assert.ok(names.some(([v]) => v === n), n);

  await page.selectOption('#printer', 'Multi Paper Color');
  await page.locator('#tray option', { hasText: 'Tray 1' }).waitFor({ state: 'attached' });
  const trays = await page.locator('#tray option').evaluateAll((os) => os.map((o) => [o.textContent, o.value]));
  assert.deepEqual(trays.slice(0, 4), [['as the printer chooses', ''], ['Auto Select', '0'], ['Manual Feed', '1'],
    ['Tray 1', '2']]);
  const papers = await page.locator('#paper option').evaluateAll((os) => os.map((o) => o.value));
  assert.ok(papers.includes('A4') && papers.includes('A6'), JSON.stringify(papers));
});

test('the invoice is previewed and printed on the chosen printer and tray', async () => {
  fs.writeFileSync(scriptFile, JSON.stringify(input('ActionPrint', 'click')) + '\n');
  fs.rmSync(transcriptFile, { force: true });
  await page.selectOption('#tray', '2');
  await page.click('#invoice');
  const job = await jobOf('Invoice INV-2024-0042');
  assert.equal(job.printer, 'Multi Paper Color');
  assert.equal(job.aborted, false);
  assert.equal(job.pageCount, 1);
  assert.equal(job.pages[0].paper, 9); // A4
  assert.equal(job.pages[0].bin, 1); // "Tray 1"
  // The header band of the table, the paper, a bar of the QR code's finder pattern (its top-left module, 4
  // modules of quiet zone in).
  const got = printed(job, [[100, 82], [100, 200], [162.5, 230.5]]);
  assert.match(got.size, /^595\.\d+ x 841\.\d+ pts/);
  assert.equal(got.colours[1], 'ffffff');
  assert.notEqual(got.colours[0], 'ffffff');
  // Both reports were fetched by the page and posted back; the print-end report carries what was printed.
  const shown = await until('the print-end report', async () => {
    const lines = await eventsShown();
    return lines.filter((l) => l.includes('/ok.txt?lmver=3.0304')).length >= 2 ? lines : undefined;
  });
  assert.ok(shown.some((l) => l.startsWith(`code 1: fetch ${siteUrl}/ok.txt?lmver=3.0304&copy=1`)), shown.join('\n'));
  assert.ok(requests.some((r) => r.startsWith('/ok.txt?lmver=3.0304&copy=1')), requests.join('\n'));
  assert.ok(!shown.some((l) => l.startsWith('error')), shown.join('\n'));
  const transcript = fs.readFileSync(transcriptFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  assert.ok(transcript.some((e) => e.event === 'windowShown' && e.window === 'FormMain'), JSON.stringify(transcript));
});

test('a preview closed without printing: the page shows the invoice\'s open and cancel reports', async () => {
  // No input: once the preview is idle the script closes it, as a person closing its window.
  fs.writeFileSync(scriptFile, '');
  fs.rmSync(transcriptFile, { force: true });
  const jobs = manifests().length;
  const before = (await eventsShown()).length;
  await page.click('#invoice');
  const shown = await until('the cancel report', async () => {
    const lines = (await eventsShown()).slice(before);
    return lines.some((l) => l.startsWith('report PRINTCANCEL')) ? lines : undefined;
  });
  assert.ok(shown.some((l) => l.startsWith(`code 1: fetch ${siteUrl}/ok.txt?report=open&lmver=3.0304 `)),
    shown.join('\n'));
  assert.ok(shown.some((l) => l === 'report OPEN: the print program has read the document'), shown.join('\n'));
  assert.ok(shown.some((l) => l.startsWith(`code 1: fetch ${siteUrl}/ok.txt?report=cancel&lmver=3.0304 `)),
    shown.join('\n'));
  // The cancel report carries no reason; the page tells where a job that could not print keeps it.
  // The machine folder is the one the programs use, as serve.js finds it in their environment.
  assert.ok(shown.some((l) => l === 'report PRINTCANCEL: nothing was printed: the preview or the print dialog was ' +
    'closed, or the job could not print, and then the last warning of its manifest ' +
    `(${machineFolder(serverEnv)}/spool/<printer>/<job>.json) says why`), shown.join('\n'));
  assert.equal(await page.textContent('#spool'), `${machineFolder(serverEnv)}/spool/<printer>/<job>.json`);
  assert.ok(shown.indexOf(shown.find((l) => l.startsWith('report OPEN'))) <
    shown.indexOf(shown.find((l) => l.startsWith('report PRINTCANCEL'))), shown.join('\n'));
  assert.ok(!shown.some((l) => l.startsWith('error') || l.startsWith('report PRINTEND')), shown.join('\n'));
  assert.ok(requests.some((r) => r === '/ok.txt?report=cancel&lmver=3.0304'), requests.join('\n'));
  // The user's cancel leaves no job in the spooler.
  assert.equal(manifests().length, jobs);
  const transcript = fs.readFileSync(transcriptFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  assert.ok(transcript.some((e) => e.event === 'scriptEnd'), JSON.stringify(transcript));
});

test('the label prints at once, without a window', async () => {
  fs.writeFileSync(scriptFile, '');
  fs.rmSync(transcriptFile, { force: true });
  await page.selectOption('#printer', LABELS);
  await page.locator('#tray option', { hasText: 'Tray 1' }).waitFor({ state: 'attached' });
  const before = (await eventsShown()).length;
  await page.click('#label');
  const job = await jobOf('Label 0042123456');
  assert.equal(job.printer, LABELS);
  assert.equal(job.aborted, false);
  assert.equal(job.pageCount, 1);
  assert.equal(job.pages[0].paper, 70); // A6
  assert.equal(job.pages[0].orientation, 2); // landscape
  const got = printed(job, [[50, 30], [4.2, 50]]);
  assert.match(got.size, /^419\.\d+ x 297\.\d+ pts/);
  assert.equal(got.colours[0], 'ffffff');
  const shown = await until('the label\'s print-end report', async () => {
    const lines = (await eventsShown()).slice(before);
    return lines.some((l) => l.includes('/ok.txt?lmver=3.0304&copy=1')) ? lines : undefined;
  });
  assert.ok(!shown.some((l) => l.startsWith('error')), shown.join('\n'));
  // The print-end report comes after the printing: no window was shown on the way.
  const transcript = fs.existsSync(transcriptFile)
    ? fs.readFileSync(transcriptFile, 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)) : [];
  assert.ok(!transcript.some((e) => e.event === 'windowShown'), JSON.stringify(transcript));
});

test('without a server the page says so: the browser gives it only "Failed to fetch"; it connects once one answers',
  async () => {
    const none = await context.newPage();
    const port = await freePort();
    const nobody = `http://localhost:${port}`;
    await none.goto(`${siteUrl}/?server=${encodeURIComponent(nobody)}`);
    await none.locator('#status.error').waitFor();
    assert.equal(await none.locator('#status').innerText(),
      `No print server answers at ${nobody} (Failed to fetch). Is lm3service running? Trying again every 3 s.`);
    assert.ok(await none.locator('#invoice').isDisabled());
    // A server that starts later: a stand-in that answers what the page asks at its start.
    const late = http.createServer((req, res) => {
      res.setHeader('Access-Control-Allow-Origin', '*');
      res.setHeader('Content-Type', 'application/json');
      if (req.url.startsWith('/api/lmd/1/version')) {
        res.end(JSON.stringify({ name: 'lumeq', version: 3.0304, release: 20190115, sessionId: 'late-session' }));
      } else if (req.url.startsWith('/inapi/lmd/1/event')) {
        setTimeout(() => res.end(JSON.stringify({ code: 400, value: '', id: '', index: '' })), 1000);
      } else {
        res.end('[]');
      }
    });
    await new Promise((r) => late.listen(port, r));
    try {
      await until('the page connected to the late server', async () => ((await none.locator('#status').innerText()) ===
        `Connected to lumeq 3.0304 at ${nobody}.` ? true : undefined), 30000);
      assert.equal(await none.locator('#status').getAttribute('class'), '');
    } finally {
      await none.close();
      late.closeAllConnections();
      late.close();
    }
  });

test('a server whose Sites list cannot be read tells the page so, not that the site is not allowed', async () => {
  // A stand-in that answers as lm3service does then: the version without a session, the lists 503 with the reason.
  const reason = 'the Sites list cannot be read: the value cannot be read (error 13)';
  const unreadable = http.createServer((req, res) => {
    res.setHeader('Access-Control-Allow-Origin', '*');
    if (req.url.startsWith('/api/lmd/1/version')) {
      res.setHeader('Content-Type', 'application/json');
      res.end(JSON.stringify({ name: 'lumeq', version: 3.0304, release: 20190115, sessionId: '' }));
    } else {
      res.statusCode = 503;
      res.setHeader('Content-Type', 'text/plain; charset=utf-8');
      res.end(`${reason}\n`);
    }
  });
  const port = await freePort();
  await new Promise((r) => unreadable.listen(port, r));
  const there = `http://localhost:${port}`;
  const page503 = await context.newPage();
  try {
    await page503.goto(`${siteUrl}/?server=${encodeURIComponent(there)}`);
    await page503.locator('#status.error').waitFor();
    assert.equal(await page503.locator('#status').innerText(),
      `The print server at ${there} cannot serve this page now: ${reason}. Trying again every 3 s.`);
    assert.ok(await page503.locator('#invoice').isDisabled());
  } finally {
    await page503.close();
    unreadable.closeAllConnections();
    unreadable.close();
  }
});

// The allowed sites, changed as the Sites page does (its Referer, no Origin).
async function sites(change) {
  const res = await fetch(`${api}/api/lmd/1/origins?${change}`, {
    method: 'POST', headers: { Referer: `${api}/lmd/sites.html` }, signal: AbortSignal.timeout(10000),
  });
  const text = await res.text();
  assert.equal(res.status, 200, text);
  return JSON.parse(text).origins;
}

test('a site that is not on the allowed list is told so, with the server\'s reason and the Sites page', async () => {
  assert.deepEqual(await sites(`add=${encodeURIComponent('https://shop.example')}`), ['*', 'https://shop.example']);
  assert.deepEqual(await sites('remove=*'), ['https://shop.example']);
  const refused = await context.newPage();
  const problems = [];
  refused.on('pageerror', (e) => problems.push(e.message));
  try {
    // The server reads its list again at most once a second.
    await new Promise((r) => setTimeout(r, 1100));
    await refused.goto(`${siteUrl}/?server=${encodeURIComponent(api)}`);
    await refused.locator('#status.error').waitFor();
    assert.equal(await refused.locator('#status').innerText(),
      `This site (${siteUrl}) is not allowed to print through the server at ${api}: origin not allowed: ${siteUrl}; ` +
      `add it on the Sites page. Add ${siteUrl} on the server's Sites page, ${api}/lmd/sites.html.`);
    assert.ok(await refused.locator('#invoice').isDisabled());
    assert.deepEqual(problems, []);
  } finally {
    await refused.close();
    await sites(`add=${encodeURIComponent('*')}`);
    await sites(`remove=${encodeURIComponent('https://shop.example')}`);
  }
});

test('when the server goes away the page says it is not reachable, and that it is connected again when it is back',
  async () => {
    const status = () => page.locator('#status').innerText();
    assert.equal(await status(), `Connected to lumeq 3.0304 at ${api}.`);
    await stopServer(server);
    await until('the lost server', async () => ((await status()) ===
      `The print server at ${api} is not reachable; waiting for it to come back.` ? true : undefined), 30000);
    assert.equal(await page.locator('#status').getAttribute('class'), 'error');
    // The same ports again: the restarted server knows none of the page's old sessions.
    server = spawn(path.join(bin, 'lm3service'), [], {
      env: { ...serverEnv, LMD_HTTP_PORT: String(ports.http), LMD_HTTPS_PORT: String(ports.https) },
      stdio: ['ignore', 'inherit', 'inherit'],
    });
    await until('the page connected again', async () => ((await status()) ===
      `Connected again to lumeq 3.0304 at ${api}.` ? true : undefined), 60000);
    assert.equal(await page.locator('#status').getAttribute('class'), '');
    // The new session works: the page answers the next job's events.
    fs.writeFileSync(scriptFile, '');
    const before = (await eventsShown()).length;
    await page.click('#label');
    await until('the label\'s print-end report after the restart', async () => {
      const lines = (await eventsShown()).slice(before);
      return lines.some((l) => l.includes('/ok.txt?lmver=3.0304&copy=1')) ? lines : undefined;
    });
  });
