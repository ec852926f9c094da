#include "MagazinePictures.h"

#include <algorithm>

namespace wl::magazine {
namespace {

constexpr int kPlacesTried = 80;  // random places tried per picture

// The free cells between two blocks' rectangles, across or down.
int GapBetween(const TPictureBlock& a, const TPictureBlock& b) {
  const int gapX = std::max(a.Left - b.Right(), b.Left - a.Right()) - 1;
  const int gapY = std::max(a.Top - b.Bottom(), b.Top - a.Bottom()) - 1;
  return std::max(gapX, gapY);
}

}  // namespace

TPicturePlan PlanPictures(const TGridModel& m, const std::vector<TWordRecord>& words, const std::vector<bool>& blocked,
                          const TLayout& layout, std::mt19937& random, TPlanScope scope) {
  TPicturePlan plan;
  plan.Blocked = blocked;
  const int count =
      scope == TPlanScope::psAll ? std::min<int>(m.ImagesCount, static_cast<int>(m.PictureWords.size())) : 0;
  if (scope == TPlanScope::psNone || (count <= 0 && m.ThemeEntries.empty())) return plan;
  plan.Fixed.assign(static_cast<std::size_t>(layout.Stride()) * static_cast<std::size_t>(m.YMax + 2), false);
  // Cells a picture takes: its block, its answer, the clue cell after it.
  std::vector<bool> taken(plan.Blocked.size(), false);
  auto at = [&](int x, int y) { return static_cast<std::size_t>((y - 1) * m.XMax + (x - 1)); };
  auto usable = [&](int x, int y) {
    return x >= 1 && y >= 1 && x <= m.XMax && y <= m.YMax && !blocked[at(x, y)] && !taken[at(x, y)];
  };
  int quotaUsed[26] = {};
  // An answer of len letters from the cell after head: its cells usable,
  // and the cell after its last letter, where that is inside the grid
  // (endInside) and not left out.
  auto answerFits = [&](TCellPos head, bool across, int len, bool& endInside) {
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    for (int k = 1; k <= len; ++k)
      if (!usable(head.X + k * dx, head.Y + k * dy)) return false;
    const TCellPos end{head.X + (len + 1) * dx, head.Y + (len + 1) * dy};
    endInside = end.X <= m.XMax && end.Y <= m.YMax && !blocked[at(end.X, end.Y)];
    return !endInside || usable(end.X, end.Y);
  };
  // The answer's cells fixed: head a clue cell, the letters, the clue cell after them.
  auto fixAnswer = [&](TPlannedPicture& p, TCellPos head, bool across, int len, bool endInside) {
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    p.Len = len;
    p.Across = across;
    p.Head = layout.Index(head.X, head.Y);
    p.First = layout.Index(head.X + dx, head.Y + dy);
    p.End = endInside ? layout.Index(head.X + (len + 1) * dx, head.Y + (len + 1) * dy) : -1;
    for (int k = 0; k <= len + (endInside ? 1 : 0); ++k) {
      taken[at(head.X + k * dx, head.Y + k * dy)] = true;
      plan.Fixed[static_cast<std::size_t>(layout.Index(head.X + k * dx, head.Y + k * dy))] = true;
    }
    quotaUsed[len]++;
  };

  std::vector<TPictureWord> order = count > 0 ? m.PictureWords : std::vector<TPictureWord>{};
  std::shuffle(order.begin(), order.end(), random);
  for (const TPictureWord& word : order) {
    if (static_cast<int>(plan.Pictures.size()) == count) break;
    const TPictureShape shape = PictureShapeOf(word.ImageNumber);
    const int len = words[static_cast<std::size_t>(word.Entry)].Length;
    if (len > 25 || quotaUsed[len] >= m.WordsLeft[len]) continue;
    for (int attempt = 0; attempt < kPlacesTried; ++attempt) {
      const bool across = random() % 2 == 0;
      // The block's top left cell, so that block and answer fit the grid.
      const int spanX = shape.Cols + (across ? len : 0), spanY = shape.Rows + (across ? 0 : len);
      if (spanX > m.XMax || spanY > m.YMax) continue;
      TPlannedPicture p;
      p.Block.Left = 1 + static_cast<int>(random() % static_cast<unsigned>(m.XMax - spanX + 1));
      p.Block.Top = 1 + static_cast<int>(random() % static_cast<unsigned>(m.YMax - spanY + 1));
      p.Block.ImageNumber = word.ImageNumber;
      p.Block.Path = word.Path;
      p.Block.FileName = word.FileName;
      const TPictureBlock& b = p.Block;
      // The head: the block's top right cell for an answer across (the
      // cell under it is the block's, so it heads nothing down), its
      // bottom left one for an answer down.
      const TCellPos head = across ? TCellPos{b.Right(), b.Top} : TCellPos{b.Left, b.Bottom()};
      bool fits = true, endInside = false;
      for (int x = b.Left; x <= b.Right() && fits; ++x)
        for (int y = b.Top; y <= b.Bottom() && fits; ++y) fits = usable(x, y);
      fits = fits && answerFits(head, across, len, endInside);
      for (const TPlannedPicture& other : plan.Pictures)
        fits = fits && GapBetween(other.Block, b) >= m.ImagesInterval;
      if (!fits) continue;

      p.Entry = word.Entry;
      for (int x = b.Left; x <= b.Right(); ++x)
        for (int y = b.Top; y <= b.Bottom(); ++y) {
          taken[at(x, y)] = true;
          if (TCellPos{x, y} != head) plan.Blocked[at(x, y)] = true;
        }
      fixAnswer(p, head, across, len, endInside);
      plan.Pictures.push_back(std::move(p));
      break;
    }
  }

  for (const std::int32_t entry : m.ThemeEntries) {
    const int len = words[static_cast<std::size_t>(entry)].Length;
    if (len > 25 || quotaUsed[len] >= m.WordsLeft[len]) continue;
    for (int attempt = 0; attempt < kPlacesTried; ++attempt) {
      const bool across = random() % 2 == 0;
      // The clue cell, then the word, inside the grid.
      const int spanX = across ? len + 1 : 1, spanY = across ? 1 : len + 1;
      if (spanX > m.XMax || spanY > m.YMax) continue;
      const TCellPos head{1 + static_cast<int>(random() % static_cast<unsigned>(m.XMax - spanX + 1)),
                          1 + static_cast<int>(random() % static_cast<unsigned>(m.YMax - spanY + 1))};
      bool endInside = false;
      if (!usable(head.X, head.Y) || !answerFits(head, across, len, endInside)) continue;
      TPlannedPicture p;
      p.Entry = entry;
      fixAnswer(p, head, across, len, endInside);
      plan.Themes.push_back(std::move(p));
      break;
    }
  }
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

std::vector<int> FreeCells(const TLayout& layout, const TPicturePlan& plan) {
  std::vector<int> cells;
  for (int index : layout.Usable())
    if (plan.Fixed.empty() || !plan.Fixed[static_cast<std::size_t>(index)]) cells.push_back(index);
  return cells;
}

bool GenerateAround(TLayout& layout, const TPicturePlan& plan, const TLayoutLimits& limits,
                    const TLayoutWeights& weights, std::mt19937& random, int tries, const TLayout::TYield& yield) {
  const std::vector<int> free = FreeCells(layout, plan);
  const int moves = 30 * static_cast<int>(layout.Usable().size());
  for (int attempt = 0; attempt < tries; ++attempt) {
    // Every other attempt goes on from where the last one stopped.
    if (attempt % 2 == 0) {
      layout.Seed(limits, random);
      FixCells(layout, plan);
    }
    layout.Improve(limits, weights, random, moves, free, yield);
    if (layout.Broken() == 0 && !AnswerSlots(layout, plan).empty()) return true;
    if (yield && !yield()) return false;
  }
  return false;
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
