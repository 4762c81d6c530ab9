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
    const said = lmdLog(arg);
    assert.match(said, new RegExp(`^print program log: ${state.replace(/[()]/g, '\\$&')}`, 'm'), arg);
    assert.ok(said.includes(`registry: ${path.join(root, 'machine', 'registry', 'HKCU.json')}\n`), said);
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

  const store = JSON.parse(fs.readFileSync(path.join(root, 'machine', 'registry', 'HKCU.json')));
  const lmd3 = store.keys.SOFTWARE.keys.LMD3;
  assert.deepEqual(lmd3.values, [{ name: 'LOG', type: 'REG_SZ', data: '0' }, { name: 'level', type: 'REG_SZ', data: 'debug' }]);
  assert.deepEqual(lmd3.keys.printers.keys['Office Laser A4'].values, [{ name: 'right', type: 'REG_SZ', data: '1.5' }]);
  assert.deepEqual(store.keys.SOFTWARE.keys.Other.values, [{ name: 'x', type: 'REG_DWORD', data: 7 }]);
  assert.deepEqual(Object.keys(store.keys.SOFTWARE.keys), ['LMD3', 'Other']);
  assert.equal(fs.statSync(path.join(root, 'machine', 'registry', 'HKCU.json')).mode & 0o777, 0o600);
});

test('an unknown word changes nothing', () => {
  const before = fs.readFileSync(path.join(root, 'machine', 'registry', 'HKCU.json'));
  assert.throws(() => execFileSync(path.join(source, 'scripts', 'lmd-log'), ['loud'], { env, stdio: 'pipe' }),
    (e) => e.status === 2 && /usage: .*lmd-log \[on\|off\|trace\]/.test(e.stderr.toString()));
  assert.deepEqual(fs.readFileSync(path.join(root, 'machine', 'registry', 'HKCU.json')), before);
});
