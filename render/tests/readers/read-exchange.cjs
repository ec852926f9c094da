// Reads an ipuz or JPZ file with readers that Wordloom did not write (and
// a JPZ also with a plain XML parser) and
// prints, as one JSON object, what each of them understood, in one shape
// the tests compare with the grid:
//   { readers: [ { name, width, height,
//                  cells: row by row, "#" a block, "?" a cell without a
//                         solution that is no block, "" a cell left out,
//                         else the solution's letter,
//                  blocksHoldOutside: true when the reader has no cells
//                         left out (they read as blocks),
//                  clues: [ { across, number, text, answer,
//                             cells: [[x, y], ...] from 1 or null,
//                             location: [x, y] (the clue cell) or null } ],
//                  errors: [ what the reader reported ] } ],
//     pictures: [ { x, y, src } ]  every cell that shows a picture, src its
//                  data URL (ipuz: as xword-parser reads the cell's style;
//                  JPZ: the cell's background picture, by the XML parser),
//     clueImages: [ { across, number, src } ]  ipuz: every clue's image,
//                  from the file's JSON }
//   node read-exchange.cjs ipuz|jpz FILE
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

// xword-parser's package marks its CommonJS build as a module, so it is
// loaded through its ES module build.
async function xwordParser() {
  const dir = path.dirname(require.resolve('@xwordly/xword-parser/package.json'));
  return import(pathToFileURL(path.join(dir, 'dist', 'index.mjs')).href);
}

function gridOf(width, height, at) {
  const cells = [];
  for (let y = 1; y <= height; y++) for (let x = 1; x <= width; x++) cells.push(at(x, y));
  return cells;
}

function answerOf(reader, cells) {
  return cells.map(([x, y]) => reader.cells[(y - 1) * reader.width + (x - 1)] || '').join('');
}

// The cells of an answer from its first letter, along the reader's grid.
function runFrom(reader, start, across, length) {
  const cells = [];
  for (let i = 0; i < length; i++) cells.push(across ? [start[0] + i, start[1]] : [start[0], start[1] + i]);
  return cells;
}

// @xwordly/xword-parser: its own ipuz model (cell kinds, solutions,
// clues with their cells).
function xwordParserIpuz(text, { parseIpuz }, pictures) {
  const p = parseIpuz(text);
  const reader = { name: 'xword-parser', width: p.dimensions.width, height: p.dimensions.height,
                   blocksHoldOutside: false, clues: [], errors: [] };
  reader.cells = gridOf(reader.width, reader.height, (x, y) => {
    const cell = p.puzzle[y - 1][x - 1];
    if (cell.style && cell.style.imagebg) pictures.push({ x, y, src: cell.style.imagebg });
    if (cell.type === 'block') return '#';
    if (cell.type === 'null') return '';
    return cell.solution === undefined ? '?' : cell.solution;
  });
  const numbers = gridOf(reader.width, reader.height, (x, y) => p.puzzle[y - 1][x - 1].number);
  for (const [direction, list] of Object.entries(p.clues)) {
    for (const clue of list) {
      const cells = clue.cells || null;
      const first = cells && cells[0];
      // The number must be the one its first letter shows.
      const shown = first ? numbers[(first[1] - 1) * reader.width + (first[0] - 1)] : undefined;
      if (first && Number(shown) !== Number(clue.number))
        reader.errors.push(`clue ${direction} ${clue.number} starts at a cell numbered ${shown}`);
      reader.clues.push({ across: /across/i.test(direction), number: Number(clue.number), text: clue.text,
                          answer: cells ? answerOf(reader, cells) : null, cells, location: null });
    }
  }
  if (p.cluePlacement !== 'blocks') reader.errors.push(`clue placement ${p.cluePlacement}`);
  return reader;
}

// xd-crossword-tools: the file turned into xd, read back with its xd
// parser, which numbers the grid itself and finds each answer by number.
function xdTools(xdText, name) {
  const { xdToJSON } = require('xd-crossword-tools');
  const json = xdToJSON(xdText);
  const tiles = json.tiles;
  const reader = { name, width: tiles[0].length, height: tiles.length, blocksHoldOutside: true, clues: [],
                   errors: (json.report.errors || []).map((e) => e.message) };
  reader.cells = gridOf(reader.width, reader.height, (x, y) => {
    const tile = tiles[y - 1][x - 1];
    if (tile.type === 'blank') return '#';
    return tile.letter === '?' ? '?' : tile.letter;
  });
  for (const across of [true, false]) {
    for (const clue of json.clues[across ? 'across' : 'down']) {
      const start = [clue.position.col + 1, clue.position.index + 1];
      const cells = runFrom(reader, start, across, [...clue.answer].length);
      reader.clues.push({ across, number: clue.number, text: clue.body, answer: clue.answer, cells, location: null });
    }
  }
  return reader;
}

function ipuzReaders(text, parser) {
  const { ipuzToXD } = require('xd-crossword-tools');
  const pictures = [];
  const readers = [xwordParserIpuz(text, parser, pictures), xdTools(ipuzToXD(text), 'xd-crossword-tools')];
  // The clue cells: no reader above keeps "location", so the file's own
  // JSON gives it, matched to the clues by direction and number.
  const raw = JSON.parse(text);
  const locations = {}, clueImages = [];
  for (const [direction, list] of Object.entries(raw.clues))
    for (const clue of list) {
      locations[`${/across/i.test(direction)} ${clue.number}`] = clue.location || null;
      if (clue.image) clueImages.push({ across: /across/i.test(direction), number: clue.number, src: clue.image });
    }
  for (const reader of readers)
    for (const clue of reader.clues) clue.location = locations[`${clue.across} ${clue.number}`] || null;
  return { readers, pictures, clueImages };
}

// xword-parser's JPZ model: cells and clue texts (its clues carry the
// word's id as their number, and it keeps no words of this layout).
function xwordParserJpz(text, { parseJpz }) {
  const p = parseJpz(text);
  const reader = { name: 'xword-parser', width: p.width, height: p.height, blocksHoldOutside: true, clues: [],
                   errors: [] };
  reader.cells = gridOf(reader.width, reader.height, (x, y) => {
    const cell = p.grid[y - 1][x - 1];
    if (cell.type === 'block') return '#';
    return cell.solution === undefined ? '?' : cell.solution;
  });
  for (const across of [true, false])
    for (const clue of p[across ? 'across' : 'down'])
      reader.clues.push({ across, number: null, text: clue.text, answer: null, cells: null, location: null });
  return reader;
}

// The text a player shows for clue markup that keeps its character
// references (as xd-crossword-tools keeps them from the JPZ).
function shownText(markup) {
  const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  return markup.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (all, ref) => {
    if (ref[0] !== '#') return named[ref.toLowerCase()] ?? all;
    return String.fromCodePoint(ref[1] === 'x' || ref[1] === 'X' ? parseInt(ref.slice(2), 16) : Number(ref.slice(1)));
  });
}

// The JPZ read with a plain XML parser, element by element as the format
// has them: the grid, each clue with its word's cells, and each clue cell
// with the texts it holds, one per line. (The readers above keep no words
// of this layout and no clue cell's text.)
function xmlReader(text) {
  const { XMLParser } = require('fast-xml-parser');
  const list = (v) => (v === undefined ? [] : Array.isArray(v) ? v : [v]);
  const doc = new XMLParser({ ignoreAttributes: false, attributeNamePrefix: '@_', textNodeName: '#text',
                              parseTagValue: false, trimValues: false }).parse(text);
  const crossword = doc['crossword-compiler-applet']['rectangular-puzzle'].crossword;
  const width = Number(crossword.grid['@_width']), height = Number(crossword.grid['@_height']);
  const reader = { name: 'fast-xml-parser', width, height, blocksHoldOutside: true, clues: [], errors: [] };
  reader.cells = new Array(width * height).fill('');
  const cells = list(crossword.grid.cell);
  for (const c of cells) {
    const i = (Number(c['@_y']) - 1) * width + Number(c['@_x']) - 1;
    reader.cells[i] = c['@_type'] === 'block' ? '#' : c['@_solution'] === undefined ? '?' : c['@_solution'];
  }
  const words = {};
  for (const w of list(crossword.word))
    words[w['@_id']] = list(w.cells).map((c) => [Number(c['@_x']), Number(c['@_y'])]);
  for (const group of list(crossword.clues)) {
    const across = /across/i.test(JSON.stringify(group.title));
    for (const clue of list(group.clue)) {
      const wordCells = words[clue['@_word']] || null;
      reader.clues.push({ across, number: Number(clue['@_number']), text: String(clue['#text'] || ''),
                          answer: wordCells ? answerOf(reader, wordCells) : null, cells: wordCells, location: null });
    }
  }
  const clueCells = cells.filter((c) => c['@_type'] === 'clue')
      .map((c) => ({ x: Number(c['@_x']), y: Number(c['@_y']), texts: String(c['#text'] || '').split('\n') }));
  const pictures = cells.filter((c) => c['background-picture']).map((c) => {
    const picture = c['background-picture'];
    return { x: Number(c['@_x']), y: Number(c['@_y']),
             src: `data:image/${String(picture['@_format']).toLowerCase()};base64,${picture['encoded-image']}` };
  });
  return { reader, clueCells, pictures };
}

function jpzReaders(text, parser) {
  const { jpzToXD } = require('xd-crossword-tools');
  const readers = [xwordParserJpz(text, parser)];
  // jpzToXD keeps the grid and every clue with its number and its answer
  // (from the word's cells); its xd parser would number the clue cells as
  // letters, so the clues are taken from the xd text it wrote.
  const xd = jpzToXD(text);
  const section = (name) => xd.split(`## ${name}`)[1].split('\n## ')[0].split('\n').filter((l) => l.trim());
  const rows = section('Grid');
  const reader = { name: 'xd-crossword-tools', width: [...rows[0]].length, height: rows.length,
                   blocksHoldOutside: true, clues: [], errors: [] };
  reader.cells = gridOf(reader.width, reader.height, (x, y) => {
    const c = [...rows[y - 1]][x - 1];
    return c === '.' ? '#' : c;
  });
  for (const line of section('Clues')) {
    const m = /^([AD])(\d+)\. (.*) ~ (.*)$/.exec(line);
    if (!m) { reader.errors.push(`unread clue line ${line}`); continue; }
    reader.clues.push({ across: m[1] === 'A', number: Number(m[2]), text: shownText(m[3]), answer: m[4], cells: null,
                        location: null });
  }
  readers.push(reader);
  const xml = xmlReader(text);
  readers.push(xml.reader);
  return { readers, clueCells: xml.clueCells, pictures: xml.pictures };
}

async function main() {
  const [kind, file] = process.argv.slice(2);
  const text = fs.readFileSync(file, 'utf8');
  const parser = await xwordParser();
  const result = kind === 'ipuz' ? ipuzReaders(text, parser) : jpzReaders(text, parser);
  process.stdout.write(JSON.stringify(result));
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e));
  process.exit(1);
});
