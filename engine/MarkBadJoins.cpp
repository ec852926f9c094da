#include "MarkBadJoins.h"

namespace wl {

void MarkBadJoins(TGridModel& grid) {
  auto badPair = [](TCell& a, TCell& b, std::int32_t TCell::*place) {
    if (a.Kind != ckLetter || b.Kind != ckLetter) return;
    if (a.*place != b.*place || a.*place == 0) a.BadJoin = b.BadJoin = true;
  };
  for (int x = grid.XMax; x >= 2; --x)
    for (int y = grid.YMax - 1; y >= 1; --y) badPair(grid.Cell(x, y), grid.Cell(x, y + 1), &TCell::VPlace);
  for (int y = grid.YMax; y >= 2; --y)
    for (int x = grid.XMax - 1; x >= 1; --x) badPair(grid.Cell(x, y), grid.Cell(x + 1, y), &TCell::HPlace);
}

}  // namespace wl
