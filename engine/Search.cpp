// The word fitting search: lay out places until no free cell is left, fill
// them with words in place order, and cut the layout back where the words
// do not fit or no place fits at a cell.

#include <algorithm>
#include <cassert>

#include "Engine.h"

namespace wl {

void TEngine::Yield() {
  if (host_ != nullptr) host_->Yield(*this);
}

void TEngine::SearchRun() {
  TGridModel& m = model_;
  // Another result after a complete grid: the last place lets go of its
  // word, so filling resumes one place earlier with its next word.
  if (m.Complete) {
    UnfillTo(m.FillPos - 1);
    Yield();
  }

  do {
    LayOut();
    if (!running_) return;

    m.StepCount++;
    ComputeBackLinks();
    if (!m.Complete) m.FillPos = 1;
    const int b = FillWords(m.PlaceCount + 1);
    if (b < m.PlaceCount) {
      // Stuck before the last place: cut the layout back.
      if (m.Complete) {
        Yield();
        m.Complete = false;
        RemovePlacesAbove(m.PlaceCount - 1);
      } else {
        RemovePlacesAbove(b);
      }
      if (m.FillPos < 1) m.FillPos = 1;
      // The top place keeps the mask of its crossings, so that whatever
      // StepBackPlace does with it, its next pattern fixes every letter it
      // shares with an earlier place.
      StepBackPlace();
    }
  } while (m.PlaceCount > 0 && FindNextEmpty() > 0);

  if (!running_) return;
  // Complete only without a free cell, also none outside the visiting order.
  m.Complete = FindNextEmpty() <= 0 && !HasFreeCell();
  if (m.PlaceCount < m.FillPos) m.FillPos = m.PlaceCount;
  if (!m.Complete) m.FillPos = 1;
}

bool TEngine::HasFreeCell() const {
  return std::any_of(model_.Cells.begin(), model_.Cells.end(), [](const TCell& c) { return c.Kind == ckEmpty; });
}

void TEngine::LayOut() {
  TGridModel& m = model_;
  int a = 0;
  do {
    if (a > 0) {
      RemovePlacesAbove(a);
      StepBackPlace();
    }
    while (FindNextEmpty() > 0 && m.PlaceCount >= 0) {
      if (MakePlace(CellAt(m.CurX, m.CurY))) continue;
      Yield();
      if (!running_) break;
      a = BackjumpTarget();
      RemovePlacesAbove(a);
      StepBackPlace();
    }
    // Quality mode goes on until no letters touch without forming a word.
    if (AvoidsBadJoins(m.FillMode)) a = BadJoinTarget(2);
  } while (a != 0 && m.PlaceCount >= 0 && m.FillMode != fmFast);
}

void TEngine::ComputeBackLinks() {
  TGridModel& m = model_;
  for (int p = 1; p <= m.PlaceCount; ++p) {
    TCell& a = m.Anchor(p);
    a.BackLink = 0;
    int x = a.StartX;
    int y = a.StartY;
    for (int i = 0; i < a.Len; ++i, Step(a, x, y, +1)) {
      const TCell& cell = CellAt(x, y);
      const int q = a.Across ? cell.VPlace : cell.HPlace;
      if (q > a.BackLink && q < p) a.BackLink = q;
    }
  }
}

int TEngine::FillWords(int limit) {
  TGridModel& m = model_;
  int best = 1;
  while (m.FillPos > 0 && m.FillPos < limit && best <= m.PlaceCount) {
    TCell& a = m.Anchor(m.FillPos);
    BuildPattern(a);
    if (NextCandidate(a)) {
      m.FillPos++;
      best = std::max(best, m.FillPos);
      continue;
    }
    if (!running_) break;
    Yield();
    // Back to the most recent place this one depends on.
    UnfillTo(a.BackLink);
  }
  return best;
}

void TEngine::BuildPattern(TCell& a) {
  // Place 1 crosses no earlier place; its marker bit may stand on one of
  // its own cells once its run was extended backward, so it is not read.
  const bool firstPlace = (a.Across ? a.HPlace : a.VPlace) == 1;
  int x = a.StartX;
  int y = a.StartY;
  Step(a, x, y, a.Len - 1);  // the last cell, which bit 0 stands for
  int mask = a.CrossMask;
  for (int i = a.Len; i >= 1; --i, Step(a, x, y, -1)) {
    a.Pattern[i] = (!firstPlace && (mask & 1)) ? CellAt(x, y).Letter : '*';
    mask >>= 1;
  }
}

bool TEngine::NextCandidate(TCell& a) {
  if (model_.Index != nullptr) return NextIndexCandidate(a);
  if (model_.Tree != nullptr) return NextTreeCandidate(a);
  return false;  // a vocabulary without an index: no word fits
}

// The candidates are the matches of the place's lookup, made when the
// place first asks and kept in the place's slot: CandIdx is the rank of
// the current one among the words of its length.
bool TEngine::NextIndexCandidate(TCell& a) {
  TGridModel& m = model_;
  const TWordIndex& index = *m.Index;
  int rank;
  if (a.Cands == kNoNode) {
    const auto slot = static_cast<TNodeRef>(&a - m.Cells.data());
    TWordIndex::TLookup& lookup = m.Lookups[slot];
    rank = index.Lookup(a.Pattern + 1, a.Len, lookup) ? index.NextMatch(lookup, 0) : -1;
    a.Cands = slot;
    a.CandIdx = 0;
  } else {
    const TWordIndex::TLookup& lookup = m.Lookups[a.Cands];
    m.WordFlags[index.WordAt(lookup.Length, a.CandIdx)].Used = false;
    rank = index.NextMatch(lookup, a.CandIdx + 1);
  }

  const TWordIndex::TLookup& lookup = m.Lookups[a.Cands];
  auto usable = [&](int r) {
    const TWordFlag& flag = m.WordFlags[index.WordAt(lookup.Length, r)];
    return !flag.Used && flag.Shape == a.ImgShape;
  };
  while (rank >= 0 && !usable(rank)) rank = index.NextMatch(lookup, rank + 1);
  if (rank < 0) {
    ReleaseCursor(a);
    return false;
  }
  a.CandIdx = rank;
  PlaceWord(a, index.WordAt(lookup.Length, rank));
  return true;
}

bool TEngine::NextTreeCandidate(TCell& a) {
  TGridModel& m = model_;
  const TLightTree& tree = *m.Tree;
  if (a.Cands == kNoNode) {
    a.Cands = m.PackedIndex ? tree.FindPacked(a.Pattern + 1, a.Len, *words_) : tree.Find(a.Pattern + 1, a.Len);
    a.CandIdx = 0;
  } else {
    m.WordFlags[tree.ChildValue(a.Cands, a.CandIdx)].Used = false;
    if (a.CandIdx < tree.ChildCount(a.Cands) - 1) a.CandIdx++; else ReleaseCursor(a);
  }
  if (a.Cands == kNoNode) return false;

  const int last = tree.ChildCount(a.Cands) - 1;
  auto usable = [&](int i) {
    const TWordFlag& flag = m.WordFlags[tree.ChildValue(a.Cands, i)];
    return !flag.Used && flag.Shape == a.ImgShape;
  };
  while (a.CandIdx < last && !usable(a.CandIdx)) a.CandIdx++;
  if (!usable(a.CandIdx)) {
    ReleaseCursor(a);
    return false;
  }
  PlaceWord(a, tree.ChildValue(a.Cands, a.CandIdx));
  return true;
}

void TEngine::PlaceWord(TCell& a, int w) {
  TGridModel& m = model_;
  m.WordFlags[w].Used = true;
  const TWordText& word = m.WordTexts[w];
  int x = a.StartX;
  int y = a.StartY;
  for (int i = 0; i < a.Len; ++i, Step(a, x, y, +1)) CellAt(x, y).Letter = word.Chars[i];
}

void TEngine::ReleaseCursor(TCell& a) {
  a.Cands = kNoNode;
  a.CandIdx = 0;
}

void TEngine::Unfill(TCell& a) {
  if (a.Cands != kNoNode) {
    const int w = model_.PlacedWordIndex(a);
    if (w >= 0) model_.WordFlags[w].Used = false;
  }
  ReleaseCursor(a);
  std::fill(std::begin(a.Pattern), std::end(a.Pattern), '\0');
}

void TEngine::UnfillTo(int a) {
  TGridModel& m = model_;
  while (a < m.FillPos) {
    Unfill(m.Anchor(m.FillPos));
    m.FillPos--;
  }
}

void TEngine::RaiseBy(int& result, const TCell& cell) const {
  result = std::max({result, cell.HPlace, cell.VPlace});
}

int TEngine::BackjumpTarget() {
  const TGridModel& m = model_;
  const int x = m.CurX;
  const int y = m.CurY;
  constexpr int kDX[4] = {1, 0, -1, 0};  // right, down, left, up
  constexpr int kDY[4] = {0, 1, 0, -1};
  constexpr int kDiagX[4] = {1, 1, -1, -1};
  constexpr int kDiagY[4] = {-1, 1, 1, -1};

  // The clue cells nearby: along the four lines, past letters and free
  // cells, and the four diagonal neighbours.
  int result = 1;
  for (int d = 0; d < 4; ++d) {
    int cx = x + kDX[d];
    int cy = y + kDY[d];
    while (TakesLetters(KindAt(cx, cy))) {
      cx += kDX[d];
      cy += kDY[d];
    }
    if (KindAt(cx, cy) == ckClue) RaiseBy(result, CellAt(cx, cy));
  }
  for (int d = 0; d < 4; ++d) {
    const TCell& cell = CellAt(x + kDiagX[d], y + kDiagY[d]);
    if (cell.Kind == ckClue) RaiseBy(result, cell);
  }

  // Otherwise the nearest cells that are not free.
  if (result == 1) {
    for (int d = 0; d < 4; ++d) {
      int cx = x + kDX[d];
      int cy = y + kDY[d];
      while (KindAt(cx, cy) == ckEmpty) {
        cx += kDX[d];
        cy += kDY[d];
      }
      RaiseBy(result, CellAt(cx, cy));
    }
    for (int d = 0; d < 4; ++d) {
      const TCell& cell = CellAt(x + kDiagX[d], y + kDiagY[d]);
      if (cell.Kind != ckEmpty) RaiseBy(result, cell);
    }
  }

  if (AvoidsBadJoins(m.FillMode)) {
    const int c = BadJoinTarget(3);
    if (c > 0 && c < result) result = c;
  }
  return result;
}

int TEngine::BadJoinTarget(int d) {
  const TGridModel& m = model_;
  const int n = m.N();
  int i = m.OrderPos - n / d;
  if (i < 0) i = 1;
  int r1 = 0;
  int r2 = 0;
  do {
    const TCellPos pos = m.CellOrder[i];
    const TCell& a = CellAt(pos.X, pos.Y);
    if (a.Kind == ckLetter) {
      const TCell& below = CellAt(pos.X, pos.Y + 1);
      if (below.Kind == ckLetter && (a.VPlace != below.VPlace || (a.VPlace == 0 && below.VPlace == 0))) {
        int y = pos.Y;
        while (KindAt(pos.X, y) == ckLetter) --y;
        r1 = KindAt(pos.X, y) == ckEmpty ? 0 : a.HPlace;
      }
      const TCell& right = CellAt(pos.X + 1, pos.Y);
      if (right.Kind == ckLetter && (a.HPlace != right.HPlace || (a.HPlace == 0 && right.HPlace == 0))) {
        int x = pos.X;
        while (KindAt(x, pos.Y) == ckLetter) --x;
        r2 = KindAt(x, pos.Y) == ckEmpty ? 0 : a.VPlace;
      }
    }
    ++i;
  } while (i < n && r1 == 0 && r2 == 0);
  return std::max(r1, r2);
}

}  // namespace wl
