/*
 * Compares neighbouring letters in the place list, downwards by VPlace and rightwards by HPlace,
 * and marks both grid cells of a bad pair.
 */
#include "MarkBadJoins.h"

namespace wl {

void MarkBadJoins(const TPlaceList& places, TGridModel& grid) {
  auto badPair = [&](int x, int y, int bx, int by, std::int32_t TPlacedCell::*place) {
    const TPlacedCell& a = places.Cell(x, y);
    const TPlacedCell& b = places.Cell(bx, by);
    if (a.Kind != ckLetter || b.Kind != ckLetter) return;
    // Two zeros are equal but still bad: neither letter has a word in that direction.
    if (a.*place != b.*place || a.*place == 0) grid.Cell(x, y).BadJoin = grid.Cell(bx, by).BadJoin = true;
  };
  for (int x = places.XMax; x >= 2; --x)
    for (int y = places.YMax - 1; y >= 1; --y) badPair(x, y, x, y + 1, &TPlacedCell::VPlace);
  for (int y = places.YMax; y >= 2; --y)
    for (int x = places.XMax - 1; x >= 1; --x) badPair(x, y, x + 1, y, &TPlacedCell::HPlace);
}

}  // namespace wl
