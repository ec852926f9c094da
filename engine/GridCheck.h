#pragma once
// Validation of a built grid against the model's invariants and the rules
// of a scanword. Used by the tests over many builds; every problem found is
// described in one line.

#include <string>
#include <vector>

#include "Engine.h"

namespace wl {

enum class TCheckScope {
  csLayout,    // cells, places, clue cells, crossings and quotas
  csComplete,  // also: every place holds its word, no free cell is left
};

// Checks the cells and quotas of a grid prepared from settings and
// vocabulary, and its places as listed in places (with their anchors, in
// the modes that keep them).
std::vector<std::string> CheckGrid(const TGridModel& model, const TPlaceList& places, const TProjectSettings& settings,
                                   const TPreparedVocabulary& vocabulary, TCheckScope scope);

}  // namespace wl
