#pragma once
// A finished puzzle as the exchange files (ipuz, JPZ, the web page) write
// it: every cell as a letter cell, a clue cell or a cell outside the
// puzzle, and every filled place as a clue with its clue cell, its answer
// cells and its riddle. Cells are numbered as a crossword numbers its grid
// (row by row, each from the left, one number per cell: every cell where a
// run of two or more letters begins) and every first letter besides, so
// that a reader that knows only crosswords, or numbers the grid itself,
// finds each clue's answer by its number.

#include <string>
#include <vector>

#include "CellGeometry.h"
#include "Renderer.h"

namespace wl {

enum TExchangeCellKind {
  ekOutside,  // no part of the puzzle: left out, or left empty by the layout
  ekLetter,   // an answer cell
  ekClue,     // a clue cell of one or two clues
  ekPicture,  // a cell of a picture block
};

struct TExchangeCell {
  TExchangeCellKind Kind = ekOutside;
  char Letter = 0;  // ekLetter: the key's letter (Windows-1251)
  int Number = 0;   // ekLetter: the number of the answers starting here, 0: none
};

struct TExchangeClue {
  bool Across = true;
  int Number = 0;
  int ClueX = 0, ClueY = 0;    // the clue cell, from 1
  int StartX = 0, StartY = 0;  // the first letter, from 1
  int Length = 0;
  TClueHalf Half = chWhole;
  std::string Word;            // the answer (Windows-1251)
  std::string Text;            // the riddle (Windows-1251)
  TArrow Arrow;                // as the picture draws it at the nominal cell size
  int Picture = 0;             // the picture block that clues it (1.. in the place list), 0: a riddle

  int CellX(int i) const { return StartX + (Across ? i : 0); }
  int CellY(int i) const { return StartY + (Across ? 0 : i); }
};

struct TExchangePuzzle {
  int Width = 0, Height = 0;
  std::vector<TExchangeCell> Cells;  // row by row
  std::vector<TExchangeClue> Clues;  // the across clues by number, then the down clues

  const TExchangeCell& At(int x, int y) const {
    return Cells[static_cast<std::size_t>((y - 1) * Width + (x - 1))];
  }
  TExchangeCell& At(int x, int y) { return Cells[static_cast<std::size_t>((y - 1) * Width + (x - 1))]; }
};

// What a clue list says for an answer clued by its picture (a file that
// cannot show the picture still tells the solver where the clue is).
std::string PictureClueText(const TExchangePuzzle& puzzle);

// The puzzle of input's grid; the grid exists.
TExchangePuzzle ExchangePuzzleOf(const TRenderInput& input);

// The answers are Russian (the files' own texts then are too).
bool HasCyrillicLetters(const TExchangePuzzle& puzzle);

}  // namespace wl
