#include "MagazineLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "GridModel.h"

namespace wl::magazine {
namespace {

int Below(unsigned value, int bound) { return static_cast<int>(value % static_cast<unsigned>(bound)); }

}  // namespace

void TLayout::Reset(int cols, int rows, const std::vector<bool>& blocked) {
  cols_ = cols;
  rows_ = rows;
  const std::size_t cells = static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(rows + 2);
  kind_.assign(cells, lkBlocked);
  best_.assign(cells, lkBlocked);
  hLen_.assign(cells, 0);
  vLen_.assign(cells, 0);
  hSlot_.assign(cells, -1);
  vSlot_.assign(cells, -1);
  heads_.assign(cells, 0);
  usable_.clear();
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= cols; ++x) {
      if (blocked[static_cast<std::size_t>((y - 1) * cols + (x - 1))]) continue;
      SetKind(Index(x, y), lkLetter);
      usable_.push_back(Index(x, y));
    }
  // A place per run: at most one across and one down run per cell.
  slots_.reserve(cells);
  edgeSlots_.reserve(cells);
  trouble_.reserve(8 * cells);
}

void TLayout::Seed(const TLayoutLimits& limits, std::mt19937& random) {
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

void TLayout::Runs(bool across, const TLayoutLimits& limits) {
  const int step = across ? 1 : Stride();
  const int lines = across ? rows_ : cols_;
  const int length = across ? cols_ : rows_;
  std::vector<int>& lens = across ? hLen_ : vLen_;
  std::vector<int>& slotOf = across ? hSlot_ : vSlot_;
  for (int line = 1; line <= lines; ++line) {
    const int first = across ? Index(1, line) : Index(line, 1);
    int i = 0;
    while (i < length) {
      const int at = first + i * step;
      if (Kind(at) != lkLetter) {
        lens[static_cast<std::size_t>(at)] = 0;
        slotOf[static_cast<std::size_t>(at)] = -1;
        ++i;
        continue;
      }
      int len = 0;
      while (i + len < length && Kind(first + (i + len) * step) == lkLetter) ++len;
      const int slot = len >= 2 ? static_cast<int>(slots_.size()) : -1;
      if (len >= 2) {
        TSlot s;
        s.Start = at;
        s.Step = step;
        s.Across = across;
        s.Len = len;
        slots_.push_back(s);
        if (len > limits.MaxLen) {
          broken_ += len - limits.MaxLen;
          for (int k = 1; k < len - 1; ++k) trouble_.push_back(at + k * step);
        }
      }
      for (int k = 0; k < len; ++k) {
        lens[static_cast<std::size_t>(at + k * step)] = len;
        slotOf[static_cast<std::size_t>(at + k * step)] = slot;
      }
      i += len;
    }
  }
}

void TLayout::AssignClues() {
  edgeSlots_.clear();
  for (int index : usable_) heads_[static_cast<std::size_t>(index)] = 0;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    TSlot& slot = slots_[s];
    const int before = slot.Start - slot.Step;
    if (Kind(before) == lkClue) {
      slot.Clue = before;
      slot.ClueTry = cpBefore;
      heads_[static_cast<std::size_t>(before)]++;
    } else {
      edgeSlots_.push_back(static_cast<int>(s));
    }
  }
  // A place at the edge of the grid (or of a left-out cell) takes the first
  // clue cell around its first letter that heads fewer than two places.
  for (int s : edgeSlots_) {
    TSlot& slot = slots_[static_cast<std::size_t>(s)];
    const int sx = X(slot.Start), sy = Y(slot.Start);
    for (int t = cpBefore + 1; t <= kCluePositions && slot.Clue < 0; ++t) {
      const TClueOffset o = ClueOffset(static_cast<TCluePosition>(t), slot.Across);
      const int at = Index(sx + o.DX, sy + o.DY);
      if (Kind(at) == lkClue && heads_[static_cast<std::size_t>(at)] < 2) {
        slot.Clue = at;
        slot.ClueTry = t;
        heads_[static_cast<std::size_t>(at)]++;
      }
    }
    if (slot.Clue >= 0) continue;
    broken_++;
    trouble_.push_back(slot.Start);
    for (int t = cpBefore + 1; t <= kCluePositions; ++t) {
      const TClueOffset o = ClueOffset(static_cast<TCluePosition>(t), slot.Across);
      const int at = Index(sx + o.DX, sy + o.DY);
      if (Kind(at) != lkBlocked) trouble_.push_back(at);
    }
  }
}

double TLayout::Evaluate(const TLayoutLimits& limits, const TLayoutWeights& weights) {
  slots_.clear();
  trouble_.clear();
  broken_ = 0;
  Runs(true, limits);
  Runs(false, limits);

  int crossingCells = 0;
  for (TSlot& slot : slots_) {
    slot.Crossings = 0;
    slot.Clue = -1;
    slot.ClueTry = 0;
    const std::vector<int>& other = slot.Across ? vLen_ : hLen_;
    for (int k = 0; k < slot.Len; ++k)
      if (other[static_cast<std::size_t>(slot.Start + k * slot.Step)] >= 2) slot.Crossings++;
    crossingCells += slot.Crossings;
    if (slot.Crossings > limits.MaxCross) {
      broken_ += slot.Crossings - limits.MaxCross;
      // Uncrossing a cell takes a clue beside it.
      const int side = slot.Across ? Stride() : 1;
      for (int k = 0; k < slot.Len; ++k) {
        const int at = slot.Start + k * slot.Step;
        if (other[static_cast<std::size_t>(at)] < 2) continue;
        trouble_.push_back(at);
        trouble_.push_back(at - side);
        trouble_.push_back(at + side);
      }
    }
  }
  AssignClues();

  clueCells_ = 0;
  for (int index : usable_) {
    if (Kind(index) == lkClue) {
      clueCells_++;
      if (heads_[static_cast<std::size_t>(index)] == 0) {
        broken_++;
        trouble_.push_back(index);
      }
      continue;
    }
    if (hLen_[static_cast<std::size_t>(index)] < 2 && vLen_[static_cast<std::size_t>(index)] < 2) {
      broken_++;
      for (int at : {index, index - 1, index + 1, index - Stride(), index + Stride()})
        if (Kind(at) != lkBlocked) trouble_.push_back(at);
    }
  }

  int count[32] = {};
  for (const TSlot& slot : slots_) {
    if (slot.Len < 32) count[slot.Len]++;
    // Two-letter places are worth a look even within their quota.
    if (slot.Len == 2)
      for (int k = -1; k <= slot.Len; ++k) trouble_.push_back(slot.Start + k * slot.Step);
  }
  for (int len = 2; len < 32; ++len) {
    if (count[len] <= limits.Quota[len]) continue;
    broken_ += count[len] - limits.Quota[len];
    for (const TSlot& slot : slots_) {
      if (slot.Len != len) continue;
      for (int k = 0; k <= slot.Len; ++k) trouble_.push_back(slot.Start + k * slot.Step);
    }
  }
  double scarcity = 0;
  for (int len = 2; len < 32; ++len)
    if (limits.Available[len] > 0 && count[len] > 0) {
      const double share = static_cast<double>(count[len]) / limits.Available[len];
      scarcity += share * share;
    }
  return TLayoutWeights::kBroken * broken_ + weights.Scarcity * scarcity + weights.ClueCell * clueCells_ +
         weights.Place * static_cast<double>(slots_.size()) + weights.TwoLetters * count[2] +
         weights.ThreeLetters * count[3] + weights.Crossing * crossingCells;
}

bool TLayout::Generate(const TLayoutLimits& limits, const TLayoutWeights& weights, std::mt19937& random, int tries,
                       const TYield& yield) {
  const int moves = 30 * static_cast<int>(usable_.size());
  for (int attempt = 0; attempt < tries; ++attempt) {
    // Every other attempt goes on from where the last one stopped.
    if (attempt % 2 == 0) Seed(limits, random);
    Improve(limits, weights, random, moves, {}, yield);
    if (broken_ == 0) return true;
    if (yield && !yield()) return false;
  }
  return false;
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
  double cost = Evaluate(limits, weights);
  double best = cost;
  best_ = kind_;
  int sinceBest = 0;
  const int patience = 4 * static_cast<int>(cells.size());
  for (int move = 0; move < moves; ++move) {
    if (yield && move % 256 == 255 && !yield()) break;
    int at = -1;
    if (!trouble_.empty() && Below(random(), 4) != 0) {
      at = trouble_[static_cast<std::size_t>(Below(random(), static_cast<int>(trouble_.size())))];
      if (!inRegion.empty() && !inRegion[static_cast<std::size_t>(at)]) at = -1;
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
    auto change = [&] {
      SetKind(at, Kind(at) == lkClue ? lkLetter : lkClue);
      if (other >= 0) SetKind(other, Kind(other) == lkClue ? lkLetter : lkClue);
    };
    change();
    const double next = Evaluate(limits, weights);
    // Annealing: a worse pattern is taken now and then, less often as the
    // search goes on.
    const double temperature = 0.5 + 8.0 * (1.0 - static_cast<double>(move) / moves);
    const double chance = static_cast<double>(random() % 100000u) / 100000.0;
    if (next <= cost || chance < std::exp((cost - next) / temperature)) {
      cost = next;
    } else {
      change();
    }
    if (cost < best) {
      best = cost;
      best_ = kind_;
      sinceBest = 0;
    } else if (++sinceBest > patience && broken_ == 0) {
      break;
    }
  }
  kind_ = best_;
  return Evaluate(limits, weights);
}

}  // namespace wl::magazine
