#pragma once
// The magazine layout: which usable cells hold letters and which hold
// clues, found by a local search over that pattern, and the places the
// pattern gives (every maximal run of two or more letters, across and
// down), each with the clue cell that heads it.
//
// The local search scores a pattern incrementally: the cost is a sum of
// items, each stored with the cell it belongs to (the run starting at a
// cell, across or down; the cell itself), plus totals over the whole grid
// (counts per length, clue cells, the places at the grid's edge). A flip
// changes only the runs of its row and column, the runs crossing those,
// and the cells beside them, so a move costs the length of a few runs
// instead of the whole grid.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "GridModel.h"

namespace wl::magazine {

enum TLayoutKind : std::uint8_t { lkLetter = 0, lkClue = 1, lkBlocked = 2 };

// One place of a layout.
struct TSlot {
  int Start = 0;      // cell index of the first letter
  int Step = 1;       // 1 across, the row stride down
  bool Across = true;
  int Len = 0;
  int Clue = -1;      // cell index of the clue cell, -1 while none heads it
  int ClueTry = cpNone;  // the clue position (TCluePosition)
  int Crossings = 0;  // cells shared with a place of the other direction
};

// Runs are counted by length up to this (a grid's longest line is shorter).
inline constexpr int kLengthSlots = 64;

// The clue positions a magazine layout uses, cpBefore to this one: the
// clue straight before the first letter, or beside that letter, whose
// arrow bends once; never a diagonal one, whose arrowhead stands on a
// corner where four cells meet and may be read as another cell's.
inline constexpr TCluePosition kLastCluePosition = cpAbove;

struct TLayoutLimits {
  int MaxLen = 9;
  int MaxCross = 5;
  int Quota[32] = {};      // places each length may have at most
  int Available[32] = {};  // words each length has (0: as many as wanted)
};

// The most crossings for which a search starts from the lattice
// (TLayoutSeed::lsAuto): with so few, every place is short and crossed at
// every letter.
inline constexpr int kLatticeCrossings = 5;

// The starting pattern of a local search.
enum class TLayoutSeed {
  lsAuto,     // the lattice up to five crossings, scattered above
  lsScatter,  // clue cells scattered row by row, runs of ScanwordShares' lengths
  lsLattice,  // clue cells on a slanted lattice (the first magazine layouts)
};

// What the local search minimises besides the rules: the rules weigh
// kBroken each, the rest are the softer wishes of a printed scanword.
struct TLayoutWeights {
  static constexpr double kBroken = 1000;
  double ClueCell = 10;   // each clue cell (fewer clue cells, longer places)
  double Place = 4;       // each place
  double TwoLetters = 40; // each place of two letters
  double ThreeLetters = 10;
  double Crossing = 0.5;  // each crossing cell: a constraint for the fill
  // Places of a length as a share of its words, squared: lengths with few
  // words are used sparingly, so that the fill finds words for them.
  double Scarcity = 10000;
  // Three clue cells in a line, straight or diagonal: the stripes of a
  // lattice, which a hand-made layout does not show. Diagonal lines are
  // what the eye picks out first.
  double Stripe = 3;
  double DiagonalStripe = 12;
  // Each crossing of two long places, by how far the shorter one is
  // longer than five letters: long places are easiest to fill when short
  // ones cross them.
  double LongCrossing = 2;
  // Each place of FullFrom letters or more crossed at every letter, where
  // more than kLatticeCrossings crossings leave room for unchecked
  // letters: the fill's dead ends gather in blocks of such places.
  double FullyCrossed = 15;
  int FullFrom = 4;
  TLayoutSeed Start = TLayoutSeed::lsAuto;
};

// The share of the places each length 2..31 should have: a printed
// scanword's spread of lengths up to limits.MaxLen, each thinned where the
// list has fewer words than a grid of usableCells cells would take of it
// several times over, capped under the length's quota, normalised to sum
// to one.
void ScanwordShares(const TLayoutLimits& limits, int usableCells, double (&shares)[32]);

class TLayout {
public:
  // Called every few hundred moves of a local search; false stops it.
  using TYield = std::function<bool()>;

  // A fresh pattern of cols x rows (blocked: row-major, true for a cell
  // the grid leaves out). Sizes every table once.
  void Reset(int cols, int rows, const std::vector<bool>& blocked);

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  int Stride() const { return cols_ + 2; }
  int Index(int x, int y) const { return y * Stride() + x; }
  int X(int index) const { return index % Stride(); }
  int Y(int index) const { return index / Stride(); }
  std::uint8_t Kind(int index) const { return kind_[static_cast<std::size_t>(index)]; }
  // Sets a cell's kind without scoring it: Evaluate (or a local search,
  // which starts with one) scores the pattern afresh.
  void SetKind(int index, std::uint8_t kind) { kind_[static_cast<std::size_t>(index)] = kind; }
  // Usable cells (letters or clues).
  const std::vector<int>& Usable() const { return usable_; }

  // Scores the pattern afresh, works out the places, their crossings and
  // clue cells, and returns the pattern's cost: kBroken for every rule
  // broken, plus the soft weights. Broken() then tells how many rules are
  // broken.
  double Evaluate(const TLayoutLimits& limits, const TLayoutWeights& weights);
  int Broken() const { return TotalBroken(); }

  // After Evaluate: the places and, per cell, the across and down place
  // through it (-1 for none).
  const std::vector<TSlot>& Slots() const { return slots_; }
  int AcrossSlot(int index) const { return hSlot_[static_cast<std::size_t>(index)]; }
  int DownSlot(int index) const { return vSlot_[static_cast<std::size_t>(index)]; }
  int ClueCells() const { return clueCells_; }

  // A starting pattern inside the frame of a printed scanword (every other
  // cell of the top row and left column a clue cell): clue cells scattered
  // so that the runs across and down take lengths drawn from
  // ScanwordShares up to MaxCross, or on a slanted lattice whose period
  // keeps the runs within the limits, shifted at random.
  void Seed(const TLayoutLimits& limits, std::mt19937& random, TLayoutSeed kind = TLayoutSeed::lsAuto);

  // A valid pattern: seeds and local searches until one has no broken
  // rule, at most tries times; false when none was found (the pattern left
  // is the last one searched).
  bool Generate(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random, int tries,
                const TYield& yield = {});

  // Local search: flips cells between letter and clue, preferring cells
  // involved in a broken rule, keeping the best pattern found. Only cells
  // inside region (empty: all usable cells) change. Returns the cost of
  // the pattern it leaves (evaluated).
  double Improve(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random, int moves,
                 const std::vector<int>& region = {}, const TYield& yield = {});

  // A local search of its own around each rule a search left broken (the
  // cells within four of it), a few rounds while rules stay broken.
  void Mend(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random,
            const TYield& yield = {});

  // Mends the few rules a local search left broken: around each broken
  // rule, the flip (or pair of flips) of cells within three that breaks fewest
  // rules, as long as that lowers their number. Only cells inside region
  // (empty: all usable cells) change. The pattern is evaluated.
  void Repair(const TLayoutLimits& limits, const TLayoutWeights& weights, const std::vector<int>& region = {});

  // ---- The incremental score (MagazineLayoutScore.cpp) ----------------------
  // Scores the pattern afresh for limits and weights (kept until the next
  // Rescore); Cost() is then kept up to date by Flip.
  void Rescore(const TLayoutLimits& limits, const TLayoutWeights& weights);
  // Turns a letter into a clue cell or back, and updates the score.
  void Flip(int index);
  double Cost() const;
  // A cell of a broken rule (or of a two-letter place) to try a flip at,
  // or -1 when there is none.
  int TroubleCell(std::mt19937& random) const;
  // The cells of broken rules (a run's first cell for a run).
  void BrokenCells(std::vector<int>& cells) const;

private:
  // One direction of runs: 0 across, 1 down.
  int StepOf(int d) const { return d == 0 ? 1 : Stride(); }
  int LenAt(int d, int index) const { return len_[d][static_cast<std::size_t>(index)]; }
  // Clue cell index's places headed straight (the run right of it and the
  // run below it).
  int StraightHeads(int index) const;
  // The item keys of a flip: a run (its start, either direction) or a cell.
  void AddKey(int key);
  void RemoveItem(int key);
  void AddItem(int key);
  void ScoreRun(int d, int index);
  void ScoreCell(int index);
  void ScoreShape(int index);
  // The kind of any cell index, the frame's outside and beyond too.
  std::uint8_t KindAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < kind_.size() ? kind_[static_cast<std::size_t>(index)]
                                                                       : std::uint8_t{lkBlocked};
  }
  void RemeasureLine(int d, int from, int to);
  // The places that start where a left-out cell (or the frame) stands
  // before them take a clue cell beside their first letter; scored over
  // the whole grid, as the capacity of a clue cell is shared.
  void ScoreEdges();
  void SetTrouble(int index);
  int TotalBroken() const;
  void BuildSlots();
  void LatticeSeed(const TLayoutLimits& limits, std::mt19937& random);
  void ScatterSeed(const TLayoutLimits& limits, std::mt19937& random);
  void FrameSeed();

  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> kind_;
  std::vector<std::uint8_t> best_;
  std::vector<int> usable_;
  std::vector<int> hSlot_, vSlot_;
  std::vector<TSlot> slots_;
  int clueCells_ = 0;

  // The score.
  TLayoutLimits limits_;
  TLayoutWeights weights_;
  std::vector<int> len_[2], start_[2];     // per letter cell: its run's length and first cell
  std::vector<int> runLen_[2];             // per run start: the length (0: no place starts here)
  std::vector<int> runCross_[2];           // crossings of that place
  std::vector<int> runBroken_[2];          // rules it breaks
  std::vector<std::uint8_t> runFull_[2];    // a place of FullFrom letters or more crossed at every letter
  std::vector<std::uint8_t> shapeBroken_;   // per clue cell: a 2x2 block of clue cells from it right and down
  std::vector<std::uint8_t> shapeStripes_;  // lines of three clue cells from it (right, down)
  std::vector<std::uint8_t> shapeDiagonals_;  // and along both diagonals
  std::vector<std::uint8_t> cellBroken_;   // a letter in no place, a clue cell heading nothing
  std::vector<std::uint8_t> cellLong_;     // a crossing of long places: how much longer than five the shorter is
  int count_[kLengthSlots] = {};           // places per length
  int places_ = 0;
  int crossings_ = 0;                      // summed over places (a crossing counts twice)
  int runsBroken_ = 0;
  int cellsBroken_ = 0;
  // Edge places: the cells where a run starts after a left-out cell, in
  // the order they take their clue cells; the cells of their clue
  // positions; what ScoreEdges found.
  std::vector<int> edgeStarts_[2];
  std::vector<int> edgeClues_;
  std::vector<int> edgeCells_;             // the edge starts and edge clue positions, once each
  std::vector<std::uint8_t> isEdgeClue_;
  std::vector<int> bent_;                  // per edge clue cell: edge places it heads
  std::vector<int> edgeClue_[2];           // per edge start: its clue cell, -1 for none
  std::vector<std::uint8_t> edgeTry_[2];   // and that clue's position
  std::vector<std::uint8_t> edgeBroken_;   // per cell: an edge place without clue, an edge clue heading nothing
  std::vector<std::uint8_t> edgeFlag_;     // the same while ScoreEdges works it out
  int edgesBroken_ = 0;
  int shapesBroken_ = 0;
  int stripes_ = 0;
  int diagonals_ = 0;
  int longCrossings_ = 0;
  int fullyCrossed_ = 0;
  // The keys of the current flip, without repeats.
  std::vector<int> keys_;
  std::vector<unsigned> keyStamp_;
  unsigned stamp_ = 0;
  // Cells of a broken rule or a two-letter place, with each one's place in
  // the list (-1: not in it).
  std::vector<int> trouble_;
  std::vector<int> troubleAt_;
};

}  // namespace wl::magazine
