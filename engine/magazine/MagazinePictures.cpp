#include "MagazinePictures.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace wl::magazine {
namespace {

constexpr int kPlacesTried = 12;  // places tried per answer that needs a change of the pattern
constexpr int kReach = 3;         // cells around a change that its local search may flip
constexpr int kMovesPerCell = 40; // moves of that local search per cell it may flip
// The fewest words a place crossing an answer must have with its letter
// there: fewer seldom leave the fill a way through.
constexpr int kFewestCrossingWords = 4;

// The free cells between two blocks' rectangles, across or down.
int GapBetween(const TPictureBlock& a, const TPictureBlock& b) {
  const int gapX = std::max(a.Left - b.Right(), b.Left - a.Right()) - 1;
  const int gapY = std::max(a.Top - b.Bottom(), b.Top - a.Bottom()) - 1;
  return std::max(gapX, gapY);
}

class TFitter {
public:
  TFitter(const TGridModel& m, const std::vector<TWordRecord>& words, const TWordIndex& index,
          const std::vector<bool>& blocked, TLayout& layout, const TLayoutLimits& limits, const TLayoutWeights& weights,
          std::mt19937& random, const TPlanAvoid& avoid)
      : m_(m), words_(words), index_(index), layout_(layout), limits_(limits), weights_(weights), random_(random),
        avoid_(avoid) {
    plan_.Blocked = blocked;
    plan_.Fixed.assign(static_cast<std::size_t>(layout.Stride()) * static_cast<std::size_t>(m.YMax + 2), false);
  }

  // A theme word in a place of its length as the pattern stands, else at
  // the start of a longer place that a clue cell after it cuts short, else
  // in a run of its own made at a random spot.
  void FitTheme(std::int32_t entry) {
    const int len = words_[static_cast<std::size_t>(entry)].Length;
    const std::vector<int> exact = Places(entry, len, [&](const TSlot& s) { return s.Len == len; });
    const auto strong = [&](int s) { return Support(AnswerIn(s, entry, len)) >= kFewestCrossingWords; };
    if (!exact.empty() && strong(exact.front())) {
      plan_.Themes.push_back(AnswerIn(exact.front(), entry, len));
      Fix(plan_, plan_.Themes.back());
      return;
    }
    const std::vector<int> longer = Places(entry, len, [&](const TSlot& s) { return s.Len > len; });
    for (std::size_t i = 0; i < longer.size() && i < kPlacesTried; ++i) {
      TPicturePlan trial = plan_;
      trial.Themes.push_back(AnswerIn(longer[i], entry, len));
      if (Try(std::move(trial), false)) return;
    }
    for (int attempt = 0; attempt < kPlacesTried; ++attempt) {
      TPicturePlan trial = plan_;
      TPlannedPicture p;
      if (!FreshRun(entry, len, p)) continue;
      trial.Themes.push_back(p);
      if (Try(std::move(trial), false)) return;
    }
  }

  // A random spot for a run of len letters, across or down, its clue cell
  // before it and (inside the grid) one after it, on cells no answer or
  // block holds.
  bool FreshRun(std::int32_t entry, int len, TPlannedPicture& p) {
    const bool across = random_() % 2 == 0;
    const int spanX = across ? len + 1 : 1, spanY = across ? 1 : len + 1;
    if (spanX > m_.XMax || spanY > m_.YMax) return false;
    const int x = 1 + static_cast<int>(random_() % static_cast<unsigned>(m_.XMax - spanX + 1));
    const int y = 1 + static_cast<int>(random_() % static_cast<unsigned>(m_.YMax - spanY + 1));
    const int step = across ? 1 : layout_.Stride();
    const int head = layout_.Index(x, y);
    for (int k = 0; k <= len + 1; ++k) {
      const int cell = head + k * step;
      const bool inside = k <= len || (across ? x + k <= m_.XMax : y + k <= m_.YMax);
      if (!inside) break;
      if (layout_.Kind(cell) == lkBlocked) {
        if (k <= len) return false;
        break;
      }
      if (Fixed(cell)) return false;
    }
    if (Avoided(entry, head + step, across)) return false;
    p = TPlannedPicture{};
    p.Entry = entry;
    p.Len = len;
    p.Across = across;
    p.Head = head;
    p.First = head + step;
    const int end = head + (len + 1) * step;
    const bool endInside = across ? x + len + 1 <= m_.XMax : y + len + 1 <= m_.YMax;
    p.End = endInside && layout_.Kind(end) != lkBlocked ? end : -1;
    return true;
  }

  // A picture in a place of its word's length headed straight (the clue
  // cell before the first letter), its block before that clue cell: left
  // of an answer across, the block's top right cell its head; above an
  // answer down, its bottom left one.
  bool FitPicture(const TPictureWord& word) {
    const int len = words_[static_cast<std::size_t>(word.Entry)].Length;
    const TPictureShape shape = PictureShapeOf(word.ImageNumber);
    const std::vector<int> places =
        Places(word.Entry, len, [&](const TSlot& s) { return s.Len == len && s.Clue == s.Start - s.Step; });
    int tried = 0;
    for (const int s : places) {
      const TSlot& slot = layout_.Slots()[static_cast<std::size_t>(s)];
      TPlannedPicture p = AnswerIn(s, word.Entry, len);
      TPictureBlock& b = p.Block;
      b.ImageNumber = word.ImageNumber;
      b.Path = word.Path;
      b.FileName = word.FileName;
      const int headX = layout_.X(slot.Clue), headY = layout_.Y(slot.Clue);
      b.Left = slot.Across ? headX - shape.Cols + 1 : headX;
      b.Top = slot.Across ? headY : headY - shape.Rows + 1;
      if (!BlockFits(b) || Support(p) < kFewestCrossingWords) continue;
      if (tried++ == kPlacesTried) return false;
      TPicturePlan trial = plan_;
      for (int x = b.Left; x <= b.Right(); ++x)
        for (int y = b.Top; y <= b.Bottom(); ++y)
          if (layout_.Index(x, y) != slot.Clue) trial.Blocked[RowMajor(x, y)] = true;
      trial.Pictures.push_back(std::move(p));
      if (Try(std::move(trial), true)) return true;
    }
    return false;
  }

  TPicturePlan Take() { return std::move(plan_); }

private:
  std::size_t RowMajor(int x, int y) const { return static_cast<std::size_t>((y - 1) * m_.XMax + (x - 1)); }
  bool Fixed(int index) const { return plan_.Fixed[static_cast<std::size_t>(index)]; }

  // The places that pred accepts and whose clue cell and letters no answer
  // has fixed, where entry's first len letters leave every crossing place
  // some words: those leaving the most to the crossing with fewest first,
  // ties in random order.
  template <class Pred>
  std::vector<int> Places(std::int32_t entry, int len, Pred pred) {
    std::vector<std::pair<int, int>> found;  // (support, slot)
    const auto& slots = layout_.Slots();
    for (std::size_t s = 0; s < slots.size(); ++s) {
      const TSlot& slot = slots[s];
      if (slot.Clue < 0 || Fixed(slot.Clue) || !pred(slot) || Avoided(entry, slot.Start, slot.Across)) continue;
      bool free = true;
      for (int k = 0; k < slot.Len && free; ++k) free = !Fixed(slot.Start + k * slot.Step);
      if (!free) continue;
      const int support = Support(AnswerIn(static_cast<int>(s), entry, len));
      if (support > 0) found.emplace_back(support, static_cast<int>(s));
    }
    std::shuffle(found.begin(), found.end(), random_);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> places;
    for (const auto& [support, s] : found) places.push_back(s);
    return places;
  }

  // The fewest words a place crossing answer p has with p's letter where
  // they cross; 0 when one has none, a place no fill can complete, and
  // when none crosses it (a scanword answer is crossed).
  int Support(const TPlannedPicture& p) const {
    const TWordRecord& word = words_[static_cast<std::size_t>(p.Entry)];
    const auto& slots = layout_.Slots();
    int fewest = INT_MAX;
    for (int k = 0; k < p.Len; ++k) {
      const int cell = p.First + k * Step(p);
      const int other = p.Across ? layout_.DownSlot(cell) : layout_.AcrossSlot(cell);
      if (other < 0) continue;
      const TSlot& o = slots[static_cast<std::size_t>(other)];
      if (o.Len > index_.LengthCount()) return 0;
      int count = 0;
      for (const TWordIndex::TBlock b :
           index_.LetterSet(o.Len, (cell - o.Start) / o.Step + 1, static_cast<unsigned char>(word.Chars[k])))
        count += std::popcount(b);
      fewest = std::min(fewest, count);
    }
    return fewest == INT_MAX ? 0 : fewest;
  }

  bool Avoided(std::int32_t entry, int first, bool across) const {
    return std::any_of(avoid_.Themes.begin(), avoid_.Themes.end(), [&](const TPlanAvoid::TPlace& p) {
      return p.Entry == entry && p.First == first && p.Across == across;
    });
  }

  // The answer of len letters from the start of place s.
  TPlannedPicture AnswerIn(int s, std::int32_t entry, int len) const {
    const TSlot& slot = layout_.Slots()[static_cast<std::size_t>(s)];
    TPlannedPicture p;
    p.Entry = entry;
    p.Len = len;
    p.Across = slot.Across;
    p.First = slot.Start;
    p.Head = slot.Clue;
    const int end = slot.Start + len * slot.Step;
    p.End = layout_.Kind(end) == lkBlocked ? -1 : end;
    return p;
  }

  void Fix(TPicturePlan& plan, const TPlannedPicture& p) const {
    plan.Fixed[static_cast<std::size_t>(p.Head)] = true;
    for (int k = 0; k < p.Len; ++k) plan.Fixed[static_cast<std::size_t>(p.First + k * Step(p))] = true;
    if (p.End >= 0) plan.Fixed[static_cast<std::size_t>(p.End)] = true;
  }
  int Step(const TPlannedPicture& p) const { return p.Across ? 1 : layout_.Stride(); }

  // Inside the grid, on usable cells no answer has fixed, clear of the
  // other blocks and ImagesInterval cells from each.
  bool BlockFits(const TPictureBlock& b) const {
    if (b.Left < 1 || b.Top < 1 || b.Right() > m_.XMax || b.Bottom() > m_.YMax) return false;
    for (int x = b.Left; x <= b.Right(); ++x)
      for (int y = b.Top; y <= b.Bottom(); ++y)
        if (plan_.Blocked[RowMajor(x, y)] || Fixed(layout_.Index(x, y))) return false;
    return std::all_of(plan_.Pictures.begin(), plan_.Pictures.end(),
                       [&](const TPlannedPicture& o) { return GapBetween(o.Block, b) >= m_.ImagesInterval; });
  }

  // The cells within kReach of an answer's cells and of its block.
  std::vector<int> Around(const TPlannedPicture& p) const {
    int left = layout_.X(p.Head), top = layout_.Y(p.Head);
    const int last = p.First + (p.Len - 1) * Step(p);
    int right = layout_.X(last), bottom = layout_.Y(last);
    if (p.Block.ImageNumber > 0) {
      left = std::min(left, p.Block.Left);
      top = std::min(top, p.Block.Top);
      right = std::max(right, p.Block.Right());
      bottom = std::max(bottom, p.Block.Bottom());
    }
    std::vector<int> cells;
    for (int y = std::max(1, top - kReach); y <= std::min(m_.YMax, bottom + kReach); ++y)
      for (int x = std::max(1, left - kReach); x <= std::min(m_.XMax, right + kReach); ++x) cells.push_back(layout_.Index(x, y));
    return cells;
  }

  // The pattern with trial's blocks left out and its last picture (or
  // theme word) fixed, mended by a local search around that answer; kept
  // when it is valid with every answer its place, else the pattern as it was.
  bool Try(TPicturePlan trial, bool picture) {
    const TPlannedPicture added = picture ? trial.Pictures.back() : trial.Themes.back();
    Fix(trial, added);
    const std::vector<std::uint8_t> saved = Kinds();
    Restore(trial.Blocked, saved);
    FixCells(layout_, trial);
    std::vector<int> free;
    for (const int index : Around(added))
      if (layout_.Kind(index) != lkBlocked && !trial.Fixed[static_cast<std::size_t>(index)]) free.push_back(index);
    if (free.empty()) {  // an empty region would free every cell
      layout_.Evaluate(limits_, weights_);
    } else {
      layout_.Improve(limits_, weights_, random_, kMovesPerCell * static_cast<int>(free.size()), free);
      if (layout_.Broken() > 0) layout_.Repair(limits_, weights_, free);
    }
    const auto supported = [&](const TPlannedPicture& p) { return Support(p) >= kFewestCrossingWords; };
    if (layout_.Broken() == 0 && !AnswerSlots(layout_, trial).empty() &&
        std::all_of(trial.Pictures.begin(), trial.Pictures.end(), supported) &&
        std::all_of(trial.Themes.begin(), trial.Themes.end(), supported)) {
      plan_ = std::move(trial);
      return true;
    }
    Restore(plan_.Blocked, saved);
    layout_.Evaluate(limits_, weights_);
    return false;
  }

  std::vector<std::uint8_t> Kinds() const {
    std::vector<std::uint8_t> kinds(plan_.Fixed.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = layout_.Kind(static_cast<int>(i));
    return kinds;
  }
  // The pattern over blocked, the other cells as kinds has them.
  void Restore(const std::vector<bool>& blocked, const std::vector<std::uint8_t>& kinds) {
    layout_.Reset(m_.XMax, m_.YMax, blocked);
    for (const int index : layout_.Usable())
      layout_.SetKind(index, kinds[static_cast<std::size_t>(index)]);
  }

  const TGridModel& m_;
  const std::vector<TWordRecord>& words_;
  const TWordIndex& index_;
  TLayout& layout_;
  const TLayoutLimits& limits_;
  const TLayoutWeights& weights_;
  std::mt19937& random_;
  const TPlanAvoid& avoid_;
  TPicturePlan plan_;
};

}  // namespace

TPicturePlan FitIntoPattern(const TGridModel& m, const std::vector<TWordRecord>& words, const TWordIndex& index,
                            const std::vector<bool>& blocked, TLayout& layout, const TLayoutLimits& limits,
                            const TLayoutWeights& weights, std::mt19937& random, TPlanScope scope,
                            const TPlanAvoid& avoid) {
  if (scope == TPlanScope::psNone) return TPicturePlan{{}, {}, {}, blocked};
  TFitter fitter(m, words, index, blocked, layout, limits, weights, random, avoid);
  for (const std::int32_t entry : m.ThemeEntries) fitter.FitTheme(entry);
  if (scope == TPlanScope::psAll) {
    std::vector<TPictureWord> order = m.PictureWords;
    std::shuffle(order.begin(), order.end(), random);
    int placed = 0;
    for (const TPictureWord& word : order)
      if (placed < m.ImagesCount && std::find(avoid.Pictures.begin(), avoid.Pictures.end(), word.Entry) == avoid.Pictures.end())
        placed += fitter.FitPicture(word);
  }
  TPicturePlan plan = fitter.Take();
  if (plan.Empty()) plan.Fixed.clear();
  return plan;
}

void FixCells(TLayout& layout, const TPicturePlan& plan) {
  for (const auto* list : {&plan.Pictures, &plan.Themes})
    for (const TPlannedPicture& p : *list) {
      layout.SetKind(p.Head, lkClue);
      const int step = p.Across ? 1 : layout.Stride();
      for (int k = 0; k < p.Len; ++k) layout.SetKind(p.First + k * step, lkLetter);
      if (p.End >= 0) layout.SetKind(p.End, lkClue);
    }
}

std::vector<int> AnswerSlots(const TLayout& layout, const TPicturePlan& plan) {
  std::vector<int> answers;
  const auto& slots = layout.Slots();
  for (const auto* list : {&plan.Pictures, &plan.Themes})
    for (const TPlannedPicture& p : *list) {
      const int s = p.Across ? layout.AcrossSlot(p.First) : layout.DownSlot(p.First);
      if (s < 0) return {};
      const TSlot& slot = slots[static_cast<std::size_t>(s)];
      if (slot.Start != p.First || slot.Len != p.Len || slot.Clue != p.Head) return {};
      // A picture heads its answer alone: it is no double clue cell.
      if (list == &plan.Pictures)
        for (std::size_t t = 0; t < slots.size(); ++t)
          if (static_cast<int>(t) != s && slots[t].Clue == p.Head) return {};
      answers.push_back(s);
    }
  return answers;
}

}  // namespace wl::magazine
