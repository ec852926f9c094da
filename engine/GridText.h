#pragma once
// The built grid as text for the terminal (UTF-8): one line per row, each
// cell a field of equal width — a clue cell shows its place number and the
// direction of its word (→ across, ↓ down), a letter cell its letter, a
// free cell ".", a left-out cell "#" — then one line per place: number,
// direction, word and explanation.

#include <string>

#include "PlaceList.h"
#include "WordList.h"

namespace wl {

std::string GridText(const TPlaceList& places, const TWordList& list);

}  // namespace wl
