#pragma once
// The magazine layout: which usable cells hold letters and which hold
// clues, found by a local search over that pattern, and the places the
// pattern gives (every maximal run of two or more letters, across and
// down), each with the clue cell that heads it.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace wl::magazine {

enum TLayoutKind : std::uint8_t { lkLetter = 0, lkClue = 1, lkBlocked = 2 };

// One place of a layout.
struct TSlot {
  int Start = 0;      // cell index of the first letter
  int Step = 1;       // 1 across, the row stride down
  bool Across = true;
  int Len = 0;
  int Clue = -1;      // cell index of the clue cell, -1 while none heads it
  int ClueTry = 0;    // the clue position, 1..7
  int Crossings = 0;  // cells shared with a place of the other direction
};

struct TLayoutLimits {
  int MaxLen = 9;
  int MaxCross = 5;
  int Quota[32] = {};      // places each length may have at most
  int Available[32] = {};  // words each length has (0: as many as wanted)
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
};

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
  void SetKind(int index, std::uint8_t kind) { kind_[static_cast<std::size_t>(index)] = kind; }
  // Usable cells (letters or clues).
  const std::vector<int>& Usable() const { return usable_; }

  // Works out the places, their crossings and clue cells, and returns the
  // pattern's cost: kBroken for every rule broken, plus the soft weights.
  // Broken() then tells how many rules are broken and Trouble() which cells
  // are involved.
  double Evaluate(const TLayoutLimits& limits, const TLayoutWeights& weights);
  int Broken() const { return broken_; }
  const std::vector<int>& Trouble() const { return trouble_; }

  // After Evaluate: the places and, per cell, the across and down place
  // through it (-1 for none).
  const std::vector<TSlot>& Slots() const { return slots_; }
  int AcrossSlot(int index) const { return hSlot_[static_cast<std::size_t>(index)]; }
  int DownSlot(int index) const { return vSlot_[static_cast<std::size_t>(index)]; }
  int ClueCells() const { return clueCells_; }

  // A starting pattern: clue cells on a slanted lattice whose period keeps
  // the runs within the limits, shifted at random.
  void Seed(const TLayoutLimits& limits, std::mt19937& random);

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

private:
  void Runs(bool across, const TLayoutLimits& limits);
  void AssignClues();

  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> kind_;
  std::vector<std::uint8_t> best_;
  std::vector<int> usable_;
  std::vector<int> hLen_, vLen_, hSlot_, vSlot_, heads_;
  std::vector<int> edgeSlots_;
  std::vector<TSlot> slots_;
  std::vector<int> trouble_;
  int broken_ = 0;
  int clueCells_ = 0;
};

}  // namespace wl::magazine
