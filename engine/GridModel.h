#pragma once
// The construction engine's state: the grid of cell records with its frame,
// the visiting order, the table of places and the per-word tables.
//
// Terms:
//   cell       one square of the grid; the grid is surrounded by a one-cell
//              frame of blocked cells (column 0 and XMax+1, row 0 and YMax+1).
//   place      a word slot: a straight run of letter cells, across (left to
//              right) or down (top to bottom), headed by one clue cell.
//              Places are numbered from 1 in the order the layout made them.
//   anchor     the free cell the layout was working on when it made a place;
//              one of the place's letter cells, which holds the place's data.
//   clue cell  the cell holding a place's explanation, at one of seven
//              positions around the place's first letter.
//   picture block
//              a rectangle of cells showing an image word's bitmap; its
//              cell beside its answer heads it as a clue cell would
//              (PictureBlock.h).
//   double clue cell
//              a clue cell heading two places, drawn split in two halves.
//              Its HPlace or VPlace names the first place as for any clue
//              cell, Place2 the second, which may run either way.
//   crossing   a letter cell shared by an across and a down place.
//   pattern    a place's letters as far as crossings fix them, "*" elsewhere.
//   candidate  a word of the place's length that fits its pattern: a match
//              of the word index's lookup (or a leaf of the letter-tree
//              node the lookup returned, when the grid uses the tree).

#include <cstdint>
#include <vector>

#include "LightTree.h"
#include "PictureBlock.h"
#include "ProjectSettings.h"
#include "WordIndex.h"

namespace wl {

enum TCellKind : std::int32_t {
  ckEmpty = 0,    // free cell, not yet part of any place
  ckLetter = 1,   // letter cell of one or two places (also "visited" while preparing)
  ckClue = 3,     // clue cell heading one place, or two (a double clue cell)
  ckBlocked = 4,  // frame cell or a cell the grid design leaves out
  ckPicture = 5,  // cell of a picture block; the one beside its answer heads it
};

// A run of letters may pass a free cell or a letter; a clue cell or a
// blocked cell (the frame too) ends it.
constexpr bool TakesLetters(TCellKind kind) { return kind == ckEmpty || kind == ckLetter; }
constexpr bool EndsARun(TCellKind kind) { return !TakesLetters(kind); }

struct TCellPos {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TCellPos&) const = default;
};

// Where a clue cell stands beside its place's first letter, in the order
// the layout tries the positions. The names are an across place's; a down
// place mirrors them in the diagonal (below becomes right, before becomes
// above).
enum TCluePosition : std::int32_t {
  cpNone = 0,          // no position (a clue cell elsewhere)
  cpBefore = 1,        // directly before the first letter
  cpBelow = 2,         // below the first letter
  cpAbove = 3,         // above the first letter
  cpBelowSecond = 4,   // below the second letter
  cpBelowBefore = 5,   // below the cell before the first letter
  cpAboveSecond = 6,   // above the second letter
  cpAboveBefore = 7,   // above the cell before the first letter
};
inline constexpr int kCluePositions = 7;

// A clue cell's offset from its place's first letter.
struct TClueOffset {
  int DX = 0;
  int DY = 0;
};

// The offset of position p (cpBefore..cpAboveBefore) for a place running
// across or down.
constexpr TClueOffset ClueOffset(TCluePosition p, bool across) {
  constexpr TClueOffset kAcross[kCluePositions + 1] = {{0, 0},  {-1, 0}, {0, 1},  {0, -1},
                                                       {1, 1},  {-1, 1}, {1, -1}, {-1, -1}};
  const TClueOffset o = kAcross[p];
  return across ? o : TClueOffset{o.DY, o.DX};
}

// The position of a clue cell at offset (dx, dy) from the first letter, or
// cpNone.
constexpr TCluePosition CluePositionOf(int dx, int dy, bool across) {
  for (int p = cpBefore; p <= kCluePositions; ++p) {
    const TClueOffset o = ClueOffset(static_cast<TCluePosition>(p), across);
    if (o.DX == dx && o.DY == dy) return static_cast<TCluePosition>(p);
  }
  return cpNone;
}

// The letters of one vocabulary entry's word record, without the length.
struct TWordText {
  char Chars[32] = {};
};

struct TWordFlag {
  bool Used = false;      // may not be chosen: unchecked, withheld, or placed in the grid
  bool Withheld = false;  // scored below the project's minimum, or left out: never offered to the fill
  std::int32_t Shape = 0; // word-image number, 0 for a plain word
};

inline constexpr int kMaxPatternLength = 31;

struct TCell {
  double Dist = 0;             // distance from the last cell (XMax, YMax)
  TCellKind Kind = ckEmpty;
  std::int32_t HPlace = 0;     // across place through this letter / headed by this clue
  std::int32_t VPlace = 0;     // the same for down places
  std::int32_t BackLink = 0;   // anchor: latest earlier place crossing this one
  std::int32_t CrossMask = 0;  // anchor: bit k = cell k before the last was already a letter
  char Pattern[kMaxPatternLength + 1] = {};  // anchor: positions 1..Len used, [0] unused
  std::int32_t Len = 0;        // anchor: number of cells of the place
  bool Across = false;         // anchor / clue cell: the place runs across
  std::int32_t ClueX = 0;      // anchor: position of the place's clue cell
  std::int32_t ClueY = 0;
  std::int32_t ClueTry = 0;    // anchor: last clue position tried (0..8)
  bool BadJoin = false;        // letter touching a neighbour without forming a word
  std::int32_t StartX = 0;     // anchor: the place's first letter
  std::int32_t StartY = 0;
  TNodeRef Cands = kNoNode;    // anchor: its candidates (Lookups slot / tree node), kNoNode: none
  std::int32_t CandIdx = 0;    // anchor: current candidate (its rank / position among Cands' children),
                               // the word placed in the place (PlacedWordIndex) while Cands is set
  char Letter = 0;             // letter shown in the cell, 0 = none
  std::int32_t CellX = 0;      // the cell's own column and row
  std::int32_t CellY = 0;
  std::int32_t Crossings = 0;  // anchor: cells shared with another place
  std::int32_t OrderIdx = 0;   // the cell's position in CellOrder
  std::int32_t ImgShape = 0;   // anchor: image number a word must carry (always 0)
  std::int32_t Place2 = 0;     // double clue cell: its second place (either direction), else 0
  std::int32_t Picture = 0;    // picture cell: its block (1.. in Pictures), else 0
};

// The places a clue cell heads: one, or two for a double clue cell.
struct THeadedPlaces {
  int Count = 0;
  std::int32_t Place[2] = {0, 0};
};

inline THeadedPlaces HeadedPlaces(const TCell& clue) {
  THeadedPlaces headed;
  for (std::int32_t n : {clue.HPlace, clue.VPlace, clue.Place2})
    if (n > 0 && headed.Count < 2) headed.Place[headed.Count++] = n;
  return headed;
}

// The grid and the tables the engine works on; sized by grid preparation.
struct TGridModel {
  std::int32_t XMax = 0;
  std::int32_t YMax = 0;
  std::vector<TCell> Cells;            // (XMax+2) x (YMax+2), column-major
  std::vector<TCellPos> CellOrder;     // N+1 positions, 1..N used
  std::vector<TCellPos> Places;        // Places[n] = anchor of place n
  std::vector<TWordFlag> WordFlags;    // one per vocabulary entry
  std::vector<TWordText> WordTexts;    // one per vocabulary entry
  std::int32_t WordsLeft[26] = {};     // places each length may still get (2..25)
  std::vector<TPictureBlock> Pictures; // the picture blocks, numbered from 1 in the cells
  // Magazine mode: the image words whose pictures can be shown, and the
  // most picture blocks a puzzle gets and how far apart (PictureBlock.h).
  std::vector<TPictureWord> PictureWords;
  std::vector<std::int32_t> ThemeEntries;  // the theme words' entries, to stand in every result
  std::int32_t ImagesCount = 0;
  std::int32_t ImagesInterval = 5;

  std::int32_t OrderPos = 1;
  std::int32_t CurX = 0;
  std::int32_t CurY = 0;
  std::int32_t PlaceCount = 0;   // -1 once the layout ran out of alternatives
  std::int32_t FillPos = 1;      // place the filler works on
  TFillMode FillMode = fmFast;   // of the current run
  std::int32_t MaxWordLen = 9;
  std::int32_t MaxCross = 5;
  bool PackedIndex = false;
  bool Complete = false;
  double StartTime = 0;          // days, like a date-time value
  std::int32_t StepCount = 0;

  // The index the places' candidates come from: the word index, or for
  // comparison the letter tree (Index null).
  const TWordIndex* Index = nullptr;
  const TLightTree* Tree = nullptr;
  // With the word index, one lookup per cell: an anchor's candidates are
  // the matches of Lookups[Cands], walked by rank.
  std::vector<TWordIndex::TLookup> Lookups;
  // One score per vocabulary entry (1..9), or null when the vocabulary has
  // none (every entry scores 5).
  const std::vector<std::uint8_t>* Scores = nullptr;

  std::int32_t N() const { return XMax * YMax; }
  bool Exists() const { return !Cells.empty(); }
  TCell& Cell(int x, int y) { return Cells[static_cast<std::size_t>(x) * (YMax + 2) + y]; }
  const TCell& Cell(int x, int y) const { return Cells[static_cast<std::size_t>(x) * (YMax + 2) + y]; }
  TCell& Anchor(int place) { return Cell(Places[place].X, Places[place].Y); }
  const TCell& Anchor(int place) const { return Cell(Places[place].X, Places[place].Y); }

  // The vocabulary index of the word placed at an anchor, or -1.
  int PlacedWordIndex(const TCell& anchor) const {
    if (anchor.Cands == kNoNode) return -1;
    if (Index != nullptr) return Index->WordAt(Lookups[anchor.Cands].Length, anchor.CandIdx);
    if (Tree != nullptr) return Tree->ChildValue(anchor.Cands, anchor.CandIdx);
    return -1;
  }
};

}  // namespace wl
