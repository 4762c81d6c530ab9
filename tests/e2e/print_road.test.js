// One print job along its whole road: a page in headless Chromium posts a document to lm3service, which starts
// lmprint (headless, with a script that sets the range, copies and collation and presses Print); the page
// answers the print program's reports through the server, and the job lands in the simulated spooler.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const source = process.env.LMD_SOURCE_DIR || path.resolve(__dirname, '../..');
const bin = process.env.LMD_BIN_DIR || path.join(source, 'build/test/bin');
const { chromium } = require(path.join(source, 'server/web/node_modules/playwright-core'));

const API = 'http://localhost:2070';
const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
// A printer of this run only, so that the server that answers can be told from another one.
const PRINTER = `Road ${process.pid}`;

let root, server, site, siteUrl, context, held;
const reports = [];

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/setup installs it)');
}

// Polls `probe` every 100 ms until it gives a value other than undefined; fails with `what` at the deadline.
async function until(what, probe, ms = 90000) {
  const deadline = Date.now() + ms;
  for (;;) {
    const v = await probe();
    if (v !== undefined) return v;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// True when our server answers: its printer list, from the lister on our machine, has our printer.
async function ours() {
  try {
    const res = await fetch(`${API}/api/lmd/1/printers`, {
      headers: { Origin: 'http://e2e.test' }, signal: AbortSignal.timeout(10000),
    });
    return (await res.text()).includes(PRINTER);
  } catch (e) {
    return false;
  }
}

// Starts the server; a start that loses the ports to another test is tried again. Null when another
// program keeps them.
async function startServer(env) {
  for (let attempt = 0; attempt < 20; attempt++) {
    const child = spawn(path.join(bin, 'lm3service'), [], { env, stdio: ['ignore', 'inherit', 'inherit'] });
    let exited = false;
    child.on('exit', () => { exited = true; });
    for (let i = 0; i < 100 && !exited; i++) {
      if (await ours()) return child;
      await new Promise((r) => setTimeout(r, 100));
    }
    if (!exited) {
      child.kill('SIGTERM');
      await new Promise((r) => child.on('exit', r));
    }
    if (child.exitCode !== 1) throw new Error(`lm3service ended with ${child.exitCode} ${child.signalCode}`);
    await new Promise((r) => setTimeout(r, 500));
  }
  return null;
}

// The customer's site: the harness page, and the report URLs of the document, which answer "ok".
const HARNESS = `<!doctype html><html><head><meta charset="utf-8"><title>harness</title></head><body><script>
window.road = async (lmd, printerName) => {
  const api = '${API}';
  const v = await (await fetch(api + '/api/lmd/1/version')).json();
  const s = v.sessionId;
  window.events = [];
  // Long poll; a download event is fetched in the page and posted back.
  (async () => {
    for (let c = 0; ; c++) {
      let e;
      try {
        e = await (await fetch(api + '/inapi/lmd/1/event?s=' + s + '&c=' + c + (c === 0 ? '&n=0' : ''))).json();
      } catch (err) {
        window.events.push({ error: String(err) });
        return;
      }
      if (e.code === 400) continue;
      window.events.push(e);
      if (e.code === 1) {
        const body = await (await fetch(e.value)).text();
        await fetch(api + '/inapi/lmd/1/downloaded?s=' + s + '&e=' + e.id,
          { method: 'POST', body, headers: { 'Content-Type': 'text/plain' } });
      }
    }
  })();
  const form = new FormData();
  form.append('base', '/');
  form.append('link', '/job/');
  form.append('printerName', printerName);
  form.append('data', new Blob([lmd], { type: 'application/xml' }), 'job.lmd');
  const res = await fetch(api + '/api/lmd/1/print?s=' + s, { method: 'POST', body: form });
  return { session: s, status: res.status, answer: await res.json() };
};
</script></body></html>`;

function startSite() {
  return new Promise((resolve) => {
    const s = http.createServer((req, res) => {
      if (req.url === '/') {
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(HARNESS);
      } else if (req.url.startsWith('/report/')) {
        reports.push(req.url);
        res.writeHead(200, { 'Content-Type': 'text/plain' });
        res.end('ok');
      } else {
        res.writeHead(404);
        res.end();
      }
    });
    s.listen(0, '127.0.0.1', () => resolve(s));
  });
}

before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'lmd-e2e-print-'));
  for (const d of ['data', 'run', 'tmp', 'profile']) fs.mkdirSync(path.join(root, d), { mode: 0o700 });
  const machine = path.join(root, 'machine');
  fs.cpSync(path.join(source, 'demo/machine'), machine, { recursive: true });
  fs.chmodSync(machine, 0o700);
  const printers = JSON.parse(fs.readFileSync(path.join(machine, 'printers.json')));
  const model = printers.printers.find((p) => p.name === 'Multi Paper Color');
  printers.printers.push({ ...model, name: PRINTER });
  fs.writeFileSync(path.join(machine, 'printers.json'), JSON.stringify(printers));
  // What a person does in the preview: pages 2 to 3, two collated copies, Print.
  const input = (control, action, value) =>
    JSON.stringify({ kind: 'input', window: 'FormMain', control, action, ...(value === undefined ? {} : { value }) });
  const script = path.join(root, 'script.jsonl');
  fs.writeFileSync(script, [
    input('RadioButtonPages', 'click'), input('SpinEditPageFrom', 'text', '2'), input('SpinEditPageTo', 'text', '3'),
    input('SpinEditCopies', 'text', '2'), input('CheckBoxCollate', 'click'), input('ActionPrint', 'click'),
  ].join('\n') + '\n');

  site = await startSite();
  siteUrl = `http://127.0.0.1:${site.address().port}`;
  const env = {
    ...process.env,
    XDG_DATA_HOME: path.join(root, 'data'),
    XDG_RUNTIME_DIR: path.join(root, 'run'),
    TMPDIR: path.join(root, 'tmp'),
    LMD_MACHINE: machine,
    LMD_PRINT_PROGRAM: path.join(bin, 'lmprint'),
    LMD_LISTER_PROGRAM: path.join(bin, 'lmn'),
    LMD_UI: 'headless',
    LMD_UI_SCRIPT: script,
    LMD_UI_TRANSCRIPT: path.join(root, 'transcript.jsonl'),
  };
  server = await startServer(env);
  if (!server) {
    held = 'SKIPPED: ports 2070 and 2071 are held by another program';
    console.log(held);
    return;
  }
  context = await chromium.launchPersistentContext(path.join(root, 'profile'), {
    executablePath: findChromium(), headless: true, args: FLAGS,
  });
});

after(async () => {
  if (context) await context.close();
  if (server && server.exitCode === null) {
    const done = new Promise((r) => server.on('exit', r));
    server.kill('SIGTERM');
    await done;
  }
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

function pdfinfo(file) {
  const info = {};
  for (const line of execFileSync('pdfinfo', [file]).toString().split('\n')) {
    const m = /^([^:]+):\s*(.*)$/.exec(line);
    if (m) info[m[1]] = m[2];
  }
  return info;
}

// The colour at the centre of every page, as pdftoppm renders it (binary PPM).
function colours(file) {
  const dir = fs.mkdtempSync(path.join(root, 'ppm-'));
  execFileSync('pdftoppm', ['-r', '5', file, path.join(dir, 'p')]);
  return fs.readdirSync(dir).sort().map((f) => {
    const b = fs.readFileSync(path.join(dir, f));
    // "P6" width height maxval, each followed by one blank.
    const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(b.subarray(0, 64).toString('latin1'));
    const [w, h] = [Number(header[1]), Number(header[2])];
    const at = header[0].length + (Math.floor(h / 2) * w + Math.floor(w / 2)) * 3;
    return b.subarray(at, at + 3).toString('hex');
  });
}

test('a posted document is previewed, printed with the chosen range and copies, and spooled', async (t) => {
  if (held) return t.skip(held);
  const page = await context.newPage();
  await page.goto(`${siteUrl}/`);
  const page3 = (fill) => `<page><svg><rect x="0" y="0" width="420mm" height="297mm" fill="${fill}"/></svg></page>`;
  const lmd = '<?xml version="1.0" encoding="UTF-8"?>' +
    '<lmd title="Road" paper-type="A3" orientation="landscape" tray-number="2">' +
    `<event type="PRINTSTART" report="${siteUrl}/report/start"/>` +
    `<event type="PRINTEND" report="${siteUrl}/report/end" to="${siteUrl}/done"/>` +
    page3('#ff0000') + page3('#00ff00') + page3('#0000ff') + '</lmd>';
  const started = await page.evaluate(([doc, printer]) => window.road(doc, printer), [lmd, PRINTER]);
  assert.equal(started.status, 200);
  assert.equal(started.answer.session_id, started.session);

  // The print-end report carries what was printed.
  const end = await until('the print-end report', () => reports.find((r) => r.startsWith('/report/end')));
  const params = new URL(end, siteUrl).searchParams;
  assert.equal(params.get('copy'), '1');
  assert.equal(params.get('collate'), '2');
  assert.equal(params.get('from'), '2');
  assert.equal(params.get('to'), '3');
  assert.ok(reports[0].startsWith('/report/start'), JSON.stringify(reports));

  const jobs = await until('the spooled job', () => { const m = manifests(); return m.length ? m : undefined; });
  assert.equal(jobs.length, 1);
  const job = jobs[0];
  assert.equal(job.printer, PRINTER);
  assert.equal(job.document, 'Road');
  assert.equal(job.aborted, false);
  assert.equal(job.pageCount, 4);
  for (const sheet of job.pages) {
    assert.equal(sheet.paper, 8); // A3
    assert.equal(sheet.orientation, 2); // landscape
    assert.equal(sheet.bin, 1); // the third tray of the list, "Tray 1"
  }
  const info = pdfinfo(path.join(job.dir, `${job.job}.pdf`));
  assert.equal(info.Pages, '4');
  assert.match(info['Page size'], /^1190\.55 x 841\.89 pts/);
  // Collated: the range twice over, in page order.
  assert.deepEqual(colours(path.join(job.dir, `${job.job}.pdf`)), ['00ff00', '0000ff', '00ff00', '0000ff']);

  // The page saw a download event for each report, then is asked to open the print end's page with what was
  // printed.
  const events = await until('the next page', () => page.evaluate(() =>
    (window.events.some((e) => e.code === 2) ? window.events : undefined)));
  assert.equal(events.filter((e) => e.code === 1).length, reports.length);
  assert.deepEqual(events.filter((e) => e.code === 2).map((e) => e.value),
    [`${siteUrl}/done?copy=1&collate=2&from=2&to=3`]);
  // The preview was shown, and the print program ended by closing it.
  const transcript = await until('the print program\'s end', () => {
    const file = path.join(root, 'transcript.jsonl');
    const lines = fs.existsSync(file) ? fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => JSON.parse(l)) : [];
    return lines.some((e) => e.event === 'windowClosed') ? lines : undefined;
  });
  assert.ok(transcript.some((e) => e.event === 'windowShown' && e.window === 'FormMain'));
  assert.ok(!transcript.some((e) => e.event === 'scriptEnd' || e.event === 'scriptError'));
  await page.close();
});
