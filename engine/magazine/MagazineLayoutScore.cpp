// The layout's incremental score: items stored per cell (the run starting
// there, across and down; the cell itself; the clue cells' shape from it),
// totals over them, and the edge places scored over the whole grid.

#include <algorithm>

#include "MagazineLayout.h"

namespace wl::magazine {
namespace {

int Below(unsigned value, int bound) { return static_cast<int>(value % static_cast<unsigned>(bound)); }

// Item keys: four per cell.
constexpr int kRunAcross = 0, kRunDown = 1, kCell = 2, kShape = 3, kKinds = 4;
int KeyOf(int kind, int index) { return kKinds * index + kind; }

}  // namespace

int TLayout::StraightHeads(int index) const {
  int heads = 0;
  for (int d = 0; d < 2; ++d) {
    const int next = index + StepOf(d);
    heads += Kind(next) == lkLetter && LenAt(d, next) >= 2;
  }
  return heads;
}

void TLayout::ScoreRun(int d, int index) {
  const auto i = static_cast<std::size_t>(index);
  const int step = StepOf(d);
  int len = 0, cross = 0, broken = 0;
  if (Kind(index) == lkLetter && Kind(index - step) != lkLetter && LenAt(d, index) >= 2) {
    len = LenAt(d, index);
    for (int k = 0; k < len; ++k) cross += LenAt(1 - d, index + k * step) >= 2;
    broken = std::max(0, len - limits_.MaxLen) + std::max(0, cross - limits_.MaxCross);
  }
  runLen_[d][i] = len;
  runCross_[d][i] = cross;
  runBroken_[d][i] = broken;
  runFull_[d][i] = limits_.MaxCross > kLatticeCrossings && len >= weights_.FullFrom && cross == len;
}

void TLayout::ScoreCell(int index) {
  const auto i = static_cast<std::size_t>(index);
  bool broken = false;
  int longer = 0;
  if (Kind(index) == lkLetter) {
    const int across = LenAt(0, index), down = LenAt(1, index);
    broken = across < 2 && down < 2;
    if (across >= 2 && down >= 2) longer = std::max(0, std::min(across, down) - 5);
  } else if (Kind(index) == lkClue && !isEdgeClue_[i]) {
    broken = StraightHeads(index) == 0;
  }
  cellBroken_[i] = broken;
  cellLong_[i] = static_cast<std::uint8_t>(longer);
}

void TLayout::ScoreShape(int index) {
  const auto i = static_cast<std::size_t>(index);
  shapeBroken_[i] = shapeStripes_[i] = shapeDiagonals_[i] = 0;
  if (KindAt(index) != lkClue) return;
  const int down = Stride();
  auto clue = [&](int at) { return KindAt(at) == lkClue; };
  shapeBroken_[i] = clue(index + 1) && clue(index + down) && clue(index + down + 1);
  auto line = [&](int step) { return clue(index + step) && clue(index + 2 * step); };
  shapeStripes_[i] = static_cast<std::uint8_t>(line(1) + line(down));
  shapeDiagonals_[i] = static_cast<std::uint8_t>(line(down + 1) + line(down - 1));
}

void TLayout::RemoveItem(int key) {
  const int index = key / kKinds;
  const auto i = static_cast<std::size_t>(index);
  if (key % kKinds == kCell) {
    cellsBroken_ -= cellBroken_[i];
    longCrossings_ -= cellLong_[i];
    return;
  }
  if (key % kKinds == kShape) {
    shapesBroken_ -= shapeBroken_[i];
    stripes_ -= shapeStripes_[i];
    diagonals_ -= shapeDiagonals_[i];
    return;
  }
  const int d = key % kKinds;
  const int len = runLen_[d][i];
  if (len == 0) return;
  count_[std::min(len, kLengthSlots - 1)]--;
  places_--;
  crossings_ -= runCross_[d][i];
  runsBroken_ -= runBroken_[d][i];
  fullyCrossed_ -= runFull_[d][i];
}

void TLayout::AddItem(int key) {
  const int index = key / kKinds;
  const auto i = static_cast<std::size_t>(index);
  if (key % kKinds == kCell) {
    ScoreCell(index);
    cellsBroken_ += cellBroken_[i];
    longCrossings_ += cellLong_[i];
  } else if (key % kKinds == kShape) {
    ScoreShape(index);
    shapesBroken_ += shapeBroken_[i];
    stripes_ += shapeStripes_[i];
    diagonals_ += shapeDiagonals_[i];
  } else {
    const int d = key % kKinds;
    ScoreRun(d, index);
    const int len = runLen_[d][i];
    if (len != 0) {
      count_[std::min(len, kLengthSlots - 1)]++;
      places_++;
      crossings_ += runCross_[d][i];
      runsBroken_ += runBroken_[d][i];
      fullyCrossed_ += runFull_[d][i];
    }
  }
  SetTrouble(index);
}

void TLayout::AddKey(int key) {
  auto& stamp = keyStamp_[static_cast<std::size_t>(key)];
  if (stamp == stamp_) return;
  stamp = stamp_;
  keys_.push_back(key);
}

void TLayout::RemeasureLine(int d, int from, int to) {
  // from..to (in steps of d) is bounded by cells that are not letters.
  const int step = StepOf(d);
  for (int at = from; at <= to;) {
    if (Kind(at) != lkLetter) {
      len_[d][static_cast<std::size_t>(at)] = 0;
      at += step;
      continue;
    }
    int end = at;
    while (end + step <= to && Kind(end + step) == lkLetter) end += step;
    const int len = (end - at) / step + 1;
    for (int c = at; c <= end; c += step) {
      len_[d][static_cast<std::size_t>(c)] = len;
      start_[d][static_cast<std::size_t>(c)] = at;
    }
    at = end + step;
  }
}

void TLayout::ScoreEdges() {
  for (int cell : edgeCells_) {
    bent_[static_cast<std::size_t>(cell)] = 0;
    edgeFlag_[static_cast<std::size_t>(cell)] = 0;
  }
  int broken = 0;
  for (int d = 0; d < 2; ++d)
    for (int start : edgeStarts_[d]) {
      const auto s = static_cast<std::size_t>(start);
      edgeClue_[d][s] = -1;
      edgeTry_[d][s] = 0;
      if (Kind(start) != lkLetter || LenAt(d, start) < 2) continue;
      for (int t = cpBefore + 1; t <= kLastCluePosition; ++t) {
        const TClueOffset o = ClueOffset(static_cast<TCluePosition>(t), d == 0);
        const int at = start + o.DY * Stride() + o.DX;
        if (Kind(at) != lkClue || StraightHeads(at) + bent_[static_cast<std::size_t>(at)] >= 2) continue;
        bent_[static_cast<std::size_t>(at)]++;
        edgeClue_[d][s] = at;
        edgeTry_[d][s] = static_cast<std::uint8_t>(t);
        break;
      }
      if (edgeClue_[d][s] >= 0) continue;
      broken++;
      edgeFlag_[s] = 1;
    }
  for (int clue : edgeClues_) {
    const auto c = static_cast<std::size_t>(clue);
    if (Kind(clue) != lkClue || StraightHeads(clue) + bent_[c] > 0) continue;
    broken++;
    edgeFlag_[c] = 1;
  }
  edgesBroken_ = broken;
  for (int cell : edgeCells_) {
    const auto c = static_cast<std::size_t>(cell);
    if (edgeFlag_[c] == edgeBroken_[c]) continue;
    edgeBroken_[c] = edgeFlag_[c];
    SetTrouble(cell);
  }
}

void TLayout::SetTrouble(int index) {
  const auto i = static_cast<std::size_t>(index);
  const bool trouble = cellBroken_[i] || edgeBroken_[i] || shapeBroken_[i] || runBroken_[0][i] > 0 ||
                       runBroken_[1][i] > 0 || runLen_[0][i] == 2 || runLen_[1][i] == 2;
  int& at = troubleAt_[i];
  if (trouble == (at >= 0)) return;
  if (trouble) {
    at = static_cast<int>(trouble_.size());
    trouble_.push_back(index);
    return;
  }
  const int last = trouble_.back();
  trouble_[static_cast<std::size_t>(at)] = last;
  troubleAt_[static_cast<std::size_t>(last)] = at;
  trouble_.pop_back();
  at = -1;
}

void TLayout::Rescore(const TLayoutLimits& limits, const TLayoutWeights& weights) {
  limits_ = limits;
  weights_ = weights;
  const std::size_t cells = kind_.size();
  for (int d = 0; d < 2; ++d) {
    len_[d].assign(cells, 0);
    start_[d].assign(cells, 0);
    runLen_[d].assign(cells, 0);
    runCross_[d].assign(cells, 0);
    runBroken_[d].assign(cells, 0);
    runFull_[d].assign(cells, 0);
  }
  cellBroken_.assign(cells, 0);
  cellLong_.assign(cells, 0);
  shapeBroken_.assign(cells, 0);
  shapeStripes_.assign(cells, 0);
  shapeDiagonals_.assign(cells, 0);
  edgeBroken_.assign(cells, 0);
  trouble_.clear();
  troubleAt_.assign(cells, -1);
  std::fill(std::begin(count_), std::end(count_), 0);
  places_ = crossings_ = runsBroken_ = cellsBroken_ = edgesBroken_ = shapesBroken_ = stripes_ = diagonals_ = 0;
  longCrossings_ = fullyCrossed_ = 0;
  clueCells_ = 0;
  for (int y = 1; y <= rows_; ++y) RemeasureLine(0, Index(1, y), Index(cols_, y));
  for (int x = 1; x <= cols_; ++x) RemeasureLine(1, Index(x, 1), Index(x, rows_));
  for (int index : usable_) {
    clueCells_ += Kind(index) == lkClue;
    for (int kind = 0; kind < kKinds; ++kind) AddItem(KeyOf(kind, index));
  }
  ScoreEdges();
}

void TLayout::Flip(int index) {
  const int across = 1, down = Stride();
  // The letters on either side of the cell in its row and its column: the
  // runs among them change.
  int left = index, right = index, top = index, bottom = index;
  while (Kind(left - across) == lkLetter) left -= across;
  while (Kind(right + across) == lkLetter) right += across;
  while (Kind(top - down) == lkLetter) top -= down;
  while (Kind(bottom + down) == lkLetter) bottom += down;

  ++stamp_;
  keys_.clear();
  for (int c = left; c <= right; c += across) {
    AddKey(KeyOf(kRunAcross, c));
    AddKey(KeyOf(kCell, c));
    // The down runs through the row's letters count crossings anew.
    if (c != index && Kind(c) == lkLetter) AddKey(KeyOf(kRunDown, start_[1][static_cast<std::size_t>(c)]));
  }
  for (int c = top; c <= bottom; c += down) {
    AddKey(KeyOf(kRunDown, c));
    AddKey(KeyOf(kCell, c));
    if (c != index && Kind(c) == lkLetter) AddKey(KeyOf(kRunAcross, start_[0][static_cast<std::size_t>(c)]));
  }
  // The cells before the two lines head the runs that start after them.
  AddKey(KeyOf(kCell, left - across));
  AddKey(KeyOf(kCell, top - down));
  // The shapes the cell is part of: the 2x2 blocks and the lines of three
  // (right, down and both diagonals) that take it in.
  for (int dy = 0; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (const int at = index - dy * down - dx; at >= 0) AddKey(KeyOf(kShape, at));

  for (int key : keys_) RemoveItem(key);
  const bool toClue = Kind(index) == lkLetter;
  SetKind(index, toClue ? lkClue : lkLetter);
  clueCells_ += toClue ? 1 : -1;
  RemeasureLine(0, left, right);
  RemeasureLine(1, top, bottom);
  for (int key : keys_) AddItem(key);
  ScoreEdges();
}

int TLayout::TotalBroken() const {
  int broken = runsBroken_ + cellsBroken_ + edgesBroken_ + shapesBroken_;
  for (int len = 2; len < 32; ++len) broken += std::max(0, count_[len] - limits_.Quota[len]);
  return broken;
}

double TLayout::Cost() const {
  double scarcity = 0;
  for (int len = 2; len < 32; ++len)
    if (limits_.Available[len] > 0 && count_[len] > 0) {
      const double share = static_cast<double>(count_[len]) / limits_.Available[len];
      scarcity += share * share;
    }
  return TLayoutWeights::kBroken * TotalBroken() + weights_.Scarcity * scarcity + weights_.ClueCell * clueCells_ +
         weights_.Place * places_ + weights_.TwoLetters * count_[2] + weights_.ThreeLetters * count_[3] +
         weights_.Crossing * crossings_ + weights_.Stripe * stripes_ + weights_.DiagonalStripe * diagonals_ +
         weights_.LongCrossing * longCrossings_ + weights_.FullyCrossed * fullyCrossed_;
}

void TLayout::BrokenCells(std::vector<int>& cells) const {
  cells.clear();
  for (int index : trouble_) {
    const auto i = static_cast<std::size_t>(index);
    if (cellBroken_[i] || edgeBroken_[i] || shapeBroken_[i] || runBroken_[0][i] > 0 || runBroken_[1][i] > 0)
      cells.push_back(index);
  }
}

int TLayout::TroubleCell(std::mt19937& random) const {
  if (trouble_.empty()) return -1;
  const int index = trouble_[static_cast<std::size_t>(Below(random(), static_cast<int>(trouble_.size())))];
  const auto i = static_cast<std::size_t>(index);
  // A run in trouble: one of its cells or the cells at its ends, or a
  // cell beside it (uncrossing a letter takes a clue beside it).
  for (int d = 0; d < 2; ++d) {
    if ((runBroken_[d][i] == 0 && runLen_[d][i] != 2) || Below(random(), 2) == 0) continue;
    const int step = StepOf(d), side = StepOf(1 - d);
    int at = index + (Below(random(), runLen_[d][i] + 2) - 1) * step;
    if (runBroken_[d][i] > 0 && Below(random(), 3) == 0) at += Below(random(), 2) == 0 ? side : -side;
    return Kind(at) == lkBlocked ? -1 : at;
  }
  // A cell in trouble, or one of its neighbours.
  const int dx = Below(random(), 3) - 1, dy = Below(random(), 3) - 1;
  const int at = index + dy * Stride() + dx;
  return Kind(at) == lkBlocked ? -1 : at;
}

}  // namespace wl::magazine
