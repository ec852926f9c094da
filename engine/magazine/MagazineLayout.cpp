#include "MagazineLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace wl::magazine {
namespace {

int Below(unsigned value, int bound) { return static_cast<int>(value % static_cast<unsigned>(bound)); }

// Places per length in percent: a printed scanword's spread of answers,
// from two letters on (the last one for every longer length).
constexpr double kScanwordPercent[] = {1, 8, 15, 19, 18, 14, 10, 6.5, 4, 2.5, 1.5, 0.8, 0.5, 0.3};
// Rules a local search may leave broken for Mend to mend.
constexpr int kFewBroken = 6;
// A grid takes about one place per this many usable cells.
constexpr double kCellsPerPlace = 3.6;
// A length whose words are fewer than this many times what the grid takes
// of it gets a smaller share.
constexpr double kWordsPerPlace = 8;

}  // namespace

void ScanwordShares(const TLayoutLimits& limits, int usableCells, double (&shares)[32]) {
  const double places = std::max(1.0, usableCells / kCellsPerPlace);
  constexpr int kListed = static_cast<int>(std::size(kScanwordPercent));
  double sum = 0;
  for (int len = 0; len < 32; ++len) {
    shares[len] = 0;
    if (len < 2 || len > limits.MaxLen) continue;
    double share = kScanwordPercent[std::min(len - 2, kListed - 1)] / 100;
    if (limits.Available[len] > 0) share = std::min(share, limits.Available[len] / (kWordsPerPlace * places));
    // A quota caps the length at a little under it.
    share = std::min(share, 0.9 * limits.Quota[len] / places);
    shares[len] = share;
    sum += share;
  }
  if (sum > 0)
    for (double& share : shares) share /= sum;
}

void TLayout::Reset(int cols, int rows, const std::vector<bool>& blocked) {
  cols_ = cols;
  rows_ = rows;
  const std::size_t cells = static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(rows + 2);
  kind_.assign(cells, lkBlocked);
  best_.assign(cells, lkBlocked);
  hSlot_.assign(cells, -1);
  vSlot_.assign(cells, -1);
  usable_.clear();
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= cols; ++x) {
      if (blocked[static_cast<std::size_t>((y - 1) * cols + (x - 1))]) continue;
      SetKind(Index(x, y), lkLetter);
      usable_.push_back(Index(x, y));
    }
  // A place per run: at most one across and one down run per cell.
  slots_.reserve(cells);

  // The edge starts: across ones row by row, down ones column by column,
  // the order in which they take their clue cells.
  std::vector<std::uint8_t> listed(cells, 0);
  edgeCells_.clear();
  edgeClues_.clear();
  isEdgeClue_.assign(cells, 0);
  auto list = [&](int index) {
    if (listed[static_cast<std::size_t>(index)]) return;
    listed[static_cast<std::size_t>(index)] = 1;
    edgeCells_.push_back(index);
  };
  for (int d = 0; d < 2; ++d) {
    edgeStarts_[d].clear();
    const int lines = d == 0 ? rows : cols, length = d == 0 ? cols : rows;
    for (int line = 1; line <= lines; ++line)
      for (int i = 1; i <= length; ++i) {
        const int index = d == 0 ? Index(i, line) : Index(line, i);
        if (Kind(index) == lkBlocked || Kind(index - StepOf(d)) != lkBlocked) continue;
        edgeStarts_[d].push_back(index);
        list(index);
      }
  }
  for (int d = 0; d < 2; ++d)
    for (int start : edgeStarts_[d])
      for (int t = cpBefore + 1; t <= kLastCluePosition; ++t) {
        const TClueOffset o = ClueOffset(static_cast<TCluePosition>(t), d == 0);
        const int at = start + o.DY * Stride() + o.DX;
        if (Kind(at) == lkBlocked || isEdgeClue_[static_cast<std::size_t>(at)]) continue;
        isEdgeClue_[static_cast<std::size_t>(at)] = 1;
        edgeClues_.push_back(at);
        list(at);
      }
  bent_.assign(cells, 0);
  edgeFlag_.assign(cells, 0);
  for (int d = 0; d < 2; ++d) {
    edgeClue_[d].assign(cells, -1);
    edgeTry_[d].assign(cells, 0);
  }
  keyStamp_.assign(4 * cells, 0);  // four item keys per cell
  stamp_ = 0;
  keys_.reserve(4 * cells);
  trouble_.reserve(cells);
}

void TLayout::Seed(const TLayoutLimits& limits, std::mt19937& random, TLayoutSeed kind) {
  // With few crossings the runs are short everywhere and the quotas of
  // short places bind: the lattice packs such runs best, while scattered
  // ones leave rules no search mends at 40 x 40 and up.
  if (kind == TLayoutSeed::lsAuto)
    kind = limits.MaxCross <= kLatticeCrossings ? TLayoutSeed::lsLattice : TLayoutSeed::lsScatter;
  if (kind == TLayoutSeed::lsLattice) LatticeSeed(limits, random);
  else ScatterSeed(limits, random);
  FrameSeed();
}

void TLayout::LatticeSeed(const TLayoutLimits& limits, std::mt19937& random) {
  // Runs of period-1 letters, each crossed everywhere, stay within both
  // limits; the slant makes the clue cells of neighbouring rows alternate.
  const int period = std::max(3, std::min(limits.MaxLen, limits.MaxCross) + 1);
  const int shift = Below(random(), period);
  const int slant = period % 2 == 0 || period % 3 == 0 ? 1 : 2 + Below(random(), 2);
  for (int index : usable_) {
    const int x = X(index), y = Y(index);
    SetKind(index, (x + slant * y + shift) % period == 0 ? lkClue : lkLetter);
  }
}

void TLayout::ScatterSeed(const TLayoutLimits& limits, std::mt19937& random) {
  double shares[32];
  ScanwordShares(limits, static_cast<int>(usable_.size()), shares);
  // Runs no longer than the crossings allow keep every run's rule however
  // the other direction's clue cells fall; the search lengthens them.
  for (int len = limits.MaxCross + 1; len < 32; ++len) shares[len] = 0;
  std::discrete_distribution<int> length(std::begin(shares), std::end(shares));
  // Row by row, each cell becomes a clue cell where the run across or the
  // run down reached the length drawn for it; a clue cell draws the next
  // run's length in both directions.
  std::vector<int> down(static_cast<std::size_t>(cols_ + 2), 0);
  for (int x = 1; x <= cols_; ++x) down[static_cast<std::size_t>(x)] = length(random);
  for (int y = 1; y <= rows_; ++y) {
    int across = length(random);
    for (int x = 1; x <= cols_; ++x) {
      const int index = Index(x, y);
      int& column = down[static_cast<std::size_t>(x)];
      if (Kind(index) == lkBlocked) {
        across = length(random);
        column = length(random);
        continue;
      }
      // Never the fourth cell of a 2x2 block of clue cells.
      const bool block = Kind(index - 1) == lkClue && Kind(index - Stride()) == lkClue &&
                         Kind(index - Stride() - 1) == lkClue;
      const bool clue = (across <= 0 || column <= 0) && !block;
      SetKind(index, clue ? lkClue : lkLetter);
      if (clue) {
        across = length(random);
        column = length(random);
      } else {
        --across;
        --column;
      }
    }
  }
}

void TLayout::FrameSeed() {
  // The frame of a printed scanword: along the top row and the left column
  // every other cell a clue cell, from the corner on, each heading the word
  // below it (right of it) and, bent, the word that starts beside it. The
  // frame stops two cells before the far end, where the search fits the
  // ends; the cells inside its clue cells start words.
  for (int d = 0; d < 2; ++d) {
    const int length = d == 0 ? cols_ : rows_;
    for (int i = 1; i <= length - 2; ++i) {
      const int index = d == 0 ? Index(i, 1) : Index(1, i);
      if (Kind(index) == lkBlocked) continue;
      SetKind(index, i % 2 == 1 ? lkClue : lkLetter);
      const int inside = d == 0 ? Index(i, 2) : Index(2, i);
      if (i % 2 == 1 && i > 1 && Kind(inside) == lkClue) SetKind(inside, lkLetter);
    }
  }
}

void TLayout::BuildSlots() {
  slots_.clear();
  std::fill(hSlot_.begin(), hSlot_.end(), -1);
  std::fill(vSlot_.begin(), vSlot_.end(), -1);
  // Across places row by row, then down places column by column.
  for (int d = 0; d < 2; ++d) {
    const int step = StepOf(d);
    std::vector<int>& slotOf = d == 0 ? hSlot_ : vSlot_;
    const int lines = d == 0 ? rows_ : cols_, length = d == 0 ? cols_ : rows_;
    for (int line = 1; line <= lines; ++line)
      for (int i = 1; i <= length; ++i) {
        const int index = d == 0 ? Index(i, line) : Index(line, i);
        const auto at = static_cast<std::size_t>(index);
        if (runLen_[d][at] == 0) continue;
        TSlot s;
        s.Start = index;
        s.Step = step;
        s.Across = d == 0;
        s.Len = runLen_[d][at];
        s.Crossings = runCross_[d][at];
        if (Kind(index - step) == lkClue) {
          s.Clue = index - step;
          s.ClueTry = cpBefore;
        } else {
          s.Clue = edgeClue_[d][at];
          s.ClueTry = edgeTry_[d][at];
        }
        for (int k = 0; k < s.Len; ++k) slotOf[static_cast<std::size_t>(index + k * step)] = static_cast<int>(slots_.size());
        slots_.push_back(s);
      }
  }
}

double TLayout::Evaluate(const TLayoutLimits& limits, const TLayoutWeights& weights) {
  Rescore(limits, weights);
  BuildSlots();
  return Cost();
}

bool TLayout::Generate(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random, int tries,
                       const TYield& yield) {
  const int moves = 30 * static_cast<int>(usable_.size());
  for (int attempt = 0; attempt < tries; ++attempt) {
    // Every other attempt goes on from where the last one stopped.
    if (attempt % 2 == 0) Seed(limits, random, weights.Start);
    Improve(limits, weights, random, moves, {}, yield);
    // A few broken rules are mended where they stand; many call for a new search.
    if (Broken() > 0 && Broken() <= kFewBroken) Mend(limits, weights, random, yield);
    if (Broken() > 0) Repair(limits, weights);
    if (Broken() == 0) return true;
    if (yield && !yield()) return false;
  }
  return false;
}

void TLayout::Mend(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random,
                   const TYield& yield) {
  constexpr int kReach = 4, kRounds = 3;
  std::vector<int> broken, region;
  std::vector<unsigned> taken(kind_.size(), 0);
  for (int round = 1; round <= kRounds && Broken() > 0; ++round) {
    BrokenCells(broken);
    for (int rule : broken) {
      if (Kind(rule) == lkBlocked) continue;
      region.clear();
      for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
          const int x = X(rule) + dx, y = Y(rule) + dy;
          if (x < 1 || y < 1 || x > cols_ || y > rows_) continue;
          const int at = Index(x, y);
          if (Kind(at) == lkBlocked || taken[static_cast<std::size_t>(at)] == static_cast<unsigned>(round)) continue;
          taken[static_cast<std::size_t>(at)] = static_cast<unsigned>(round);
          region.push_back(at);
        }
      if (region.empty()) continue;
      Improve(limits, weights, random, 60 * static_cast<int>(region.size()), region, yield);
      if (Broken() == 0) return;
    }
  }
}

void TLayout::Repair(const TLayoutLimits& limits, const TLayoutWeights& weights, const std::vector<int>& region) {
  Rescore(limits, weights);
  std::vector<bool> inRegion;
  if (!region.empty()) {
    inRegion.assign(kind_.size(), false);
    for (int index : region) inRegion[static_cast<std::size_t>(index)] = true;
  }
  std::vector<int> broken, near;
  for (int round = 0; round < 4 * static_cast<int>(usable_.size()) && Broken() > 0; ++round) {
    BrokenCells(broken);
    if (broken.empty()) break;
    const int rule = broken[static_cast<std::size_t>(round) % broken.size()];
    near.clear();
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int x = X(rule) + dx, y = Y(rule) + dy;
        if (x < 1 || y < 1 || x > cols_ || y > rows_) continue;
        const int at = Index(x, y);
        if (Kind(at) != lkBlocked && (inRegion.empty() || inRegion[static_cast<std::size_t>(at)])) near.push_back(at);
      }
    // The flip, or pair of flips, that leaves fewest rules broken (at the
    // least cost among those), when that is fewer than now.
    const int before = Broken();
    int bestA = -1, bestB = -1, bestBroken = before;
    double bestCost = Cost();
    auto consider = [&](int a, int b) {
      const int now = Broken();
      const double cost = Cost();
      if (now < bestBroken || (now == bestBroken && now < before && cost < bestCost)) {
        bestA = a;
        bestB = b;
        bestBroken = now;
        bestCost = cost;
      }
    };
    for (std::size_t i = 0; i < near.size(); ++i) {
      Flip(near[i]);
      consider(near[i], -1);
      for (std::size_t j = i + 1; j < near.size() && bestBroken >= before; ++j) {
        Flip(near[j]);
        consider(near[i], near[j]);
        Flip(near[j]);
      }
      Flip(near[i]);
    }
    if (bestA < 0) {
      if (round >= static_cast<int>(broken.size())) break;  // no broken rule's neighbourhood mends
      continue;
    }
    Flip(bestA);
    if (bestB >= 0) Flip(bestB);
  }
  Evaluate(limits, weights);
}

double TLayout::Improve(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random, int moves,
                        const std::vector<int>& region, const TYield& yield) {
  const std::vector<int>& cells = region.empty() ? usable_ : region;
  if (cells.empty()) return Evaluate(limits, weights);
  std::vector<bool> inRegion;
  if (!region.empty()) {
    inRegion.assign(kind_.size(), false);
    for (int index : region) inRegion[static_cast<std::size_t>(index)] = true;
  }
  Rescore(limits, weights);
  double cost = Cost();
  double best = cost;
  best_ = kind_;
  int sinceBest = 0;
  const int patience = 4 * static_cast<int>(cells.size());
  for (int move = 0; move < moves; ++move) {
    if (yield && move % 256 == 255 && !yield()) break;
    int at = -1;
    if (Below(random(), 4) != 0) {
      at = TroubleCell(random);
      if (at >= 0 && !inRegion.empty() && !inRegion[static_cast<std::size_t>(at)]) at = -1;
    }
    if (at < 0) at = cells[static_cast<std::size_t>(Below(random(), static_cast<int>(cells.size())))];
    if (Kind(at) == lkBlocked) continue;
    // A clue cell moves to a neighbouring letter cell as often as a cell
    // flips: that shortens one run and lengthens the next without adding
    // a clue cell.
    int other = -1;
    if (Kind(at) == lkClue && Below(random(), 2) == 0) {
      const int steps[4] = {1, -1, Stride(), -Stride()};
      other = at + steps[Below(random(), 4)];
      if (Kind(other) != lkLetter || (!inRegion.empty() && !inRegion[static_cast<std::size_t>(other)])) other = -1;
    }
    Flip(at);
    if (other >= 0) Flip(other);
    const double next = Cost();
    // Annealing: a worse pattern is taken now and then, less often as the
    // search goes on.
    const double temperature = 0.5 + 8.0 * (1.0 - static_cast<double>(move) / moves);
    const double chance = static_cast<double>(random() % 100000u) / 100000.0;
    if (next <= cost || chance < std::exp((cost - next) / temperature)) {
      cost = next;
    } else {
      if (other >= 0) Flip(other);
      Flip(at);
    }
    if (cost < best) {
      best = cost;
      best_ = kind_;
      sinceBest = 0;
    } else if (++sinceBest > patience && Broken() == 0) {
      break;
    }
  }
  kind_ = best_;
  return Evaluate(limits, weights);
}

}  // namespace wl::magazine
