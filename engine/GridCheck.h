#pragma once
// Validation of a built grid against the model's invariants and the rules
// of a scanword. Used by the tests over many builds; every problem found is
// described in one line.

#include <string>
#include <vector>

#include "Engine.h"

namespace wl {

// Checks places 1..PlaceCount, the cells and the quotas. With complete,
// also that every place holds a word and that no free cell is left;
// otherwise only the places holding a word are checked for their word.
std::vector<std::string> CheckGrid(const TGridModel& model, const TProjectSettings& settings,
                                   const TPreparedVocabulary& vocabulary, bool complete);

}  // namespace wl
