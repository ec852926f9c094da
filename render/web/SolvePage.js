// Wordloom's page to solve a scanword: the grid with its clue cells and
// arrows as the picture draws them, letters typed into the answers, Check,
// Reveal, Clear and Print, progress kept in the browser's local storage.
(function () {
  'use strict';
  const P = JSON.parse(document.getElementById('puzzle').textContent);
  const W = P.width, H = P.height, N = W * H;
  const TEXTS = {
    ru: { check: 'Проверить', reveal: 'Ответы', clear: 'Очистить', print: 'Печать', solved: 'Сканворд решён!',
          picture: 'Слово к рисунку',
          hint: 'Нажмите на клетку с вопросом или на клетку для буквы.', across: 'по горизонтали',
          down: 'по вертикали', confirmReveal: 'Показать все ответы?', confirmClear: 'Стереть все буквы?' },
    en: { check: 'Check', reveal: 'Reveal', clear: 'Clear', print: 'Print', solved: 'Solved!',
          picture: 'The word for the picture',
          hint: 'Tap a clue cell or a letter cell.', across: 'across', down: 'down',
          confirmReveal: 'Show every answer?', confirmClear: 'Erase every letter?' },
  };
  const T = TEXTS[P.lang] || TEXTS.en;

  // A Latin key typed for a Cyrillic puzzle counts as the Russian key in
  // its place (the ЙЦУКЕН layout).
  const RUSSIAN_KEYS = {
    KeyQ: 'Й', KeyW: 'Ц', KeyE: 'У', KeyR: 'К', KeyT: 'Е', KeyY: 'Н', KeyU: 'Г', KeyI: 'Ш', KeyO: 'Щ', KeyP: 'З',
    BracketLeft: 'Х', BracketRight: 'Ъ', KeyA: 'Ф', KeyS: 'Ы', KeyD: 'В', KeyF: 'А', KeyG: 'П', KeyH: 'Р',
    KeyJ: 'О', KeyK: 'Л', KeyL: 'Д', Semicolon: 'Ж', Quote: 'Э', KeyZ: 'Я', KeyX: 'Ч', KeyC: 'С', KeyV: 'М',
    KeyB: 'И', KeyN: 'Т', KeyM: 'Ь', Comma: 'Б', Period: 'Ю', Backquote: 'Ё',
  };

  const kind = [], solution = [];  // per cell: 'L' letter, 'C' clue, 'P' picture block, 'O' outside
  const KINDS = { '#': 'C', '@': 'P', '.': 'O' };
  for (let y = 0; y < H; y++) {
    const row = Array.from(P.grid[y]);
    for (let x = 0; x < W; x++) {
      const c = row[x];
      kind.push(KINDS[c] || 'L');
      solution.push(KINDS[c] ? '' : c);
    }
  }
  const cyrillic = solution.some((c) => /[\u0400-\u04FF]/.test(c));
  const at = (x, y) => (y - 1) * W + (x - 1);
  const clues = P.clues.map((c, i) => {
    const cells = [];
    for (let k = 0; k < c.length; k++) cells.push(c.across ? at(c.x + k, c.y) : at(c.x, c.y + k));
    return Object.assign({ index: i, cells }, c);
  });
  const wordsOf = Array.from({ length: N }, () => [-1, -1]);  // [across, down] clue of a letter cell
  for (const c of clues) for (const i of c.cells) wordsOf[i][c.across ? 0 : 1] = c.index;
  // A picture block is the clue of the answer it heads.
  const pictures = P.pictures || [];
  const pictureOfClue = new Map(pictures.map((p, k) => [p.clue, k]));
  const pictureAt = new Array(N).fill(-1);
  pictures.forEach((p, k) => {
    for (let y = p.y; y < p.y + p.h; y++) for (let x = p.x; x < p.x + p.w; x++) pictureAt[at(x, y)] = k;
  });

  // ---- State, kept in local storage --------------------------------------
  const storageKey = 'wordloom:' + P.id;
  let entries = new Array(N).fill('');
  let revealed = new Array(N).fill(false);
  let wrong = new Array(N).fill(false);
  let current = -1, clue = -1;  // the selected cell and answer
  try {
    const saved = JSON.parse(localStorage.getItem(storageKey) || 'null');
    if (saved && saved.entries && saved.entries.length === N) {
      entries = saved.entries.map((e, i) => (kind[i] === 'L' && typeof e === 'string' ? e : ''));
      revealed = entries.map((e, i) => !!(saved.revealed && saved.revealed[i]));
    }
  } catch (e) { /* no storage: progress lasts as long as the page */ }
  function save() {
    try { localStorage.setItem(storageKey, JSON.stringify({ entries, revealed })); } catch (e) { /* ignored */ }
  }

  // ---- The board ---------------------------------------------------------
  const board = document.getElementById('board');
  const scroller = document.getElementById('scroller');
  const bar = document.getElementById('current');
  const input = document.getElementById('entry');
  const L = P.look;
  const css = document.documentElement.style;
  css.setProperty('--w', W);
  css.setProperty('--bg', L.background);
  css.setProperty('--cell-bg', L.cellBrush);
  css.setProperty('--cell-pen', L.cellPen);
  css.setProperty('--clue-bg', L.clueBrush);
  css.setProperty('--clue-pen', L.cluePen);
  css.setProperty('--clue-ink', L.clueInk);
  css.setProperty('--clue-font', `"${L.clueFont}", Arial, sans-serif`);
  css.setProperty('--letter-font', `"${L.letterFont}", Arial, sans-serif`);
  css.setProperty('--radius', L.rounded ? '25%' : '0');
  document.getElementById('title').textContent = P.title;
  document.getElementById('author').textContent = P.author;
  for (const id of ['check', 'reveal', 'clear', 'print']) document.getElementById(id).textContent = T[id];

  const cellEls = [], halfEls = [];  // halfEls[clue]: the clue's text box
  for (let i = 0; i < N; i++) {
    const el = document.createElement('div');
    el.className = 'cell ' + { L: 'letter', C: 'clue', P: 'pic', O: 'out' }[kind[i]];
    el.dataset.x = i % W + 1;
    el.dataset.y = Math.floor(i / W) + 1;
    board.appendChild(el);
    cellEls.push(el);
  }
  // Clue texts, the upper half's first in a double clue cell.
  const order = { 1: 0, 0: 1, 2: 2 };
  for (const c of [...clues].sort((a, b) => order[a.half] - order[b.half])) {
    if (pictureOfClue.has(c.index)) continue;
    const box = document.createElement('div');
    box.className = 'txt';
    box.textContent = c.text;
    box.dataset.clue = c.index;
    cellEls[at(c.clueX, c.clueY)].appendChild(box);
    halfEls[c.index] = box;
  }
  // The arrows, in the picture's units, over the cells.
  const NS = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(NS, 'svg');
  svg.setAttribute('class', 'arrows');
  svg.setAttribute('viewBox', `0 0 ${W * P.unit} ${H * P.unit}`);
  svg.setAttribute('preserveAspectRatio', 'none');
  for (const c of clues) {
    const line = document.createElementNS(NS, 'path');
    line.setAttribute('d', c.line);
    line.setAttribute('fill', 'none');
    line.setAttribute('stroke', L.arrow);
    const head = document.createElementNS(NS, 'polygon');
    head.setAttribute('points', c.head);
    head.setAttribute('fill', L.arrowFill);
    head.setAttribute('stroke', L.arrow);
    svg.append(line, head);
  }
  // The picture blocks: one frame round the block's cells, the bitmap
  // inside it in its proportions.
  const frames = pictures.map((p) => {
    const frame = document.createElementNS(NS, 'rect');
    frame.setAttribute('x', (p.x - 1) * P.unit);
    frame.setAttribute('y', (p.y - 1) * P.unit);
    frame.setAttribute('width', p.w * P.unit);
    frame.setAttribute('height', p.h * P.unit);
    frame.setAttribute('fill', 'none');
    frame.setAttribute('stroke', L.cluePen);
    frame.setAttribute('class', 'frame');
    if (p.src) {
      const image = document.createElementNS(NS, 'image');
      image.setAttribute('x', (p.x - 1) * P.unit + 3);
      image.setAttribute('y', (p.y - 1) * P.unit + 3);
      image.setAttribute('width', p.w * P.unit - 6);
      image.setAttribute('height', p.h * P.unit - 6);
      image.setAttribute('preserveAspectRatio', 'xMidYMid meet');
      image.setAttribute('href', p.src);
      image.setAttribute('class', 'picture');
      svg.appendChild(image);
    }
    svg.appendChild(frame);
    return frame;
  });
  board.appendChild(svg);

  // ---- Sizes -------------------------------------------------------------
  let cellSize = 0;
  function fitTexts() {
    for (const box of halfEls) {
      if (!box) continue;
      const whole = box.parentElement.children.length === 1;
      let lo = 5, hi = Math.max(6, Math.round(cellSize * (whole ? 0.2 : 0.17)));
      box.classList.remove('tight');
      const fits = (px) => {
        box.style.fontSize = px + 'px';
        return box.scrollHeight <= box.clientHeight + 1 && box.scrollWidth <= box.clientWidth + 1;
      };
      if (!fits(lo)) {
        box.classList.add('tight');
        fits(lo);
        continue;
      }
      while (lo < hi) {
        const mid = Math.ceil((lo + hi) / 2);
        if (fits(mid)) lo = mid; else hi = mid - 1;
      }
      fits(lo);
    }
  }
  // Cells as wide as the window allows, but never so small that the
  // riddles cannot be read: a large grid scrolls (the selected riddle
  // stands in the bar above it, large, whatever the cells' size).
  function layout(forPrint) {
    const width = forPrint ? 700 : scroller.clientWidth - 24;
    const least = forPrint ? 16 : window.innerWidth < 640 ? 42 : 48;
    const next = Math.floor(Math.min(80, Math.max(least, width / W)));
    if (next === cellSize) return;
    cellSize = next;
    css.setProperty('--cell', cellSize + 'px');
    fitTexts();
    placeInput();
  }
  window.addEventListener('resize', () => layout(false));
  window.addEventListener('beforeprint', () => { cellSize = 0; layout(true); });
  window.addEventListener('afterprint', () => { cellSize = 0; layout(false); });

  // ---- Drawing the state -------------------------------------------------
  const same = (a, b) => a.replace('Ё', 'Е') === b.replace('Ё', 'Е');
  function draw() {
    const word = clue >= 0 ? new Set(clues[clue].cells) : new Set();
    for (let i = 0; i < N; i++) {
      if (kind[i] !== 'L') continue;
      const el = cellEls[i];
      el.textContent = entries[i];
      el.classList.toggle('word', word.has(i));
      el.classList.toggle('cur', i === current);
      el.classList.toggle('wrong', wrong[i]);
      el.classList.toggle('revealed', revealed[i]);
    }
    halfEls.forEach((box, i) => box && box.classList.toggle('active', i === clue));
    frames.forEach((frame, k) => frame.classList.toggle('active', pictures[k].clue === clue));
    const solved = entries.every((e, i) => kind[i] !== 'L' || (e && same(e, solution[i])));
    bar.classList.toggle('solved', solved);
    if (solved) bar.textContent = T.solved;
    else if (clue >= 0) {
      const c = clues[clue];
      bar.textContent = `${pictureOfClue.has(clue) ? T.picture : c.text} (${c.length}, ${T[c.across ? 'across' : 'down']})`;
    }
    else bar.textContent = T.hint;
  }
  // The input that takes the keys stands on the selected cell, so that a
  // phone keeps that cell in view while its keyboard is up.
  board.appendChild(input);
  function placeInput() {
    const el = current >= 0 ? cellEls[current] : cellEls[0];
    input.style.left = el.offsetLeft + 'px';
    input.style.top = el.offsetTop + 'px';
  }

  // ---- Moving ------------------------------------------------------------
  function select(cell, answer) {
    current = cell;
    clue = answer;
    draw();
    placeInput();
    if (cell >= 0) {
      cellEls[cell].scrollIntoView({ block: 'nearest', inline: 'nearest' });
      input.focus({ preventScroll: true });
    }
  }
  // The answer through cell, the given direction's when it has one.
  function answerAt(cell, across) {
    const [a, d] = wordsOf[cell];
    if (across) return a >= 0 ? a : d;
    return d >= 0 ? d : a;
  }
  function selectClue(index) {
    const c = clues[index];
    const empty = c.cells.find((i) => !entries[i]);
    select(empty === undefined ? c.cells[0] : empty, index);
  }
  function step(delta) {  // along the current answer
    if (clue < 0) return;
    const cells = clues[clue].cells;
    const k = cells.indexOf(current) + delta;
    if (k >= 0 && k < cells.length) select(cells[k], clue);
  }
  function move(dx, dy) {
    if (current < 0) return;
    const across = dx !== 0;
    // A turn first takes the answer that runs the new way, if there is one.
    if (clue >= 0 && clues[clue].across !== across && wordsOf[current][across ? 0 : 1] >= 0) {
      select(current, wordsOf[current][across ? 0 : 1]);
      return;
    }
    let x = current % W + 1, y = Math.floor(current / W) + 1;
    for (;;) {
      x += dx; y += dy;
      if (x < 1 || y < 1 || x > W || y > H) return;
      if (kind[at(x, y)] === 'L') break;
    }
    const cell = at(x, y);
    select(cell, answerAt(cell, across));
  }
  function nextClue(delta) {
    const from = clue >= 0 ? clue : delta > 0 ? -1 : 0;
    selectClue((from + delta + clues.length) % clues.length);
  }

  // ---- Editing -----------------------------------------------------------
  function enter(letter) {
    if (current < 0) return;
    entries[current] = letter.toLocaleUpperCase(P.lang);
    wrong[current] = false;
    revealed[current] = false;
    save();
    step(1);
    draw();
  }
  function erase() {
    if (current < 0) return;
    if (!entries[current] && clue >= 0) step(-1);
    entries[current] = '';
    wrong[current] = false;
    revealed[current] = false;
    save();
    draw();
  }
  document.getElementById('check').addEventListener('click', () => {
    wrong = entries.map((e, i) => kind[i] === 'L' && !!e && !same(e, solution[i]));
    draw();
    input.focus({ preventScroll: true });
  });
  document.getElementById('reveal').addEventListener('click', () => {
    if (!window.confirm(T.confirmReveal)) return;
    for (let i = 0; i < N; i++) {
      if (kind[i] !== 'L') continue;
      if (!entries[i] || !same(entries[i], solution[i])) revealed[i] = true;
      entries[i] = solution[i];
      wrong[i] = false;
    }
    save();
    draw();
  });
  document.getElementById('clear').addEventListener('click', () => {
    if (!window.confirm(T.confirmClear)) return;
    entries.fill('');
    revealed.fill(false);
    wrong.fill(false);
    save();
    draw();
  });
  document.getElementById('print').addEventListener('click', () => window.print());

  // ---- Input: clicks, keys, and the text a phone's keyboard sends --------
  board.addEventListener('click', (e) => {
    const half = e.target.closest('.txt');
    if (half) { selectClue(Number(half.dataset.clue)); return; }
    const el = e.target.closest('.cell');
    if (!el) return;
    const i = at(Number(el.dataset.x), Number(el.dataset.y));
    if (kind[i] === 'P' && pictures[pictureAt[i]].clue >= 0) selectClue(pictures[pictureAt[i]].clue);
    if (kind[i] === 'L') {
      const [a, d] = wordsOf[i];
      // A second click on the cell turns to its other answer.
      if (i === current && a >= 0 && d >= 0) select(i, clue === a ? d : a);
      else select(i, clue >= 0 && wordsOf[i].includes(clue) ? clue : answerAt(i, clue < 0 || clues[clue].across));
    }
  });
  function letterOf(e) {
    if (e.ctrlKey || e.metaKey || e.altKey || e.key.length !== 1) return '';
    if (/^\p{L}$/u.test(e.key) && !(cyrillic && /^[a-z]$/i.test(e.key))) return e.key;
    return cyrillic ? RUSSIAN_KEYS[e.code] || '' : '';
  }
  input.addEventListener('keydown', (e) => {
    const keys = {
      ArrowLeft: () => move(-1, 0), ArrowRight: () => move(1, 0), ArrowUp: () => move(0, -1),
      ArrowDown: () => move(0, 1), Tab: () => nextClue(e.shiftKey ? -1 : 1), Backspace: erase,
      Delete: () => { entries[current] = ''; wrong[current] = false; save(); draw(); },
      Escape: () => { select(-1, -1); input.blur(); },
    };
    const letter = letterOf(e);
    if (letter) {
      e.preventDefault();
      enter(letter);
    } else if (keys[e.key] && (current >= 0 || e.key === 'Tab')) {
      e.preventDefault();
      keys[e.key]();
    }
  });
  // A phone's keyboard sends text (keydown says "Unidentified").
  input.addEventListener('input', () => {
    for (const ch of input.value) if (/\p{L}/u.test(ch)) enter(ch);
    input.value = '';
  });
  input.addEventListener('beforeinput', (e) => {
    if (e.inputType === 'deleteContentBackward' && !input.value) { e.preventDefault(); erase(); }
  });
  // Keys that reach the page outside the grid (after a button's click).
  document.addEventListener('keydown', (e) => {
    if (document.activeElement === input) return;
    if (e.key === 'Escape') select(-1, -1);
    if (e.key === 'Tab' && !(e.target.closest && e.target.closest('button'))) {
      e.preventDefault();
      nextClue(e.shiftKey ? -1 : 1);
    }
  });

  layout(false);
  draw();
})();
