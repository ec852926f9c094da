#pragma once
#include "GridModel.h"

namespace wl {

// Flags the letter cells that touch a neighbouring letter without forming
// a word with it. Column 1 is not examined for vertical pairs and row 1 not
// for horizontal ones; flags are never cleared.
void MarkBadJoins(TGridModel& grid);

}  // namespace wl
