// The layout's operations on places: finding the cell to work on, deriving
// a run and a clue cell through it, recording and removing places, and the
// alternatives of the most recent place.

#include <algorithm>
#include <cassert>

#include "Engine.h"

namespace wl {

int TEngine::FindNextEmpty() {
  TGridModel& m = model_;
  // Restart a little earlier, so cells freed by recent removals are met again.
  if (m.OrderPos > m.MaxWordLen) m.OrderPos -= m.MaxWordLen;
  const int windowStart = m.OrderPos;
  if (const int found = FindNextEmptyFrom(); found > 0) return found;
  // A removal can free cells further back than that: they are met from the
  // start of the order once nothing is left after it. No free cell stands
  // before freedFrom_, so the scan starts there.
  for (m.OrderPos = std::max(1, freedFrom_); m.OrderPos < windowStart; ++m.OrderPos) {
    const TCellPos p = m.CellOrder[m.OrderPos];
    if (KindAt(p.X, p.Y) == ckEmpty) {
      m.CurX = p.X;
      m.CurY = p.Y;
      freedFrom_ = m.OrderPos;
      return m.OrderPos;
    }
  }
  freedFrom_ = m.N() + 1;
  m.OrderPos = m.N() + 1;
  return 0;
}

void TEngine::NoteFreed(const TCell& cell) {
  freedFrom_ = std::min(freedFrom_, firstOrderPos_[CellIndex(cell.CellX, cell.CellY)]);
}

int TEngine::FindNextEmptyFrom() {
  TGridModel& m = model_;
  const int n = m.N();
  while (m.OrderPos <= n) {
    const TCellPos p = m.CellOrder[m.OrderPos];
    if (KindAt(p.X, p.Y) == ckEmpty) {
      m.CurX = p.X;
      m.CurY = p.Y;
      return m.OrderPos;
    }
    m.OrderPos++;
  }
  return 0;
}

bool TEngine::MakePlace(TCell& a) {
  a.CrossMask = 0;
  if (BuildRun(a)) {
    a.ClueTry = 0;
    if (NextClueSpot(a) && CommitPlace(a)) return true;
  }
  // The other direction; the flag stays turned for the cell's next turn.
  a.CrossMask = 0;
  a.Across = !a.Across;
  if (!BuildRun(a)) return false;
  a.ClueTry = 0;
  if (!NextClueSpot(a)) return false;
  return CommitPlace(a);
}

bool TEngine::BuildRun(TCell& a) {
  TGridModel& m = model_;
  if (a.CrossMask == 0) {
    a.StartX = m.CurX;
    a.StartY = m.CurY;
  }
  // Place 1 crosses nothing: a marker bit, shifted above its first cell,
  // lets it pass the tests that ask for a crossing.
  if (m.PlaceCount == 0) {
    a.CrossMask = 1;
    a.Letter = '*';
  } else {
    a.CrossMask = 0;
  }
  a.Crossings = 0;
  a.Len = 0;

  // Forward, up to the next clue or blocked cell.
  int x = a.StartX;
  int y = a.StartY;
  while (x <= m.XMax && y <= m.YMax && TakesLetters(KindAt(x, y)) && a.Len <= m.MaxWordLen &&
         a.Crossings <= m.MaxCross) {
    a.CrossMask <<= 1;
    if (KindAt(x, y) == ckLetter) {
      a.CrossMask |= 1;
      a.Crossings++;
    }
    Step(a, x, y, +1);
    a.Len++;
  }

  // Backward, when the run is too short or continues a letter before it.
  x = a.StartX;
  y = a.StartY;
  Step(a, x, y, -1);
  bool found = a.Len > 1 && KindAt(x, y) != ckLetter;
  if (!found && x >= 1 && y >= 1) {
    while (x >= 1 && y >= 1 && TakesLetters(KindAt(x, y)) && !found && a.Len <= m.MaxWordLen &&
           a.Crossings <= m.MaxCross) {
      bool ok = true;
      if (KindAt(x, y) == ckLetter) {
        a.CrossMask |= 1 << a.Len;
        a.Crossings++;
      } else if ((a.Across && x >= 2) || (!a.Across && y >= 2)) {
        int bx = x;
        int by = y;
        Step(a, bx, by, -1);
        ok = KindAt(bx, by) != ckLetter;
      }
      a.Len++;
      if (a.Len > 1 && a.CrossMask > 0 && ok) {
        found = true;
        a.StartX = x;
        a.StartY = y;
      } else {
        Step(a, x, y, -1);
      }
    }
  }

  const bool fits = found && a.Len <= m.MaxWordLen && a.Len > 1 && a.CrossMask > 0 && a.Crossings <= m.MaxCross;
  // A run that fits but for its length's quota: counted, so that the
  // progress text can name the quota that keeps the layout failing.
  if (fits && a.Len <= 3 && m.WordsLeft[a.Len] <= 0) quotaRefusals_[a.Len]++;
  return fits && m.WordsLeft[a.Len] > 0;
}

bool TEngine::NextClueSpot(TCell& a) {
  // Directly before the first letter is the only spot such a place has.
  if (a.ClueTry == cpBefore) return false;
  for (;;) {
    a.ClueTry++;
    if (a.ClueTry > kCluePositions) return false;
    const TClueOffset o = ClueOffset(static_cast<TCluePosition>(a.ClueTry), a.Across);
    const int cx = a.StartX + o.DX;
    const int cy = a.StartY + o.DY;
    const TCellKind kind = KindAt(cx, cy);
    if (kind == ckEmpty) {
      assert(cx >= 1 && cx <= model_.XMax && cy >= 1 && cy <= model_.YMax && "a free cell lies inside the grid");
      a.ClueX = cx;
      a.ClueY = cy;
      return true;
    }
    // A letter right before the word would continue it.
    if (a.ClueTry == cpBefore && kind == ckLetter) return false;
  }
}

bool TEngine::CommitPlace(TCell& a) {
  TGridModel& m = model_;
  const int n = ++m.PlaceCount;
  assert(n < static_cast<int>(m.Places.size()) && "a grid of N cells holds at most N div 2 places");
  m.Places[n] = TCellPos{a.CellX, a.CellY};

  TCell& clue = CellAt(a.ClueX, a.ClueY);
  clue.Kind = ckClue;
  clue.Across = a.Across;
  if (a.Across) clue.HPlace = n; else clue.VPlace = n;

  a.BackLink = 0;
  int most = 0;
  int x = a.StartX;
  int y = a.StartY;
  for (int i = 0; i < a.Len; ++i, Step(a, x, y, +1)) {
    TCell& p = CellAt(x, y);
    p.Kind = ckLetter;
    const int other = a.Across ? p.VPlace : p.HPlace;
    if (a.Across) p.HPlace = n; else p.VPlace = n;
    if (other > 0) {
      TCell& b = m.Anchor(other);
      b.Crossings++;
      most = std::max(most, b.Crossings);
    }
  }

  if (most <= m.MaxCross) {
    m.WordsLeft[a.Len]--;
    m.OrderPos = a.OrderIdx;
    return true;
  }
  // An earlier place would get too many crossings.
  ClearPlace(a);
  m.PlaceCount--;
  return false;
}

void TEngine::ClearPlace(TCell& a) {
  TGridModel& m = model_;
  m.OrderPos = a.OrderIdx;
  TCell& clue = CellAt(a.ClueX, a.ClueY);
  if (clue.Kind != ckEmpty) {
    clue.Kind = ckEmpty;
    clue.HPlace = 0;
    clue.VPlace = 0;
    clue.BackLink = 0;
    NoteFreed(clue);
  }
  int x = a.StartX;
  int y = a.StartY;
  for (int i = 0; i < a.Len; ++i, Step(a, x, y, +1)) {
    TCell& p = CellAt(x, y);
    if (a.Across) p.HPlace = 0; else p.VPlace = 0;
    const int other = a.Across ? p.VPlace : p.HPlace;
    if (other == 0) {
      p.Kind = ckEmpty;
      NoteFreed(p);
    } else {
      m.Anchor(other).Crossings--;
    }
  }
  m.Places[m.PlaceCount] = TCellPos{};
}

bool TEngine::ShiftStart(TCell& a) {
  const int oldX = a.StartX;
  const int oldY = a.StartY;
  Step(a, a.StartX, a.StartY, -1);
  const TCell& start = CellAt(a.StartX, a.StartY);
  const bool allowed = start.Dist - CellAt(model_.CurX, model_.CurY).Dist <= 2.0 && a.StartX > 0 &&
                       a.StartY > 0 && TakesLetters(start.Kind);
  if (allowed && BuildRun(a)) return true;
  a.StartX = oldX;
  a.StartY = oldY;
  return false;
}

bool TEngine::RetryPlace(TCell& a) {
  TGridModel& m = model_;
  // Another clue position for the same run.
  const int oldClueX = a.ClueX;
  const int oldClueY = a.ClueY;
  if (NextClueSpot(a)) {
    TCell& oldClue = CellAt(oldClueX, oldClueY);
    oldClue.Kind = ckEmpty;
    oldClue.HPlace = 0;
    oldClue.VPlace = 0;
    NoteFreed(oldClue);
    TCell& clue = CellAt(a.ClueX, a.ClueY);
    clue.Kind = ckClue;
    clue.HPlace = a.Across ? a.HPlace : 0;
    clue.VPlace = a.Across ? 0 : a.VPlace;
    clue.Across = a.Across;
    return true;
  }

  // Otherwise the place goes, and comes back one cell longer if it can.
  m.WordsLeft[a.Len]++;
  ClearPlace(a);
  m.PlaceCount--;
  if (ShiftStart(a)) {
    a.ClueTry = 0;
    if (NextClueSpot(a)) return CommitPlace(a);
  }
  if (a.Across) return false;

  // A down place that cannot grow: the cell is tried across first next time.
  a.Across = true;
  a.ClueTry = 0;
  a.StartX = a.CellX;
  a.StartY = a.CellY;
  if (BuildRun(a)) NextClueSpot(a);
  return false;
}

void TEngine::StepBackPlace() {
  TGridModel& m = model_;
  while (m.PlaceCount > 0 && !RetryPlace(m.Anchor(m.PlaceCount))) {
  }
  if (m.PlaceCount < 1) m.PlaceCount = -1;
}

void TEngine::RemovePlacesAbove(int a) {
  TGridModel& m = model_;
  while (a < m.PlaceCount) {
    TCell& anchor = m.Anchor(m.PlaceCount);
    m.WordsLeft[anchor.Len]++;
    ClearPlace(anchor);
    m.PlaceCount--;
  }
}

}  // namespace wl
