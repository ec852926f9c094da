#pragma once
// Text centred in a box, wrapped into lines at blanks.

#include <string>
#include <string_view>
#include <vector>

#include "Surface.h"

namespace wl {

inline constexpr int kMaxTextBoxLines = 99;
// The box's outline, inside which no text is set.
inline constexpr int kPenWidth = 1;

// The lines of text for a box availW pixels wide in the surface's current
// font: broken at the last blank that fits, a word wider than the box
// between characters (as many as fit less one, at least one). At most
// kMaxTextBoxLines lines; the rest is dropped.
std::vector<std::string> WrapText(TSurface& surface, std::string_view text, int availW);

// Draws text centred horizontally and vertically in box with the surface's
// current font. When the lines do not all fit, the middle ones are drawn.
void DrawTextBox(std::string_view text, const TRect& box, TSurface& surface);

// Draws lines one under another, centred in box with the surface's current
// font; of more than maxLines lines the middle maxLines are drawn.
void DrawTextLines(const std::vector<std::string>& lines, int maxLines, const TRect& box, TSurface& surface);

// v / 2 rounded to the nearest integer, halves to the even neighbour.
int HalfRoundedToEven(int v);

}  // namespace wl
