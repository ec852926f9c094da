#pragma once
// Riddle text set like a printed scanword: lines end between words; a word
// is broken only at a hyphenation point, with a hyphen; when the text does
// not fit its box the font is made smaller, step by step, instead of
// dropping lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Hyphenation.h"
#include "Surface.h"

namespace wl {

// The smallest riddle size, in points at the nominal cell size, that
// typesetting shrinks a riddle to.
inline constexpr int kTypesetFloorSize = 6;

struct TTypesetText {
  std::vector<std::string> Lines;
  std::size_t SizeIndex = 0;  // of the size the lines are set in
  bool Fits = true;           // false: not even the last size holds the whole text
  int MaxLines = 1;           // lines the box holds at that size
};

// Sets text into box (the text box of a cell, as DrawTextBox takes it),
// trying font at each of sizes (largest first) in turn; at each
// size first with breaks between words only (a word wider than the box
// still hyphenated), then with every hyphenation point. The first layout
// that fits wins. When none fits, the text is set at the last size with
// a word that no hyphenation point can shorten enough broken after as
// many characters as fit, with a hyphen; DrawTypesetText then shows the
// middle lines. The surface's font is left at the size of the result.
TTypesetText TypesetText(TSurface& surface, std::string_view text, const TRect& box, TFont font,
                         const std::vector<TFontSize>& sizes, const THyphenator& hyphenator);

// Draws the lines of TypesetText in box with the surface's current font.
void DrawTypesetText(const TTypesetText& set, const TRect& box, TSurface& surface);

}  // namespace wl
