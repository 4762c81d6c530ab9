// The example page: lists the printers, their papers and trays, and prints invoice.lmd and label.lmd from this
// page's folder. The server's address may be given as ?server=http://localhost:2070.
'use strict';

const server = new LocalPrintServer(new URLSearchParams(location.search).get('server') || undefined);
const $ = (id) => document.getElementById(id);
let printers = [];

function status(text, error = false) {
  $('status').textContent = text;
  $('status').className = error ? 'error' : '';
}

function note(text) {
  const li = document.createElement('li');
  li.textContent = text;
  $('events').append(li);
}

function fill(select, items, first) {
  select.replaceChildren(...(first ? [new Option(first, '')] : []),
    ...items.map(([label, value]) => new Option(label, value)));
}

const DESCRIBE = {
  1: (e) => `fetch ${e.value} and post it back (download ${e.id})`,
  2: (e) => `open ${e.value}${e.id ? ` in ${e.id}` : ''}`,
  3: () => 'go back',
  4: () => 'close the page',
};
// Where a job that did not print says why: the last warning of its manifest in the machine's spool folder. serve.js
// names the machine folder (machine.json); another web server does not, and then the page says where it is.
let spool = 'spool/<printer>/<job>.json in the machine folder, which scripts/run names when it starts';
const manifest = () => `the last warning of its manifest (${spool})`;

async function learnMachineFolder() {
  try {
    const res = await fetch('machine.json');
    const folder = res.ok ? (await res.json()).machine : null;
    if (typeof folder !== 'string' || !folder) return;
    spool = `${folder}/spool/<printer>/<job>.json`;
    $('spool').textContent = spool;
  } catch (e) {
    // Not served: the page keeps its general words.
  }
}

// The reports of the example documents, told apart by their query ("report=open", "report=cancel"; the print
// start and end reports fetch ok.txt without it, the end report with what was printed).
function report(e) {
  let url;
  try {
    url = new URL(e.value, location.href);
  } catch (err) {
    return null;
  }
  const q = url.searchParams;
  if (q.get('report') === 'open') return 'report OPEN: the print program has read the document';
  if (q.get('report') === 'cancel') {
    if (q.get('manifest') === 'none') {
      return `report PRINTCANCEL: nothing was printed, and no manifest could be written: ${q.get('reason') || ''}`;
    }
    // The report carries no reason: a job that could not print has it in its manifest.
    return 'report PRINTCANCEL: nothing was printed: the preview or the print dialog was closed, or the job could ' +
      `not print, and then ${manifest()} says why`;
  }
  if (q.has('copy')) return `report PRINTEND: printed pages ${q.get('from')} to ${q.get('to')}`;
  return null;
}

server.on('event', (e) => {
  note(`code ${e.code}: ${(DESCRIBE[e.code] || (() => 'unknown'))(e)}`);
  const r = e.code === 1 ? report(e) : null;
  if (r) note(r);
});
server.on('error', (e) => note(`error: ${e.message}`));

// Papers and trays of the chosen printer, by its index in the printer list.
async function choosePrinter() {
  const p = printers.find((x) => x.name === $('printer').value);
  $('paper').disabled = $('tray').disabled = true;
  fill($('paper'), [], 'as the document says');
  fill($('tray'), [], 'as the printer chooses');
  if (!p) return;
  const [papers, trays] = await Promise.all([server.papers(p.index), server.trays(p.index)]);
  fill($('paper'), papers.map((x) => [`${x.name} (${x.width / 10} x ${x.height / 10} mm)`, x.name]),
    'as the document says');
  // A document names a tray by its position in this list.
  fill($('tray'), trays.map((x, i) => [x.name, String(i)]), 'as the printer chooses');
  $('paper').disabled = $('tray').disabled = false;
}

// Fetches a document of this site, sets the user's paper and tray on its root, and posts it with the printer.
async function print(file) {
  const text = await (await fetch(file)).text();
  const lmd = setRootAttributes(text, {
    'dedicated-papername': $('paper').value || null,
    'tray-number': $('tray').value || null,
  });
  const answer = await server.print(lmd, { printerName: $('printer').value, fileName: file });
  note(`posted ${file} (session ${answer.session_id})`);
}

server.on('lost', () => status(`The print server at ${server.base} is not reachable; waiting for it to come back.`,
  true));
server.on('connected', (v, again) => {
  if (again) status(`Connected again to ${v.name} ${v.version} at ${server.base}.`);
});

// The first connect is tried again every 3 s while no server answers, as the event loop does after a lost server.
async function start() {
  await learnMachineFolder();
  for (;;) {
    try {
      const v = await server.connect();
      status(`Connected to ${v.name} ${v.version} at ${server.base}.`);
      break;
    } catch (e) {
      if (e instanceof ServerUnavailableError) {
        status(`The print server at ${server.base} cannot serve this page now: ${e.reason}. ` +
          'Trying again every 3 s.', true);
        await new Promise((r) => setTimeout(r, 3000));
        continue;
      }
      if (e instanceof SiteNotAllowedError) {
        status(`This site (${e.site}) is not allowed to print through the server at ${server.base}: ${e.reason}. ` +
          `Add ${e.site} on the server's Sites page, ${e.sitesPage}.`, true);
        return;
      }
      status(`No print server answers at ${server.base} (${e.message}). Is lm3service running? ` +
        'Trying again every 3 s.', true);
      await new Promise((r) => setTimeout(r, 3000));
    }
  }
  try {
    printers = await server.printers();
  } catch (e) {
    status(`The printers could not be listed: ${e.message}`, true);
    return;
  }
  fill($('printer'), printers.map((p) => [p.default ? `${p.name} (default)` : p.name, p.name]));
  const def = printers.find((p) => p.default);
  if (def) $('printer').value = def.name;
  $('printer').disabled = false;
  await choosePrinter();
  $('invoice').disabled = $('label').disabled = false;
  document.body.dataset.ready = 'true';
}

$('printer').addEventListener('change', () => choosePrinter().catch((e) => status(`error: ${e.message}`, true)));
for (const [id, file] of [['invoice', 'invoice.lmd'], ['label', 'label.lmd']]) {
  $(id).addEventListener('click', () => print(file).catch((e) => note(`error: ${e.message}`)));
}
start();
