// The settings pages in headless Chromium, served by lm3service on two ports of its own,
// with a stand-in lister that answers fixed CP932 lists.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const source = process.env.LMD_SOURCE_DIR || path.resolve(__dirname, '../..');
const bin = process.env.LMD_BIN_DIR || path.join(source, 'build/test/bin');
const artefacts = process.env.LMD_ARTEFACT_DIR || path.join(bin, '..', 'tests', 'e2e', 'screenshots');
const { chromium } = require(path.join(source, 'server/web/node_modules/playwright-core'));
const { startServer, stopServer, findChromium } = require('./server.js');

// The server's two addresses, once it runs.
let HTTP, HTTPS;

// Lister answers as it writes them: CP932, backslashes of names doubled, CR LF at the end.
function cp932(parts) {
  return Buffer.concat(parts.map((p) => (typeof p === 'string' ? Buffer.from(p, 'latin1') : p)));
}
const hex = (h) => Buffer.from(h, 'hex');
const KEIRI = hex('8c6f979d95948376838a8393835e'); // 経理部プリンタ
const KYOYU = hex('8ba4974c'); // 共有
const HAGAKI = hex('82cd82aa82ab'); // はがき
const JIDO = hex('8ea993ae914991f0'); // 自動選択
const TRAY1 = hex('8367838c834331'); // トレイ1
const RESULTS = {
  'PrinterNames.json': cp932([
    '[{"default":true,"name":"', KEIRI, '","driver":"LQ Driver","jobcount":0,"index":0,"ver":5},',
    '{"default":false,"name":"\\\\\\\\srv\\\\', KYOYU, '","driver":"LQ Driver","jobcount":2,"index":1,"ver":5},',
    '{"default":false,"name":"Fax","index":2,"ver":5}]\r\n',
  ]),
  'PaperNames-0.json': cp932([
    '[{"name":"A4","index":9,"width":2100,"height":2970,"version":5},',
    '{"name":"', HAGAKI, '","index":43,"width":1000,"height":1480,"version":5}]\r\n',
  ]),
  'PaperNames.json': cp932(['[{"name":"Letter","index":1,"width":2159,"height":2794,"version":5}]\r\n']),
  'BinNames-0.json': cp932(['[{"name":"', JIDO, '","number":"15"},{"name":"', TRAY1, '","number":"257"}]\r\n']),
  'BinNames-2.json': cp932(['[]\r\n']),
  'BinNames.json': cp932(['[{"name":"Manual","number":"4"}]\r\n']),
};

const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

let root, server, context, problems;

// True when our server answers on both ports: the plain one with the stand-in lister's printers.
async function ours(ports) {
  try {
    const res = await fetch(`http://localhost:${ports.http}/api/lmd/1/printers`, {
      headers: { Origin: 'http://e2e.test' }, signal: AbortSignal.timeout(10000),
    });
    if (!(await res.text()).includes('経理部プリンタ')) return false;
    const tls = await fetch(`https://localhost:${ports.https}/lmd/`, { signal: AbortSignal.timeout(10000) });
    return tls.status === 200 && (await tls.text()).includes('Lumeq - Settings -');
  } catch (e) {
    return false;
  }
}

before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'lmd-e2e-'));
  for (const d of ['data', 'run', 'tmp', 'results', 'profile']) fs.mkdirSync(path.join(root, d), { mode: 0o700 });
  for (const [name, bytes] of Object.entries(RESULTS)) fs.writeFileSync(path.join(root, 'results', name), bytes);
  fs.mkdirSync(artefacts, { recursive: true });
  const cert = path.join(root, 'cert.pem');
  const key = path.join(root, 'key.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2', '-subj', '/CN=localhost',
    '-addext', 'subjectAltName=DNS:localhost', '-keyout', key, '-out', cert], { stdio: 'ignore' });

  const env = {
    ...process.env,
    XDG_DATA_HOME: path.join(root, 'data'),
    XDG_RUNTIME_DIR: path.join(root, 'run'),
    TMPDIR: path.join(root, 'tmp'),
    LMD_TLS_CERT: cert,
    LMD_TLS_KEY: key,
    LMD_HTTPS_PAGE_HOST: 'localhost',
    LMD_LISTER_PROGRAM: path.join(bin, 'lm3_stub_program'),
    LMD_PRINT_PROGRAM: path.join(bin, 'lm3_stub_program'),
    LMD_STUB_RESULT_DIR: path.join(root, 'results'),
  };
  process.env.NODE_TLS_REJECT_UNAUTHORIZED = '0';
  const started = await startServer(bin, env, ours);
  server = started.child;
  HTTP = `http://localhost:${started.http}`;
  HTTPS = `https://localhost:${started.https}`;

  context = await chromium.launchPersistentContext(path.join(root, 'profile'), {
    executablePath: findChromium(),
    headless: true,
    args: FLAGS,
    ignoreHTTPSErrors: true,
    viewport: { width: 1000, height: 640 },
  });
});

after(async () => {
  if (context) await context.close();
  await stopServer(server);
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

// A page that records console errors, page errors, failed requests and error answers.
async function openPage() {
  const page = await context.newPage();
  problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure() && r.failure().errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`status ${r.status()}: ${r.url()}`); });
  return page;
}

// Waits for a locator; a failed wait tells what the page went through.
async function shown(page, locator) {
  try {
    await locator.waitFor();
  } catch (e) {
    e.message += `\non ${page.url()}: ${JSON.stringify(problems)}\n${await page.locator('body').innerText()}`;
    throw e;
  }
}

async function settled(page) {
  await page.waitForLoadState('networkidle');
  const text = await page.locator('body').innerText();
  assert.ok(!text.includes('{{'), `raw template text on ${page.url()}:\n${text}`);
  assert.equal(await page.title(), 'Lumeq - Settings -');
  assert.deepEqual(problems, []);
}

const shot = (page, name) => page.screenshot({ path: path.join(artefacts, `${name}.png`), fullPage: true });

async function rows(page, table) {
  return page.locator(`${table} tbody tr`).evaluateAll((trs) =>
    trs.map((tr) => Array.from(tr.querySelectorAll('td')).map((td) => td.textContent.trim())));
}

test('Home shows the version, and the sidebar toggles', async () => {
  const page = await openPage();
  await page.goto(`${HTTP}/lmd/`);
  await shown(page, page.locator('#version', { hasText: '3.0304' }));
  await settled(page);
  assert.equal(await page.locator('h1').innerText(), 'Home');
  assert.match(await page.locator('#app').innerText(), /Version 3\.0304/);
  const links = await page.locator('#sidebar-wrapper a').evaluateAll((as) => as.map((a) => [a.textContent, a.getAttribute('href')]));
  assert.deepEqual(links, [['Lumeq', '/lmd/'], ['Home', '/lmd/'], ['Printers', '/lmd/printers.html'],
    ['Sites', '/lmd/sites.html']]);
  await shot(page, 'home');

  const sidebar = page.locator('#sidebar-wrapper');
  assert.ok((await sidebar.boundingBox()).width > 100, 'sidebar shown at first');
  await page.getByText('＜＜ menu').click();
  assert.match(await page.locator('#wrapper').getAttribute('class'), /toggled/);
  await page.waitForFunction(() => document.querySelector('#sidebar-wrapper').getBoundingClientRect().width === 0);
  await page.getByText('＜＜ menu').click();
  assert.doesNotMatch((await page.locator('#wrapper').getAttribute('class')) || '', /toggled/);
  await page.waitForFunction(() => document.querySelector('#sidebar-wrapper').getBoundingClientRect().width > 100);
  assert.deepEqual(problems, []);
  await page.close();
});

test('Printers lists the printers with their links; Papers and Tray show their rows', async () => {
  const page = await openPage();
  await page.goto(`${HTTP}/lmd/`);
  await page.getByRole('link', { name: 'Printers', exact: true }).click();
  await page.waitForURL(`${HTTP}/lmd/printers.html`);
  await shown(page, page.locator('#printers li').nth(2));
  await settled(page);
  assert.equal(await page.locator('h1').innerText(), 'Printers');
  const items = await page.locator('#printers li').evaluateAll((lis) => lis.map((li) =>
    Array.from(li.querySelectorAll('a')).map((a) => [a.textContent.trim(), a.getAttribute('href')])));
  assert.deepEqual(items, [
    [['経理部プリンタ', 'papers.html?id=0'], ['トレイ', 'tray.html?id=0']],
    [['\\\\srv\\共有', 'papers.html?id=1'], ['トレイ', 'tray.html?id=1']],
    [['Fax', 'papers.html?id=2'], ['トレイ', 'tray.html?id=2']],
  ]);
  await shot(page, 'printers');

  await page.getByRole('link', { name: '経理部プリンタ' }).click();
  await page.waitForURL(`${HTTP}/lmd/papers.html?id=0`);
  await shown(page, page.locator('#papers tbody tr').nth(1));
  await settled(page);
  assert.equal(await page.locator('h1').innerText(), 'Papers');
  assert.deepEqual(await page.locator('#papers thead th').allInnerTexts(), ['Number', 'Name', 'Width', 'Height']);
  assert.deepEqual(await rows(page, '#papers'), [['9', 'A4', '2100', '2970'], ['43', 'はがき', '1000', '1480']]);
  await shot(page, 'papers');

  await page.goBack();
  await shown(page, page.locator('#printers li').nth(2));
  await page.locator('#printers li').first().getByText('トレイ').click();
  await page.waitForURL(`${HTTP}/lmd/tray.html?id=0`);
  await shown(page, page.locator('#trays tbody tr').nth(1));
  await settled(page);
  assert.equal(await page.locator('h1').innerText(), 'Tray');
  assert.deepEqual(await page.locator('#trays thead th').allInnerTexts(), ['Number', 'Name']);
  assert.deepEqual(await rows(page, '#trays'), [['15', '自動選択'], ['257', 'トレイ1']]);
  await shot(page, 'tray');

  // A printer without trays: an empty table.
  await page.goBack();
  await shown(page, page.locator('#printers li').nth(2));
  const answered = page.waitForResponse((r) => r.url().endsWith('/api/lmd/1/tray?id=2'));
  await page.locator('#printers li').nth(2).getByText('トレイ').click();
  assert.equal(await (await answered).text(), '[]\r\n');
  await settled(page);
  assert.deepEqual(await rows(page, '#trays'), []);
  await page.close();
});

test('Sites shows the allowed origins and changes them; only listed sites then use the server', async () => {
  const page = await openPage();
  const printers = async (origin) => (await fetch(`${HTTP}/api/lmd/1/printers`, {
    headers: { Origin: origin }, signal: AbortSignal.timeout(10000),
  })).status;
  await page.goto(`${HTTP}/lmd/`);
  await page.getByRole('link', { name: 'Sites', exact: true }).click();
  await page.waitForURL(`${HTTP}/lmd/sites.html`);
  await shown(page, page.locator('#origins .origin').first());
  await settled(page);
  assert.equal(await page.locator('h1').innerText(), 'Sites');
  assert.deepEqual(await page.locator('#origins .origin').allInnerTexts(), ['*']);
  assert.equal(await printers('https://evil.example'), 200, 'off: every site');

  await page.locator('#new-origin').fill('https://Shop.example:443');
  await page.locator('#add-origin').click();
  await shown(page, page.locator('#origins .origin').nth(1));
  assert.deepEqual(await page.locator('#origins .origin').allInnerTexts(), ['*', 'https://shop.example']);
  await page.locator('#new-origin').fill('javascript:alert(1)');
  await page.locator('#add-origin').click();
  await shown(page, page.locator('#sites-error'));
  assert.match(await page.locator('#sites-error').innerText(), /not an origin/);
  // That refusal is the one expected error answer.
  assert.ok(problems.every((p) => p.includes('400')), JSON.stringify(problems));
  problems.length = 0;
  await page.locator('#origins li', { hasText: '*' }).getByRole('button', { name: 'Remove' }).click();
  await page.waitForFunction(() => document.querySelectorAll('#origins .origin').length === 1);
  assert.deepEqual(await page.locator('#origins .origin').allInnerTexts(), ['https://shop.example']);
  await shot(page, 'sites');

  // On: the listed site is served, another is refused; a page of another site cannot change the list.
  assert.equal(await printers('https://shop.example'), 200);
  assert.equal(await printers('https://evil.example'), 403);
  const forged = await fetch(`${HTTP}/api/lmd/1/origins?add=*`, {
    method: 'POST', headers: { Origin: 'https://evil.example' }, signal: AbortSignal.timeout(10000),
  });
  assert.equal(forged.status, 403);
  // The settings pages work on: they are not on the list.
  await page.reload();
  await shown(page, page.locator('#origins .origin').first());
  assert.deepEqual(await page.locator('#origins .origin').allInnerTexts(), ['https://shop.example']);

  // Back to every site, for the tests that follow.
  await page.locator('#new-origin').fill('*');
  await page.locator('#add-origin').click();
  await page.waitForFunction(() => document.querySelectorAll('#origins .origin').length === 2);
  assert.equal(await printers('https://evil.example'), 200);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a page opened directly without a Referer ends on the Home page', async () => {
  const page = await openPage();
  for (const p of ['/lmd/printers.html', '/lmd/papers.html?id=0', '/lmd/tray.html?id=0']) {
    const res = await page.goto(`${HTTP}${p}`);
    assert.equal(page.url(), `${HTTP}/lmd/`);
    assert.equal(res.status(), 200);
    await shown(page, page.locator('#version', { hasText: '3.0304' }));
    await settled(page);
    assert.equal(await page.locator('h1').innerText(), 'Home');
  }
  await page.close();
});

test('the Sites page opens when typed, and a long origin keeps clear of its button at 420 px', async () => {
  const page = await openPage();
  await page.setViewportSize({ width: 420, height: 640 });
  const res = await page.goto(`${HTTP}/lmd/sites.html`);
  assert.equal(res.status(), 200);
  assert.equal(page.url(), `${HTTP}/lmd/sites.html`);
  await shown(page, page.locator('#origins .origin').first());
  await settled(page);
  assert.equal(await page.locator('h1').innerText(), 'Sites');
  const long = 'https://a-rather-long-host-name-of-a-shop.example:8443';
  await page.locator('#new-origin').fill(long);
  await page.locator('#add-origin').click();
  const item = page.locator('#origins li', { hasText: long });
  await shown(page, item);
  const text = await item.locator('.origin').boundingBox();
  const button = await item.getByRole('button', { name: 'Remove' }).boundingBox();
  assert.ok(text.x + text.width <= button.x, `origin ${JSON.stringify(text)} runs under ${JSON.stringify(button)}`);
  await shot(page, 'sites-420');
  await item.getByRole('button', { name: 'Remove' }).click();
  await page.waitForFunction((o) => ![...document.querySelectorAll('#origins .origin')].some((e) => e.innerText === o),
    long);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the HTTPS pages work with the test certificate', async () => {
  const page = await openPage();
  await page.goto(`${HTTPS}/lmd/`);
  await shown(page, page.locator('#version', { hasText: '3.0304' }));
  await settled(page);
  await shot(page, 'home-https');
  await page.getByRole('link', { name: 'Printers', exact: true }).click();
  await page.waitForURL(`${HTTPS}/lmd/printers.html`);
  await shown(page, page.locator('#printers li').nth(2));
  await settled(page);
  await page.getByRole('link', { name: '\\\\srv\\共有' }).click();
  await page.waitForURL(`${HTTPS}/lmd/papers.html?id=1`);
  await shown(page, page.locator('#papers tbody tr').first());
  await settled(page);
  assert.deepEqual(await rows(page, '#papers'), [['1', 'Letter', '2159', '2794']]);
  await shot(page, 'papers-https');
  await page.close();
});
