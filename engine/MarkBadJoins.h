#pragma once
#include "GridModel.h"
#include "PlaceList.h"

namespace wl {

// Flags the letter cells of grid that the place list shows touching a
// neighbouring letter without forming a word with it. Column 1 is not
// examined for vertical pairs and row 1 not for horizontal ones; flags are
// never cleared.
void MarkBadJoins(const TPlaceList& places, TGridModel& grid);

}  // namespace wl
