// A small client of the local print server for a web page: plain JavaScript, no framework.
//
//   const server = new LocalPrintServer();          // http://localhost:2070
//   await server.connect();                          // a page session, and the event loop
//   const printers = await server.printers();
//   await server.print(lmdText, { printerName: printers[0].name });
//
// While a job runs, the print program asks the page for things through events: fetch a file (a report,
// an image, an include) and post it back, open a URL, go back, close the page. The event loop answers them.
'use strict';

// The server answered, but not for this site: it is not on the server's list of allowed sites. `reason` is the
// server's own text; `sitesPage` the settings page where the user adds the site.
class SiteNotAllowedError extends Error {
  constructor(site, reason, sitesPage) {
    super(`this site (${site}) is not allowed to use the print server: ${reason}`);
    this.name = 'SiteNotAllowedError';
    this.site = site;
    this.reason = reason;
    this.sitesPage = sitesPage;
  }
}

// The server answered, but cannot serve any site now (its list of allowed sites cannot be read, for example):
// nothing the page or its site did. `reason` is the server's own text, `status` its answer's status.
class ServerUnavailableError extends Error {
  constructor(reason, status) {
    super(`the print server cannot serve this page now: ${reason}`);
    this.name = 'ServerUnavailableError';
    this.reason = reason;
    this.status = status;
  }
}

class LocalPrintServer {
  // `base`: the server's plain HTTP address. An HTTPS page may use https://localhost:2071 instead, once the
  // browser trusts the server's certificate.
  constructor(base = 'http://localhost:2070') {
    this.base = base.replace(/\/+$/, '');
    this.session = '';
    this.version = null;
    this.listeners = { event: [], error: [], connected: [], lost: [] };
    this.running = false;
  }

  // Handlers: 'event' (every event but the fillers and the poll time-outs), 'error' (a request failed),
  // 'connected' (a page session was made: (version, again), `again` true when the server was lost or restarted
  // meanwhile), 'lost' (the event loop lost the server: it is not reachable; the loop waits for it).
  on(name, handler) {
    this.listeners[name].push(handler);
    return this;
  }

  emit(name, ...values) {
    for (const h of this.listeners[name]) {
      try {
        h(...values);
      } catch (e) {
        console.error(e);
      }
    }
  }

  // The settings page where the server's allowed sites are kept.
  get sitesPage() {
    return `${this.base}/lmd/sites.html`;
  }

  // Asks for a page session and starts the event loop. Fails with "Failed to fetch" (a TypeError) when no server
  // answers: not running, another port, or the browser blocked the request (see the README); with a
  // SiteNotAllowedError when the server does not serve this site; with a ServerUnavailableError when it serves
  // no site now (a 503: its list of sites cannot be read, or it holds too many page sessions).
  async connect() {
    const answer = await fetch(`${this.base}/api/lmd/1/version`);
    if (!answer.ok) throw new Error(`version: status ${answer.status}`);
    const version = await answer.json();
    // A site off the allowed list gets the version without a session; any other request tells why.
    if (!version.sessionId) {
      const refused = await fetch(`${this.base}/api/lmd/1/printers`);
      const reason = (refused.ok ? 'the server made no page session' : (await refused.text()).trim()) ||
        `status ${refused.status}`;
      if (refused.status === 403) throw new SiteNotAllowedError(location.origin, reason, this.sitesPage);
      throw new ServerUnavailableError(reason, refused.status);
    }
    const again = this.version !== null;
    this.version = version;
    // Always the id the server made; never one of the page's own.
    this.session = version.sessionId;
    this.emit('connected', version, again);
    if (!this.running) {
      this.running = true;
      this.loop();
    }
    return version;
  }

  stop() {
    this.running = false;
  }

  // The printers: [{default, name, driver, jobcount, index, ver}, ...].
  printers() {
    return this.list('printers');
  }

  // A printer's paper sizes, by its "index" from printers(): [{name, index, width, height, version}, ...],
  // sizes in tenths of a millimetre.
  papers(printerIndex) {
    return this.list(`papers?id=${encodeURIComponent(printerIndex)}`);
  }

  // A printer's trays, by its "index": [{name, number}, ...]. A document names a tray by its position in this
  // list (the root attribute tray-number, from 0).
  trays(printerIndex) {
    return this.list(`tray?id=${encodeURIComponent(printerIndex)}`);
  }

  // An empty answer means that there is nothing to list; a failed lister is an error with the server's reason.
  async list(action) {
    const answer = await fetch(`${this.base}/api/lmd/1/${action}`);
    if (!answer.ok) throw new Error(`${action}: status ${answer.status}: ${(await answer.text()).trim()}`);
    const text = await answer.text();
    return text.trim() === '' ? [] : JSON.parse(text);
  }

  // Hands an LMD document (text) to the server, which starts the print program for it. `printerName` preselects
  // a printer (exactly as printers() names it). Relative URLs in the document (reports, images, includes) are
  // taken relative to this page's folder.
  async print(lmd, { printerName = '', fileName = 'document.lmd' } = {}) {
    if (!this.session) await this.connect();
    const form = new FormData();
    form.append('base', location.pathname);
    form.append('link', '');
    if (printerName) form.append('printerName', printerName);
    form.append('data', new Blob([lmd], { type: 'application/xml' }), fileName);
    const answer = await fetch(`${this.base}/api/lmd/1/print?s=${encodeURIComponent(this.session)}`,
      { method: 'POST', body: form });
    if (!answer.ok) throw new Error(`print: status ${answer.status}: ${await answer.text()}`);
    return answer.json();
  }

  // The long poll. The first poll of a page says n=0: the server then drops what an earlier instance of the page
  // left queued and offers again the downloads that still wait. A poll answers within 30 s (code 400: nothing
  // happened, poll again). A poll that gets no answer means the server is not reachable ('lost'); the loop then
  // asks for a new session every 3 s until it answers. A poll refused with 403 means the server no longer knows
  // the session (it was restarted): the loop asks for a new one at once.
  async loop() {
    let first = true;
    let lost = false;
    const pause = (ms) => new Promise((r) => setTimeout(r, ms));
    const reconnect = async () => {
      try {
        await this.connect();
        first = true;
        lost = false;
        return true;
      } catch (e) {
        if (e instanceof SiteNotAllowedError) {
          // The site was taken off the list meanwhile: nothing more to poll for.
          this.running = false;
          this.emit('error', e);
        }
        return false;
      }
    };
    while (this.running) {
      let answer;
      try {
        answer = await fetch(`${this.base}/inapi/lmd/1/event?s=${encodeURIComponent(this.session)}${first ? '&n=0' : ''}`);
      } catch (e) {
        if (!lost) {
          lost = true;
          this.emit('lost', e);
        }
        await pause(3000);
        await reconnect();
        continue;
      }
      if (answer.status === 403) {
        if (!(await reconnect())) await pause(3000);
        continue;
      }
      let event;
      try {
        event = await answer.json();
        first = false;
      } catch (e) {
        this.emit('error', e);
        await pause(1000);
        continue;
      }
      if (event.code === 400 || event.code === 0) continue;
      this.emit('event', event);
      this.answer(event).catch((e) => this.emit('error', e));
    }
  }

  async answer(event) {
    switch (event.code) {
      case 1: // fetch event.value and post its bytes back under the download id event.id
        return this.relay(event);
      case 2: // open event.value; event.id is the target (a frame or window name) the document gave
        if (event.id) window.open(event.value, event.id);
        else location.assign(event.value);
        return undefined;
      case 3:
        history.back();
        return undefined;
      case 4:
        window.close();
        return undefined;
      default:
        return undefined;
    }
  }

  // The page fetches the file with its own rights (cookies of its site included), so the print program can read
  // what the user may read. A failed fetch is answered with an empty body at once, so the print program does not
  // wait 30 s for it.
  async relay(event) {
    let body = new ArrayBuffer(0);
    try {
      const file = await fetch(event.value, { credentials: 'same-origin' });
      if (file.ok) body = await file.arrayBuffer();
      else this.emit('error', new Error(`${event.value}: status ${file.status}`));
    } catch (e) {
      this.emit('error', e);
    }
    // text/plain keeps the request simple: no preflight.
    await fetch(`${this.base}/inapi/lmd/1/downloaded?s=${encodeURIComponent(this.session)}` +
      `&e=${encodeURIComponent(event.id)}`, { method: 'POST', body, headers: { 'Content-Type': 'text/plain' } });
  }
}

// Sets attributes of an LMD document's root (null removes one) and gives the text back.
function setRootAttributes(lmd, attributes) {
  const doc = new DOMParser().parseFromString(lmd, 'application/xml');
  const failed = doc.getElementsByTagName('parsererror')[0];
  if (failed) throw new Error(`not well-formed XML: ${failed.textContent}`);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === null || value === undefined || value === '') doc.documentElement.removeAttribute(name);
    else doc.documentElement.setAttribute(name, String(value));
  }
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(doc.documentElement);
}

if (typeof module !== 'undefined') module.exports = { LocalPrintServer, SiteNotAllowedError, ServerUnavailableError, setRootAttributes };
