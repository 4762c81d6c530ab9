// scripts/lmd-log switches the print program's log in the machine's registry: a headless lmprint run after
// "trace", "on" and "off" writes a log with trace lines, one without, and none.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const source = process.env.LMD_SOURCE_DIR || path.resolve(__dirname, '../..');
const bin = process.env.LMD_BIN_DIR || path.join(source, 'build/test/bin');

let root, env;

before(() => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'lmd-log-'));
  const machine = path.join(root, 'machine');
  fs.cpSync(path.join(bin, 'demo/machine'), machine, { recursive: true });
  // Other keys and values of the store stay as they are; names match without regard to case.
  fs.mkdirSync(path.join(machine, 'registry'), { recursive: true, mode: 0o700 });
  fs.writeFileSync(path.join(machine, 'registry', 'HKCU.json'), JSON.stringify({
    keys: {
      SOFTWARE: {
        keys: {
          LMD3: {
            values: [{ name: 'LOG', type: 'REG_SZ', data: '0' }],
            keys: { printers: { keys: { 'Office Laser A4': { values: [{ name: 'right', type: 'REG_SZ', data: '1.5' }] } } } },
          },
          Other: { values: [{ name: 'x', type: 'REG_DWORD', data: 7 }] },
        },
      },
    },
  }));
  fs.writeFileSync(path.join(root, 'doc.lmd'), '<?xml version="1.0" encoding="UTF-8"?><lmd auto-print="true" title="Log">' +
    '<page><svg><rect x="0" y="0" width="10mm" height="10mm"/></svg></page></lmd>');
  fs.writeFileSync(path.join(root, 'script.jsonl'), '');
  env = {
    ...process.env,
    LMD_MACHINE: machine,
    XDG_DATA_HOME: path.join(root, 'data'),
    LMD_UI: 'headless',
    LMD_UI_SCRIPT: path.join(root, 'script.jsonl'),
    LMD_UI_TRANSCRIPT: path.join(root, 'transcript.jsonl'),
  };
});

after(() => {
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

const dbFile = () => path.join(root, 'machine', 'machine.db');
const debugDir = () => path.join(root, 'data', 'lmd', 'lmd-debug');
const logs = () => (fs.existsSync(debugDir()) ? fs.readdirSync(debugDir()).filter((f) => f.endsWith('.log')) : []);
const lmdLog = (...args) => execFileSync(path.join(source, 'scripts', 'lmd-log'), args, { env }).toString();

test('trace, on and off switch the print program\'s log; the script tells where the logs are', () => {
  const cases = [
    ['trace', 'on (trace)', true, true],
    ['on', 'on (debug)', true, false],
    ['off', 'off', false, false],
  ];
  for (const [arg, state, written, traced] of cases) {
    // Before the machine's first open the registry is still its seed; after it, the database.
    const where = fs.existsSync(dbFile()) ? dbFile() : path.join(root, 'machine', 'registry', 'HKCU.json');
    const said = lmdLog(arg);
    assert.match(said, new RegExp(`^print program log: ${state.replace(/[()]/g, '\\$&')}`, 'm'), arg);
    assert.ok(said.includes(`registry: ${where}\n`), said);
    assert.ok(said.includes(`lister log: always on: ${path.join(root, 'data', 'lmd', 'lmn.log')}`), said);
    assert.ok(said.includes(`server log: always on: ${path.join(root, 'data', 'lmd', 'lm3.log')} (begun anew at each ` +
      `start; the log of the run before is kept as ${path.join(root, 'data', 'lmd', 'lm3.log.1')})\n`), said);
    assert.ok(!said.includes('replaced at each start'), said);
    if (written) assert.ok(said.includes(`${debugDir()}/`), said);

    const before = new Set(logs());
    execFileSync(path.join(bin, 'lmprint'), [path.join(root, 'doc.lmd')], { env, cwd: root, timeout: 120000 });
    const added = logs().filter((f) => !before.has(f));
    assert.equal(added.length, written ? 1 : 0, `${arg}: ${added}`);
    if (written) {
      const text = fs.readFileSync(path.join(debugDir(), added[0]), 'latin1');
      assert.equal(text.includes('TRACE['), traced, arg);
      assert.equal(fs.statSync(path.join(debugDir(), added[0])).mode & 0o777, 0o600);
    }
  }
  assert.ok(fs.existsSync(path.join(debugDir(), 'src.txt')), 'the document as read, at trace level');

  // What the store holds: the script's two values after the one that was there, the rest as it was.
  const sql = (q) => execFileSync('sqlite3', ['-batch', '-separator', '|', dbFile(), q]).toString().trim().split('\n');
  const text = (hex) => Buffer.from(hex, 'hex').toString('utf16le').replace(/\0$/, '');
  const keyOf = (names) => names.reduce((id, n) => `(SELECT id FROM reg_keys WHERE hive = 0 AND parent = ${id} AND folded = '${n}')`, '1');
  const values = (names) => sql(`SELECT name, type, hex(data) FROM reg_values WHERE key = ${keyOf(names)} ORDER BY seq`)
    .map((row) => { const [name, type, hex] = row.split('|'); return { name, type: Number(type), data: text(hex) }; });
  assert.deepEqual(values(['SOFTWARE', 'LMD3']), [{ name: 'LOG', type: 1, data: '0' }, { name: 'level', type: 1, data: 'debug' }]);
  assert.deepEqual(values(['SOFTWARE', 'LMD3', 'PRINTERS', 'OFFICE LASER A4']), [{ name: 'right', type: 1, data: '1.5' }]);
  assert.deepEqual(sql(`SELECT name, type, hex(data) FROM reg_values WHERE key = ${keyOf(['SOFTWARE', 'OTHER'])}`),
    ['x|4|07000000']);
  assert.deepEqual(sql(`SELECT name FROM reg_keys WHERE hive = 0 AND parent = ${keyOf(['SOFTWARE'])} ORDER BY folded`),
    ['LMD3', 'Other']);
  assert.equal(fs.statSync(dbFile()).mode & 0o077, 0);
});

test('an unknown word changes nothing', () => {
  const before = fs.readFileSync(dbFile());
  assert.throws(() => execFileSync(path.join(source, 'scripts', 'lmd-log'), ['loud'], { env, stdio: 'pipe' }),
    (e) => e.status === 2 && /usage: .*lmd-log \[on\|off\|trace\]/.test(e.stderr.toString()));
  assert.deepEqual(fs.readFileSync(dbFile()), before);
});
