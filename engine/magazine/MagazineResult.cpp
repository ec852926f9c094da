// Writing a filled magazine pattern into the engine's grid model: cell
// kinds, places numbered in pattern order, each with an anchor of its own
// among its cells, its clue cell and its word, as a complete build of the
// other modes leaves them.

#include <functional>

#include "Magazine.h"

namespace wl::magazine {
namespace {

// Each place an anchor among its own cells, no cell anchoring two places:
// a bipartite matching by augmenting paths.
class TAnchorMatching {
public:
  TAnchorMatching(const TLayout& layout, std::size_t cells) : layout_(layout), owner_(cells, -1), seen_(cells, 0) {}

  bool Match(int slot) {
    ++round_;
    return Augment(slot);
  }
  int Owner(int cell) const { return owner_[static_cast<std::size_t>(cell)]; }

private:
  bool Augment(int slot) {
    const TSlot& s = layout_.Slots()[static_cast<std::size_t>(slot)];
    // A cell of this place alone first: it keeps crossings free for others.
    for (int pass = 0; pass < 2; ++pass)
      for (int k = 0; k < s.Len; ++k) {
        const int cell = s.Start + k * s.Step;
        const bool crossed = (s.Across ? layout_.DownSlot(cell) : layout_.AcrossSlot(cell)) >= 0;
        if (crossed != (pass == 1)) continue;
        auto& owner = owner_[static_cast<std::size_t>(cell)];
        if (owner < 0) {
          owner = slot;
          return true;
        }
      }
    for (int k = 0; k < s.Len; ++k) {
      const int cell = s.Start + k * s.Step;
      auto& seen = seen_[static_cast<std::size_t>(cell)];
      if (seen == round_) continue;
      seen = round_;
      const int previous = owner_[static_cast<std::size_t>(cell)];
      if (Augment(previous)) {
        owner_[static_cast<std::size_t>(cell)] = slot;
        return true;
      }
    }
    return false;
  }

  const TLayout& layout_;
  std::vector<int> owner_;
  std::vector<int> seen_;
  int round_ = 0;
};

// The anchor names its word the way a filled place of the other modes
// does: with the word index, its lookup slot (the anchor's own) and the
// word's rank; with the letter tree, the node of its letters and the
// word's child index there.
void RecordWord(TGridModel& m, const std::vector<TWordRecord>& words, TCell& anchor, int w, int rank) {
  anchor.Cands = kNoNode;
  anchor.CandIdx = 0;
  if (m.Index != nullptr) {
    const auto slot = static_cast<TNodeRef>(&anchor - m.Cells.data());
    if (!m.Index->Lookup(anchor.Pattern + 1, anchor.Len, m.Lookups[slot])) return;
    anchor.Cands = slot;
    anchor.CandIdx = rank;
    return;
  }
  if (m.Tree == nullptr) return;
  const TNodeRef node = m.PackedIndex ? m.Tree->FindPacked(anchor.Pattern + 1, anchor.Len, words)
                                      : m.Tree->Find(anchor.Pattern + 1, anchor.Len);
  if (node == kNoNode) return;
  for (int i = 0; i < m.Tree->ChildCount(node); ++i)
    if (m.Tree->ChildValue(node, i) == w) {
      anchor.Cands = node;
      anchor.CandIdx = i;
      return;
    }
}

}  // namespace

void TMagazineBuilder::WriteModel(TGridModel& m) {
  const TLayout& layout = layout_;
  const auto& slots = layout.Slots();
  const int count = static_cast<int>(slots.size());
  if (m.Places.size() < static_cast<std::size_t>(count) + 1) m.Places.resize(static_cast<std::size_t>(count) + 1);
  auto cellOf = [&](int index) -> TCell& { return m.Cell(layout.X(index), layout.Y(index)); };

  for (int index : layout.Usable()) {
    TCell& c = cellOf(index);
    c.Kind = layout.Kind(index) == lkClue ? ckClue : ckLetter;
    c.HPlace = c.VPlace = c.Place2 = 0;
    c.Letter = 0;
    c.Across = false;
  }

  TAnchorMatching matching(layout, static_cast<std::size_t>(layout.Stride()) * static_cast<std::size_t>(layout.Rows() + 2));
  for (int s = 0; s < count; ++s) matching.Match(s);
  std::vector<int> anchorOf(static_cast<std::size_t>(count), -1);
  for (int index : layout.Usable())
    if (matching.Owner(index) >= 0) anchorOf[static_cast<std::size_t>(matching.Owner(index))] = index;

  for (int s = 0; s < count; ++s) {
    const TSlot& slot = slots[static_cast<std::size_t>(s)];
    const int n = s + 1;
    const int w = fill_.WordOf(s);
    const TWordRecord& word = (*words_)[static_cast<std::size_t>(w)];
    for (int k = 0; k < slot.Len; ++k) {
      TCell& c = cellOf(slot.Start + k * slot.Step);
      (slot.Across ? c.HPlace : c.VPlace) = n;
      c.Letter = word.Chars[k];
    }
    TCell& clue = cellOf(slot.Clue);
    if (clue.HPlace == 0 && clue.VPlace == 0) {
      (slot.Across ? clue.HPlace : clue.VPlace) = n;
      clue.Across = slot.Across;
    } else {
      clue.Place2 = n;
    }
  }

  for (int s = 0; s < count; ++s) {
    const TSlot& slot = slots[static_cast<std::size_t>(s)];
    const int n = s + 1;
    const int w = fill_.WordOf(s);
    const int anchorIndex = anchorOf[static_cast<std::size_t>(s)];
    m.Places[static_cast<std::size_t>(n)] = TCellPos{layout.X(anchorIndex), layout.Y(anchorIndex)};
    TCell& a = cellOf(anchorIndex);
    a.Len = slot.Len;
    a.Across = slot.Across;
    a.StartX = layout.X(slot.Start);
    a.StartY = layout.Y(slot.Start);
    a.ClueX = layout.X(slot.Clue);
    a.ClueY = layout.Y(slot.Clue);
    a.ClueTry = slot.ClueTry;
    a.Crossings = slot.Crossings;
    a.CrossMask = 0;
    a.ImgShape = 0;
    for (int k = 0; k < slot.Len; ++k) {
      const TCell& c = cellOf(slot.Start + k * slot.Step);
      a.Pattern[k + 1] = c.Letter;
      // Crossings with places numbered before this one, as a layout that
      // made the places in number order would have found them.
      const int other = slot.Across ? c.VPlace : c.HPlace;
      if (other > 0 && other < n) a.CrossMask |= 1 << (slot.Len - 1 - k);
    }
    RecordWord(m, *words_, a, w, fill_.RankOf(s));
    m.WordFlags[static_cast<std::size_t>(w)].Used = true;
    if (slot.Len <= 25) m.WordsLeft[slot.Len]--;
  }
  m.PlaceCount = count;
  m.FillPos = count;
  m.Complete = true;
}

}  // namespace wl::magazine
