// Writing a filled magazine pattern into the engine's grid model and its
// place list: cell kinds, letters and place numbers (places numbered in
// pattern order) in the model, as the scheme window and the bad-join marks
// read them, the words marked used and the quotas taken; each place with
// its clue cell, clue position and word straight into the list; the
// picture blocks, each heading its answer from its cell beside it. No place
// has an anchor: nothing after a magazine build reads one.

#include "Magazine.h"

namespace wl::magazine {

void TMagazineBuilder::WriteModel(TGridModel& m) {
  const TLayout& layout = layout_;
  const auto& slots = layout.Slots();
  const int count = static_cast<int>(slots.size());
  auto cellOf = [&](int index) -> TCell& { return m.Cell(layout.X(index), layout.Y(index)); };

  for (int index : layout.Usable()) {
    TCell& c = cellOf(index);
    c.Kind = layout.Kind(index) == lkClue ? ckClue : ckLetter;
    c.HPlace = c.VPlace = c.Place2 = 0;
    c.Letter = 0;
    c.Across = false;
  }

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
    m.WordFlags[static_cast<std::size_t>(w)].Used = true;
    if (slot.Len <= 25) m.WordsLeft[slot.Len]--;
  }
  // The picture blocks: their cells, the head keeping the answer it heads.
  m.Pictures.clear();
  for (std::size_t i = 0; i < pictures_.Pictures.size() && i < answerSlots_.size(); ++i) {
    TPictureBlock block = pictures_.Pictures[i].Block;
    block.Place = answerSlots_[i] + 1;
    for (int x = block.Left; x <= block.Right(); ++x)
      for (int y = block.Top; y <= block.Bottom(); ++y) {
        TCell& c = m.Cell(x, y);
        c.Kind = ckPicture;
        c.Picture = static_cast<std::int32_t>(i) + 1;
      }
    m.Pictures.push_back(std::move(block));
  }
  m.PlaceCount = count;
  m.FillPos = count;
  m.Complete = true;
}

void TMagazineBuilder::ListResult(const TGridModel& m, TPlaceList& list) const {
  ListCells(m, list);
  const TLayout& layout = layout_;
  const auto& slots = layout.Slots();
  for (std::size_t s = 0; s < slots.size(); ++s) {
    const TSlot& slot = slots[s];
    const int w = fill_.WordOf(static_cast<int>(s));
    TPlace place;
    place.Number = static_cast<std::int32_t>(s) + 1;
    place.Start = {layout.X(slot.Start), layout.Y(slot.Start)};
    place.Across = slot.Across;
    place.Len = slot.Len;
    place.Clue = {layout.X(slot.Clue), layout.Y(slot.Clue)};
    place.CluePosition = static_cast<TCluePosition>(slot.ClueTry);
    place.Entry = w;
    place.Word = m.WordTexts[static_cast<std::size_t>(w)];
    // In number order: the places drawn as the layout found them.
    list.DrawingOrder.push_back(static_cast<std::int32_t>(s));
    list.Places.push_back(place);
  }
}

}  // namespace wl::magazine
