/*
 * Copies a grid model into a list that stands on its own, and answers lookups on that list.
 * ListPlaces first has ListCells empty and refill the cells, then adds the places from their
 * anchors and sorts the drawing order. Cell, place and picture numbers count from 1, with 0 for
 * none, while the vectors behind them count from 0.
 */
#include "PlaceList.h"

#include <algorithm>

namespace wl {

const TPlacedCell& TPlaceList::Cell(int x, int y) const {
  // Static, so the returned reference stays valid after the call.
  static const TPlacedCell kFrame{};
  if (x < 1 || x > XMax || y < 1 || y > YMax) return kFrame;
  // With XMax 5, cell (2, 3) is at index 2 * 5 + 1 = 11.
  return Cells[static_cast<std::size_t>((y - 1) * XMax + (x - 1))];
}

const TPictureBlock* TPlaceList::PictureAt(int x, int y) const {
  const TPlacedCell& cell = Cell(x, y);
  if (cell.Kind != ckPicture || cell.Picture < 1 || cell.Picture > static_cast<int>(Pictures.size())) return nullptr;
  return &Pictures[static_cast<std::size_t>(cell.Picture - 1)];
}

const TPlace* TPlaceList::CluePartner(const TPlace& place) const {
  const THeadedPlaces headed = HeadedPlaces(Cell(place.Clue.X, place.Clue.Y));
  if (headed.Count < 2) return nullptr;
  for (int i = 0; i < 2; ++i) {
    const int n = headed.Place[i];
    // Skips place itself and numbers outside the list. An unfilled partner is passed over too, so
    // the result is then null.
    if (n < 1 || n > static_cast<int>(Places.size()) || n == place.Number) continue;
    if (const TPlace& other = Place(n); other.Filled()) return &other;
  }
  return nullptr;
}

THeadedPlaces HeadedPlaces(const TPlacedCell& clue) {
  THeadedPlaces headed;
  // Takes the nonzero numbers in this order and stops at two, the across place first.
  for (std::int32_t n : {clue.HPlace, clue.VPlace, clue.Place2})
    if (n > 0 && headed.Count < 2) headed.Place[headed.Count++] = n;
  return headed;
}

void ReserveList(const TGridModel& model, TPlaceList& list) {
  const auto cells = static_cast<std::size_t>(model.N());
  list.Cells.reserve(cells);
  list.Places.reserve(cells / 2 + 1);
  list.DrawingOrder.reserve(cells / 2 + 1);
}

void ListCells(const TGridModel& model, TPlaceList& list) {
  list.XMax = model.XMax;
  list.YMax = model.YMax;
  list.Cells.clear();
  list.Places.clear();
  list.DrawingOrder.clear();
  list.Pictures = model.Pictures;
  // A model without a grid leaves the lists empty, though its size and pictures are already
  // copied.
  if (!model.Exists()) return;
  for (int y = 1; y <= model.YMax; ++y)
    for (int x = 1; x <= model.XMax; ++x) {
      const TCell& c = model.Cell(x, y);
      const auto kind = static_cast<TCellKind>(c.Kind);
      // Only letter cells pass on their letter; other kinds get 0.
      list.Cells.push_back({kind, kind == ckLetter ? c.Letter : '\0', c.HPlace, c.VPlace, c.Place2, c.Picture});
    }
}

void ListPlaces(const TGridModel& model, TPlaceList& list) {
  ListCells(model, list);
  if (!model.Exists()) return;
  // Slot 0 of the model's Places is unused, so the last usable number is the size less one.
  const int count = std::min<int>(model.PlaceCount, static_cast<int>(model.Places.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const TCell& a = model.Anchor(n);
    TPlace place;
    place.Number = n;
    place.Start = {a.StartX, a.StartY};
    place.Across = a.Across;
    place.Len = a.Len;
    place.Clue = {a.ClueX, a.ClueY};
    place.CluePosition = CluePositionOf(a.ClueX - a.StartX, a.ClueY - a.StartY, a.Across);
    // The cursor, not the anchor's Word, says whether the place holds a word.
    const int w = model.PlacedWordIndex(a);
    if (w >= 0 && static_cast<std::size_t>(w) < model.WordTexts.size()) {
      place.Entry = w;
      place.Word = model.WordTexts[static_cast<std::size_t>(w)];
    }
    // Must come before the push_back: the current size is the index this place is about to get.
    if (place.Filled()) list.DrawingOrder.push_back(static_cast<std::int32_t>(list.Places.size()));
    list.Places.push_back(place);
  }
  // Column by column of the anchors, each column from the top.
  std::sort(list.DrawingOrder.begin(), list.DrawingOrder.end(), [&](std::int32_t i, std::int32_t j) {
    // DrawingOrder holds indexes from 0 and the model counts places from 1, so index 0 looks up
    // place 1.
    const TCellPos a = model.Places[static_cast<std::size_t>(i) + 1];
    const TCellPos b = model.Places[static_cast<std::size_t>(j) + 1];
    return a.X != b.X ? a.X < b.X : a.Y < b.Y;
  });
}

TPlaceList ListPlaces(const TGridModel& model) {
  TPlaceList list;
  ListPlaces(model, list);
  return list;
}

}  // namespace wl
