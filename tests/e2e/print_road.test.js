// Print jobs along their whole road: a page in headless Chromium posts a document to lm3service, which starts
// lmprint (headless; a script per job plays the person at the preview or the print dialog, or the document
// prints by itself); the page fetches the print program's downloads (reports, images, includes) from the
// fixture site and posts them back through the server, and the jobs land in the simulated spooler.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const source = process.env.LMD_SOURCE_DIR || path.resolve(__dirname, '../..');
const bin = process.env.LMD_BIN_DIR || path.join(source, 'build/test/bin');
const { chromium } = require(path.join(source, 'server/web/node_modules/playwright-core'));
const { startServer, stopServer, findChromium } = require('./server.js');

// The server's plain address, once it runs; the print program is told the port by the server.
let API;
const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
// A printer of this run only, so that the server that answers can be told from another one.
const PRINTER = `Road ${process.pid}`;

let root, server, site, siteUrl, context, scriptFile, transcriptFile;
const reports = [];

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
async function ours(ports) {
  try {
    const res = await fetch(`http://localhost:${ports.http}/api/lmd/1/printers`, {
      headers: { Origin: 'http://e2e.test' }, signal: AbortSignal.timeout(10000),
    });
    return (await res.text()).includes(PRINTER);
  } catch (e) {
    return false;
  }
}

// The customer's site: the harness page, and the report URLs of the document, which answer "ok".
const harness = () => `<!doctype html><html><head><meta charset="utf-8"><title>harness</title></head><body><script>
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
        const body = await (await fetch(e.value)).arrayBuffer();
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

// The site's files: an image and a piece of page to include.
const FIXTURES = {
  'yellow.png': ['image/png', fs.readFileSync(path.join(__dirname, 'fixtures/yellow.png'))],
  'part.svg': ['image/svg+xml', fs.readFileSync(path.join(__dirname, 'fixtures/part.svg'))],
};

function startSite() {
  return new Promise((resolve) => {
    const s = http.createServer((req, res) => {
      if (req.url === '/') {
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(harness());
      } else if (req.url.startsWith('/report/')) {
        reports.push(req.url);
        res.writeHead(200, { 'Content-Type': 'text/plain' });
        res.end(req.url.includes('/refuse') ? 'ng' : 'ok');
      } else if (req.url.startsWith('/files/') && FIXTURES[req.url.slice(7)]) {
        const [type, body] = FIXTURES[req.url.slice(7)];
        res.writeHead(200, { 'Content-Type': type });
        res.end(body);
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
  // The demo machine as the build assembles it, with its drivers' modules.
  fs.cpSync(path.join(bin, 'demo/machine'), machine, { recursive: true });
  fs.chmodSync(machine, 0o700);
  const printers = JSON.parse(fs.readFileSync(path.join(machine, 'printers.json')));
  const model = printers.printers.find((p) => p.name === 'Multi Paper Color');
  printers.printers.push({ ...model, name: PRINTER });
  fs.writeFileSync(path.join(machine, 'printers.json'), JSON.stringify(printers));
  scriptFile = path.join(root, 'script.jsonl');
  transcriptFile = path.join(root, 'transcript.jsonl');
  fs.writeFileSync(scriptFile, '');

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
    LMD_UI_SCRIPT: scriptFile,
    LMD_UI_TRANSCRIPT: transcriptFile,
  };
  const started = await startServer(bin, env, ours);
  server = started.child;
  API = `http://localhost:${started.http}`;
  context = await chromium.launchPersistentContext(path.join(root, 'profile'), {
    executablePath: findChromium(), headless: true, args: FLAGS,
  });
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

// What a person does in a window.
const input = (window, control, action, value) =>
  ({ kind: 'input', window, control, action, ...(value === undefined ? {} : { value }) });

const key = (m) => `${m.dir}/${m.job}`;

// Posts a document from a fresh page with the person's script for this job; `tag` keeps its reports apart.
async function post(tag, lmd, script = [], printer = PRINTER) {
  fs.writeFileSync(scriptFile, script.map((e) => JSON.stringify(e) + '\n').join(''));
  fs.rmSync(transcriptFile, { force: true });
  const seen = new Set(manifests().map(key));
  const page = await context.newPage();
  await page.goto(`${siteUrl}/`);
  const started = await page.evaluate(([doc, name]) => window.road(doc, name), [lmd, printer]);
  assert.equal(started.status, 200);
  assert.equal(started.answer.session_id, started.session);
  const ofTag = () => reports.filter((r) => r.startsWith(`/report/${tag}/`));
  return {
    page,
    reports: ofTag,
    report: (name) => until(`the ${tag} ${name} report`, () => ofTag().find((r) => r.startsWith(`/report/${tag}/${name}`))),
    jobs: () => manifests().filter((m) => !seen.has(key(m))),
    job: () => until(`the ${tag} job`, () => { const m = manifests().filter((j) => !seen.has(key(j))); return m.length ? m : undefined; }),
    // The events the page saw, once the next action of the print end or cancel reached it.
    next: () => until(`the ${tag} next action`, () => page.evaluate(() =>
      (window.events.some((e) => e.code === 2 || e.code === 3) ? window.events : undefined))),
  };
}

function events(tag) {
  return `<event type="PRINTSTART" report="${siteUrl}/report/${tag}/start"/>` +
    `<event type="PRINTEND" report="${siteUrl}/report/${tag}/end" to="${siteUrl}/done"/>` +
    `<event type="PRINTCANCEL" report="${siteUrl}/report/${tag}/cancel"/>`;
}

function paramsOf(report) {
  const p = new URL(report, siteUrl).searchParams;
  return ['copy', 'collate', 'from', 'to'].map((k) => p.get(k)).join(' ');
}

// A spooled job's PDF as the person gets it: page count, page size and the page colours.
function printed(job) {
  const file = path.join(job.dir, `${job.job}.pdf`);
  const info = pdfinfo(file);
  return { pages: info.Pages, size: info['Page size'], colours: colours(file) };
}

// One job's program has ended when its transcript shows a closed window.
function transcriptAtEnd() {
  return until('the print program\'s end', () => {
    const lines = fs.existsSync(transcriptFile)
      ? fs.readFileSync(transcriptFile, 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)) : [];
    return lines.some((e) => e.event === 'windowClosed') ? lines : undefined;
  });
}

const sheet = (fill) => `<page><svg><rect x="0" y="0" width="420mm" height="297mm" fill="${fill}"/></svg></page>`;
const RGB = sheet('#ff0000') + sheet('#00ff00') + sheet('#0000ff');
const A3 = ' paper-type="A3" orientation="landscape" tray-number="2"';
// Pages 2 to 3, two collated copies, by whichever road.
const PRESET = '<dialog visible="false" from="2" to="3" copy="2" sort="true"/>';
let previewed;

test('a posted document is previewed, printed with the chosen range and copies, and spooled', async () => {
  const w = (control, action, value) => input('FormMain', control, action, value);
  const road = await post('preview', '<?xml version="1.0" encoding="UTF-8"?>' +
    `<lmd title="Road"${A3}>` + events('preview') + RGB + '</lmd>', [
    w('RadioButtonPages', 'click'), w('SpinEditPageFrom', 'text', '2'), w('SpinEditPageTo', 'text', '3'),
    w('SpinEditCopies', 'text', '2'), w('CheckBoxCollate', 'click'), w('ActionPrint', 'click'),
  ]);

  // The print-end report carries what was printed.
  assert.equal(paramsOf(await road.report('end')), '1 2 2 3');
  assert.ok(road.reports()[0].startsWith('/report/preview/start'), JSON.stringify(road.reports()));

  const jobs = await road.job();
  assert.equal(jobs.length, 1);
  const job = jobs[0];
  assert.equal(job.printer, PRINTER);
  assert.equal(job.document, 'Road');
  assert.equal(job.aborted, false);
  assert.equal(job.pageCount, 4);
  for (const s of job.pages) {
    assert.equal(s.paper, 8); // A3
    assert.equal(s.orientation, 2); // landscape
    assert.equal(s.bin, 1); // the third tray of the list, "Tray 1"
  }
  previewed = printed(job);
  assert.equal(previewed.pages, '4');
  assert.match(previewed.size, /^1190\.55 x 841\.89 pts/);
  // Collated: the range twice over, in page order.
  assert.deepEqual(previewed.colours, ['00ff00', '0000ff', '00ff00', '0000ff']);

  // The page saw a download event for each report, then is asked to open the print end's page with what was
  // printed.
  const seen = await road.next();
  assert.equal(seen.filter((e) => e.code === 1).length, road.reports().length);
  assert.deepEqual(seen.filter((e) => e.code === 2).map((e) => e.value), [`${siteUrl}/done?copy=1&collate=2&from=2&to=3`]);
  // The preview was shown, and the print program ended by closing it.
  const transcript = await transcriptAtEnd();
  assert.ok(transcript.some((e) => e.event === 'windowShown' && e.window === 'FormMain'));
  assert.ok(!transcript.some((e) => e.event === 'scriptEnd' || e.event === 'scriptError'));
  await road.page.close();
});

test('the same pages by auto-print and through the print dialog as from the preview', async () => {
  const doc = (dialog, tag) => '<?xml version="1.0" encoding="UTF-8"?>' +
    `<lmd title="Road" auto-print="true"${A3}>` + events(tag) + dialog + RGB + '</lmd>';
  const d = (control, action, value) => input('FormPrintDialog', control, action, value);
  const roads = [
    ['auto', doc(PRESET, 'auto'), []],
    ['dialog', doc('<dialog visible="true"/>', 'dialog'), [
      d('RadioButtonPages', 'click'), d('SpinEditPageFrom', 'text', '2'), d('SpinEditPageTo', 'text', '3'),
      d('SpinEditCopies', 'text', '2'), d('CheckBoxCollate', 'check', true), d('ActionPrint', 'click')]],
  ];
  for (const [tag, lmd, script] of roads) {
    const road = await post(tag, lmd, script);
    assert.equal(paramsOf(await road.report('end')), '1 2 2 3', tag);
    const jobs = await road.job();
    assert.equal(jobs.length, 1, tag);
    assert.equal(jobs[0].aborted, false, tag);
    const got = printed(jobs[0]);
    if (previewed) assert.deepEqual(got, previewed, tag);
    assert.deepEqual(got.colours, ['00ff00', '0000ff', '00ff00', '0000ff'], tag);
    await road.next();
    if (tag === 'dialog') {
      const transcript = await transcriptAtEnd();
      assert.ok(transcript.some((e) => e.event === 'windowShown' && e.window === 'FormPrintDialog'));
      assert.ok(!transcript.some((e) => e.event === 'windowShown' && e.window === 'FormMain'));
      assert.ok(!transcript.some((e) => e.event === 'scriptError'));
    }
    await road.page.close();
  }
});

test('auto-print: uncollated copies of another range, an image and an include from the site', async () => {
  const portrait = (inner) => `<page><svg>${inner}</svg></page>`;
  const full = 'x="0" y="0" width="210mm" height="297mm"';
  const lmd = '<?xml version="1.0" encoding="UTF-8"?>' +
    '<lmd title="Parts" auto-print="true" paper-type="A4">' + events('parts') +
    '<dialog visible="false" from="1" to="2" copy="2" sort="false"/>' +
    portrait(`<rect ${full} fill="#ff0000"/><image xlink:href="${siteUrl}/files/yellow.png" ${full}/>`) +
    `<page><include file="${siteUrl}/files/part.svg"/></page>` +
    portrait(`<rect ${full} fill="#0000ff"/>`) + '</lmd>';
  const road = await post('parts', lmd);
  assert.equal(paramsOf(await road.report('end')), '2 1 1 2');
  const jobs = await road.job();
  assert.equal(jobs.length, 1);
  const got = printed(jobs[0]);
  assert.equal(got.pages, '4');
  assert.match(got.size, /^595\.\d+ x 841\.\d+ pts/);
  // Uncollated: each page twice before the next; the image covers page 1, the include makes page 2.
  assert.deepEqual(got.colours, ['ffff00', 'ffff00', '00ffff', '00ffff']);
  const seen = await road.next();
  // Two reports, the image and the include were fetched through the page.
  const downloads = seen.filter((e) => e.code === 1).map((e) => e.value);
  assert.ok(downloads.includes(`${siteUrl}/files/yellow.png`), JSON.stringify(downloads));
  assert.ok(downloads.includes(`${siteUrl}/files/part.svg`), JSON.stringify(downloads));
  await road.page.close();
});

test('the settings library sets up the demo\'s Lorvan printer through its driver\'s module', async () => {
  const lmd = '<?xml version="1.0" encoding="UTF-8"?>' +
    '<lmd title="Settings" auto-print="true" trelm="PaperSize:A3,Orientation:Land,Duplex:LongEdge">' +
    '<trelm iDBSwitch="0"/>' + events('trelm') + sheet('#ff0000') + sheet('#0000ff') + '</lmd>';
  const road = await post('trelm', lmd, [], 'Lorvan MFP');
  await road.report('end');
  const jobs = await road.job();
  assert.equal(jobs.length, 1);
  assert.equal(jobs[0].printer, 'Lorvan MFP');
  assert.equal(jobs[0].aborted, false);
  for (const s of jobs[0].pages) {
    assert.equal(s.paper, 8); // A3
    assert.equal(s.orientation, 2); // landscape
    assert.equal(s.duplex, 2); // long edge
  }
  const got = printed(jobs[0]);
  assert.equal(got.pages, '2');
  assert.match(got.size, /^1190\.55 x 841\.89 pts/);
  assert.deepEqual(got.colours, ['ff0000', '0000ff']);
  await road.next();
  await road.page.close();
});

test('a print start the site refuses ("ng") prints nothing, and its manifest says so', async () => {
  const lmd = '<?xml version="1.0" encoding="UTF-8"?><lmd title="Refused" auto-print="true">' +
    `<event type="PRINTSTART" report="${siteUrl}/report/ng/refuse"/>` +
    `<event type="PRINTEND" report="${siteUrl}/report/ng/end" to="${siteUrl}/done"/>` +
    `<event type="PRINTCANCEL" report="${siteUrl}/report/ng/cancel"/>` +
    sheet('#ff0000') + '</lmd>';
  const road = await post('ng', lmd);
  await road.next();
  const jobs = road.jobs();
  assert.equal(jobs.length, 1);
  assert.equal(jobs[0].aborted, true);
  assert.equal(jobs[0].pageCount, 0);
  assert.deepEqual(jobs[0].warnings,
    [{ kind: 'not printed', reason: 'the page refused the print-start report; its answer: ng' }]);
  assert.ok(road.reports()[0].startsWith('/report/ng/refuse'), JSON.stringify(road.reports()));
  // The print end follows the refused attempt, without the job's parameters.
  assert.ok(road.reports()[1].startsWith('/report/ng/end?lmver='), JSON.stringify(road.reports()));
  assert.ok(!road.reports()[1].includes('copy='), JSON.stringify(road.reports()));
  assert.ok(!road.reports().some((r) => r.startsWith('/report/ng/cancel')), JSON.stringify(road.reports()));
  await road.page.close();
});

test('a document that cannot be read leaves a manifest saying why, and the server hears that the job failed',
  async () => {
    const road = await post('broken', '<?xml version="1.0" encoding="UTF-8"?><lmd title="Broken"><page><svg><text>');
    const jobs = await road.job();
    assert.equal(jobs.length, 1);
    assert.equal(jobs[0].aborted, true);
    assert.equal(jobs[0].warnings.length, 1);
    assert.equal(jobs[0].warnings[0].kind, 'not printed');
    assert.match(jobs[0].warnings[0].reason, /^the document could not be read: /);
    const log = path.join(root, 'data', 'lmd', 'lm3.log');
    await until('the job\'s failure in the server log', () =>
      (fs.readFileSync(log, 'utf8').includes('failed: the document could not be read') &&
        fs.readFileSync(log, 'utf8').includes('it waits for the user without a print slot') ? true : undefined));
    await road.page.close();
  });
