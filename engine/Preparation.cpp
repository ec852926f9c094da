// Grid preparation: taking over the options, and Init, which sizes and
// fills every table of a fresh engine state and works out the order in
// which the layout visits the cells.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "ClueClashes.h"
#include "Engine.h"
#include "Vocabulary.h"

namespace wl {

void TEngine::TakeOptions(const TProjectSettings& settings, bool pack) {
  cols_ = settings.GridCols();
  rows_ = settings.GridRows();
  model_.MaxWordLen = settings.MaxWordLength();
  model_.MaxCross = settings.MaxIntersections();
  model_.PackedIndex = pack;
}

std::string TEngine::Caption() const { return std::to_string(cols_) + " x " + std::to_string(rows_); }

namespace {

// The image number written at the end of an entry's text ("#3"), or the
// previous value when the mark is followed by something else.
int ShapeOf(const std::string& text, int previous) {
  if (text.size() < 2 || text[text.size() - 2] != '#') return 0;
  const char last = text.back();
  if (last < '0' || last > '9') return previous;
  return last - '0';
}

}  // namespace

TPreparedVocabulary PreparedVocabularyOf(const TVocabulary& v) {
  return {&v.List(), &v.Words(), &v.WordCountByLength(), v.Tree(), v.Index(), &v.Scores()};
}

void TEngine::Init(const TProjectSettings& settings, const TPreparedVocabulary& vocabulary) {
  TGridModel& m = model_;

  // Quotas.
  static const TWordCountByLength kNoCounts{};
  const TWordCountByLength& counts = vocabulary.Counts ? *vocabulary.Counts : kNoCounts;
  for (int length = 0; length <= 25; ++length) m.WordsLeft[length] = 0;
  for (int length = 2; length <= 25; ++length) m.WordsLeft[length] = settings.WordQuota(length, counts);
  m.Complete = false;

  // Word flags: unchecked entries, those scored below the minimum and the
  // words left out may not be chosen; image words carry their number.
  static const std::vector<TWordRecord> kNoWords;
  words_ = vocabulary.Words ? vocabulary.Words : &kNoWords;
  m.Index = vocabulary.Index;
  m.Tree = vocabulary.Index ? nullptr : vocabulary.Tree;
  m.Scores = vocabulary.Scores;
  const std::size_t entries = words_->size();
  m.WordFlags.assign(entries, TWordFlag{});
  const std::size_t scored = vocabulary.Scores ? std::min(entries, vocabulary.Scores->size()) : 0;
  for (std::size_t i = 0; i < scored; ++i)
    m.WordFlags[i].Used = m.WordFlags[i].Withheld = (*vocabulary.Scores)[i] < settings.MinScore();
  if (vocabulary.LeftOutWords && !vocabulary.LeftOutWords->empty())
    for (std::size_t i = 0; i < entries; ++i)
      if (vocabulary.LeftOutWords->count(std::string((*words_)[i].Word())))
        m.WordFlags[i].Used = m.WordFlags[i].Withheld = true;
  for (std::size_t i = 0; i < entries; ++i) {
    if (vocabulary.List == nullptr || i >= vocabulary.List->Count()) continue;
    const TWordEntry& entry = (*vocabulary.List)[i];
    m.WordFlags[i].Used = m.WordFlags[i].Used || !entry.Checked;
    m.WordFlags[i].Shape = ShapeOf(entry.Text, m.WordFlags[i].Shape);
  }
  // Magazine mode keeps an answer out of a puzzle whose clues give it away.
  if (settings.FillMode() == fmMagazine && vocabulary.List != nullptr) {
    std::vector<bool> offered(entries);
    for (std::size_t i = 0; i < entries; ++i) offered[i] = !m.WordFlags[i].Used;
    if (!clueClashes_) clueClashes_ = std::make_unique<magazine::TClueClashes>();
    clueClashes_->Build(*vocabulary.List, *words_, offered, settings.ReplacePairs());
  } else if (clueClashes_) {
    clueClashes_->Clear();
  }

  TakePictureWords(settings, vocabulary);
  TakeThemeWords(settings, vocabulary);

  // Grid size and tables. Places gets one position more than a place
  // number can reach (N div 2), since position 0 holds no place.
  m.XMax = cols_;
  m.YMax = rows_;
  const int n = m.N();
  m.Places.assign(static_cast<std::size_t>(n / 2 + 1), TCellPos{});
  m.CellOrder.assign(static_cast<std::size_t>(n + 1), TCellPos{});
  std::vector<TCellPos> newOrder(static_cast<std::size_t>(n + 1), TCellPos{});
  m.Cells.assign(static_cast<std::size_t>(m.XMax + 2) * static_cast<std::size_t>(m.YMax + 2), TCell{});
  // The candidates' storage for the whole build: a lookup per cell.
  if (m.Index != nullptr)
    m.Lookups.assign(m.Cells.size(), TWordIndex::TLookup{});
  else
    m.Lookups.clear();

  // Word texts.
  m.WordTexts.assign(entries, TWordText{});
  for (std::size_t u = 0; u < entries; ++u)
    std::memcpy(m.WordTexts[u].Chars, (*words_)[u].Chars, (*words_)[u].Length);

  // Cells: free cells of the design, everything else blocked. The visiting
  // order starts column by column, top to bottom.
  for (int x = 0; x <= m.XMax + 1; ++x) {
    for (int y = 0; y <= m.YMax + 1; ++y) {
      TCell& cell = m.Cell(x, y);
      const bool inner = x >= 1 && x <= m.XMax && y >= 1 && y <= m.YMax;
      if (!inner || settings.IsExcluded(y - 1, x - 1)) {
        cell.Kind = ckBlocked;
        continue;
      }
      cell = TCell{};
      cell.Kind = ckEmpty;
      cell.Dist = std::sqrt(static_cast<double>((m.XMax - x) * (m.XMax - x) + (m.YMax - y) * (m.YMax - y)));
      cell.CellX = x;
      cell.CellY = y;
      m.CellOrder[static_cast<std::size_t>((x - 1) * m.YMax + y)] = TCellPos{x, y};
    }
  }

  // Sort by distance from the last cell: a bubble sort with an early stop,
  // so equal distances keep their column-major order. Each pass leaves its
  // positions 1..N-1 in the temporary order.
  auto dist = [&](const TCellPos& p) { return m.Cell(p.X, p.Y).Dist; };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int k = 1; k <= n - 1; ++k) {
      if (dist(m.CellOrder[k]) > dist(m.CellOrder[k + 1])) {
        std::swap(m.CellOrder[k], m.CellOrder[k + 1]);
        swapped = true;
      }
      newOrder[k] = m.CellOrder[k];
    }
  }

  // Flood: from the nearest free cell, each next cell is the nearest free
  // cell touching the cells taken so far. Visited cells are marked as
  // letters meanwhile. A free cell that touches nothing taken costs one
  // unit of the budget each time the scan meets it.
  m.OrderPos = 1;
  int budget = 10 * n;
  bool first = true;
  int k = 1;
  while (budget >= 0) {
    if (FindNextEmptyFrom() == 0) break;
    const int x = m.CurX;
    const int y = m.CurY;
    if (first || KindAt(x + 1, y) == ckLetter || KindAt(x - 1, y) == ckLetter || KindAt(x, y - 1) == ckLetter ||
        KindAt(x, y + 1) == ckLetter) {
      CellAt(x, y).Kind = ckLetter;
      newOrder[k++] = TCellPos{x, y};
      first = false;
      m.OrderPos = 1;
    } else {
      m.OrderPos++;
    }
    budget--;
  }
  m.OrderPos = 1;

  // Final order: the flood first, then what the sort left behind it.
  for (int j = 1; j <= n; ++j) {
    m.CellOrder[j] = newOrder[j];
    TCell& cell = m.Cell(newOrder[j].X, newOrder[j].Y);
    cell.OrderIdx = j;
    if (cell.Kind == ckLetter) cell.Kind = ckEmpty;
  }

  firstOrderPos_.assign(m.Cells.size(), n + 1);
  for (int j = n; j >= 1; --j) firstOrderPos_[CellIndex(m.CellOrder[j].X, m.CellOrder[j].Y)] = j;
  freedFrom_ = 1;

  // Magazine mode returns to this state before each result; its run
  // number goes on counting, so that a Build after a reset tries a new
  // puzzle.
  magazineFailure_.clear();
  preparedFlags_ = m.WordFlags;
  std::copy(std::begin(m.WordsLeft), std::end(m.WordsLeft), std::begin(preparedWordsLeft_));

  m.CurX = m.CellOrder[1].X;
  m.CurY = m.CellOrder[1].Y;
  m.FillPos = 1;
  m.PlaceCount = 0;

  ReserveList(m, placeList_);
  ListPlaces(m, placeList_);
}

}  // namespace wl
