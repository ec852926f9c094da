// Plays a page in headless Chromium, driven through its DevTools protocol
// over a pipe (no npm package needed), and prints what each step saw as one
// JSON array. The steps come as JSON in a file:
//   { "viewport": [width, height], "steps": [
//       { "do": "load" }                      open the page (again: a reload)
//       { "do": "click", "x": 3, "y": 2, "at": [0.5, 0.25] }
//                                             click cell (3, 2) at that point of it
//       { "do": "button", "id": "check" }     click a button of the page
//       { "do": "type", "text": "кот" }       keys of a Russian keyboard (ЙЦУКЕН)
//       { "do": "insert", "text": "кот" }     text as a phone's keyboard sends it, letter
//                                             by letter (no key events)
//       { "do": "key", "key": "Tab", "shift": false }
//       { "do": "state" }                     the cells: letters and marks
//       { "do": "screenshot", "file": "shot.png" }  of the whole page, and the
//                                             board's place on it
//       { "do": "print", "file": "page.pdf" } the page printed on A4
//   ] }
//   node play-page.cjs BROWSER PAGE.html STEPS.json
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');

const RUSSIAN_CODES = {
  й: 'KeyQ', ц: 'KeyW', у: 'KeyE', к: 'KeyR', е: 'KeyT', н: 'KeyY', г: 'KeyU', ш: 'KeyI', щ: 'KeyO', з: 'KeyP',
  х: 'BracketLeft', ъ: 'BracketRight', ф: 'KeyA', ы: 'KeyS', в: 'KeyD', а: 'KeyF', п: 'KeyG', р: 'KeyH', о: 'KeyJ',
  л: 'KeyK', д: 'KeyL', ж: 'Semicolon', э: 'Quote', я: 'KeyZ', ч: 'KeyX', с: 'KeyC', м: 'KeyV', и: 'KeyB',
  т: 'KeyN', ь: 'KeyM', б: 'Comma', ю: 'Period', ё: 'Backquote',
};
const VIRTUAL_KEYS = { Tab: 9, Backspace: 8, Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
                       Delete: 46 };

class Browser {
  constructor(executable) {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wordloom-chromium-'));
    const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--remote-debugging-pipe',
                   `--user-data-dir=${this.profile}`, '--hide-scrollbars', '--force-device-scale-factor=1'];
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    this.process = spawn(executable, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.log = '';
    this.process.stderr.on('data', (d) => { this.log = (this.log + d).slice(-4000); });
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    this.process.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end; (end = buffer.indexOf(0)) >= 0; buffer = buffer.subarray(end + 1)) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        if (message.id && this.waiting.has(message.id)) {
          const { resolve, reject, method } = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) reject(new Error(`${method}: ${message.error.message}`));
          else resolve(message.result);
        } else {
          for (const listener of this.listeners) listener(message);
        }
      }
    });
    this.process.on('exit', (code) => {
      for (const { reject } of this.waiting.values()) reject(new Error(`the browser ended (${code}): ${this.log}`));
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }
  once(method) {
    return new Promise((resolve) => {
      const listener = (m) => {
        if (m.method !== method) return;
        this.listeners.splice(this.listeners.indexOf(listener), 1);
        resolve(m.params);
      };
      this.listeners.push(listener);
    });
  }
  async close() {
    const ended = new Promise((resolve) => {
      if (this.process.exitCode !== null || this.process.signalCode !== null) resolve();
      else this.process.once('exit', resolve);
    });
    try { await Promise.race([this.send('Browser.close'), ended]); } catch (e) { /* it ended already */ }
    const late = setTimeout(() => this.process.kill('SIGKILL'), 5000);
    await ended;
    clearTimeout(late);
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

async function main() {
  const [executable, page, stepsFile] = process.argv.slice(2);
  const { viewport, steps } = JSON.parse(fs.readFileSync(stepsFile, 'utf8'));
  const browser = new Browser(executable);
  const results = [];
  try {
    const { targetInfos } = await browser.send('Target.getTargets');
    const target = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    const send = (method, params) => browser.send(method, params, sessionId);
    // The page asks before it reveals or clears: the player says yes.
    browser.listeners.push((m) => {
      if (m.method === 'Page.javascriptDialogOpening') send('Page.handleJavaScriptDialog', { accept: true });
    });
    await send('Page.enable');
    await send('Runtime.enable');
    await send('Emulation.setDeviceMetricsOverride',
               { width: viewport[0], height: viewport[1], deviceScaleFactor: 1, mobile: viewport[0] < 640 });
    const evaluate = async (expression) => {
      const { result, exceptionDetails } = await send('Runtime.evaluate', { expression, returnByValue: true,
                                                                          awaitPromise: true });
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception.description}`);
      return result.value;
    };
    const clickAt = async (x, y) => {
      for (const type of ['mousePressed', 'mouseReleased'])
        await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    };
    const key = async (name, shift, text, code) => {
      const common = { key: name, code: code || name, windowsVirtualKeyCode: VIRTUAL_KEYS[name] || 0,
                       modifiers: shift ? 8 : 0 };
      await send('Input.dispatchKeyEvent', Object.assign({ type: text ? 'keyDown' : 'rawKeyDown', text }, common));
      await send('Input.dispatchKeyEvent', Object.assign({ type: 'keyUp' }, common));
    };
    const errors = [];
    browser.listeners.push((m) => {
      if (m.method === 'Runtime.exceptionThrown') errors.push(m.params.exceptionDetails.exception.description);
    });
    for (const s of steps) {
      if (s.do === 'load') {
        const loaded = browser.once('Page.loadEventFired');
        await send('Page.navigate', { url: pathToFileURL(path.resolve(page)).href });
        await loaded;
      } else if (s.do === 'click') {
        const box = await evaluate(`(() => { const r = document.querySelector('.cell[data-x="${s.x}"][data-y="${s.y}"]')
            .getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()`);
        const [fx, fy] = s.at || [0.5, 0.5];
        await clickAt(box[0] + box[2] * fx, box[1] + box[3] * fy);
      } else if (s.do === 'button') {
        const box = await evaluate(`(() => { const r = document.getElementById('${s.id}').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
        await clickAt(box[0], box[1]);
      } else if (s.do === 'type') {
        for (const ch of s.text) {
          const lower = ch.toLowerCase();
          const code = RUSSIAN_CODES[lower] || `Key${ch.toUpperCase()}`;
          await key(ch, ch !== lower, ch, code);
        }
      } else if (s.do === 'insert') {
        for (const ch of s.text) await send('Input.insertText', { text: ch });
      } else if (s.do === 'key') {
        await key(s.key, s.shift);
      } else if (s.do === 'state') {
        results.push(await evaluate(`({
          cells: [...document.querySelectorAll('.cell.letter')].map((c) => ({ x: +c.dataset.x, y: +c.dataset.y,
              letter: c.textContent, wrong: c.classList.contains('wrong'), cur: c.classList.contains('cur'),
              word: c.classList.contains('word') })),
          current: document.getElementById('current').textContent,
          activeClue: [...document.querySelectorAll('.txt.active')].map((t) => t.textContent) })`));
      } else if (s.do === 'screenshot') {
        await evaluate('document.activeElement && document.activeElement.blur(), 0');
        await new Promise((r) => setTimeout(r, 100));
        // The whole page, however far it scrolls.
        const place = await evaluate(`(() => { const r = document.getElementById('board').getBoundingClientRect();
            return { board: [r.left + window.scrollX, r.top + window.scrollY, r.width, r.height],
                     page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight] }; })()`);
        const clip = { x: 0, y: 0, width: place.page[0], height: place.page[1], scale: 1 };
        const { data } = await send('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true, clip });
        fs.writeFileSync(s.file, Buffer.from(data, 'base64'));
        results.push(place);
      } else if (s.do === 'print') {
        const { data } = await send('Page.printToPDF', { paperWidth: 8.27, paperHeight: 11.69, printBackground: true });
        fs.writeFileSync(s.file, Buffer.from(data, 'base64'));
      } else {
        throw new Error(`unknown step ${JSON.stringify(s)}`);
      }
    }
    if (errors.length) throw new Error(`the page threw: ${errors.join('\n')}`);
  } finally {
    await browser.close();
  }
  process.stdout.write(JSON.stringify(results));
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e));
  process.exit(1);
});
